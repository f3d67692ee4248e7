#pragma once

#include "MonitorScreen.h"

#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"

#include <cstdint>

namespace vyr
{
class IVyrMonitorRelay;

// What "Differential Values" (206) shows: the operate currents and taps in per unit, the restraints with their
// angles and the 2nd, 5th and total harmonics of each winding's phases.
class CDifferentialValuesScreen
{
public:
    explicit CDifferentialValuesScreen(CTextSource texts) : m_texts(std::move(texts)) {}

    void Initialize(IVyrMonitorRelay& relay);
    void Refresh(IVyrMonitorRelay& relay);
    const CMonitorScreen& Screen() const { return m_screen; }

    CVyrMeteringDiff m_diff;
    CVyrMeteringDiff3 m_diff3;
    float m_afPerUnit[6] = {}; // I Operate A, B, C, then the taps
    float m_afRestraint[9] = {};
    int32_t m_alAngle[9] = {};
    float m_afHarmonic[27] = {}; // per winding: 2nd A, 5th A, All A, 2nd B, ... All C

private:
    void Read(IVyrMonitorRelay& relay);

    CTextSource m_texts;
    CMonitorScreen m_screen;
    bool m_bThreeWindings = false;
};
} // namespace vyr
