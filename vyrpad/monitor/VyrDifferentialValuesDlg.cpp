/*
 * Lays out the differential window in three groups: per-unit operate currents and taps, restraint
 * currents with angles, and harmonics by winding. Only the layout is here; the value fields start
 * empty, and the base class works with CDifferentialValuesScreen. Most value ids are computed from
 * phase, winding or kind, so the order of the label arrays and the first ids belong together.
 * Captions that concern winding 3 have ids of their own, while those of windings 1 and 2 share
 * IDC_STATIC.
 */
#include "VyrDifferentialValuesDlg.h"

#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
constexpr unsigned kDifferentialValueStyle = SS_RIGHT | SS_SUNKEN;
constexpr int kDifferentialValueWidth = 36;
} // namespace

CVyrDifferentialValuesDlg::CVyrDifferentialValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay,
                                                     CVyrRelayState& state)
    : CVyrMeteringDlg(pManager, relay, state, IDD_VYR_DIFFERENTIAL_VALUES)
{
}

void CVyrDifferentialValuesDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Differential Values");
    t.BeginGroup(IDC_STATIC, "Per Unit");
    t.BeginGrid();
    const char* const aszPerUnit[5] = {"I Operate A", "I Operate B", "I Operate C", "Wdg-1 Tap", "Wdg-2 Tap"};
    // Value ids 4002 to 4006 follow the order of aszPerUnit.
    for (int i = 0; i < 5; ++i)
        t.Row()
            .Text(IDC_STATIC, aszPerUnit[i])
            .Text(4002 + i, "", kDifferentialValueStyle)
            .Size(kDifferentialValueWidth, 0);
    // Kept out of the loop because its label needs its own id, 4019; the value id 4007 continues
    // the run.
    t.Row().Text(4019, "Wdg-3 Tap").Text(4007, "", kDifferentialValueStyle).Size(kDifferentialValueWidth, 0);
    t.EndGrid();
    t.EndGroup();

    t.BeginGroup(IDC_STATIC, "Restraint");
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "").Text(IDC_STATIC, "Per Unit", SS_RIGHT).Text(IDC_STATIC, "Angle", SS_RIGHT);
    const char* const aszPhase[3] = {"A", "B", "C"};
    // First ids for windings 1 and 2, with the phase added. For w = 1 and p = 2 the row is "I
    // Restraint C-2", with the value in 4022 and the angle in 4025.
    const int aFirstRestraint[2] = {4008, 4020};
    const int aFirstAngle[2] = {4011, 4023};
    for (int w = 0; w < 2; ++w)
        for (int p = 0; p < 3; ++p)
            t.Row()
                .Text(IDC_STATIC, std::string("I Restraint ") + aszPhase[p] + "-" + std::to_string(w + 1))
                .Text(aFirstRestraint[w] + p, "", kDifferentialValueStyle)
                .Size(kDifferentialValueWidth, 0)
                .Text(aFirstAngle[w] + p, "", kDifferentialValueStyle)
                .Size(kDifferentialValueWidth, 0);
    t.EndGrid();
    // Winding 3 has a grid of its own with a second pair of headings, 4017 and 4018. Labels are
    // 4014 to 4016, values 4026 to 4028 and angles 4029 to 4031.
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "").Text(4017, "Per Unit", SS_RIGHT).Text(4018, "Angle", SS_RIGHT);
    for (int p = 0; p < 3; ++p)
        t.Row()
            .Text(4014 + p, std::string("I Restraint ") + aszPhase[p] + "-3")
            .Text(4026 + p, "", kDifferentialValueStyle)
            .Size(kDifferentialValueWidth, 0)
            .Text(4029 + p, "", kDifferentialValueStyle)
            .Size(kDifferentialValueWidth, 0);
    t.EndGrid();
    t.EndGroup();

    t.BeginGroup(IDC_STATIC, "Harmonics");
    t.BeginGrid();
    t.Row()
        .Text(IDC_STATIC, "")
        .Text(IDC_STATIC, "WDG-1", SS_RIGHT)
        .Text(IDC_STATIC, "WDG-2", SS_RIGHT)
        .Text(4041, "WDG-3", SS_RIGHT);
    // Winding 1's values of a row, then winding 2's (3 further on) and winding 3's (6 further on).
    const char* const aszKind[3] = {"2nd", "5th", "All"};
    // First id of each phase's block of nine. Phase A ends at 4040 and phase B starts at 4042,
    // because 4041 is the WDG-3 heading. For "All B" in winding 3, p = 1, k = 2 and w = 2 give
    // 4042 + 2 + 6 = 4050.
    const int aFirst[3] = {4032, 4042, 4051};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k)
        {
            // Row() is called once per line, and the inner loop then adds the three winding fields
            // to that same row; calling it again in there would break the line.
            t.Row().Text(IDC_STATIC, std::string(aszKind[k]) + " " + aszPhase[p]);
            for (int w = 0; w < 3; ++w)
                t.Text(aFirst[p] + k + 3 * w, "", kDifferentialValueStyle).Size(kDifferentialValueWidth, 0);
        }
    t.EndGrid();
    t.EndGroup();
    t.Row().Text(IDC_STATIC, "With correct connections and phase comp, the operate should be nearly 0.");
    t.Row().Stretch().Button(IDC_VYR_PRINT_SCREEN, "Print Screen").Button(IDC_VYR_SAVE_TO_FILE, "Save to a File");
}
} // namespace vyr
