#include "FileText.h"

std::string FileText(std::string_view relayText)
{
    std::string text(relayText);
    for (char& c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    return text;
}
