#include "VyrLoadValuesDlg.h"

#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <string>

namespace vyr
{
namespace
{
constexpr unsigned kValueStyle = SS_RIGHT | SS_SUNKEN;
constexpr int kValueWidth = 36;
constexpr const char* kCurrentNames[7] = {"IA", "IB", "IC", "IN", "I0", "I1", "I2"};

// One winding's currents: a label, the magnitude and the angle a row.
void WindingRows(CDialogTemplate& t, int nWinding, int nFirstLabel, int nFirstMagnitude, int nFirstAngle,
                 int nAmpsHeader, int nDegHeader)
{
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "").Text(nAmpsHeader, "Amps", SS_RIGHT).Text(nDegHeader, "Deg", SS_RIGHT);
    for (int i = 0; i < 7; ++i)
    {
        const std::string label = std::string(kCurrentNames[i]) + "-" + std::to_string(nWinding);
        t.Row()
            .Text(nFirstLabel ? nFirstLabel + i : IDC_STATIC, label)
            .Text(nFirstMagnitude + i, "", kValueStyle)
            .Size(kValueWidth, 0)
            .Text(nFirstAngle + i, "", kValueStyle)
            .Size(kValueWidth, 0);
    }
    if (nWinding == 3)
        t.Row()
            .Text(4070, "IG")
            .Text(4000, "", kValueStyle)
            .Size(kValueWidth, 0)
            .Text(4001, "", kValueStyle)
            .Size(kValueWidth, 0);
    t.EndGrid();
}
} // namespace

CVyrLoadValuesDlg::CVyrLoadValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state)
    : CVyrMeteringDlg(pManager, relay, state, IDD_VYR_LOAD_VALUES)
{
}

void CVyrLoadValuesDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Load Values");
    t.Row().Text(3998, "", SS_CENTER).Size(300, 0);
    t.BeginGroup(IDC_STATIC, "WINDING 1");
    WindingRows(t, 1, 0, 2300, 2314, IDC_STATIC, IDC_STATIC);
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "WINDING 2");
    WindingRows(t, 2, 0, 2372, 2379, IDC_STATIC, IDC_STATIC);
    t.EndGroup();
    t.BeginGroup(4060, "WINDING 3");
    WindingRows(t, 3, 4063, 2400, 2407, 4061, 4062);
    t.EndGroup();

    t.BeginGroup(3999, "");
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "").Text(3438, "kV", SS_RIGHT).Text(3439, "Deg", SS_RIGHT);
    const int aVoltageLabel[5] = {3427, 3428, 3429, 3431, 3432};
    const char* const aszVoltage[5] = {"kVan", "kVbn", "kVcn", "kV1", "kV2"};
    const int aVoltage[5] = {2307, 2308, 2309, 2311, 2312};
    const int aAngle[5] = {2321, 2322, 2323, 2325, 2326};
    for (int i = 0; i < 5; ++i)
        t.Row()
            .Text(aVoltageLabel[i], aszVoltage[i])
            .Text(aVoltage[i], "", kValueStyle)
            .Size(kValueWidth, 0)
            .Text(aAngle[i], "", kValueStyle)
            .Size(kValueWidth, 0);
    t.EndGrid();
    t.BeginGrid();
    t.Row()
        .Text(3440, "kiloWatts")
        .Text(IDC_STATIC, "")
        .Text(3441, "kiloWatt-Hours")
        .Size(64, 0)
        .Text(IDC_STATIC, "")
        .Text(3446, "kiloVars")
        .Text(IDC_STATIC, "")
        .Text(3447, "kiloVar-Hours")
        .Size(64, 0)
        .Text(IDC_STATIC, "");
    const char* const aszPhase[4] = {"A", "B", "C", "3P"};
    for (int i = 0; i < 4; ++i)
    {
        const std::string phase = aszPhase[i];
        t.Row()
            .Text(3434 + i, "kW-" + phase)
            .Text(2328 + i, "", kValueStyle)
            .Size(kValueWidth, 0)
            .Text(3442 + i, "kWHr-" + phase)
            .Text(2332 + i, "", kValueStyle)
            .Size(kValueWidth + 8, 0)
            .Text(3448 + i, "kVar-" + phase)
            .Text(2344 + i, "", kValueStyle)
            .Size(kValueWidth, 0)
            .Text(3452 + i, "kVarHr-" + phase)
            .Text(2348 + i, "", kValueStyle)
            .Size(kValueWidth + 8, 0);
    }
    t.EndGrid();
    t.Row()
        .Text(3456, "Frequency")
        .Text(2354, "", kValueStyle)
        .Size(kValueWidth, 0)
        .Text(3457, "Hz")
        .Space(16)
        .Text(3458, "Power Factor")
        .Text(2355, "", kValueStyle)
        .Size(kValueWidth, 0)
        .Text(3461, "Lagging");
    t.EndGroup();
    t.Row()
        .Stretch()
        .Button(IDC_VYR_PRINT_SCREEN, "Print Screen")
        .Button(IDC_VYR_SAVE_TO_FILE, "Save to a File");
}
} // namespace vyr
