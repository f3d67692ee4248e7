#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

class IRecordContext;

// Logical input and output status of a KZR relay as the status export reads it: the status bytes of two
// groups and the extra bytes, and one flag (0 or 1) per status bit, most significant bit first. Each window
// that reads the status builds its own. Never stored.
class CPgmLogIO : public CObject
{
    QUOREL_DECLARE_SERIAL(CPgmLogIO)

    static constexpr int kStatusSlots = 347;
    // Positions in m_alStatus of what the status export fills (slot n is element n - 1). Ranges overlap as the
    // relay's reads do: the extra bytes from slot 17 run into the group 2 bytes from slot 20 when more than
    // three are read.
    static constexpr int kGroup1Bytes = 0;       // slots 1-16
    static constexpr int kExtraBytes = 16;       // slots 17-23
    static constexpr int kGroup2Bytes = 19;      // slots 20-35
    static constexpr int kGroup2Flags = 35;      // slots 36-163
    static constexpr int kGroup1Flags = 163;     // slots 164-291
    static constexpr int kExtraFlags = 291;      // slots 292-347
    static constexpr int kSingleByteFlags = 323; // slots 324-331: the one status byte of firmware 4.14

    CPgmLogIO() = default;
    // Takes the document's firmware version, which chooses the export's second read.
    explicit CPgmLogIO(const IRecordContext& context);

    int32_t m_alStatus[kStatusSlots] = {}; // slots 1-347
    float m_fFirmware = 0.0f;              // slot 348
};
