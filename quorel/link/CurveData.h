#pragma once

#include "quorel/link/Object.h"

#include <cstdint>
#include <string>

// One user-programmable time-current curve as the curve exports move it: a header of four values, 56 points
// of three values each and a table of 69 values. Stores nothing.
class CCurveData : public CObject
{
    QUOREL_DECLARE_SERIAL(CCurveData)

    static constexpr int kHeader = 4;
    static constexpr int kPoints = 56;
    static constexpr int kTable = 69;

    std::string m_strPassword;        // slot 1
    int32_t m_nCurveNumber = 0;       // slot 2: 1 to 3 ("User 1" to "User 3"); its low byte is sent
    int32_t m_alHeader[kHeader] = {}; // slots 3-6: H1 to H4
    int32_t m_alP[kPoints] = {};      // slots 7-62: 16 bits used
    int32_t m_alQ[kPoints] = {};      // slots 63-118
    int32_t m_alR[kPoints] = {};      // slots 119-174
    int32_t m_alT[kTable] = {};       // slots 175-243: low byte used
};
