#include "RecordMembers.h"

#include <charconv>
#include <cstring>
#include <limits>

CMemberSetter::CMemberSetter(const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [name, value] : values)
        m_values.push_back({name, value, false});
}

void CMemberSetter::operator()(std::string_view name, int32_t& member)
{
    int64_t value = 0;
    if (SetInteger(name, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max(), value))
        member = int32_t(uint32_t(value));
}

void CMemberSetter::operator()(std::string_view name, uint32_t& member)
{
    int64_t value = 0;
    if (SetInteger(name, 0, std::numeric_limits<uint32_t>::max(), value))
        member = uint32_t(value);
}

void CMemberSetter::operator()(std::string_view name, float& member)
{
    const std::string* text = Find(name);
    if (!text)
        return;
    float value = 0;
    const char* end = text->data() + text->size();
    auto [stop, ec] = std::from_chars(text->data(), end, value);
    if (text->empty() || ec != std::errc() || stop != end)
        return Refuse(name, *text, "is not a number");
    member = value;
}

bool CMemberSetter::Finish(std::string& error) const
{
    if (!m_strError.empty())
    {
        error = m_strError;
        return false;
    }
    for (const CValue& value : m_values)
        if (!value.m_bUsed)
        {
            error = "the record has no member " + value.m_strName;
            return false;
        }
    return true;
}

std::string CMemberSetter::ElementName(std::string_view name, size_t index)
{
    return std::string(name) + "[" + std::to_string(index) + "]";
}

const std::string* CMemberSetter::Find(std::string_view name)
{
    const std::string* found = nullptr;
    for (CValue& value : m_values)
        if (value.m_strName == name)
        {
            value.m_bUsed = true;
            found = &value.m_strValue; // the last one given counts
        }
    return found;
}

bool CMemberSetter::SetInteger(std::string_view name, int64_t minimum, int64_t maximum, int64_t& value)
{
    const std::string* text = Find(name);
    if (!text)
        return false;
    std::string_view digits = *text;
    bool negative = false;
    if (digits.starts_with('-'))
    {
        negative = true;
        digits.remove_prefix(1);
    }
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X"))
    {
        base = 16;
        digits.remove_prefix(2);
    }
    uint64_t magnitude = 0;
    auto [stop, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (digits.empty() || ec != std::errc() || stop != digits.data() + digits.size())
    {
        Refuse(name, *text, "is not a number");
        return false;
    }
    // Beyond 32 bits every member refuses it, so the sign can be applied without overflow.
    if (magnitude > std::numeric_limits<uint32_t>::max() + uint64_t(1))
    {
        Refuse(name, *text, "is out of range");
        return false;
    }
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    if (value < minimum || value > maximum)
    {
        Refuse(name, *text, "is out of range");
        return false;
    }
    return true;
}

void CMemberSetter::SetText(std::string_view name, char* field, size_t size)
{
    const std::string* text = Find(name);
    if (!text)
        return;
    if (text->size() >= size || text->find('\0') != std::string::npos)
        return Refuse(name, *text, "does not fit the text field");
    std::memset(field, 0, size);
    std::memcpy(field, text->data(), text->size());
}

void CMemberSetter::Refuse(std::string_view name, const std::string& value, const char* why)
{
    if (m_strError.empty())
        m_strError = std::string(name) + "=" + value + ": the value " + why;
}
