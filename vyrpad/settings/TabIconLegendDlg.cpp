#include "TabIconLegendDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"
#include "vyrpad/controls/VyrTabImages.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
constexpr int kImageActive = 4;

// A picture control showing one image of the tab row's strip.
CDialogTemplate::CFactory Icon(int nImage)
{
    return [nImage](QWidget* parent) { return MakeVyrLegendIcon(parent, nImage); };
}
} // namespace

CTabIconLegendDlg::CTabIconLegendDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_TAB_LEGEND, pParentWnd) {}

void CTabIconLegendDlg::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(148, 78);
    t.Row().Stretch().Text(IDC_STATIC, "TAB ICON LEGEND").Stretch();
    t.BeginGroup(IDC_STATIC, "");
    t.Row()
        .Custom(IDC_VYR_LEGEND_RELAY, Icon(kImageFromRelay))
        .Size(10, 10)
        .Text(IDC_STATIC, "Data Uploaded From System");
    t.Row().Custom(IDC_VYR_LEGEND_FILE, Icon(kImageFromFile)).Size(10, 10).Text(IDC_STATIC, "Data Read From File");
    t.Row().Custom(IDC_VYR_LEGEND_EDITED, Icon(kImageModified)).Size(10, 10).Text(IDC_STATIC, "Data Modified By User");
    t.Row().Custom(IDC_STATIC, Icon(kImageActive)).Size(10, 10).Text(IDC_STATIC, "Active Settings (Prim,ALt1,Alt2)");
    t.Row().Text(IDC_STATIC, "", SS_GRAYFRAME).Size(10, 10).Text(IDC_STATIC, "(Blank) Default Data");
    t.EndGroup();
}
} // namespace vyr
