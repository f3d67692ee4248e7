#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// Demand values of a KZR relay: currents, kilowatts and kilovars. Filled in place by the protocol library for
// the Demand Values window; never stored in files.
class CMeteringDemand : public CObject
{
    QUOREL_DECLARE_SERIAL(CMeteringDemand)

    static constexpr int32_t kDeltaConnected = 0x01; // bit of m_Flags

    int32_t m_Flags = 0; // one byte from the relay
    // Demand currents (amperes).
    int32_t m_IA = 0, m_IB = 0, m_IC = 0, m_IN = 0;
    // Demand real and reactive power per phase and three-phase (kW, kVAR; signed).
    int32_t m_kWA = 0, m_kWB = 0, m_kWC = 0, m_kW3P = 0;
    int32_t m_kVARA = 0, m_kVARB = 0, m_kVARC = 0, m_kVAR3P = 0;
};
