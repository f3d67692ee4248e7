#pragma once

#include "ClockTextParser.h"

#include <ctime>

class CDateTime;

// What both families' clock dialogs share between the clock record, the computer's local time and the clock
// text parser.

// The record's fields, and the computer's local time, as the parser reads and writes them.
CClockFields ClockFieldsOf(const CDateTime& record);
CClockFields ClockFieldsOf(const std::tm& local);
// The parser's fields back into the record.
void StoreClockFields(const CClockFields& fields, CDateTime& record);
// The computer's time, or its date with the year's last two digits, into the record.
void TakeComputerTime(const std::tm& local, CDateTime& record);
void TakeComputerDate(const std::tm& local, CDateTime& record);

// The clock dialogs' entry code of a parser result: 0 accepted, then -1 format, -2 month name, -3 month range,
// -4 year range, -5 day range, -6 minute or second, -7 February day, -8 not a leap year, -9 hour of 24,
// -10 thirty-day month, -11 hour of 12.
int ClockEntryCode(EClockTextResult eResult);
