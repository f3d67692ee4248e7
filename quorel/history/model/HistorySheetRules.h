#pragma once

#include "quorel/shell/DataState.h"

// The History sheet's small rules: which image a tab shows for its data state, and whether the first page's
// ticks make the transfer buttons usable.
namespace HistorySheetRules
{
// Images of the tab bitmap: 0 data read from a file, 2 data from the relay, 4 any other state, 5 blank.
inline constexpr int kImageFile = 0;
inline constexpr int kImageRelay = 2;
inline constexpr int kImageOther = 4;
inline constexpr int kImageBlank = 5;
inline constexpr int kImageCount = 6;

inline int TabImageOfState(int nState)
{
    switch (nState)
    {
    case kDataDefault:
    case kDataNotAvailable:
        return kImageBlank;
    case kDataFromFile:
        return kImageFile;
    case kDataFromRelay:
        return kImageRelay;
    default:
        return kImageOther;
    }
}

// Leaving the first page forces the buttons usable; on the first page a kind must be ticked.
inline bool TransferButtonsUsable(bool bForce, bool bAnyTicked)
{
    return bForce || bAnyTicked;
}
} // namespace HistorySheetRules
