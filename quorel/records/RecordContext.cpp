/*
 * Supplies the base answers of a document context and one shared new-document context.
 * RecordContextOf gives stream code the archive's own context or that shared one, so its callers
 * need no null test. The version that governs loading comes from the file's firmware text first,
 * parsed by FirmwareTextToVersion.
 */
#include "RecordContext.h"

#include "platform/Archive.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace
{
// The UCA authentication value relays are delivered with; the document's setting replaces it.
constexpr const char* kDeliveredUcaAuthentication = "tovesmar2591";

class CNewDocumentContext : public IRecordContext
{
public:
    int GetRelayType() const override { return 1; }
    float GetFirmwareVersion() const override { return 5.41f; }
    bool IsSpecialFirmware() const override { return false; }
    CCatalogFlags GetCatalogFlags() const override { return {}; }
    bool IsIecRangeTable() const override { return false; }
    uint16_t GetFileVersion() const override { return 6; }
    std::string GetFileFirmwareText() const override { return {}; }
};
} // namespace

float FirmwareTextToVersion(const std::string& text)
{
    std::string digits = text;
    std::erase(digits, 'V');
    const char* first = digits.data();
    const char* last = first + digits.size();
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    // "V5.41" is cut to "5.41" and gives 5.41; a number beyond the range of double counts as none.
    while (first != last && std::isspace(static_cast<unsigned char>(*first)))
        ++first;
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    if (std::from_chars(first, last, value, std::chars_format::general).ec != std::errc())
        return 0.0f;
    return static_cast<float>(value);
}

std::string IRecordContext::GetCatalogNumber() const
{
    return {};
}

std::string IRecordContext::GetUcaAuthentication() const
{
    return kDeliveredUcaAuthentication;
}

float IRecordContext::GetLoadFirmwareVersion() const
{
    const std::string text = GetFileFirmwareText();
    return text.empty() ? GetFirmwareVersion() : FirmwareTextToVersion(text);
}

char IRecordContext::GetCatalogChar(size_t position) const
{
    const std::string catalog = GetCatalogNumber();
    return position < catalog.size() ? catalog[position] : '\0';
}

const IRecordContext& NewDocumentContext()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const CNewDocumentContext context;
    return context;
}

const IRecordContext& RecordContextOf(const CArchive& ar)
{
    const IRecordContext* context = ar.GetContext();
    return context != nullptr ? *context : NewDocumentContext();
}
