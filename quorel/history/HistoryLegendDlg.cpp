#include "HistoryLegendDlg.h"

#include "HistoryIds.h"

#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CHistoryLegendDlg::CHistoryLegendDlg(QWidget* pParentWnd) : CDialog(IDD_HISTORY_LEGEND, pParentWnd) {}

void CHistoryLegendDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    t.DialogSize(123, 57);
    t.Row().Stretch().Text(IDC_STATIC, "TAB ICON LEGEND").Stretch();
    t.BeginGroup(IDC_STATIC, "");
    t.Row().Picture(IDC_STATIC, IDI_LEGEND_RELAY).Text(IDC_STATIC, "Data Uploaded From System");
    t.Row().Picture(IDC_STATIC, IDI_LEGEND_FILE).Text(IDC_STATIC, "Data Read From File");
    t.Row().Text(IDC_STATIC, "", SS_GRAYFRAME).Size(10, 10).Text(IDC_STATIC, "(Blank) Default Data");
    t.EndGroup();
}
