#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One read of the load values of a two-winding VYR relay: the phase and sequence currents of both windings
// with their angles, and on relays with voltage inputs the voltages, powers, energies, frequency and power
// factor. The load values window owns it; never stored.
class CVyrMeteringLoad : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrMeteringLoad)

    // Winding 1 IA, IB, IC, IN, I0, I1, I2, then the same of winding 2.
    static constexpr int kCurrents = 14;
    // kW A-C, kVar A-C, kWHr A-C, kVarHr A-C, then kW-3P, kVar-3P, kWHr-3P, kVarHr-3P.
    static constexpr int kPowerValues = 16;
    static constexpr int kPhaseVoltages = 3;
    static constexpr int kSequenceVoltages = 2;

    // Bits of the mode word, which the VYR metering records share.
    static constexpr int32_t kMeteringWindingMask = 0x03; // metering winding minus one
    static constexpr int32_t kDeltaConnected = 0x04;      // clear: wye
    static constexpr int32_t kMegaUnits = 0x08;           // energies shown as MWHr, MVarHr

    struct CCurrent
    {
        int32_t m_lMagnitude; // amperes (a signed 24-bit value of the relay)
        int32_t m_nAngle;     // degrees
    };

    // The mode word and every value from the currents to the power factor 0; the reserved words stay.
    void Initialize();

    int32_t m_nReserved = 0;                                  // slot 1
    int32_t m_nModeWord = 0;                                  // slot 2
    CCurrent m_aCurrent[kCurrents] = {};                      // slots 3-30
    float m_afPhaseVoltage[kPhaseVoltages] = {};              // slots 31-33: kVan, kVbn, kVcn in kV
    int32_t m_anPhaseVoltageAngle[kPhaseVoltages] = {};       // slots 34-36
    float m_afSequenceVoltage[kSequenceVoltages] = {};        // slots 37-38: kV1, kV2
    int32_t m_anSequenceVoltageAngle[kSequenceVoltages] = {}; // slots 39-40
    int32_t m_alPower[kPowerValues] = {};                     // slots 41-56
    float m_fFrequency = 0;                                   // slot 57: Hz
    int32_t m_bLeading = 0;                                   // slot 58: 1 leading, 0 lagging power factor
    float m_fPowerFactor = 0;                                 // slot 59: 0.00 to 1.27
    int32_t m_nAverageStatus = 0;                             // slot 60: status byte of the metering averages
    int32_t m_lAverage = 0;                                   // slot 61: the metering average (signed 24-bit)
};
} // namespace vyr
