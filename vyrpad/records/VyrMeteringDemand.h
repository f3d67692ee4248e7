#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One read of the demand values of a VYR relay: the current demands and, on relays with voltage inputs, the
// real and reactive power demands. The demand values window owns it; never stored.
class CVyrMeteringDemand : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrMeteringDemand)

    static constexpr int kCurrents = 4; // IA, IB, IC, IN
    // kW-A, kW-B, kW-C, kW-3P, kVAR-A, kVAR-B, kVAR-C, kVAR-3P.
    static constexpr int kPowers = 8;

    // The mode word and the twelve values 0; the relay type stays.
    void Initialize();

    int32_t m_nRelayType = 0;                  // slot 1: model code, stored by the caller before every read
    int32_t m_nModeWord = 0;                   // slot 2
    int32_t m_alCurrentDemand[kCurrents] = {}; // slots 3-6: amperes
    int32_t m_alPowerDemand[kPowers] = {};     // slots 7-14: read only for the models with voltage inputs
};
} // namespace vyr
