#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// The display formats of setting range rows (the program's and the VYR plug-in's tables): a row's format goes to
// printf with a double for the 'f' formats and a long otherwise, so every format must be exactly one conversion of
// one of those two kinds. Tables check their rows at compile time with IsSafeRangeFormat.

constexpr bool IsFloatRangeFormat(const char* format)
{
    for (; *format != '\0'; ++format)
        if (*format == 'f')
            return true;
    return false;
}

constexpr bool IsSafeRangeFormat(const char* format)
{
    if (format[0] != '%')
        return false;
    if (format[1] == 'l' && format[2] == 'd' && format[3] == '\0')
        return true;
    size_t n = 1;
    while ((format[n] >= '0' && format[n] <= '9') || format[n] == '.')
        ++n;
    return format[n] == 'f' && format[n + 1] == '\0';
}

// A value printed through a checked row format; failText when printf fails.
template <typename T> std::string PrintRangeValue(const char* format, T value, const char* failText)
{
    // The widest text (a 32-bit value times the largest scale) fits easily.
    char text[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    if (length < 0)
        return failText;
    return std::string(text, static_cast<size_t>(length) < sizeof text ? static_cast<size_t>(length) : sizeof text - 1);
}
