#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// One maximum or minimum demand value with the date and time the relay stamped it with.
struct CPeakEntry
{
    static constexpr int kDateSize = 11;
    static constexpr int kTimeSize = 9;

    int32_t m_Value = 0;
    char m_Date[kDateSize] = {}; // "MM/DD/YYYY", zero-terminated
    char m_Time[kTimeSize] = {}; // "HH:MM", zero-terminated
};
static_assert(sizeof(CPeakEntry) == 24);

// The maximum or the minimum demand values of a KZR relay with their time stamps, for the Max/Min Demand
// window. The caller chooses the set with m_Maximum; the protocol library fills the rest. Never stored.
class CPeakData : public CObject
{
    QUOREL_DECLARE_SERIAL(CPeakData)

    // The entries of m_Peak in relay order.
    enum EPeak
    {
        kIA,
        kIB,
        kIC,
        kIN,
        kkWA,
        kkWB,
        kkWC,
        kkW3P,
        kkVARA,
        kkVARB,
        kkVARC,
        kkVAR3P,
        kPeaks
    };
    static constexpr int kCurrentPeaks = 4; // IA to IN come as 16-bit values, the powers as signed 24-bit ones

    int32_t m_Maximum = 0; // set by the caller: 0 the minimum demand values, else the maximum ones
    int32_t m_Flags = 0;   // one byte from the relay; bit 0 delta-connected
    CPeakEntry m_Peak[kPeaks] = {};
};
