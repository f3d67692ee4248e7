/*
 * Looks up pairs by control id, builds their prefixes, and reads or changes their connection bits
 * and name slots. The word and the slots belong to the caller; nothing is kept between calls.
 */
#include "UlioPairs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace UlioPairs
{
namespace
{
bool ValidPair(int nPair)
{
    return nPair >= 0 && nPair < kPairs;
}
} // namespace

int PairOfConnection(int nControl)
{
    for (int n = 0; n < kPairs; ++n)
        if (kPairRows[static_cast<size_t>(n)].m_nConnection == nControl)
            return n;
    return -1;
}

// Not interchangeable with PairOfConnection, because the two pages reuse ids: 2126 is the name box
// of pair 10 but the connection text of pair 9.
int PairOfNameBox(int nControl)
{
    for (int n = 0; n < kPairs; ++n)
        if (kPairRows[static_cast<size_t>(n)].m_nUloNameBox == nControl)
            return n;
    return -1;
}

std::string UliPrefix(int nPair, int nNumberWidth)
{
    char text[32];
    std::snprintf(text, sizeof text, "ULI%*d:  ", nNumberWidth, nPair + 1);
    return text;
}

std::string UloPrefix(int nPair, int nNumberWidth)
{
    char text[32];
    std::snprintf(text, sizeof text, "  ULO%*d:  ", nNumberWidth, nPair + 1);
    return text;
}

const std::string& ConnectionText(int32_t nConfig, int nPair, const CConnectionTexts& texts)
{
    // Keeps the shift within the word; a pair outside 0 to 15 reads as connected.
    if (!ValidPair(nPair))
        return texts.m_strConnection;
    // Word 5 has bits 0 and 2 set, so pair 2 gives 5 >> 2 = 1, not connected, and pair 1 gives 2,
    // whose low bit is 0, connected.
    return (static_cast<uint32_t>(nConfig) >> nPair) & 1u ? texts.m_strNoConnection : texts.m_strConnection;
}

int32_t TogglePair(int32_t nConfig, int nPair, std::string& strShown, const CConnectionTexts& texts)
{
    if (!ValidPair(nPair))
        return nConfig;
    const uint32_t dwBit = 1u << nPair;
    uint32_t dwConfig = static_cast<uint32_t>(nConfig);
    // The click goes by what the text shows, not by the bit.
    if (strShown == texts.m_strConnection)
    {
        strShown = texts.m_strNoConnection;
        dwConfig |= dwBit;
    }
    else
    {
        strShown = texts.m_strConnection;
        dwConfig &= ~dwBit;
    }
    return static_cast<int32_t>(dwConfig);
}

std::string SlotText(const char* pSlot, size_t nSize)
{
    const void* pEnd = std::memchr(pSlot, 0, nSize);
    // A slot filled to its last byte has no zero, so its full size is the length.
    return std::string(pSlot, pEnd ? static_cast<const char*>(pEnd) - pSlot : nSize);
}

std::string TrimmedSlotText(const char* pSlot, size_t nSize)
{
    std::string text = SlotText(pSlot, nSize);
    // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, which erases
    // everything.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void StoreName(char* pSlot, size_t nSize, const std::string& strName)
{
    // An empty slot would make nSize - 1 wrap around.
    if (nSize == 0)
        return;
    const size_t nChars = std::min(strName.size(), nSize - 1);
    // Clears the whole slot so that no tail of a longer old name remains.
    std::memset(pSlot, 0, nSize);
    std::memcpy(pSlot, strName.data(), nChars);
}
} // namespace UlioPairs
