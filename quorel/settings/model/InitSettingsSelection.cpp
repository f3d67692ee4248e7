/*
 * Keeps the first page's ticks in two parallel arrays: the position of a box id in kBoxes is the
 * position of its flag in m_abSelected. Select All reaches the flags from the other side, going
 * from a page through its settings row to the box id.
 */
#include "InitSettingsSelection.h"

#include "SettingsTabs.h"

#include <algorithm>

int* CInitSettingsSelection::Flag(int nBox)
{
    auto found = std::find(kBoxes.begin(), kBoxes.end(), nBox);
    return found == kBoxes.end() ? nullptr : &m_abSelected[static_cast<size_t>(found - kBoxes.begin())];
}

int CInitSettingsSelection::IsSelected(int nBox) const
{
    auto found = std::find(kBoxes.begin(), kBoxes.end(), nBox);
    return found == kBoxes.end() ? 0 : m_abSelected[static_cast<size_t>(found - kBoxes.begin())];
}

bool CInitSettingsSelection::AnySelected() const
{
    return std::any_of(m_abSelected.begin(), m_abSelected.end(), [](int b) { return b != 0; });
}

void CInitSettingsSelection::SelectAll(const std::array<int, kSettingsTabCount>& anStates)
{
    // Flags are only set from here on, so a tick already present on a box that Select All passes
    // over stays.
    m_bSelectAll = 1;
    auto available = [&anStates](ESettingsPage nPage)
    { return anStates[static_cast<size_t>(SettingsPageRow(nPage).m_nState)] != kDataNotAvailable; };
    // These ten are ticked without a look at their state. Flag's result is used unchecked, so each
    // page's selection box must be listed in kBoxes.
    for (ESettingsPage nPage : {kPageAlarm, kPageAlternate1, kPageAlternate2, kPageCommunication, kPageConfiguration,
                                kPageCounters, kPageMiscellaneous, kPagePrimary, kPageProgrammableIO, kPageUserDefRegs})
        *Flag(SettingsPageRow(nPage).m_nSelectionBox) = 1;
    for (ESettingsPage nPage : {kPageBreakerFail, kPageUcaCommunication, kPageDnpParameters, kPageFliIndexNames,
                                kPageGlobalRegisters, kPageMasterTrip, kPageUliUloConfig, kPageUloNames})
        if (available(nPage))
            *Flag(SettingsPageRow(nPage).m_nSelectionBox) = 1;
    if (available(kPageWaveformCapture) && available(kPageDfrCapture))
        *Flag(SettingsPageRow(kPageWaveformCapture).m_nSelectionBox) = 1;
}

void CInitSettingsSelection::RemoveAll()
{
    // A flag of an unavailable group is never set, so clearing every flag is what Remove All does.
    m_bSelectAll = 0;
    m_abSelected.fill(0);
}
