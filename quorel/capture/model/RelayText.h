#pragma once

#include <string>
#include <string_view>

// A text from the relay as a capture file carries it: a control character (carriage return, line feed, tab,
// NUL, DEL, ...) would break a line of the file or the field it stands in, so each is written as a blank.
inline std::string PrintableRelayText(std::string_view text)
{
    std::string printable(text);
    for (char& c : printable)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return printable;
}
