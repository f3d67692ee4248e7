/*
 * Turns a relay's differential metering record into control texts and colours. Initialize picks
 * the two- or three-winding record, clears the display arrays and refreshes; Refresh reads only
 * while connected, then formats whatever the arrays hold. Read copies either record into the same
 * four arrays, so the display code differs only in how many entries it shows. Initialize has to
 * run first, because the winding choice it stores steers both other methods.
 */
#include "DifferentialValuesScreen.h"

#include "vyrpad/link/MonitorRelay.h"

#include <algorithm>

namespace vyr
{
namespace
{
constexpr int kPerUnitIds[6] = {4002, 4003, 4004, 4005, 4006, 4007};
constexpr int kRestraintIds[9] = {4008, 4009, 4010, 4020, 4021, 4022, 4026, 4027, 4028};
constexpr int kAngleIds[9] = {4011, 4012, 4013, 4023, 4024, 4025, 4029, 4030, 4031};
// Same order as m_afHarmonic, nine controls a winding and three a phase: place 1 * 9 + 2 * 3 + 0 =
// 15 is winding 2, phase C, 2nd harmonic, control 4054.
constexpr int kHarmonicIds[27] = {4032, 4033, 4034, 4042, 4043, 4044, 4051, 4052, 4053, 4035, 4036, 4037, 4045, 4046,
                                  4047, 4054, 4055, 4056, 4038, 4039, 4040, 4048, 4049, 4050, 4057, 4058, 4059};
constexpr int kDifferentialWinding3Ids[] = {4019, 4007, 4017, 4018, 4014, 4015, 4016, 4026, 4027, 4028, 4029, 4030,
                                            4031, 4041, 4038, 4039, 4040, 4048, 4049, 4050, 4057, 4058, 4059};
} // namespace

void CDifferentialValuesScreen::Initialize(IVyrMonitorRelay& relay)
{
    m_bThreeWindings = relay.HasThreeWindings();
    if (m_bThreeWindings)
        m_diff3.Initialize();
    else
    {
        m_diff.Initialize();
        for (int nID : kDifferentialWinding3Ids)
            m_screen.Enable(nID, false);
    }
    // Cleared before the first refresh, so a window opened off line shows zeros until a refresh
    // finds the relay connected.
    std::fill(std::begin(m_afPerUnit), std::end(m_afPerUnit), 0.0f);
    std::fill(std::begin(m_afRestraint), std::end(m_afRestraint), 0.0f);
    std::fill(std::begin(m_alAngle), std::end(m_alAngle), 0);
    std::fill(std::begin(m_afHarmonic), std::end(m_afHarmonic), 0.0f);
    for (int nID : kPerUnitIds)
        m_screen.SetColor(nID, EMeterColor::kAmperes);
    for (int i = 0; i < 9; ++i)
    {
        m_screen.SetColor(kRestraintIds[i], EMeterColor::kVoltage);
        m_screen.SetColor(kAngleIds[i], EMeterColor::kVoltage);
    }
    for (int nID : kHarmonicIds)
        m_screen.SetColor(nID, EMeterColor::kPower);
    Refresh(relay);
}

void CDifferentialValuesScreen::Read(IVyrMonitorRelay& relay)
{
    // The library scales the taps by the catalog number's current-range character.
    const std::string catalog = relay.GetCatalogNumber();
    if (m_bThreeWindings)
    {
        m_diff3.SetCatalogNumber(catalog);
        relay.GetVyrDiffMeterVals3(&m_diff3);
        const CVyrMeteringDiff3& r = m_diff3;
        const float afPerUnit[6] = {r.m_afOperate[0], r.m_afOperate[1], r.m_afOperate[2],
                                    r.m_afTap[0],     r.m_afTap[1],     r.m_afTap[2]};
        std::copy(std::begin(afPerUnit), std::end(afPerUnit), m_afPerUnit);
        std::copy(std::begin(r.m_afRestraintMagnitude), std::end(r.m_afRestraintMagnitude), m_afRestraint);
        std::copy(std::begin(r.m_anRestraintAngle), std::end(r.m_anRestraintAngle), m_alAngle);
        // The relay groups a winding's harmonics by kind (2nd A, B, C, 5th ..., All ...); they show by phase.
        for (int w = 0; w < 3; ++w)
            for (int p = 0; p < 3; ++p)
                for (int k = 0; k < 3; ++k)
                    m_afHarmonic[w * 9 + p * 3 + k] = r.m_afHarmonic[w * 9 + k * 3 + p];
        return;
    }
    m_diff.SetCatalogNumber(catalog);
    relay.GetVyrDiffMeterVals(&m_diff);
    const CVyrMeteringDiff& r = m_diff;
    // Only two taps here: the sixth place stays zero and Refresh does not show it.
    const float afPerUnit[5] = {r.m_afOperate[0], r.m_afOperate[1], r.m_afOperate[2], r.m_afTap[0], r.m_afTap[1]};
    std::copy(std::begin(afPerUnit), std::end(afPerUnit), m_afPerUnit);
    for (int i = 0; i < CVyrMeteringDiff::kRestraints; ++i)
    {
        m_afRestraint[i] = r.m_aRestraint[i].m_fMagnitude;
        m_alAngle[i] = r.m_aRestraint[i].m_nAngle;
    }
    // This record keeps one table per kind, with both windings' phases in a row: the 2nd harmonic
    // of winding 2, phase C comes from [0][5] and goes to place 15. Places 18 to 26 stay zero.
    for (int w = 0; w < 2; ++w)
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 3; ++k)
                m_afHarmonic[w * 9 + p * 3 + k] = r.m_aafHarmonic[k][w * 3 + p];
}

void CDifferentialValuesScreen::Refresh(IVyrMonitorRelay& relay)
{
    if (relay.IsConnected())
        Read(relay);
    // The third winding's controls stand last in each id table, so the smaller counts leave them
    // out on a two-winding relay.
    const int nPerUnit = m_bThreeWindings ? 6 : 5;
    const int nRestraints = m_bThreeWindings ? 9 : 6;
    const int nHarmonics = m_bThreeWindings ? 27 : 18;
    for (int i = 0; i < nPerUnit; ++i)
        m_screen.SetText(kPerUnitIds[i], FormatValue("%.2f  ", static_cast<double>(m_afPerUnit[i])));
    for (int i = 0; i < nRestraints; ++i)
    {
        m_screen.SetText(kRestraintIds[i], FormatValue("%.2f  ", static_cast<double>(m_afRestraint[i])));
        // The cast picks the FormatValue overload that fits %ld; a plain int would be ambiguous
        // between long and double.
        m_screen.SetText(kAngleIds[i], FormatValue("%ld  ", static_cast<long>(m_alAngle[i])));
    }
    for (int i = 0; i < nHarmonics; ++i)
        m_screen.SetText(kHarmonicIds[i], FormatValue("%.1f%%  ", static_cast<double>(m_afHarmonic[i])));
}
} // namespace vyr
