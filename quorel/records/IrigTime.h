#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// An IRIG time stamp. Created only by class name; nothing reads or writes its values, and it stores nothing.
class CIrigTime : public CObject
{
    QUOREL_DECLARE_SERIAL(CIrigTime)

    int32_t m_alValue[4] = {}; // slots 1-4
};
