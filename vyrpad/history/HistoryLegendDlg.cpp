/*
 * Lays out a three-line key to the tab marks: an icon for uploaded data, an icon for data read
 * from a file and an empty grey frame for default data. The two icons are custom controls, made by
 * factories that receive their parent widget from the template.
 */
#include "HistoryLegendDlg.h"

#include "vyrpad/controls/VyrTabImages.h"
#include "vyrpad/history/model/VyrHistoryIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
// The legend's icons 239 (uploaded) and 240 (read from a file) are the tab row's images.
CDialogTemplate::CFactory Icon(int nImage)
{
    // The image number is captured by value, since the lambda is used after this call has
    // returned.
    return [nImage](QWidget* parent) { return MakeVyrLegendIcon(parent, nImage); };
}
} // namespace

CHistoryLegendDlg::CHistoryLegendDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_HISTORY_LEGEND, pParentWnd) {}

void CHistoryLegendDlg::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(123, 57);
    t.Row().Stretch().Text(IDC_STATIC, "TAB ICON LEGEND").Stretch();
    t.BeginGroup(IDC_STATIC, "");
    t.Row().Custom(IDC_STATIC, Icon(kVyrImageRelay)).Size(10, 10).Text(IDC_STATIC, "Data Uploaded From System");
    t.Row().Custom(IDC_STATIC, Icon(kVyrImageFolder)).Size(10, 10).Text(IDC_STATIC, "Data Read From File");
    t.Row().Text(IDC_STATIC, "", SS_GRAYFRAME).Size(10, 10).Text(IDC_STATIC, "(Blank) Default Data");
    t.EndGroup();
}
} // namespace vyr
