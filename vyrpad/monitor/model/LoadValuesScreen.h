#pragma once

#include "MonitorScreen.h"

#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"

#include <cstdint>

namespace vyr
{
class IVyrMonitorRelay;

// What "Load Values" (248) shows: the phase and sequence currents of each winding and the ground current, and on
// relays with voltage inputs the voltages, powers, energies, frequency and power factor; read from the relay on every
// refresh while it is connected.
class CLoadValuesScreen
{
public:
    static constexpr int kCurrents = 44;
    static constexpr int kTwoWindingCurrents = 28;
    static constexpr int kVoltageFloats = 7; // kVan, kVbn, kVcn, kV1, kV2, frequency, power factor
    static constexpr int kVoltageInts = 21;  // five angles, kW, kWHr, kVar, kVarHr (A, B, C, 3P each)

    explicit CLoadValuesScreen(CTextSource texts) : m_texts(std::move(texts)) {}

    // Takes the relay's facts, disables what the relay lacks, clears the values and refreshes.
    void Initialize(IVyrMonitorRelay& relay);
    // Reads (only while connected) and shows the values as they stand.
    void Refresh(IVyrMonitorRelay& relay);

    const CMonitorScreen& Screen() const { return m_screen; }

    CVyrMeteringLoad m_load;
    CVyrMeteringLoad3 m_load3;
    int32_t m_alCurrent[kCurrents] = {};
    float m_afVoltage[kVoltageFloats] = {};
    int32_t m_alVoltage[kVoltageInts] = {};

private:
    void Read(IVyrMonitorRelay& relay);
    void Display(bool bConnected);

    CTextSource m_texts;
    CMonitorScreen m_screen;
    bool m_bThreeWindings = false;
    bool m_bVoltageInputs = false;
    int m_nRelayType = 0;
};
} // namespace vyr
