#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// Breaker failure settings. Stream "Breaker Fail Settings".
class CBftData : public CObject
{
    QUOREL_DECLARE_SERIAL(CBftData)

    enum EValue
    {
        kUnitEnabled,        // breaker failure unit enabled
        kBftPickupDelay,     // seconds
        kBftDropoutDelay,    // cycles
        kBftStarters,        // bits: external input, phase level detect, neutral level detect
        kRetripPickupDelay,  // seconds
        kRetripDropoutDelay, // cycles
        kRetripStarters,     // bits as kBftStarters
        kPhaseLevelPickup,   // percent
        kNeutralLevelPickup, // percent
        kValues
    };

    // All 0 but the two level detector pickups, 10 percent each.
    void Initialize();
    // Index entries 0 to 5 for values 1, 2, 4, 5, 7 and 8.
    void SetIndex();
    // The nine values, 32 bits each.
    void Serialize(CArchive& ar) override;

    CBftDataIndex m_index;         // slots 1-7; never loaded
    std::string m_strPassword;     // slot 8; never stored in files
    int32_t m_alBft[kValues] = {}; // slots 9-17
};
