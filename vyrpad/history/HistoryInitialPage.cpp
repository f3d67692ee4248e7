/*
 * Shows one tick box per record type and keeps the ticks in the sheet model's selection flags,
 * which DoDataExchange ties to the boxes in both directions. A click on a box, the two bulk
 * buttons and the page's activation end in UpdateSelection, which reads the boxes and then sets
 * the sheet's buttons from the flags. Boxes, texts and flags are matched by record type alone, so
 * their order has to stay the same.
 */
#include "HistoryInitialPage.h"

#include "HistoryManager.h"

#include "vyrpad/history/model/VyrHistoryIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
namespace
{
// The box of each record type, 1 to 5.
constexpr int kTypeBoxes[kHistoryTabCount] = {0,
                                              IDC_VYR_HISTORY_DIFFERENTIAL,
                                              IDC_VYR_HISTORY_THROUGH_FAULT,
                                              IDC_VYR_HISTORY_RESTRAINT,
                                              IDC_VYR_HISTORY_OPERATIONS,
                                              IDC_VYR_HISTORY_SUMMARY};
} // namespace

CHistoryInitialPage::CHistoryInitialPage(CHistoryManager& manager)
    : CPropertyPage(IDD_VYR_HISTORY_INITIAL), m_manager(manager)
{
}

void CHistoryInitialPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("History").DialogSize(420, 230);
    t.Check(IDC_VYR_HISTORY_SELECT_ALL, "Select All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(19, 12, 52, 14);
    t.Check(IDC_VYR_HISTORY_REMOVE_ALL, "Remove All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(90, 12, 52, 14);
    t.GroupBox(IDC_STATIC, "Tab Select").At(13, 36, 250, 88);
    constexpr const char* kTexts[] = {"Differential Fault Records", "Through Fault Records",
                                      "Harmonic Restraint Records", "Operations Records", "Operations Summary"};
    // The texts start at index 0 but the types at 1, hence nType - 1: type 3 takes kTexts[2] and
    // sits at y = 50 + 14 * 2 = 78.
    for (int nType = kHistoryDifferential; nType < kHistoryTabCount; ++nType)
        t.Check(kTypeBoxes[nType], kTexts[nType - 1], BS_AUTOCHECKBOX | WS_TABSTOP)
            .At(23, 50 + 14 * (nType - 1), 150, 10);
}

void CHistoryInitialPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int nType = kHistoryDifferential; nType < kHistoryTabCount; ++nType)
        DDX_Check(pDX, kTypeBoxes[nType], m_manager.Model().m_abSelected[size_t(nType)]);
}

void CHistoryInitialPage::UpdateSelection(bool bForceEnable)
{
    // The boxes have to be read into the flags before AnySelected looks at them, or the buttons
    // would follow the previous ticks.
    UpdateData(true);
    m_manager.EnableButtons(bForceEnable || m_manager.Model().AnySelected());
}

bool CHistoryInitialPage::OnSetActive()
{
    UpdateSelection(false);
    return CPropertyPage::OnSetActive();
}

bool CHistoryInitialPage::OnKillActive()
{
    // Leaving this page enables the buttons whatever is ticked, because on a record type's page
    // they act on that type alone.
    UpdateSelection(true);
    return CPropertyPage::OnKillActive();
}

bool CHistoryInitialPage::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == IDC_VYR_HISTORY_SELECT_ALL || nID == IDC_VYR_HISTORY_REMOVE_ALL)
            return SetAll(nID == IDC_VYR_HISTORY_SELECT_ALL), true;
        // Entry 0 only fills the place of the first page, so the search starts at entry 1 and an
        // id of 0 cannot match a record type.
        if (std::find(std::begin(kTypeBoxes) + 1, std::end(kTypeBoxes), nID) != std::end(kTypeBoxes))
            return UpdateSelection(false), true;
    }
    return CPropertyPage::OnCommand(nID, nCode);
}

void CHistoryInitialPage::SetAll(bool bSelect)
{
    // The flags change first and UpdateData(false) carries them to the boxes. UpdateSelection
    // reads the boxes back, so without the middle step it would overwrite the new flags with the
    // old ticks.
    m_manager.Model().SelectAll(bSelect);
    UpdateData(false);
    UpdateSelection(false);
}
} // namespace vyr
