#pragma once

#include "platform/Export.h"

class CFaultRecordLong;
class CLoadProfile;
class COperationRecordLong;
class CPQMRecordFile;
class CUnreportedRecords;

// KzrProtocol's exports of the relay's recorded data: the load profile and the history records. The history
// window and the load-profile dialog call them in loops, one record or block per call. None carries a
// password; only the two load-profile commands write to the relay. Each returns 1 on success and 0 on failure
// (a null record gives 0 without I/O); no export keeps the record.

// GetNextLoadProfile's result when the relay has no more data: the profile is complete.
inline constexpr int kLoadProfileComplete = 99;

// Reads the load-profile header: 3-6-3 when m_nHeaderChoice is 0, else 3-6-6 (17 units, no block sum, no
// echo). Stores the nine column scales; then, when the start time's month (1-12), day (1-31), hour (1-24) and
// minute (0-60) are in range, the start text (year since 1900, so three digits from 2000 on, month, day, hour,
// minute) and the unit name (at most 16 characters, terminated in its field), and returns 1. Out of range it
// returns 0 with only the scales stored. A failed read changes nothing.
QUOREL_EXPORT_C int ReportLoadProfileHead(CLoadProfile* record);

// Reads the next block of up to 63 values: 3-6-4 (one attempt: it advances the relay), after its failure the
// current block again with 3-6-5 (at most three reads); 45 units, no block sum, no echo. Stores the block's
// data byte count; 99 when it is 0 (the profile is complete), 0 when it is above 126. Otherwise fills the
// rows' times (local time, TZ, from the block's start time, interval and first index) and values (times the
// column scale when flagged, negated when flagged) until the count is used, and returns 1.
QUOREL_EXPORT_C int GetNextLoadProfile(CLoadProfile* record);

// The load-profile commands 3-6-1 (accumulate) and 3-6-2 (freeze): command only, retried, no password.
QUOREL_EXPORT_C int AccumLoadProfile();
QUOREL_EXPORT_C int FreezeLoadProfile();

// Reads the counts of unreported fault and operation records (3-0-4, 4 units, echo). Nothing changes on failure.
QUOREL_EXPORT_C int GetUnrepCount(CUnreportedRecords* record);

// Reads one operation record (5 units, echo): m_nRecordNumber 99 asks for the newest (3-5-12, with
// m_bFirstRead 1, which also clears m_nSeriesMark) or the next (3-5-13, one attempt); other numbers read 3-6-9
// at the number's address unit. m_nSequence is cleared first; a sequence of 0 for a number other than 0 or 1
// is "no record" (1 with m_nSequence 0). Otherwise the time stamp, texts, operation code, value and sequence.
QUOREL_EXPORT_C int GetOperRec(COperationRecordLong* record);
// The same through 3-6-9 for any number (0: the next unreported record).
QUOREL_EXPORT_C int GetUnrepOperRec(COperationRecordLong* record);

// Reads one fault summary: 99 asks for the newest (3-5-10 with the first-read flag, which clears the series
// mark) or the next (3-5-11, one attempt), 8 units; other numbers 3-6-8 at the number's address unit, 27
// units; echo. The head bytes, sequence, time stamp and the four currents times the record's multiplier.
QUOREL_EXPORT_C int GetFaultSumm(CFaultRecordLong* record);

// Reads one fault record: the first (3-5-8, with the first-read flag, which clears the series mark) or the next
// (3-5-9, one attempt), 27 units, echo. A sequence of 0 is "no record" (1 with m_nSequence 0). Relay type 4
// (m_nRelayType) with special firmware 101.91-101.93 or 103.02-103.04 (m_fFirmware) also reads the
// zero-sequence values from relay memory; when that read fails m_nSequence is cleared and the result is 0.
QUOREL_EXPORT_C int GetFaultRec(CFaultRecordLong* record);
// The same through 3-6-8 at the number's address unit (0: the next unreported record).
QUOREL_EXPORT_C int GetFaultUnreportedRec(CFaultRecordLong* record);

// Reads one power-quality record: 20 words of relay memory at 0x0A01 (3-1-2, echo). A count below 1 gives
// m_nCount 0 and 1; otherwise the ten values and the time stamp with its texts. Nothing changes on failure.
QUOREL_EXPORT_C int GetPQMRec(CPQMRecordFile* record);
