#include "TabIconLegendDlg.h"

#include "vyrpad/controls/VyrTabImages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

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
    // Placed as the template places them, so that the legend keeps its 148 x 78 units beside the sheet's buttons.
    t.DialogSize(148, 78);
    t.Text(IDC_STATIC, "TAB ICON LEGEND", SS_CENTER).At(4, 2, 140, 8);
    t.GroupBox(IDC_STATIC, "").At(4, 10, 140, 66);
    struct CLegendRow
    {
        int m_nIcon;
        int m_nImage; // -1: the blank frame of default data
        const char* m_szText;
    };
    const CLegendRow rows[] = {
        {IDC_VYR_LEGEND_RELAY, kImageFromRelay, "Data Uploaded From System"},
        {IDC_VYR_LEGEND_FILE, kImageFromFile, "Data Read From File"},
        {IDC_VYR_LEGEND_EDITED, kImageModified, "Data Modified By User"},
        {IDC_STATIC, kImageActive, "Active Settings (Prim,ALt1,Alt2)"},
        {IDC_STATIC, -1, "(Blank) Default Data"},
    };
    for (int i = 0; i < 5; ++i)
    {
        const CLegendRow& row = rows[i];
        const int y = 17 + 11 * i;
        if (row.m_nImage < 0)
            t.Text(IDC_STATIC, "", SS_GRAYFRAME).At(9, y, 10, 10);
        else
            t.Custom(row.m_nIcon, Icon(row.m_nImage)).At(9, y, 10, 10);
        t.Text(IDC_STATIC, row.m_szText).At(23, y + 1, 118, 8);
    }
}
} // namespace vyr
