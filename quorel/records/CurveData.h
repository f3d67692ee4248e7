#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// One user-programmable time-current curve ("User 1" to "User 3") as the curve exports move it between the relay
// and the curve files: a header of four values, 56 points of three values each (seven blocks of eight, point
// n = 8 x block + position) and a tail of 69 byte values. Every value is a signed 32-bit integer; the program
// does not interpret them. Lives on the stack of the curve transfer for one transfer and stores nothing.
class CCurveData : public CObject
{
    QUOREL_DECLARE_SERIAL(CCurveData)

    static constexpr int kHeaderValues = 4;
    static constexpr int kPoints = 56;
    static constexpr int kPointBlocks = 7;
    static constexpr int kPointsPerBlock = kPoints / kPointBlocks;
    static constexpr int kTailValues = 69;
    static_assert(kPointBlocks * kPointsPerBlock == kPoints);

    std::string m_Password;                    // slot 1: exactly 4 characters when sending
    int32_t m_CurveNumber = 0;                 // slot 2: 1 to 3; its low byte travels
    int32_t m_CurveHeader[kHeaderValues] = {}; // slots 3-6: H1 to H4, 32 bits each on the wire
    int32_t m_CurveWord[kPoints] = {};         // slots 7-62: P, one 16-bit unsigned value per point
    int32_t m_CurveLongA[kPoints] = {};        // slots 63-118: Q, 32 bits per point
    int32_t m_CurveLongB[kPoints] = {};        // slots 119-174: R, 32 bits per point
    int32_t m_CurveBytes[kTailValues] = {};    // slots 175-243: T, one byte each (the low byte is sent)
};
