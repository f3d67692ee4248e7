#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// Present load values of a KZR relay: currents, voltages, sequence quantities, powers, energies, frequency and
// power factor. The Load Values window owns it; the caller sets the relay type, firmware version and VT
// connection before a read and the protocol library fills the rest in place. Never stored in files.
class CMeteringLoad : public CObject
{
    QUOREL_DECLARE_SERIAL(CMeteringLoad)

    // Bits of m_Flags.
    static constexpr int32_t kDeltaConnected = 0x01;
    static constexpr int32_t kMegaEnergyUnits = 0x02;
    static constexpr int32_t kLineToLineVoltages = 0x04;

    int32_t m_RelayType = 0; // relay type code 1 to 8; set by the caller
    float m_Firmware = 0.0f; // relay firmware version; set by the caller
    int32_t m_Flags = 0;     // one byte from the relay: kDeltaConnected, kMegaEnergyUnits, kLineToLineVoltages

    // Phase and neutral currents (amperes) and angles (degrees).
    int32_t m_IA = 0, m_IAAngle = 0, m_IB = 0, m_IBAngle = 0, m_IC = 0, m_ICAngle = 0, m_IN = 0, m_INAngle = 0;
    // Phase voltages (kV; line to line with kLineToLineVoltages) and angles.
    float m_kVAN = 0.0f;
    int32_t m_kVANAngle = 0;
    float m_kVBN = 0.0f;
    int32_t m_kVBNAngle = 0;
    float m_kVCN = 0.0f;
    int32_t m_kVCNAngle = 0;
    // Real and reactive power per phase and three-phase (kW, kVAR; signed).
    int32_t m_kWA = 0, m_kWB = 0, m_kWC = 0, m_kW3P = 0;
    int32_t m_kVARA = 0, m_kVARB = 0, m_kVARC = 0, m_kVAR3P = 0;
    // Real and reactive energy (kWHr, kVARHr; mega units with kMegaEnergyUnits; signed).
    int32_t m_kWHrA = 0, m_kWHrB = 0, m_kWHrC = 0, m_kWHr3P = 0;
    int32_t m_kVARHrA = 0, m_kVARHrB = 0, m_kVARHrC = 0, m_kVARHr3P = 0;
    // Zero-, positive- and negative-sequence currents and angles.
    int32_t m_I0 = 0, m_I0Angle = 0, m_I1 = 0, m_I1Angle = 0, m_I2 = 0, m_I2Angle = 0;
    // Three times the zero-sequence voltage (kV) and its angle: read only for relay types 2 and up with VT
    // connection 0 or 1 on firmware 4.1 to 100.
    float m_3kV0 = 0.0f;
    int32_t m_3kV0Angle = 0;
    // Positive- and negative-sequence voltages (kV) and angles.
    float m_kV1 = 0.0f;
    int32_t m_kV1Angle = 0;
    float m_kV2 = 0.0f;
    int32_t m_kV2Angle = 0;
    float m_Frequency = 0.0f;   // Hz
    float m_PowerFactor = 0.0f; // magnitude, 0.00 to 1.27
    int32_t m_Leading = 0;      // 1 leading, 0 lagging
    // Sensitive-earth current (amperes) and angle: relay types 3, 4, 5, 7, 8.
    float m_SEAmps = 0.0f;
    int32_t m_SEAngle = 0;
    // Auxiliary voltage input (kV) and angle: relay types 4, 5, 8.
    float m_kVAux = 0.0f;
    int32_t m_kVAuxAngle = 0;
    int32_t m_VTConnection = 0; // VT connection index of the configuration; set by the caller
};
