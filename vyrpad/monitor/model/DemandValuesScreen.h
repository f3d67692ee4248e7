#pragma once

#include "MonitorScreen.h"

#include "vyrpad/records/VyrMeteringDemand.h"

#include <cstdint>

namespace vyr
{
class IVyrMonitorRelay;

// What "Demand Values" (249) shows: the current demands, and on relays with voltage inputs the power demands
// (per phase only with wye-connected transformers).
class CDemandValuesScreen
{
public:
    static constexpr int kValues = 12; // IA, IB, IC, IN, kW-A .. kW-3P, kVAR-A .. kVAR-3P

    explicit CDemandValuesScreen(CTextSource texts) : m_texts(std::move(texts)) {}

    void Initialize(IVyrMonitorRelay& relay);
    void Refresh(IVyrMonitorRelay& relay);
    const CMonitorScreen& Screen() const { return m_screen; }

    CVyrMeteringDemand m_demand;
    int32_t m_alValue[kValues] = {};

private:
    CTextSource m_texts;
    CMonitorScreen m_screen;
    bool m_bThreeWindings = false;
    bool m_bVoltageInputs = false;
    int m_nRelayType = 0;
};
} // namespace vyr
