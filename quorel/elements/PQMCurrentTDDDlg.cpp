/*
 * Adds a check box to the value rows of the shared unit dialog. The check state is copied from
 * m_rules when the dialog opens and back into m_rules at each click; other commands go to the base
 * class.
 */
#include "PQMCurrentTDDDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMCurrentTDDDlg::CPQMCurrentTDDDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPQMUnitDlg(kPqmCurrentTDD, doc, pParentWnd)
{
}

void CPQMCurrentTDDDlg::BuildTemplate(CDialogTemplate& t)
{
    constexpr int kWidth = 196;
    t.Caption("Current TDD Unit").DialogSize(kWidth, 96);
    t.GroupBox(IDC_STATIC, "Current TDD").At(6, 6, kWidth - 12, 64);
    ValueRow(t, IDC_STATIC, "Threshhold", IDC_PQM_CURRENT_TDD_THRESHOLD, 20);
    ValueRow(t, IDC_STATIC, "Initial Peak Current", IDC_PQM_INITIAL_PEAK_CURRENT, 35);
    t.Check(IDC_PQM_PEAK_UPDATE_MODE, "Peak Update Mode", BS_AUTOCHECKBOX | WS_TABSTOP).At(kCaptionX, 52, 90, 10);
    OkCancel(t, kWidth, 76);
}

bool CPQMCurrentTDDDlg::OnInitDialog()
{
    CPQMUnitDlg::OnInitDialog();
    // Any nonzero working value shows as checked.
    CheckDlgButton(IDC_PQM_PEAK_UPDATE_MODE, m_rules.Working(kPeakUpdateMode) != 0 ? 1 : 0);
    return true;
}

bool CPQMCurrentTDDDlg::OnCommand(int nID, int nCode)
{
    if (nID == IDC_PQM_PEAK_UPDATE_MODE && nCode == BN_CLICKED)
    {
        // An auto check box has already toggled itself when its click arrives, so the state read
        // here is the new one.
        m_rules.SetPeakUpdateMode(IsDlgButtonChecked(IDC_PQM_PEAK_UPDATE_MODE) == 1);
        return true;
    }
    return CPQMUnitDlg::OnCommand(nID, nCode);
}
