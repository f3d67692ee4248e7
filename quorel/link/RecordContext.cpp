/*
 * Reads firmware numbers from settings file text, falling back to the document's version.
 */
#include "RecordContext.h"

#include <algorithm>
#include <cctype>
#include <charconv>

float FirmwareTextToVersion(const std::string& text)
{
    std::string digits = text;
    std::erase(digits, 'V');
    const char* first = digits.data();
    const char* last = first + digits.size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first)))
        ++first;
    // from_chars takes a minus sign but no plus, so a plus is skipped by hand.
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    if (std::from_chars(first, last, value, std::chars_format::general).ec != std::errc())
        return 0.0f;
    return static_cast<float>(value);
}

float IRecordContext::GetLoadFirmwareVersion() const
{
    // Only empty text falls back; text without a number gives 0.
    const std::string text = GetFileFirmwareText();
    return text.empty() ? GetFirmwareVersion() : FirmwareTextToVersion(text);
}
