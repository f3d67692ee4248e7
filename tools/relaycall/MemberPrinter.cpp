/*
 * Writes each value as one line of text to the stream given at construction, which must outlive
 * the printer. Texts are escaped byte by byte, so a quote or line break inside one cannot end its
 * line early.
 */
#include "MemberPrinter.h"

#include <cstdio>
#include <cstring>

void CMemberPrinter::Print(std::string_view member, int64_t value)
{
    m_out << member << '=' << value << '\n';
}

void CMemberPrinter::Print(std::string_view member, double value)
{
    char text[32];
    // Six significant digits at most: 123456789 prints as 1.23457e+08.
    std::snprintf(text, sizeof text, "%g", value);
    m_out << member << '=' << text << '\n';
}

void CMemberPrinter::PrintText(std::string_view member, std::string_view text)
{
    m_out << member << "=\"";
    for (char c : text)
    {
        // Without the cast a signed char 0xE9 would be -23 and print as \xFFFFFFE9.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            m_out << '\\' << c;
        else if (byte < 0x20 || byte >= 0x7F)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            m_out << escaped;
        }
        else
            m_out << c;
    }
    m_out << "\"\n";
}

void CMemberPrinter::PrintText(std::string_view member, const char* field, size_t size)
{
    // A full field may have no zero; then all size bytes are the text.
    const void* end = std::memchr(field, 0, size);
    PrintText(member, std::string_view(field, end ? size_t(static_cast<const char*>(end) - field) : size));
}

void CMemberPrinter::PrintElement(std::string_view member, size_t index, int64_t value)
{
    m_out << member << '[' << index << "]=" << value << '\n';
}
