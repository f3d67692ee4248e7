#pragma once

#include <cstdint>

// The time stamp of a history record: seven 32-bit values in this order (the year with four digits as the
// relay's records are read; the fraction in milliseconds or hundredths, as the record's time text shows).
enum EHistoryTime
{
    kHistoryYear,
    kHistoryMonth,
    kHistoryDay,
    kHistoryHour,
    kHistoryMinute,
    kHistorySecond,
    kHistoryFraction,
    kHistoryTimeFields
};

// The date a reset history record shows: year 93, month 1, day 1.
inline constexpr int32_t kHistoryResetYear = 93;
inline constexpr int32_t kHistoryResetMonth = 1;
inline constexpr int32_t kHistoryResetDay = 1;

// Width of the date and time texts of the history records (the text and its terminator).
inline constexpr int kHistoryTextSize = 16;

// Sets a time stamp to the reset date, midnight.
inline void ResetHistoryTime(int32_t (&time)[kHistoryTimeFields])
{
    time[kHistoryYear] = kHistoryResetYear;
    time[kHistoryMonth] = kHistoryResetMonth;
    time[kHistoryDay] = kHistoryResetDay;
    for (int i = kHistoryHour; i < kHistoryTimeFields; ++i)
        time[i] = 0;
}
