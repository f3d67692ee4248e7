/*
 * Keeps the state and title of the settings sheet's pages and decides from them which pages can be
 * transferred or pasted. State changes go through SetPageStateByIndex, which also refreshes a
 * group tab's title and raises the changed flag; SetPageState adds a test that drops repeats.
 * MarkUnavailablePages writes the state array directly, so pages a relay lacks touch neither
 * titles nor flag. TakesPart and the button test then read states and selections together.
 */
#include "SettingsSheetModel.h"

#include "vyrpad/records/VyrFirmwareRules.h"
#include "vyrpad/records/VyrModel.h"

#include <algorithm>

namespace vyr
{
namespace
{
// The group tabs and the active-group code each stands for.
struct CGroupTab
{
    int m_nPage;
    int m_nActiveGroup;
    const char* m_szTitle;
};
constexpr CGroupTab kGroupTabs[] = {
    {kTabPrimary, kActivePrimary, "Primary"},
    {kTabAlternate1, kActiveAlternate1, "Alternate1"},
    {kTabAlternate2, kActiveAlternate2, "Alternate2"},
};

// Gives '\0' past the end, so a short catalog string matches none of the option characters tested
// below and counts as lacking them.
char CatalogCharacter(const std::string& catalog, size_t nAt)
{
    return nAt < catalog.size() ? catalog[nAt] : '\0';
}
} // namespace

CSettingsSheetModel::CSettingsSheetModel(const IVyrRecordContext& context, CVyrPgmOutputs& pgmOutputs)
    : m_records(context, pgmOutputs)
{
    // Element 0 belongs to the first page and stays at the default, since the setters refuse page
    // 0.
    m_anState.fill(kStateDefault);
    for (int nPage = 0; nPage < kSheetTabCount; ++nPage)
        m_astrTitle[static_cast<size_t>(nPage)] = SheetPageRow(nPage).m_szCaption;
}

int CSettingsSheetModel::GetPageState(int nPage) const
{
    return nPage > 0 && nPage < kSheetTabCount ? m_anState[static_cast<size_t>(nPage)] : kStateDefault;
}

bool CSettingsSheetModel::HoldsDataFromFile() const
{
    return std::any_of(m_anState.begin() + 1, m_anState.end(), [](int32_t n) { return n == kStateFromFile; });
}

void CSettingsSheetModel::SetPageStateByIndex(int nPage, int nState)
{
    if (nPage <= 0 || nPage >= kSheetTabCount)
        return;
    m_anState[static_cast<size_t>(nPage)] = nState;
    // The caption gives way here to the group title: with that group active, "Alternate 1" becomes
    // "Alternate1 *".
    for (const CGroupTab& tab : kGroupTabs)
        if (tab.m_nPage == nPage && tab.m_nActiveGroup == m_nActiveGroup)
            m_astrTitle[static_cast<size_t>(nPage)] = std::string(tab.m_szTitle) + " *";
    // Only the user's own change makes settings worth a save question: settings read from a file or the relay
    // are there still, and closing without a save loses nothing.
    if (nState == kStateModified)
        m_bChanged = 1;
}

bool CSettingsSheetModel::SetPageState(int nPage, int nState)
{
    // An unchanged state returns before the title and the flag are touched.
    if (nPage <= 0 || nPage >= kSheetTabCount || GetPageState(nPage) == nState)
        return false;
    SetPageStateByIndex(nPage, nState);
    return true;
}

const std::string& CSettingsSheetModel::GetTabTitle(int nPage) const
{
    return m_astrTitle[static_cast<size_t>(nPage >= 0 && nPage < kSheetTabCount ? nPage : 0)];
}

void CSettingsSheetModel::UpdateGroupTabTexts(int nActiveGroup)
{
    m_nActiveGroup = nActiveGroup;
    for (const CGroupTab& tab : kGroupTabs)
        m_astrTitle[static_cast<size_t>(tab.m_nPage)] =
            std::string(tab.m_szTitle) + (tab.m_nActiveGroup == nActiveGroup ? " *" : "");
}

void CSettingsSheetModel::MarkUnavailablePages(int nModel, float fFirmware, const std::string& catalog)
{
    std::array<bool, kSheetTabCount> abLacks{};
    const bool bUserLogic = LacksUserLogicPages(nModel, fFirmware);
    abLacks[kTabFli] = abLacks[kTabUlioConfig] = abLacks[kTabUloNames] = bUserLogic;
    // Positions count from 0, so this is the eighth character. It decides on Global Registers even
    // when the model is unknown; the firmware counts only for a known model.
    const char cRearPort = CatalogCharacter(catalog, 7);
    const bool bRegisterPort = cRearPort == '6' || cRearPort == '7';
    abLacks[kTabGlobalRegisters] =
        !bRegisterPort || (nModel != kModelUnknown && BelowGlobalRegisterFirmware(fFirmware));
    // Without a relay model the remaining pages stay available.
    if (nModel != kModelUnknown)
    {
        abLacks[kTabUserRegisters] = BelowUserRegisterFirmware(fFirmware);
        abLacks[kTabMiscellaneous] = BelowDisplayMessageFirmware(fFirmware);
        abLacks[kTabWaveCapture] = CatalogCharacter(catalog, 10) != '1';
    }
    // Only the unavailable mark is set or lifted: a page in state 21, 22 or 23 that the relay has
    // keeps it. A page that was marked comes back as 20, whatever it was before.
    for (int nPage = 1; nPage < kSheetTabCount; ++nPage)
    {
        int32_t& nState = m_anState[static_cast<size_t>(nPage)];
        if (abLacks[static_cast<size_t>(nPage)])
            nState = kStateUnavailable;
        else if (nState == kStateUnavailable)
            nState = kStateDefault;
    }
}

bool CSettingsSheetModel::TakesPart(int nPage) const
{
    return nPage > 0 && nPage < kSheetTabCount && m_anSelected[nPage] && IsAvailable(nPage);
}

bool CSettingsSheetModel::TransferButtonsUsable(bool bFirstPageActive) const
{
    if (!bFirstPageActive)
        return true;
    for (int nPage = 1; nPage < kSheetTabCount; ++nPage)
        if (TakesPart(nPage))
            return true;
    return false;
}

bool CSettingsSheetModel::IsSettingsGroupPage(int nPage)
{
    return nPage == kTabPrimary || nPage == kTabAlternate1 || nPage == kTabAlternate2;
}

void CSettingsSheetModel::CopySettingsGroup(int nActivePage)
{
    // Only the page number is kept, so a paste takes the source's values as they are at that
    // moment, not as they were at Copy.
    m_nCopySource = nActivePage == kTabPrimary || nActivePage == kTabAlternate1 ? nActivePage : kTabAlternate2;
    m_bCopied = 1;
}

bool CSettingsSheetModel::PasteSettingsGroup(int nActivePage)
{
    if (!m_bCopied)
        return false;
    const int nTarget = nActivePage == kTabPrimary || nActivePage == kTabAlternate1 ? nActivePage : kTabAlternate2;
    m_records.Group(nTarget).CopySettings(m_records.Group(m_nCopySource));
    // The result is ignored because a target already in state 21 reports no change although its
    // values were replaced.
    SetPageState(nTarget, kStateModified);
    return true;
}
} // namespace vyr
