#pragma once

#include "quorel/records/HistoryTime.h"

#include <cstdint>

namespace vyr
{
// The VYR history records keep a four-digit year; their defaults stand at 1 January 1993, midnight.
inline constexpr int32_t kVyrHistoryDefaultYear = 1993;

// Sets a time stamp to 1993-01-01 00:00:00.0.
inline void SetDefaultHistoryTime(int32_t (&time)[kHistoryTimeFields])
{
    time[kHistoryYear] = kVyrHistoryDefaultYear;
    time[kHistoryMonth] = 1;
    time[kHistoryDay] = 1;
    for (int i = kHistoryHour; i < kHistoryTimeFields; ++i)
        time[i] = 0;
}

// Bits of the history records' flags field: the settings group active at the time of the record.
inline constexpr int32_t kActiveGroupPrimary = 0x01;
inline constexpr int32_t kActiveGroupAlternate1 = 0x02;
} // namespace vyr
