#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// The contact status words as the relay reports them (16 bits each); the monitor windows interpret them.
// Never stored.
class CVyrInputContacts : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrInputContacts)

    int32_t m_nInputStatus = 0;  // first word: physical inputs, bit 0 IN1
    int32_t m_nSecondStatus = 0; // second word
    int32_t m_nOutputStatus = 0; // third word: output contacts, bit 0 the trip output, bit 1 OUT1 ...
};
} // namespace vyr
