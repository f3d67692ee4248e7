/*
 * Keeps the four tick boxes and m_abKind in step and turns them into the usable state of the
 * sheet's transfer buttons. A click on a box and the activation of the page both end in
 * UpdateTransferButtons, which copies the boxes into m_abKind, asks HistorySheetRules and hands
 * the answer to the sheet. Leaving the page forces that answer, since the ticks count only while
 * this page is active.
 */
#include "InitHistoryPage.h"

#include "HistorySheet.h"
#include "quorel/history/model/HistoryIds.h"

#include "quorel/history/model/HistorySheetRules.h"
#include "quorel/history/model/HistoryUpload.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace
{
// The box of each kind of upload, in the order of EHistoryUploadKind.
constexpr int kKindBoxes[kUploadKindCount] = {IDC_HISTORY_OPERATION_RECORDS, IDC_HISTORY_FAULT_SUMMARY,
                                              IDC_HISTORY_FAULT_RECORDS, IDC_HISTORY_OPERATIONS_SUMMARY};
} // namespace

CInitHistoryPage::CInitHistoryPage() : CPropertyPage(IDD_INIT_HISTORY) {}

void CInitHistoryPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("History").DialogSize(490, 190);
    t.Check(IDC_HISTORY_SELECT_ALL, "Select All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(19, 12, 52, 14);
    t.Check(IDC_HISTORY_REMOVE_ALL, "Remove All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(90, 12, 52, 14);
    t.GroupBox(IDC_STATIC, "Tab Select").At(13, 36, 250, 66);
    t.Check(IDC_HISTORY_FAULT_RECORDS, "Fault Records", BS_AUTOCHECKBOX | WS_TABSTOP).At(23, 52, 100, 10);
    t.Check(IDC_HISTORY_FAULT_SUMMARY, "Fault Summary", BS_AUTOCHECKBOX | WS_TABSTOP).At(23, 74, 100, 10);
    t.Check(IDC_HISTORY_OPERATION_RECORDS, "Operations Records", BS_AUTOCHECKBOX | WS_TABSTOP).At(135, 52, 110, 10);
    t.Check(IDC_HISTORY_OPERATIONS_SUMMARY, "Operations Summary", BS_AUTOCHECKBOX | WS_TABSTOP).At(135, 74, 110, 10);
}

void CInitHistoryPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The shared index ties box to tick: k = 1 exchanges the Fault Summary box with m_abKind[1].
    // The Select All and Remove All boxes are not exchanged.
    for (size_t k = 0; k < m_abKind.size(); ++k)
        DDX_Check(pDX, kKindBoxes[k], m_abKind[k]);
}

bool CInitHistoryPage::AnyTicked() const
{
    return std::any_of(m_abKind.begin(), m_abKind.end(), [](int b) { return b != 0; });
}

void CInitHistoryPage::UpdateTransferButtons(int bForce)
{
    // Read first, so that AnyTicked judges the click just made and not the ticks before it.
    UpdateData(true);
    auto* sheet = dynamic_cast<CHistorySheet*>(GetSheet());
    // Nothing is passed on when the page has no History sheet around it or the sheet has no Upload
    // button.
    if (sheet && sheet->GetDlgItem(IDC_HISTORY_UPLOAD))
        sheet->EnableTransferButtons(HistorySheetRules::TransferButtonsUsable(bForce != 0, AnyTicked()));
}

bool CInitHistoryPage::OnSetActive()
{
    UpdateTransferButtons(0);
    return CPropertyPage::OnSetActive();
}

bool CInitHistoryPage::OnKillActive()
{
    UpdateTransferButtons(1);
    return CPropertyPage::OnKillActive();
}

bool CInitHistoryPage::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == IDC_HISTORY_SELECT_ALL || nID == IDC_HISTORY_REMOVE_ALL)
            return SetAll(nID == IDC_HISTORY_SELECT_ALL ? 1 : 0), true;
        if (std::find(std::begin(kKindBoxes), std::end(kKindBoxes), nID) != std::end(kKindBoxes))
            return UpdateTransferButtons(0), true;
    }
    return CPropertyPage::OnCommand(nID, nCode);
}

void CInitHistoryPage::SetAll(int nValue)
{
    UpdateData(true);
    m_abKind.fill(nValue);
    // The boxes must take the new values before the next call, which reads them back into
    // m_abKind; otherwise the old ticks would overwrite the fill.
    UpdateData(false);
    UpdateTransferButtons(0);
}
