/*
 * Shows a relay's load metering as control texts. Initialize settles which controls exist for this
 * relay and clears the values; each Refresh then reads into the records, rearranges them into
 * three flat arrays in control order, and formats the arrays. The id tables run parallel to those
 * arrays, so a change of order in one must be made in the other. Off line the arrays keep their
 * last values, and only the heading's winding depends on the connection. The mode word of the
 * current record decides headings, units and which power controls are enabled.
 */
#include "LoadValuesScreen.h"

#include "MeteringHeading.h"
#include "MonitorIds.h"
#include "vyrpad/link/MonitorRelay.h"

#include "resources/vyrpad/Resource.h"

#include <algorithm>
#include <initializer_list>

namespace vyr
{
namespace
{
// The current values in display order: for each winding seven magnitudes, then their seven angles; IG last.
constexpr int kCurrentIds[CLoadValuesScreen::kCurrents] = {
    2300, 2301, 2302, 2303, 2304, 2305, 2306, 2314, 2315, 2316, 2317, 2318, 2319, 2320, 2372,
    2373, 2374, 2375, 2376, 2377, 2378, 2379, 2380, 2381, 2382, 2383, 2384, 2385, 2400, 2401,
    2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410, 2411, 2412, 2413, 4000, 4001};
// Parallel to m_afVoltage. The last two, frequency and power factor, are written apart from the
// five voltages in Display.
constexpr int kVoltageFloatIds[CLoadValuesScreen::kVoltageFloats] = {2307, 2308, 2309, 2311, 2312, 2354, 2355};
// Parallel to m_alVoltage: five angles, then groups of four (A, B, C, three-phase) for kW at 5,
// kWHr at 9, kVar at 13 and kVarHr at 17.
constexpr int kVoltageIntIds[CLoadValuesScreen::kVoltageInts] = {2321, 2322, 2323, 2325, 2326, 2328, 2329,
                                                                 2330, 2331, 2332, 2333, 2334, 2335, 2344,
                                                                 2345, 2346, 2347, 2348, 2349, 2350, 2351};
// Positions of the eight energies in the voltage ints.
constexpr bool IsEnergy(int i)
{
    // The upper range has no end of its own; it relies on i staying below kVoltageInts, so it
    // covers 17 to 20.
    return (i >= 9 && i <= 12) || i >= 17;
}
// Holds the third winding's fourteen values and also the ground current's pair, 4000 and 4001, so
// a two-winding relay shows no ground current.
constexpr int kWinding3Ids[] = {4060, 4061, 4062, 4063, 4064, 4065, 4066, 4067, 4068, 4069, 4070, 2400, 2401, 2402,
                                2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410, 2411, 2412, 2413, 4000, 4001};
constexpr int kVoltageLabelIds[] = {3999, 3438, 3439, 3440, 3441, 3446, 3447, 3427, 3428, 3429, 3431,
                                    3432, 3434, 3435, 3436, 3437, 3442, 3443, 3444, 3445, 3448, 3449,
                                    3450, 3451, 3452, 3453, 3454, 3455, 3456, 3457, 3458, 3461};
// The phase-to-phase labels beside the first three voltage rows: greyed with the rest of the group.
constexpr int kPhaseToPhaseLabelIds[] = {IDC_VYR_LOAD_KVAB, IDC_VYR_LOAD_KVAC, IDC_VYR_LOAD_KVCA};
// The three-phase totals 2331, 2335, 2347 and 2351 are left out on purpose: they stay enabled with
// a delta connection.
constexpr int kPerPhasePowerIds[] = {2328, 2329, 2330, 2332, 2333, 2334, 2344, 2345, 2346, 2348, 2349, 2350};
} // namespace

void CLoadValuesScreen::Initialize(IVyrMonitorRelay& relay)
{
    m_bThreeWindings = relay.HasThreeWindings();
    m_bVoltageInputs = relay.HasVoltageInputs();
    m_nRelayType = relay.GetRelayType();
    // Both records are needed on a three-winding relay: m_load3 takes the currents, while the
    // voltages, powers and the leading flag come from m_load.
    m_load.Initialize();
    m_load3.Initialize();
    if (!m_bThreeWindings)
        for (int nID : kWinding3Ids)
            m_screen.Enable(nID, false);
    if (!m_bVoltageInputs)
    {
        for (int nID : kVoltageFloatIds)
            m_screen.Enable(nID, false);
        for (int nID : kVoltageIntIds)
            m_screen.Enable(nID, false);
        for (int nID : kVoltageLabelIds)
            m_screen.Enable(nID, false);
        for (int nID : kPhaseToPhaseLabelIds)
            m_screen.Enable(nID, false);
    }
    std::fill(std::begin(m_alCurrent), std::end(m_alCurrent), 0);
    std::fill(std::begin(m_afVoltage), std::end(m_afVoltage), 0.0f);
    std::fill(std::begin(m_alVoltage), std::end(m_alVoltage), 0);
    for (int nID : kCurrentIds)
        m_screen.SetColor(nID, EMeterColor::kAmperes);
    if (m_bVoltageInputs)
    {
        for (int nID : {2307, 2308, 2309, 2311, 2312, 2321, 2322, 2323, 2325, 2326})
            m_screen.SetColor(nID, EMeterColor::kVoltage);
        for (int nID = 2328; nID <= 2335; ++nID)
            m_screen.SetColor(nID, EMeterColor::kPower);
        for (int nID = 2344; nID <= 2351; ++nID)
            m_screen.SetColor(nID, EMeterColor::kPower);
        m_screen.SetColor(2354, EMeterColor::kFrequency);
        m_screen.SetColor(2355, EMeterColor::kFrequency);
    }
    Refresh(relay);
}

void CLoadValuesScreen::Refresh(IVyrMonitorRelay& relay)
{
    // Sampled once, so the decision to read and the winding named in the heading rest on the same
    // connection state.
    const bool bConnected = relay.IsConnected();
    if (bConnected)
        Read(relay);
    Display(bConnected);
}

void CLoadValuesScreen::Read(IVyrMonitorRelay& relay)
{
    // A failed read shows what the record then holds; the next tick tries again.
    if (m_bThreeWindings)
    {
        relay.GetVyrLoadMeterVals3(&m_load3);
        for (int w = 0; w < 3; ++w)
        {
            // Each winding fills 14 places: four phase and three sequence magnitudes, then the
            // matching angles 7 places on. For w = 1, phase entry 6 goes to place 16 and its angle
            // to 23; sequence entry 3 goes to place 18 and its angle to 25.
            int32_t* pOut = m_alCurrent + w * 14;
            for (int i = 0; i < 4; ++i)
            {
                pOut[i] = m_load3.m_alPhaseMagnitude[w * 4 + i];
                pOut[7 + i] = m_load3.m_anPhaseAngle[w * 4 + i];
            }
            for (int i = 0; i < 3; ++i)
            {
                pOut[4 + i] = m_load3.m_alSequenceMagnitude[w * 3 + i];
                pOut[11 + i] = m_load3.m_anSequenceAngle[w * 3 + i];
            }
        }
        m_alCurrent[42] = m_load3.m_lGroundMagnitude;
        m_alCurrent[43] = m_load3.m_nGroundAngle;
    }
    else
    {
        relay.GetVyrLoadMeterVals(&m_load);
        for (int w = 0; w < 2; ++w)
            for (int i = 0; i < 7; ++i)
            {
                // This record already holds seven currents a winding in display order, so only
                // magnitude and angle are split: entry 10 goes to places 17 and 24. Places 28 to
                // 43 stay zero.
                m_alCurrent[w * 14 + i] = m_load.m_aCurrent[w * 7 + i].m_lMagnitude;
                m_alCurrent[w * 14 + 7 + i] = m_load.m_aCurrent[w * 7 + i].m_nAngle;
            }
    }
    if (!m_bVoltageInputs)
        return;
    // Voltages take a second call, and it fills the two-winding record even when the currents came
    // through m_load3.
    relay.GetVyrLoadMeterVolts(&m_load);
    const CVyrMeteringLoad& r = m_load;
    const float afVoltage[kVoltageFloats] = {r.m_afPhaseVoltage[0],    r.m_afPhaseVoltage[1],    r.m_afPhaseVoltage[2],
                                             r.m_afSequenceVoltage[0], r.m_afSequenceVoltage[1], r.m_fFrequency,
                                             r.m_fPowerFactor};
    std::copy(std::begin(afVoltage), std::end(afVoltage), m_afVoltage);
    // The record holds kW A-C, kVar A-C, kWHr A-C, kVarHr A-C, then the four three-phase totals.
    const int32_t* p = r.m_alPower;
    // Moves each three-phase total from the end of the record to the end of its own group. The
    // kWHr total p[14], for example, lands at place 12, which is control 2335, and the kVar total
    // p[13] at place 16, control 2347.
    const int32_t alVoltage[kVoltageInts] = {r.m_anPhaseVoltageAngle[0],
                                             r.m_anPhaseVoltageAngle[1],
                                             r.m_anPhaseVoltageAngle[2],
                                             r.m_anSequenceVoltageAngle[0],
                                             r.m_anSequenceVoltageAngle[1],
                                             p[0],
                                             p[1],
                                             p[2],
                                             p[12],
                                             p[6],
                                             p[7],
                                             p[8],
                                             p[14],
                                             p[3],
                                             p[4],
                                             p[5],
                                             p[13],
                                             p[9],
                                             p[10],
                                             p[11],
                                             p[15]};
    std::copy(std::begin(alVoltage), std::end(alVoltage), m_alVoltage);
}

void CLoadValuesScreen::Display(bool bConnected)
{
    // Taken from the record that the current read fills. On line, a word of 5 means winding 2 (1 +
    // 1) with delta-connected transformers, as bit 2 is set.
    const int32_t nModeWord = m_bThreeWindings ? m_load3.m_nModeWord : m_load.m_nModeWord;
    const int nWinding = MeteringWinding(nModeWord, bConnected, m_bThreeWindings);
    const bool bDelta = IsDeltaConnected(nModeWord);
    // Relay type 0 gets the plain heading whatever the delta bit says; the others name their
    // connection.
    const unsigned nHeading =
        m_nRelayType == 0 ? IDS_HEADING_METER_LOAD : (bDelta ? IDS_HEADING_METER_DELTA : IDS_HEADING_METER_WYE);
    m_screen.SetText(IDC_METER_HEADING, FormatHeading(m_texts, nHeading, nWinding));
    m_screen.SetText(3999, FormatHeading(m_texts, IDS_HEADING_WINDING, nWinding));

    const int nCurrents = m_bThreeWindings ? kCurrents : kTwoWindingCurrents + 2;
    for (int i = 0; i < nCurrents; ++i)
        m_screen.SetTextIfEnabled(kCurrentIds[i], FormatValue("%ld  ", static_cast<long>(m_alCurrent[i])));
    if (!m_bVoltageInputs)
        return;

    const bool bMega = ShowsMegaUnits(nModeWord);
    m_screen.SetText(3441, bMega ? "MegaWatt-Hours" : "kiloWatt-Hours");
    m_screen.SetText(3447, bMega ? "MegaVar-Hours" : "kiloVar-Hours");
    // Indexed by bMega: row 0 holds the kilo labels, row 1 the mega ones.
    const char* const aszWattHours[2][4] = {{"kWHr-A", "kWHr-B", "kWHr-C", "kWHr-3P"},
                                            {"MWHr-A", "MWHr-B", "MWHr-C", "MWHr-3P"}};
    const char* const aszVarHours[2][4] = {{"kVarHr-A", "kVarHr-B", "kVarHr-C", "kVarHr-3P"},
                                           {"MVarHr-A", "MVarHr-B", "MVarHr-C", "MVarHr-3P"}};
    for (int i = 0; i < 4; ++i)
    {
        m_screen.SetText(3442 + i, aszWattHours[bMega][i]);
        m_screen.SetText(3452 + i, aszVarHours[bMega][i]);
    }
    m_screen.SetText(3427, "kVan");
    m_screen.SetText(3428, "kVbn");
    m_screen.SetText(3429, "kVcn");
    m_screen.SetText(3461, m_load.m_bLeading == 1 ? "Leading" : "Lagging");
    // Runs on every refresh because the connection bit can change between reads, and before the
    // value loop below: SetTextIfEnabled then skips the controls disabled here, so the blanks are
    // not overwritten. When the bit clears, the controls are enabled again and get their numbers
    // in the same pass.
    for (int nID : kPerPhasePowerIds)
    {
        // Delta-connected transformers give no per-phase powers: only the three-phase totals mean anything.
        m_screen.Enable(nID, !bDelta);
        if (bDelta)
            m_screen.SetText(nID, "     ");
    }
    for (int i = 0; i < 5; ++i)
        m_screen.SetTextIfEnabled(kVoltageFloatIds[i], FormatValue("%4.2f  ", static_cast<double>(m_afVoltage[i])));
    for (int i = 0; i < kVoltageInts; ++i)
    {
        // Only the energies scale; powers and angles stay whole numbers. With the mega bit set, an
        // energy of 12345 shows as 12.345, otherwise as 12345.
        const std::string text = bMega && IsEnergy(i) ? FormatValue("%5.3f  ", m_alVoltage[i] * 0.001)
                                                      : FormatValue("%ld  ", static_cast<long>(m_alVoltage[i]));
        m_screen.SetTextIfEnabled(kVoltageIntIds[i], text);
    }
    m_screen.SetTextIfEnabled(2354, FormatValue("%4.2f  ", static_cast<double>(m_afVoltage[5])));
    m_screen.SetTextIfEnabled(2355, FormatValue("%4.2f  ", static_cast<double>(m_afVoltage[6])));
}
} // namespace vyr
