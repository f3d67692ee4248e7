#include "MeteringHeading.h"

#include <cstdio>

namespace vyr
{
int MeteringWinding(int32_t nModeWord, bool bConnected, bool bThreeWindings)
{
    int nWinding = (nModeWord & 0x03) + 1;
    if (!bConnected)
    {
        if (nWinding < 2)
            nWinding = 2;
        if (bThreeWindings)
            nWinding = 3;
    }
    return nWinding;
}

bool IsDeltaConnected(int32_t nModeWord)
{
    return (nModeWord & 0x04) != 0;
}

bool ShowsMegaUnits(int32_t nModeWord)
{
    return (nModeWord & 0x08) != 0;
}

std::string FormatHeading(const CTextSource& texts, unsigned nFormat, int nWinding)
{
    // The format comes from the plug-in's own table; only "%ld" is given a value, so the text is bounded here.
    const std::string format = texts ? texts(nFormat) : std::string();
    std::string out;
    const size_t at = format.find("%ld");
    if (at == std::string::npos)
        return format;
    out = format.substr(0, at) + std::to_string(nWinding) + format.substr(at + 3);
    return out;
}
} // namespace vyr
