/*
 * Lays out the demand window: a centred line at the top, then groups for currents, watts and vars
 * with four rows each, and the two output buttons. Only the layout is here; the value fields start
 * empty, and the base class works with CDemandValuesScreen. The control ids are computed from the
 * row number, so the row order must not change alone.
 */
#include "VyrDemandValuesDlg.h"

#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
constexpr unsigned kDemandValueStyle = SS_RIGHT | SS_SUNKEN;
constexpr int kDemandValueWidth = 40;
} // namespace

CVyrDemandValuesDlg::CVyrDemandValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state)
    : CVyrMeteringDlg(pManager, relay, state, IDD_VYR_DEMAND_VALUES)
{
}

void CVyrDemandValuesDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Demand Values");
    t.Row().Text(3998, "", SS_CENTER).Size(240, 0);
    const char* const aszCurrent[4] = {"IA", "IB", "IC", "IN"};
    const char* const aszPhase[4] = {"A", "B", "C", "3P"};
    t.BeginGroup(IDC_STATIC, "AMPS");
    t.BeginGrid();
    // Value ids run from 2356 (IA) to 2359 (IN).
    for (int i = 0; i < 4; ++i)
        t.Row().Text(IDC_STATIC, aszCurrent[i]).Text(2356 + i, "", kDemandValueStyle).Size(kDemandValueWidth, 0);
    t.EndGrid();
    t.EndGroup();
    // Unlike the AMPS group, this group and its labels have ids of their own, so they can be
    // addressed singly. Labels are 2369 to 2372 and values 2360 to 2363; row 3 is kW-3P with 2372
    // and 2363.
    t.BeginGroup(2368, "WATTS");
    t.BeginGrid();
    for (int i = 0; i < 4; ++i)
        t.Row()
            .Text(2369 + i, std::string("kW-") + aszPhase[i])
            .Text(2360 + i, "", kDemandValueStyle)
            .Size(kDemandValueWidth, 0);
    t.EndGrid();
    t.EndGroup();
    // Built the same way: labels 2374 to 2377, values 2364 to 2367.
    t.BeginGroup(2373, "VARS");
    t.BeginGrid();
    for (int i = 0; i < 4; ++i)
        t.Row()
            .Text(2374 + i, std::string("kVAR-") + aszPhase[i])
            .Text(2364 + i, "", kDemandValueStyle)
            .Size(kDemandValueWidth, 0);
    t.EndGrid();
    t.EndGroup();
    t.Row().Stretch().Button(IDC_VYR_PRINT_SCREEN, "Print screen").Button(IDC_VYR_SAVE_TO_FILE, "Save to a File");
}
} // namespace vyr
