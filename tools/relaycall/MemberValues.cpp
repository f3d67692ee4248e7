/*
 * Hands a command's member=value pairs to whoever asks for them by name. A Take call leaves its
 * target unchanged when no pair has that name, and marks the pair as used when there is one.
 * Problems do not stop the taking: the first is kept, and Finish, called after the last Take,
 * reports it or else the first pair nobody asked for.
 */
#include "MemberValues.h"

#include "CallOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
// A whole text as a number of type long long (base 0: decimal, 0x hexadecimal); false when it is not one.
bool ParseInteger(const std::string& text, long long& value)
{
    // strtoll on an empty text would stop at its end at once, and the test below would accept it
    // as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an older error would make a good
    // number fail. Base 0 also reads a leading 0 as octal: 010 is 8.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 0);
    return errno == 0 && end == text.c_str() + text.size();
}
} // namespace

CMemberValues::CMemberValues(const CCallOptions& options)
    : m_values(options.m_values), m_taken(options.m_values.size(), false)
{
}

const std::string* CMemberValues::Find(std::string_view member)
{
    const std::string* found = nullptr;
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i].first == member)
        {
            // Repeats that lose are marked too, or Finish would report them as unknown.
            m_taken[i] = true;
            found = &m_values[i].second; // the last of repeated pairs wins
        }
    return found;
}

void CMemberValues::Fail(const std::string& why)
{
    if (m_strError.empty())
        m_strError = why;
}

void CMemberValues::Take(std::string_view member, int32_t& value)
{
    const std::string* text = Find(member);
    long long number = 0;
    if (!text)
        return;
    // The range spans signed and unsigned: 0xFFFFFFFF and -1 are both accepted and store the same
    // 32 bits, which lets the uint32_t overload share this one.
    if (!ParseInteger(*text, number) || number < INT32_MIN || number > UINT32_MAX)
        return Fail(std::string(member) + "=" + *text + " is not a 32-bit number");
    value = int32_t(uint32_t(number));
}

void CMemberValues::Take(std::string_view member, uint32_t& value)
{
    int32_t signedValue = int32_t(value);
    Take(member, signedValue);
    value = uint32_t(signedValue);
}

void CMemberValues::Take(std::string_view member, float& value)
{
    const std::string* text = Find(member);
    if (!text)
        return;
    char* end = nullptr;
    const float number = std::strtof(text->c_str(), &end);
    if (text->empty() || end != text->c_str() + text->size())
        return Fail(std::string(member) + "=" + *text + " is not a number");
    value = number;
}

void CMemberValues::Take(std::string_view member, std::string& text)
{
    if (const std::string* value = Find(member))
        text = *value;
}

void CMemberValues::TakeText(std::string_view member, char* field, size_t size)
{
    const std::string* text = Find(member);
    if (!text || size == 0)
        return;
    // One byte is kept for the zero: a field of 8 takes 7 characters.
    if (text->size() >= size)
        return Fail(std::string(member) + " holds at most " + std::to_string(size - 1) + " characters");
    // Clears the whole field, so nothing of a longer old text remains behind a shorter one.
    std::memset(field, 0, size);
    std::memcpy(field, text->data(), text->size());
}

void CMemberValues::TakeArray(std::string_view member, int32_t* values, size_t count)
{
    // Names are compared as text, so name[03] or name[count] matches nothing here and is left for
    // Finish to report.
    for (size_t i = 0; i < count; ++i)
        Take(std::string(member) + "[" + std::to_string(i) + "]", values[i]);
}

void CMemberValues::TakeArray(std::string_view member, char* values, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const std::string name = std::string(member) + "[" + std::to_string(i) + "]";
        if (const std::string* text = Find(name))
        {
            if (text->size() != 1)
                Fail(name + " takes one character");
            else
                values[i] = (*text)[0];
        }
    }
}

bool CMemberValues::Finish(std::string& error) const
{
    if (!m_strError.empty())
    {
        error = m_strError;
        return false;
    }
    for (size_t i = 0; i < m_values.size(); ++i)
        if (!m_taken[i])
        {
            error = "no member " + m_values[i].first + " to set";
            return false;
        }
    return true;
}
