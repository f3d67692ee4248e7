/*
 * Replaces control characters one for one, keeping the text's length.
 */
#include "FileText.h"

bool IsFileControl(char c)
{
    // Unsigned, so bytes from 0x80 up don't test below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string FileText(std::string_view relayText)
{
    std::string text(relayText);
    for (char& c : text)
        if (IsFileControl(c))
            c = ' ';
    return text;
}
