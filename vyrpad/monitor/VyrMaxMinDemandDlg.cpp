/*
 * Lays out a grid of twelve demand rows by six value columns: the maximum with its date and time,
 * then the minimum with its own. The fields start empty; the base fills them by control id from
 * what the screen rules decided, so the ids made here must be the ones those rules use.
 */
#include "VyrMaxMinDemandDlg.h"

#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <string>

namespace vyr
{
CVyrMaxMinDemandDlg::CVyrMaxMinDemandDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state)
    : CVyrMeteringDlg(pManager, relay, state, IDD_VYR_MAXMIN_DEMAND)
{
}

void CVyrMaxMinDemandDlg::BuildTemplate(CDialogTemplate& t)
{
    constexpr unsigned kValueStyle = SS_RIGHT | SS_SUNKEN;
    constexpr int kWidths[6] = {36, 46, 30, 36, 46, 30};
    const char* const aszRow[12] = {"IA",   "IB",    "IC",     "IN",     "kW-A",   "kW-B",
                                    "kW-C", "kW-3P", "kVar-A", "kVar-B", "kVar-C", "kVar-3P"};
    t.Caption("Max/Min Demand Values");
    t.Row().Text(3998, "", SS_CENTER).Size(300, 0);
    t.BeginGrid();
    t.Row()
        .Text(IDC_STATIC, "")
        .Text(IDC_STATIC, "Maximum", SS_CENTER)
        .Text(IDC_STATIC, "Date", SS_CENTER)
        .Text(IDC_STATIC, "Time", SS_CENTER)
        .Text(IDC_STATIC, "Minimum", SS_CENTER)
        .Text(IDC_STATIC, "Date", SS_CENTER)
        .Text(IDC_STATIC, "Time", SS_CENTER);
    // Rows 0 to 3 are the currents and rows 4 to 11 the powers, whose labels take the ids 2378 to
    // 2385: row 5, "kW-B", gets 2378 + 5 - 4 = 2379.
    for (int nRow = 0; nRow < 12; ++nRow)
    {
        // The current rows' labels are fixed; the power rows' labels go grey with their values.
        t.Row().Text(nRow < 4 ? IDC_STATIC : 2378 + nRow - 4, aszRow[nRow]);
        // A column's ids run on from its first one by row, so row 5 has the column's kColumnIds
        // entry plus 5.
        for (int nColumn = 0; nColumn < 6; ++nColumn)
            t.Text(CMaxMinDemandScreen::kColumnIds[nColumn] + nRow, "", kValueStyle).Size(kWidths[nColumn], 0);
    }
    t.EndGrid();
    t.Row().Stretch().Button(IDC_VYR_PRINT_SCREEN, "Print Screen").Button(IDC_VYR_SAVE_TO_FILE, "Save to a File");
}
} // namespace vyr
