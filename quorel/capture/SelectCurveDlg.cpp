/*
 * Lets the user pick which of the relay's curves a transfer moves. The list gets one row per curve
 * with the first row preselected, and OK and Cancel each store their answer in m_nCurve before the
 * base class ends the dialog.
 */
#include "SelectCurveDlg.h"

#include "quorel/capture/model/CurveProfileIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QListWidget>

CSelectCurveDlg::CSelectCurveDlg(QWidget* pParentWnd) : CDialog(IDD_SELECT_CURVE, pParentWnd) {}

void CSelectCurveDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Select Curve").DialogSize(150, 80);
    t.Row().List(IDC_CURVE_LIST, LBS_NOTIFY | WS_TABSTOP).Size(80, 40);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CSelectCurveDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<QListWidget>(IDC_CURVE_LIST);
    list->clear();
    for (int n = 1; n <= kCurves; ++n)
        list->addItem(QString("User %1").arg(n));
    list->setCurrentRow(0);
    return true;
}

void CSelectCurveDlg::OnOK()
{
    // Rows count from 0 and curves from 1, so row 2 gives curve 3; currentRow is -1 when no row is
    // current.
    const int row = GetDlgItemAs<QListWidget>(IDC_CURVE_LIST)->currentRow();
    // Nothing selected chooses nothing: the transfer then does not run.
    m_nCurve = row >= 0 && row < kCurves ? row + 1 : 0;
    CDialog::OnOK();
}

void CSelectCurveDlg::OnCancel()
{
    m_nCurve = 0;
    CDialog::OnCancel();
}
