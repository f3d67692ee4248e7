#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The short form of an operation record. Created only by class name; stores nothing.
class COperationRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(COperationRecord)

    static constexpr int kValues = 22;

    int32_t m_alValue[kValues] = {}; // slots 1-22
    std::string m_strText;           // slot 23
};
