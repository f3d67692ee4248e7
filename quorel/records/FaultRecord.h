#pragma once

#include "quorel/records/FaultValues.h"
#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The short form of a fault record: the values of the long form without its request, and four further values.
// Created only by class name; the only history record that stores itself.
class CFaultRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(CFaultRecord)

    static constexpr int kFurtherValues = 4;

    // 43 values of 4 bytes: the fault code, head value and sequence, the time stamp, the currents and values
    // (floats as floats), then the further values in the order 1, 0, 3, 2. The texts are not stored.
    void Serialize(CArchive& ar) override;

    CFaultValues m_values;                    // slots 1-39
    char m_szDate[kHistoryTextSize] = {};     // slots 40-43
    char m_szTime[kHistoryTextSize] = {};     // slots 44-47
    std::string m_strText;                    // slot 48
    int32_t m_alFurther[kFurtherValues] = {}; // slots 49-52
};
