#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Eight output time values as the timer exports move them. Created only by class name; stores nothing.
class CTimeDelays : public CObject
{
    QUOREL_DECLARE_SERIAL(CTimeDelays)

    static constexpr int kDelays = 8;

    std::string m_strPassword;           // slot 1
    int32_t m_alTimeDelay[kDelays] = {}; // slots 2-9: T0 to T7
};
