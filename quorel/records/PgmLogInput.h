#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Forcing of the 32 forced logical inputs of a KZR relay, moved by the forced-logical-input exports. Never
// stored.
class CPgmLogInput : public CObject
{
    QUOREL_DECLARE_SERIAL(CPgmLogInput)

    static constexpr int kInputs = 32;
    // Per-input flags and forcing codes.
    static constexpr int32_t kForcedFlag = 'F';
    static constexpr int32_t kNotForcedFlag = ' ';
    static constexpr char kForcedOn = 'E';
    static constexpr char kForcedOff = 'D';
    static constexpr char kNotForced = 'N';

    std::string m_strPassword;           // slot 1
    int32_t m_nSpare = 0;                // slot 2
    uint32_t m_dwForcedMask = 0;         // slot 3: bit i is logical input i + 1
    uint32_t m_dwStateMask = 0;          // slot 4
    int32_t m_anForceFlag[kInputs] = {}; // slots 5-36: 'F' or blank per input
    char m_achForceCode[kInputs] = {};   // one forcing code per input
};
