/*
 * Turns relay date and time bytes, and printf-style arguments, into text bounded by the caller's
 * field.
 */
#include "RelayDateText.h"

#include <cstdarg>
#include <cstdio>

void FormatRelayDate(uint8_t year, uint8_t first, uint8_t second, std::span<char> text)
{
    if (text.empty())
        return;
    // The widths are minimums, so a year byte of 105 prints as 19105, cut where the field ends.
    std::snprintf(text.data(), text.size(), year < 80 ? "%02d/%02d/20%02d" : "%02d/%02d/19%02d", first, second, year);
}

void FormatRelayTime(uint8_t hours, uint8_t minutes, std::span<char> text)
{
    if (text.empty())
        return;
    std::snprintf(text.data(), text.size(), "%02d:%02d", hours, minutes);
}

void FormatFieldText(std::span<char> field, const char* format, ...)
{
    if (field.empty())
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(field.data(), field.size(), format, args);
    va_end(args);
}
