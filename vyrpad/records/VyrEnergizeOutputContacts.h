#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// Output contact commands of a VYR relay: the breaker trip (password only), the pulse of output contacts
// (the energize mask) and the reset of seal-in and latch selections (the set and select maps). The mode
// object owns one for the trip and pulse commands. Never stored; the constructor sets no command value, so a
// caller fills every field it sends.
class CVyrEnergizeOutputContacts : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrEnergizeOutputContacts)

    static constexpr int kOutputs = 7; // OUT1 to OUT7
    static constexpr int kMapBytes = 8;
    static constexpr uint32_t kTripBit = 0x01;

    // The pulse command's mask: the trip output in bit 0, OUTn in bit n; OUT7 (bit 7) only on the VYR6100
    // (model code 0), which alone has it.
    static uint32_t BuildEnergizeMask(bool trip, const bool (&outputs)[kOutputs], int relayType);

    std::string m_strPassword;
    uint32_t m_dwEnergizeBits = 0; // only the low 16 bits travel
    // The reset command.
    int32_t m_nRelayType = 0;           // three-winding model codes add the third-winding reset write
    int32_t m_anSetMap[kMapBytes] = {}; // one byte each: energize (1) or de-energize (0) a selected output
    int32_t m_anSelectMap[kMapBytes] = {};
    int32_t m_anThirdWinding[2] = {}; // one byte each, written for three-winding models only
};
} // namespace vyr
