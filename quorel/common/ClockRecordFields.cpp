/*
 * Maps clock values between the CDateTime array, std::tm and the parser's CClockFields, and turns
 * parser results into entry codes. ClockFieldsOf and StoreClockFields copy a record out and back
 * unchecked and unconverted. The two Take functions write straight into the record, and neither
 * touches the other's half.
 */
#include "ClockRecordFields.h"

#include "quorel/records/DateTime.h"

CClockFields ClockFieldsOf(const CDateTime& record)
{
    const int32_t* v = record.m_alDateTime;
    // The order must follow the members of CClockFields, hour to year, since the initializer names
    // none of them.
    return CClockFields{v[CDateTime::kHour], v[CDateTime::kMinute], v[CDateTime::kSecond],
                        v[CDateTime::kDay],  v[CDateTime::kMonth],  v[CDateTime::kYear]};
}

CClockFields ClockFieldsOf(const std::tm& local)
{
    // std::tm counts months from 0 and years from 1900, so March 2024, held as 2 and 124, becomes
    // 3 and 2024.
    return CClockFields{local.tm_hour, local.tm_min,     local.tm_sec,
                        local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void StoreClockFields(const CClockFields& fields, CDateTime& record)
{
    int32_t* v = record.m_alDateTime;
    v[CDateTime::kHour] = fields.m_nHour;
    v[CDateTime::kMinute] = fields.m_nMinute;
    v[CDateTime::kSecond] = fields.m_nSecond;
    v[CDateTime::kDay] = fields.m_nDay;
    v[CDateTime::kMonth] = fields.m_nMonth;
    v[CDateTime::kYear] = fields.m_nYear;
}

void TakeComputerTime(const std::tm& local, CDateTime& record)
{
    record.m_alDateTime[CDateTime::kHour] = local.tm_hour;
    record.m_alDateTime[CDateTime::kMinute] = local.tm_min;
    record.m_alDateTime[CDateTime::kSecond] = local.tm_sec;
}

void TakeComputerDate(const std::tm& local, CDateTime& record)
{
    record.m_alDateTime[CDateTime::kDay] = local.tm_mday;
    record.m_alDateTime[CDateTime::kMonth] = local.tm_mon + 1;
    // A tm_year of 124 is 2024, stored as 24; 2005 is stored as 5.
    record.m_alDateTime[CDateTime::kYear] = (local.tm_year + 1900) % 100;
}

int ClockEntryCode(EClockTextResult eResult)
{
    switch (eResult)
    {
    case EClockTextResult::Ok:
        return 0;
    case EClockTextResult::Format:
        return -1;
    case EClockTextResult::MonthName:
        return -2;
    case EClockTextResult::MonthRange:
        return -3;
    case EClockTextResult::YearRange:
        return -4;
    case EClockTextResult::DayRange:
        return -5;
    case EClockTextResult::MinuteOrSecond:
        return -6;
    case EClockTextResult::FebruaryDay:
        return -7;
    case EClockTextResult::NotLeapYear:
        return -8;
    case EClockTextResult::HourOf24:
        return -9;
    case EClockTextResult::ThirtyDayMonth:
        return -10;
    case EClockTextResult::HourOf12:
        return -11;
    }
    // Reached by a value outside the enumerators, which then counts as a format error.
    return -1;
}
