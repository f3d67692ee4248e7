/*
 * Holds the fixed data of each settings tab in one table indexed by page number and answers
 * lookups from it. Two compile-time checks tie the table to the tab enum, so a new tab needs its
 * row at the matching position. The box lookup goes through SheetPageRow and shares its range
 * check, while the tab image depends on the state alone.
 */
#include "SettingsSheetPages.h"

namespace vyr
{
namespace
{
// Download sends to the relay and Upload reads from it, so the two texts of a row are not
// interchangeable. The doubled ampersand in a caption is the Windows way to show one where a
// single one would mark a shortcut letter.
constexpr CSheetPageRow kPages[] = {
    {kTabSelection, 156, "Settings", 0, "", ""},
    {kTabPrimary, 130, "Primary", 1097, "Failed to Download the Primary Settings!",
     "Failed to Upload the Primary Settings!"},
    {kTabConfiguration, 137, "Configuration", 1098, "Failed to Download the Configuration Settings!",
     "Failed to Upload the Configuration Settings!"},
    {kTabProgrammableIO, 174, "Programmable I/O", 1099, "Failed to Download the Programmable Inputs/Outputs Settings!",
     "Failed to Upload the Programmable Inputs and Outputs Settings!"},
    {kTabWaveCapture, 200, "Waveform Capture", 1092, "Failed to Download the Waveform Capture Settings!",
     "Failed to Upload the Waveform Capture Settings!"},
    {kTabAlternate1, 138, "Alternate 1", 1086, "Failed to Download the Alt 1 Settings!",
     "Failed to Upload the Alt 1 Settings!"},
    {kTabCounters, 199, "Counters", 1095, "Failed to Download the Counters Settings!",
     "Failed to Upload the Counters Settings!"},
    {kTabAlarmThresholds, 167, "Alarm Thresholds", 1082, "Failed to Download the Alarm Thresholds Settings!",
     "Failed to Upload the Alarm Thresholds Settings!"},
    {kTabFli, 212, "FLI Index && User Names", 1085, "Failed to Download the FLI Index and User Names Settings!",
     "Failed to Upload the FLI Index and User Names Settings!"},
    {kTabCommunications, 219, "Communications", 1091, "Failed to Download the Communications Settings!",
     "Failed to Upload the Communications Settings!"},
    {kTabAlternate2, 139, "Alternate 2", 1087, "Failed to Download the Alt 2 Settings!",
     "Failed to Upload the Alt 2 Settings!"},
    {kTabUlioConfig, 207, "ULI/ULO Configuration", 1088, "Failed to Download the ULI/ULO Configuration Settings!",
     "Failed to Upload the ULI/ULO Configuration Settings!"},
    {kTabUloNames, 202, "ULO Names", 1089, "Failed to Download the User Logical Output Names Settings!",
     "Failed to Upload the User Logical Output Names Settings!"},
    {kTabGlobalRegisters, 209, "Global Register Mapping", 1090,
     "Failed to Download the Global Register Mapping Settings!",
     "Failed to Upload the Global Register Mapping Settings!"},
    {kTabUserRegisters, 217, "User Definable Registers", 1083,
     "Failed to Download the User Definable Registers Settings!",
     "Failed to Upload the User Definable Registers Settings!"},
    {kTabMiscellaneous, 213, "Miscellaneous", 1096, "Failed to Download the User Display Messages Settings!",
     "Failed to Upload the User Display Messages Settings!"},
};
static_assert(std::size(kPages) == kSheetTabCount, "one row a tab");

// Compares each row's own page number with its index, because the count alone would not notice two
// swapped rows.
constexpr bool RowsInTabOrder()
{
    for (size_t i = 0; i < std::size(kPages); ++i)
        if (kPages[i].m_nPage != static_cast<int>(i))
            return false;
    return true;
}
static_assert(RowsInTabOrder(), "the row of a tab sits at its index");
} // namespace

const CSheetPageRow& SheetPageRow(int nPage)
{
    // A number outside 0 to 15 gets the first page's row, so the reference is valid for any input:
    // -1 and 16 both give row 0 and with it selection box 0.
    return kPages[nPage >= 0 && nPage < kSheetTabCount ? nPage : 0];
}

int TabImageOfState(int nState)
{
    switch (nState)
    {
    case kStateModified:
        return kImageModified;
    case kStateFromFile:
        return kImageFromFile;
    case kStateFromRelay:
        return kImageFromRelay;
    // States 20 and 24 both come here, as does any unknown number, so an unavailable page has no
    // image of its own.
    default:
        return kImageBlank;
    }
}

int SelectionBoxOfPage(int nPage)
{
    return SheetPageRow(nPage).m_nSelectionBox;
}
} // namespace vyr
