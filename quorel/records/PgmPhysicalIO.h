#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Forcing of the physical inputs or outputs of a KZR relay, moved by the physical forcing exports. Never
// stored.
class CPgmPhysicalIO : public CObject
{
    QUOREL_DECLARE_SERIAL(CPgmPhysicalIO)

    static constexpr int kContacts = 16; // 16 used for relay type 4, 8 otherwise
    // Forcing codes.
    static constexpr char kForcedOn = 'E';
    static constexpr char kForcedOff = 'D';
    static constexpr char kNotForced = 'N';

    int32_t m_nRelayType = 0;            // slot 1: set by the caller
    std::string m_strPassword;           // slot 2
    uint32_t m_dwIncludedMask = 0;       // slot 3: 16 bits used
    uint32_t m_dwForcedMask = 0;         // slot 4: 16 bits used
    uint32_t m_dwStateMask = 0;          // slot 5: 16 bits used
    char m_achForceCode[kContacts] = {}; // one forcing code per contact
};
