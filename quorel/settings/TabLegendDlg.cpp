/*
 * Lays out a fixed legend that pairs each tab icon with its meaning. Positions are set by hand in
 * dialog units, so another row means changing the loop count and the box heights too.
 */
#include "TabLegendDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <utility>

CTabLegendDlg::CTabLegendDlg(QWidget* pParentWnd) : CDialog(IDD_TAB_LEGEND, pParentWnd) {}

void CTabLegendDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    // Placed as the template places them, so that the legend keeps its 148 x 78 units.
    t.DialogSize(148, 78);
    t.Text(IDC_STATIC, "TAB ICON LEGEND", SS_CENTER).At(4, 2, 140, 8);
    t.GroupBox(IDC_STATIC, "").At(4, 10, 140, 66);
    const std::pair<int, const char*> rows[] = {
        {IDI_LEGEND_RELAY, "Data Uploaded From System"},
        {IDI_LEGEND_FILE, "Data Read From File"},
        {IDI_LEGEND_EDITED, "Data Modified By User"},
        {IDI_LEGEND_ACTIVE, "Active Settings (Prim,ALt1,Alt2)"},
        {0, "(Blank) Default Data"},
    };
    for (int i = 0; i < 5; ++i)
    {
        // Rows are 11 units apart: y runs 17, 28, 39, 50, 61, and the last picture ends at 71,
        // inside the group box that ends at 76.
        const int y = 17 + 11 * i;
        // Id 0 stands for no picture; an empty gray frame of the same size is drawn instead.
        if (rows[i].first != 0)
            t.Picture(IDC_STATIC, rows[i].first).At(9, y, 10, 10);
        else
            t.Text(IDC_STATIC, "", SS_GRAYFRAME).At(9, y, 10, 10);
        t.Text(IDC_STATIC, rows[i].second).At(23, y + 1, 118, 8);
    }
}
