#include "TabLegendDlg.h"

#include "SettingsIds.h"

#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CTabLegendDlg::CTabLegendDlg(QWidget* pParentWnd) : CDialog(IDD_TAB_LEGEND, pParentWnd) {}

void CTabLegendDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    t.DialogSize(148, 78);
    t.Row().Stretch().Text(IDC_STATIC, "TAB ICON LEGEND").Stretch();
    t.BeginGroup(IDC_STATIC, "");
    t.Row().Picture(IDC_STATIC, IDI_LEGEND_RELAY).Text(IDC_STATIC, "Data Uploaded From System");
    t.Row().Picture(IDC_STATIC, IDI_LEGEND_FILE).Text(IDC_STATIC, "Data Read From File");
    t.Row().Picture(IDC_STATIC, IDI_LEGEND_EDITED).Text(IDC_STATIC, "Data Modified By User");
    t.Row().Picture(IDC_STATIC, IDI_LEGEND_ACTIVE).Text(IDC_STATIC, "Active Settings (Prim,ALt1,Alt2)");
    t.Row().Text(IDC_STATIC, "", SS_GRAYFRAME).Size(10, 10).Text(IDC_STATIC, "(Blank) Default Data");
    t.EndGroup();
}
