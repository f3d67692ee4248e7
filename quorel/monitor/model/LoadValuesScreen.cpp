/*
 * Turns one metering record into the steps that draw the load values window, and prepares that
 * record before and after a read. LoadValuesScreen writes the currents first, has UpdateLayout
 * decide which controls are live, then fills in voltages, powers and energies; a current-only
 * catalog number ends it after the layout. The relay type, firmware and VT connection in the
 * context decide what the zero-sequence and bus rows mean, and UpdateLayout and
 * ShowZeroSequenceAndBusRows must agree on that. Control IDs run in the order of the local arrays.
 */
#include "LoadValuesScreen.h"

#include "MonitorIds.h"
#include "MonitorTexts.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/RelayType.h"

#include <initializer_list>

namespace
{
// The per-phase power and energy captions and values, which a delta-connected relay does not measure.
constexpr int kPerPhaseCaptions[] = {3434, 3435, 3436, 3442, 3443, 3444, 3448, 3449, 3450, 3452, 3453, 3454};
// Each run of three stops short of the three-phase total, which kTotalValues holds: 2328 to 2330
// here, 2331 there. The caption tables split in the same way.
constexpr int kPerPhaseValues[] = {2328, 2329, 2330, 2332, 2333, 2334, 2344, 2345, 2346, 2348, 2349, 2350};
// The three-phase totals and their captions.
constexpr int kTotalCaptions[] = {3437, 3445, 3451, 3455};
constexpr int kTotalValues[] = {2331, 2335, 2347, 2351};
// The voltage block outside the zero-sequence and bus rows.
constexpr int kVoltageCaptions[] = {3427, 3428, 3429, 3431, 3432, IDC_LOAD_VOLTS_HEADER, IDC_LOAD_DEGREES_HEADER};
// The zero-sequence and bus controls are left out because their state depends on relay type and
// firmware, which UpdateLayout and ShowZeroSequenceAndBusRows settle separately.
constexpr int kVoltageValues[] = {2307, 2308, 2309, 2311, 2312, 2321, 2322, 2323, 2325, 2326};
constexpr int kPowerGroups[] = {IDC_LOAD_KW_GROUP, IDC_LOAD_KWHR_GROUP, IDC_LOAD_KVAR_GROUP, IDC_LOAD_KVARHR_GROUP};
constexpr int kFrequencyAndPowerFactor[] = {IDC_LOAD_FREQUENCY_CAPTION, IDC_LOAD_HZ, IDC_LOAD_POWER_FACTOR_CAPTION,
                                            IDC_LOAD_FREQUENCY, IDC_LOAD_POWER_FACTOR};

// Entry n here, in kMegaEnergyCaptions and in kEnergyCaptionIds belongs to the same control, so
// the three tables must keep equal length and order. Entries 0 and 5 are the group titles.
constexpr const char* kKiloEnergyCaptions[] = {"kiloWatt-Hours", "kWHr-A (L1)",   "kWHr-B (L2)",   "kWHr-C (L3)",
                                               "kWHr-3P",        "kiloVAR-Hours", "kVARHr-A (L1)", "kVARHr-B (L2)",
                                               "kVARHr-C (L3)",  "kVARHr-3P"};
constexpr const char* kMegaEnergyCaptions[] = {"MegaWatt-Hours", "MWHr-A (L1)",   "MWHr-B (L2)",   "MWHr-C (L3)",
                                               "MWHr-3P",        "MegaVAR-Hours", "MVARHr-A (L1)", "MVARHr-B (L2)",
                                               "MVARHr-C (L3)",  "MVARHr-3P"};
constexpr int kEnergyCaptionIds[] = {3441, 3442, 3443, 3444, 3445, 3447, 3452, 3453, 3454, 3455};

// N is deduced from the array, so a table can grow without a count to update.
template <size_t N> void EnableAll(CMonitorScreen& screen, const int (&anIDs)[N], bool bEnable = true)
{
    for (int nID : anIDs)
        screen.Enable(nID, bEnable);
}

bool HasLowerSensitiveEarthOption(const std::string& strCatalog)
{
    // The length test comes first so that index 4 exists before it is read. With 'E' as the fourth
    // character, a fifth of '4', '5' or '6' gives true and '7' gives false; a string of four
    // characters gives false.
    return strCatalog.size() > 4 && strCatalog[3] == 'E' && strCatalog[4] >= '4' && strCatalog[4] <= '6';
}

void UpdateLayout(CMonitorScreen& screen, bool bPrefix737, bool bDelta, const CLoadScreenContext& context)
{
    if (bPrefix737)
    {
        // The ID ranges in this branch take in whatever lies between their ends, so a control
        // numbered inside one is switched off with the rest. Captions are disabled, while values
        // are withdrawn.
        for (int nID = IDC_LOAD_KVAN_CAPTION; nID <= IDC_LOAD_KV2_CAPTION; ++nID)
            screen.Enable(nID, false);
        screen.Enable(IDC_LOAD_VOLTS_HEADER, false).Enable(IDC_LOAD_DEGREES_HEADER, false);
        for (int nID = IDC_LOAD_KW_CAPTION; nID <= IDC_LOAD_KW_CAPTION + 3; ++nID)
            screen.Enable(nID, false);
        for (int nID = IDC_LOAD_KW_GROUP; nID <= IDC_LOAD_KVARHR_CAPTION + 3; ++nID)
            screen.Enable(nID, false);
        screen.Enable(IDC_LOAD_FREQUENCY_CAPTION, false).Enable(IDC_LOAD_HZ, false);
        screen.Enable(IDC_LOAD_POWER_FACTOR_CAPTION, false).Show(IDC_LOAD_SENSE, false);
        for (int nID : {2307, 2308, 2309, 2311, 2312, 2321, 2322, 2323, 2325, 2326})
            screen.Withdraw(nID);
        for (int nID = IDC_LOAD_KW; nID <= IDC_LOAD_KWHR + 3; ++nID)
            screen.Withdraw(nID);
        for (int nID = IDC_LOAD_KVAR; nID <= IDC_LOAD_KVARHR + 3; ++nID)
            screen.Withdraw(nID);
        screen.Withdraw(IDC_LOAD_FREQUENCY).Withdraw(IDC_LOAD_POWER_FACTOR);
        return;
    }
    const int nType = context.m_nRelayType;
    // The older layout has one row for either 3kV0 or the bus voltage, so the relay type decides
    // its caption and whether it is seen. ShowZeroSequenceAndBusRows later puts the matching value
    // in it.
    if (!LoadWindowHasCurrentLayout(context.m_fFirmware, context.m_bSpecialFirmware))
    {
        if (nType == kKzr6100XSEV)
            screen.Text(IDC_LOAD_3KV0_CAPTION, "3kV0")
                .Enable(IDC_LOAD_3KV0_CAPTION, HasLowerSensitiveEarthOption(context.m_strCatalog));
        else if (nType == kKzr6100XSYCH)
            screen.Text(IDC_LOAD_3KV0_CAPTION, "kVbus").Show(IDC_LOAD_3KV0).Show(IDC_LOAD_3KV0_ANGLE);
        else
            screen.Text(IDC_LOAD_3KV0_CAPTION, "").Show(IDC_LOAD_3KV0, false).Show(IDC_LOAD_3KV0_ANGLE, false);
    }
    // These types go without the row under either layout, so the test stands outside the firmware
    // check.
    if (nType == kKzr6100 || IsKzr4300XFamily(nType))
        screen.Text(IDC_LOAD_3KV0_CAPTION, "").Show(IDC_LOAD_3KV0, false).Show(IDC_LOAD_3KV0_ANGLE, false);

    EnableAll(screen, kVoltageCaptions);
    EnableAll(screen, kVoltageValues);
    EnableAll(screen, kPowerGroups);
    EnableAll(screen, kTotalCaptions);
    EnableAll(screen, kTotalValues);
    EnableAll(screen, kFrequencyAndPowerFactor);
    // The three-phase totals were enabled above and stay so on delta. Both branches address all
    // per-phase controls, so a change of wiring between reads leaves none in its former state.
    if (bDelta)
    {
        EnableAll(screen, kPerPhaseCaptions, false);
        for (int nID : kPerPhaseValues)
            screen.Withdraw(nID);
    }
    else
    {
        EnableAll(screen, kPerPhaseCaptions);
        EnableAll(screen, kPerPhaseValues);
    }
    screen.Show(IDC_LOAD_SENSE);
}

// Fills the zero-sequence and bus rows, whose source differs by layout. With the current layout
// the bus voltage has its own row; with the older one it shares the 3kV0 row and the separate bus
// row is hidden.
void ShowZeroSequenceAndBusRows(CMonitorScreen& screen, const CMeteringLoad& load, const CLoadScreenContext& context)
{
    const int nType = context.m_nRelayType;
    if (LoadWindowHasCurrentLayout(context.m_fFirmware, context.m_bSpecialFirmware))
    {
        if (nType == kKzr6100XSYCH)
            screen.Text(IDC_LOAD_VBUS_CAPTION, "Vbus")
                .Show(IDC_LOAD_VBUS_CAPTION)
                .Show(IDC_LOAD_VBUS)
                .Show(IDC_LOAD_VBUS_ANGLE)
                .Text(IDC_LOAD_VBUS, HundredthsText(load.m_kVAux))
                .Text(IDC_LOAD_VBUS_ANGLE, WholeText(load.m_kVAuxAngle));
        else
            screen.Text(IDC_LOAD_VBUS_CAPTION, "")
                .Show(IDC_LOAD_VBUS_CAPTION, false)
                .Show(IDC_LOAD_VBUS, false)
                .Show(IDC_LOAD_VBUS_ANGLE, false);
        // VT connections 0 and 1 show the record's own 3kV0. For 2 to 5 a kKzr6100XSEV shows the
        // auxiliary voltage instead and other types show zero. Outside 0 to 5 neither text is set.
        const int nVT = context.m_nVTConnection;
        if (nVT == 0 || nVT == 1)
            screen.Text(IDC_LOAD_3KV0, HundredthsText(load.m_3kV0))
                .Text(IDC_LOAD_3KV0_ANGLE, WholeText(load.m_3kV0Angle));
        else if (nVT >= 2 && nVT <= 5)
        {
            if (nType == kKzr6100XSEV)
                screen.Text(IDC_LOAD_3KV0, HundredthsText(load.m_kVAux))
                    .Text(IDC_LOAD_3KV0_ANGLE, WholeText(load.m_kVAuxAngle));
            else
                screen.Text(IDC_LOAD_3KV0, HundredthsText(0.0f)).Text(IDC_LOAD_3KV0_ANGLE, WholeText(0));
        }
        return;
    }
    // Both types take the auxiliary voltage here; UpdateLayout has captioned the row "3kV0" for
    // one and "kVbus" for the other. For the remaining types it has hidden the row, so no value is
    // needed.
    if (nType == kKzr6100XSEV || nType == kKzr6100XSYCH)
        screen.Text(IDC_LOAD_3KV0, HundredthsText(load.m_kVAux))
            .Text(IDC_LOAD_3KV0_ANGLE, WholeText(load.m_kVAuxAngle));
    screen.Text(IDC_LOAD_VBUS_CAPTION, "")
        .Show(IDC_LOAD_VBUS_CAPTION, false)
        .Show(IDC_LOAD_VBUS, false)
        .Show(IDC_LOAD_VBUS_ANGLE, false);
}
} // namespace

void ClearLoadValues(CMeteringLoad& load, int nRelayType, int nVTConnection)
{
    // The assignment below resets the whole record, so the firmware is saved first and put back.
    // Relay type and VT connection come from the arguments, not from the old record.
    const float fFirmware = load.m_Firmware;
    load = CMeteringLoad();
    load.m_Firmware = fFirmware;
    load.m_RelayType = nRelayType;
    load.m_VTConnection = nVTConnection;
}

void ApplySensitiveEarth(CMeteringLoad& load, int nRelayType, int nSensitiveEarthCtRatio)
{
    if (nRelayType != kKzr6100XSE && nRelayType != kKzr6100XSEV)
        return;
    // The angle is decided before m_I0 is changed, because the test needs the value as read. With
    // a ratio of 100 the limit is 50: an m_I0 of 30 takes the sensitive earth angle but keeps its
    // magnitude, and 50 keeps both. The separate zero test matters for ratios 0 and 1, where the
    // halved limit is 0.
    if (load.m_I0 == 0 || load.m_I0 < nSensitiveEarthCtRatio / 2)
        load.m_I0Angle = load.m_SEAngle;
    // The fraction is dropped before the integer division, so 10.9 becomes 10 and then 3; anything
    // from 0 up to just under 3 leaves m_I0 at 0.
    if (load.m_I0 == 0)
        load.m_I0 = static_cast<int32_t>(load.m_SEAmps) / 3;
}

CMonitorScreen LoadValuesScreen(const CMeteringLoad& load, const CLoadScreenContext& context)
{
    CMonitorScreen screen;
    // Currents and angles are paired by index, and both follow the consecutive control IDs from
    // IDC_LOAD_IA and IDC_LOAD_IA_ANGLE.
    const int32_t alCurrents[] = {load.m_IA, load.m_IB, load.m_IC, load.m_IN, load.m_I0, load.m_I1, load.m_I2};
    const int32_t alAngles[] = {load.m_IAAngle, load.m_IBAngle, load.m_ICAngle, load.m_INAngle,
                                load.m_I0Angle, load.m_I1Angle, load.m_I2Angle};
    for (int n = 0; n < 7; ++n)
    {
        screen.Text(IDC_LOAD_IA + n, WholeText(alCurrents[n]));
        screen.Text(IDC_LOAD_IA_ANGLE + n, WholeText(alAngles[n]));
    }
    const bool bPrefix737 = IsCurrentOnlyCatalog(context.m_strCatalog);
    const bool bDelta = (load.m_Flags & CMeteringLoad::kDeltaConnected) != 0;
    // Runs before the remaining texts because it also handles the current-only case, where the
    // function returns with the caption untouched.
    UpdateLayout(screen, bPrefix737, bDelta, context);
    if (bPrefix737)
        return screen; // current inputs only

    screen.Caption(bDelta ? "Load Values (Delta Connected)" : "Load Values (Wye Connected)");
    // The same three controls and values serve both kinds of voltage; just the labels follow the
    // flag.
    if (load.m_Flags & CMeteringLoad::kLineToLineVoltages)
        screen.Text(3427, "kVAB (UL12)").Text(3428, "kVBC (UL23)").Text(3429, "kVCA (UL31)");
    else
        screen.Text(3427, "kVAN (UL1)").Text(3428, "kVBN (UL2)").Text(3429, "kVCN (UL3)");
    const bool bMega = (load.m_Flags & CMeteringLoad::kMegaEnergyUnits) != 0;
    // The flag changes the units in the captions alone; the energy numbers below are written as
    // they stand in the record. For example, control 3442 reads "kWHr-A (L1)" or "MWHr-A (L1)".
    for (size_t n = 0; n < std::size(kEnergyCaptionIds); ++n)
        screen.Text(kEnergyCaptionIds[n], bMega ? kMegaEnergyCaptions[n] : kKiloEnergyCaptions[n]);
    // Exactly 1 means leading; any other value reads as lagging.
    screen.Text(IDC_LOAD_SENSE, load.m_Leading == 1 ? "Leading" : "Lagging");

    screen.Text(2307, HundredthsText(load.m_kVAN)).Text(2308, HundredthsText(load.m_kVBN));
    screen.Text(2309, HundredthsText(load.m_kVCN));
    screen.Text(2321, WholeText(load.m_kVANAngle)).Text(2322, WholeText(load.m_kVBNAngle));
    screen.Text(2323, WholeText(load.m_kVCNAngle));
    ShowZeroSequenceAndBusRows(screen, load, context);
    screen.Text(IDC_LOAD_KV1, HundredthsText(load.m_kV1)).Text(IDC_LOAD_KV2, HundredthsText(load.m_kV2));
    screen.Text(IDC_LOAD_KV1_ANGLE, WholeText(load.m_kV1Angle)).Text(IDC_LOAD_KV2_ANGLE, WholeText(load.m_kV2Angle));

    const int32_t alKW[] = {load.m_kWA, load.m_kWB, load.m_kWC, load.m_kW3P};
    const int32_t alKWHr[] = {load.m_kWHrA, load.m_kWHrB, load.m_kWHrC, load.m_kWHr3P};
    const int32_t alKVAR[] = {load.m_kVARA, load.m_kVARB, load.m_kVARC, load.m_kVAR3P};
    const int32_t alKVARHr[] = {load.m_kVARHrA, load.m_kVARHrB, load.m_kVARHrC, load.m_kVARHr3P};
    for (int n = 0; n < 4; ++n)
    {
        // UpdateLayout has withdrawn the per-phase values on delta, so just n = 3, the three-phase
        // total, gets a text. The kVAR loop below follows the same rule.
        if (bDelta && n < 3)
            continue;
        screen.Text(IDC_LOAD_KW + n, WholeText(alKW[n])).Text(IDC_LOAD_KWHR + n, WholeText(alKWHr[n]));
    }
    for (int n = 0; n < 4; ++n)
    {
        if (bDelta && n < 3)
            continue;
        screen.Text(IDC_LOAD_KVAR + n, WholeText(alKVAR[n])).Text(IDC_LOAD_KVARHR + n, WholeText(alKVARHr[n]));
    }
    screen.Text(IDC_LOAD_FREQUENCY, HundredthsText(load.m_Frequency));
    screen.Text(IDC_LOAD_POWER_FACTOR, HundredthsText(load.m_PowerFactor));
    return screen;
}
