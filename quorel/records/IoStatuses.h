#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// Input and output status values read from the relay. Never stored.
class CIoStatuses : public CObject
{
    QUOREL_DECLARE_SERIAL(CIoStatuses)

    static constexpr int kStatuses = 75;

    int32_t m_alStatus[kStatuses] = {}; // slots 1-75
};
