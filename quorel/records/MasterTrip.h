#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

class IRecordContext;

// Master trip output: which logical outputs drive the master trip contact. Stream "MasterTripOutput Settings".
class CMasterTrip : public CObject
{
    QUOREL_DECLARE_SERIAL(CMasterTrip)

    static constexpr uint32_t kDefaultTripMask = 0xFF070000;
    static constexpr uint32_t kTripMaskBit22 = 0x00400000;

    // The default mask for the document's firmware version and special-firmware flag.
    void Initialize(const IRecordContext& context);
    // The trip mask as one 32-bit value.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword; // slot 1; never stored in files
    uint32_t m_dwTripMask = 0; // slot 2: bit mask of the logical outputs
};
