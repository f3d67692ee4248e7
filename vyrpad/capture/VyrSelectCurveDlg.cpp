/*
 * Lists the user curves and turns the selected row into a curve number, which the caller reads
 * from m_nCurve after the dialog closes.
 */
#include "VyrSelectCurveDlg.h"

#include "vyrpad/capture/model/VyrCaptureIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QListWidget>

namespace vyr
{
CVyrSelectCurveDlg::CVyrSelectCurveDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_SELECT_CURVE, pParentWnd) {}

void CVyrSelectCurveDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Select Curve").DialogSize(150, 80);
    t.Row().List(IDC_VYR_CURVE_LIST, LBS_NOTIFY | WS_TABSTOP).Size(80, 40);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CVyrSelectCurveDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<QListWidget>(IDC_VYR_CURVE_LIST);
    list->clear();
    for (int n = 1; n <= kCurves; ++n)
        list->addItem(QString("User %1").arg(n));
    // The first row starts selected, so OK without a click gives curve 1.
    list->setCurrentRow(0);
    return true;
}

void CVyrSelectCurveDlg::OnOK()
{
    const int row = GetDlgItemAs<QListWidget>(IDC_VYR_CURVE_LIST)->currentRow();
    // Rows count from 0 and curves from 1: row 2 gives 3, and row -1, no selection, gives 0.
    m_nCurve = row >= 0 && row < kCurves ? row + 1 : 0;
    CDialog::OnOK();
}

void CVyrSelectCurveDlg::OnCancel()
{
    m_nCurve = 0;
    CDialog::OnCancel();
}
} // namespace vyr
