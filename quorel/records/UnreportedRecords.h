#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// The numbers of fault and operation records the relay holds that have not been reported yet. Filled by the
// relay; stores nothing.
class CUnreportedRecords : public CObject
{
    QUOREL_DECLARE_SERIAL(CUnreportedRecords)

    int32_t m_nFaultRecords = 0;     // slot 1
    int32_t m_nOperationRecords = 0; // slot 2
};
