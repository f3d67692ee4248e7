/*
 * Parses the kept baud and frame texts into line settings and works out a relay link's time-outs;
 * the functions share no state, and LinkTimeouts takes the constant that LinkTimeoutConstantMs
 * computes.
 */
#include "LinkSettings.h"

unsigned ParseBaudText(std::string_view text)
{
    size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return 0;
    unsigned long long baud = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    {
        baud = baud * 10 + unsigned(text[at] - '0');
        // Checked after each digit, so the 64-bit sum cannot wrap however long the text is.
        if (baud > 0xFFFFFFFFull)
            return 0; // no line runs that fast: refused like a text without a number
    }
    return unsigned(baud);
}

bool ParseFrameText(std::string_view text, CLineSettings& line)
{
    const size_t letter = text.find_first_of("NOEnoe");
    if (letter == std::string_view::npos)
        return false;
    // Each search starts where the one before it ended, so order matters: "8, N, 1" fails, as no
    // data digit follows the N.
    const size_t data = text.find_first_of("45678", letter);
    if (data == std::string_view::npos)
        return false;
    const size_t stop = text.find_first_of("012", data);
    if (stop == std::string_view::npos)
        return false;
    switch (text[letter])
    {
    case 'O':
    case 'o':
        line.m_cParity = 'O';
        break;
    case 'E':
    case 'e':
        line.m_cParity = 'E';
        break;
    default:
        line.m_cParity = 'N';
        break;
    }
    line.m_nDataBits = text[data] - '0';
    line.m_nStopBits = text[stop] == '2' ? 2 : 1;
    return true;
}

uint32_t LinkTimeoutConstantMs(unsigned baud)
{
    // Rounded down to whole milliseconds: 115200 baud gives 52, and anything above 6000000 baud
    // gives 0.
    return 6000000u / (baud ? baud : 1u);
}

CPortTimeouts LinkTimeouts(uint32_t constantMs)
{
    CPortTimeouts t;
    t.m_nReadInterval = 0;
    t.m_nReadTotalMultiplier = 100;
    t.m_nReadTotalConstant = constantMs;
    t.m_nWriteTotalMultiplier = 100;
    t.m_nWriteTotalConstant = constantMs;
    return t;
}
