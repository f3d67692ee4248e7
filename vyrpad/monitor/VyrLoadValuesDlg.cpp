#include "VyrLoadValuesDlg.h"

#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <string>

namespace vyr
{
namespace
{
constexpr unsigned kLoadValueStyle = SS_RIGHT | SS_SUNKEN;
constexpr const char* kCurrentNames[7] = {"IA", "IB", "IC", "IN", "I0", "I1", "I2"};

// The window is placed in dialog units so that it fits a screen of 800 x 600 and every winding's rows lie one
// pitch apart: three winding groups side by side, the voltage group under them.
constexpr int kLoadMargin = 7, kLoadPitch = 13, kLoadValueHeight = 10, kLoadWidth = 450;
constexpr int kWindingGroupWidth = 144, kWindingGroupStep = 146, kWindingGroupTop = 16, kWindingGroupHeight = 134;
constexpr int kLoadAmpsWidth = 48;
constexpr int kVoltageGroupTop = kWindingGroupTop + kWindingGroupHeight + 4, kVoltageGroupHeight = 150;
constexpr int kLoadHeight = kVoltageGroupTop + kVoltageGroupHeight + 4 + 14 + kLoadMargin;

// The first row of values in a group, below its title and its column headings.
constexpr int LoadRowTop(int yGroup, int nRow)
{
    return yGroup + 22 + nRow * kLoadPitch;
}

// One winding's group: a label, the magnitude and the angle a row, IG under winding 3's currents.
void WindingGroup(CDialogTemplate& t, int nWinding, int nGroup, int nFirstLabel, int nFirstMagnitude, int nFirstAngle,
                  int nAmpsHeader, int nDegHeader)
{
    const int x = kLoadMargin + (nWinding - 1) * kWindingGroupStep;
    const int y = kWindingGroupTop;
    t.GroupBox(nGroup, "WINDING " + std::to_string(nWinding)).At(x, y, kWindingGroupWidth, kWindingGroupHeight);
    const int xMagnitude = x + 36, xAngle = xMagnitude + kLoadAmpsWidth + 4;
    t.Text(nAmpsHeader, "Amps", SS_RIGHT).At(xMagnitude, y + 11, kLoadAmpsWidth, 8);
    t.Text(nDegHeader, "Deg", SS_RIGHT).At(xAngle, y + 11, kLoadAmpsWidth, 8);
    auto row = [&](int nRow, int nLabel, const std::string& label, int nMagnitude, int nAngle)
    {
        const int yRow = LoadRowTop(y, nRow);
        t.Text(nLabel, label).At(x + 6, yRow + 1, 28, 8);
        t.Text(nMagnitude, "", kLoadValueStyle).At(xMagnitude, yRow, kLoadAmpsWidth, kLoadValueHeight);
        t.Text(nAngle, "", kLoadValueStyle).At(xAngle, yRow, kLoadAmpsWidth, kLoadValueHeight);
    };
    for (int i = 0; i < 7; ++i)
        row(i, nFirstLabel ? nFirstLabel + i : IDC_STATIC,
            std::string(kCurrentNames[i]) + "-" + std::to_string(nWinding), nFirstMagnitude + i, nFirstAngle + i);
    if (nWinding == 3)
        row(7, 4070, "IG", 4000, 4001);
}
} // namespace

CVyrLoadValuesDlg::CVyrLoadValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state)
    : CVyrMeteringDlg(pManager, relay, state, IDD_VYR_LOAD_VALUES)
{
}

void CVyrLoadValuesDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Load Values").DialogSize(kLoadWidth, kLoadHeight);
    t.Text(3998, "", SS_CENTER).At(kLoadMargin, 4, kLoadWidth - 2 * kLoadMargin, 8);
    WindingGroup(t, 1, IDC_STATIC, 0, 2300, 2314, IDC_STATIC, IDC_STATIC);
    WindingGroup(t, 2, IDC_STATIC, 0, 2372, 2379, IDC_STATIC, IDC_STATIC);
    WindingGroup(t, 3, 4060, 4063, 2400, 2407, 4061, 4062);

    // The voltage group: the voltages on the left with frequency and power factor under them, the powers and
    // energies on the right, kilowatts over kilovars.
    const int x = kLoadMargin, y = kVoltageGroupTop;
    t.GroupBox(3999, "").At(x, y, kLoadWidth - 2 * kLoadMargin, kVoltageGroupHeight);
    const int xVolts = x + 34, xVoltAngle = xVolts + 44;
    t.Text(3438, "kV", SS_RIGHT).At(xVolts, y + 11, 40, 8);
    t.Text(3439, "Deg", SS_RIGHT).At(xVoltAngle, y + 11, 40, 8);
    const int aVoltageLabel[5] = {3427, 3428, 3429, 3431, 3432};
    const char* const aszVoltage[5] = {"kVan", "kVbn", "kVcn", "kV1", "kV2"};
    // The template's second set of phase labels, beside the first three rows.
    const char* const aszPhaseToPhase[3] = {"kVab", "kVac", "kVca"};
    const int aPhaseToPhase[3] = {IDC_VYR_LOAD_KVAB, IDC_VYR_LOAD_KVAC, IDC_VYR_LOAD_KVCA};
    const int aVoltage[5] = {2307, 2308, 2309, 2311, 2312};
    const int aAngle[5] = {2321, 2322, 2323, 2325, 2326};
    for (int i = 0; i < 5; ++i)
    {
        const int yRow = LoadRowTop(y, i);
        t.Text(aVoltageLabel[i], aszVoltage[i]).At(x + 6, yRow + 1, 26, 8);
        t.Text(aVoltage[i], "", kLoadValueStyle).At(xVolts, yRow, 40, kLoadValueHeight);
        t.Text(aAngle[i], "", kLoadValueStyle).At(xVoltAngle, yRow, 40, kLoadValueHeight);
        if (i < 3)
            t.Text(aPhaseToPhase[i], aszPhaseToPhase[i]).At(xVoltAngle + 44, yRow + 1, 24, 8);
    }
    const int yFrequency = LoadRowTop(y, 6);
    t.Text(3456, "Frequency").At(x + 6, yFrequency + 1, 50, 8);
    t.Text(2354, "", kLoadValueStyle).At(x + 58, yFrequency, 40, kLoadValueHeight);
    t.Text(3457, "Hz").At(x + 102, yFrequency + 1, 20, 8);
    const int yPowerFactor = LoadRowTop(y, 7);
    t.Text(3458, "Power Factor").At(x + 6, yPowerFactor + 1, 50, 8);
    t.Text(2355, "", kLoadValueStyle).At(x + 58, yPowerFactor, 40, kLoadValueHeight);
    t.Text(3461, "Lagging").At(x + 102, yPowerFactor + 1, 36, 8);

    // Powers and energies: a pair of columns each (label, value), kilowatts and kilovars under their headings.
    const int xPower = x + 178, xEnergy = xPower + 120;
    const char* const aszPhase[4] = {"A", "B", "C", "3P"};
    auto powerBlock = [&](int yTop, int nPowerHeading, const char* szPower, int nEnergyHeading, const char* szEnergy,
                          int nPowerLabel, const char* szPowerPrefix, int nPowerValue, int nEnergyLabel,
                          const char* szEnergyPrefix, int nEnergyValue)
    {
        t.Text(nPowerHeading, szPower).At(xPower, yTop, 100, 8);
        t.Text(nEnergyHeading, szEnergy).At(xEnergy, yTop, 120, 8);
        for (int i = 0; i < 4; ++i)
        {
            const int yRow = yTop + 11 + i * kLoadPitch;
            const std::string phase = aszPhase[i];
            t.Text(nPowerLabel + i, szPowerPrefix + phase).At(xPower, yRow + 1, 40, 8);
            t.Text(nPowerValue + i, "", kLoadValueStyle).At(xPower + 42, yRow, 60, kLoadValueHeight);
            t.Text(nEnergyLabel + i, szEnergyPrefix + phase).At(xEnergy, yRow + 1, 44, 8);
            t.Text(nEnergyValue + i, "", kLoadValueStyle).At(xEnergy + 46, yRow, 60, kLoadValueHeight);
        }
    };
    powerBlock(y + 11, 3440, "kiloWatts", 3441, "kiloWatt-Hours", 3434, "kW-", 2328, 3442, "kWHr-", 2332);
    powerBlock(y + 11 + 5 * kLoadPitch + 6, 3446, "kiloVars", 3447, "kiloVar-Hours", 3448, "kVar-", 2344, 3452,
               "kVarHr-", 2348);

    const int yButtons = kLoadHeight - kLoadMargin - 14;
    const int xRight = kLoadWidth - kLoadMargin;
    t.Button(IDC_VYR_PRINT_SCREEN, "Print Screen").At(xRight - 2 * 60 - 6, yButtons, 60, 14);
    t.Button(IDC_VYR_SAVE_TO_FILE, "Save to a File").At(xRight - 60, yButtons, 60, 14);
}
} // namespace vyr
