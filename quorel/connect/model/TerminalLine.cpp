/*
 * Decides what a finished terminal line does and which bytes it sends. Finish cuts the line, rules
 * out lines with nothing typed, looks for the hang-up command and passes the typed remainder to
 * Encode.
 */
#include "TerminalLine.h"

#include <algorithm>
#include <cctype>

std::string CTerminalLine::Encode(const std::string& typed)
{
    std::string bytes;
    for (size_t i = 0; i < typed.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c != '^')
        {
            bytes += static_cast<char>(c);
            continue;
        }
        if (i + 1 >= typed.size())
            break; // a caret at the very end sends nothing
        // The increment consumes the character after the caret, so "^^" sends one control
        // character, 94 - 64 = 30.
        const unsigned char next = static_cast<unsigned char>(typed[++i]);
        if (next >= 64 && next <= 95)
            bytes += static_cast<char>(next - 64);
        else if (next >= 'a' && next <= 'z')
            bytes += static_cast<char>(next - 'a' + 1);
        else
            bytes += ' ';
    }
    bytes += '\r';
    return bytes;
}

CTerminalLine CTerminalLine::Finish(const std::string& line, int nReceived, bool bReceived)
{
    CTerminalLine result;
    const std::string text = line.substr(0, kLineLimit);
    const int nLength = static_cast<int>(text.size());
    // Equal lengths mean that nothing was typed after the received text.
    if (bReceived && nLength == nReceived)
        return result;
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.find("ATH") != std::string::npos)
    {
        result.m_eAction = kDisconnect;
        return result;
    }
    result.m_eAction = kSend;
    // Received characters deleted before Enter leave no typed part: only the carriage return goes.
    const size_t nSkip = static_cast<size_t>(std::clamp(nReceived, 0, nLength));
    // With "login: abc" and 7 received characters, "abc" and a carriage return are sent.
    result.m_strBytes = nReceived > nLength ? std::string("\r") : Encode(text.substr(nSkip));
    return result;
}
