/*
 * Adds a length limit, optional masking and a check of the first text to the shared two-text
 * dialog. The caller's settings are read while the dialog opens and again on OK, so they must be
 * set before it is run.
 */
#include "EnterStringDlg.h"

#include "quorel/connect/model/ConnectIds.h"

#include "platform/ui/ControlText.h"
#include "platform/ui/MessageBoxService.h"

CEnterStringDlg::CEnterStringDlg(QWidget* pParentWnd)
    : CEnterStringDlgBase({IDD_ENTER_STRING, IDC_ENTER_FIRST, IDC_ENTER_SECOND, IDC_ENTER_LABEL1, IDC_ENTER_LABEL2,
                           IDC_ENTER_LABEL3, "Lable 3", 200, 96, 180},
                          pParentWnd)
{
}

int CEnterStringDlg::EditLimit() const
{
    return m_bLongText ? CEnterStringCheck::kLongLimit : CEnterStringCheck::kShortLimit;
}

bool CEnterStringDlg::OnInitDialog()
{
    const bool bFocusSet = CEnterStringDlgBase::OnInitDialog();
    // Masking follows the base initialisation and works on the edit control itself; m_strFirst
    // still receives the typed text.
    if (m_bMaskFirst)
        SetEditMasked(GetDlgItem(FirstEdit()));
    return bFocusSet;
}

void CEnterStringDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // Only the first text is checked; comparing it with the second is left to the caller.
    if (!CEnterStringCheck::Passes(m_nCheck, m_strFirst))
    {
        // The caller keeps its old value; the user opens the dialog again.
        MessageBox(CEnterStringCheck::kRefusedText, CEnterStringCheck::kRefusedCaption, MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}
