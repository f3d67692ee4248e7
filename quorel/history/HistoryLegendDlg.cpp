/*
 * Builds the legend as three rows inside a group box under a centred title, each row a 10 by 10
 * sample with its meaning beside it.
 */
#include "HistoryLegendDlg.h"

#include "quorel/history/model/HistoryIds.h"

#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CHistoryLegendDlg::CHistoryLegendDlg(QWidget* pParentWnd) : CDialog(IDD_HISTORY_LEGEND, pParentWnd) {}

void CHistoryLegendDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    // Placed as the template places them, so that the legend keeps its 123 x 57 units.
    t.DialogSize(123, 57);
    t.Text(IDC_STATIC, "TAB ICON LEGEND", SS_CENTER).At(4, 2, 115, 8);
    t.GroupBox(IDC_STATIC, "").At(4, 10, 115, 45);
    t.Picture(IDC_STATIC, IDI_LEGEND_RELAY).At(8, 16, 10, 10);
    t.Text(IDC_STATIC, "Data Uploaded From System").At(20, 17, 98, 8);
    t.Picture(IDC_STATIC, IDI_LEGEND_FILE).At(8, 28, 10, 10);
    t.Text(IDC_STATIC, "Data Read From File").At(20, 29, 98, 8);
    // A tab with default data has no icon, so an empty grey frame of the icons' size takes the
    // place of one.
    t.Text(IDC_STATIC, "", SS_GRAYFRAME).At(8, 40, 10, 10);
    t.Text(IDC_STATIC, "(Blank) Default Data").At(20, 41, 98, 8);
}
