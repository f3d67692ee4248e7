#pragma once

#include "protocol/common/TransferResult.h"
#include "quorel/records/HistoryTime.h"

#include <cstdint>

class CMessObj;

namespace vyr
{
class CDiffRecord;
class CFaultRecord3;
class CRestraintRecord;
class CVyrFaultRecord;
class CVyrOperationRecord;
struct CVyrUnrepCounts;

// The history of a VYR relay, one record per transfer. A record's request fields choose the request: request
// code 99 asks for the first record (first-request flag 1) or the next one, any other code n for record n. The
// relay's count of records still to come lands in the record's validity field first; when it is 0 and the
// request code is neither 0 nor 1 the relay has no record: the transfer succeeds and leaves every other field
// as it was. No history read tests a block sum.

// The time stamp of a history record: year (two digits: below 80 is 20xx), month, day and four time bytes. With
// bit 7 of the first time byte set, the four bytes less that bit count milliseconds since midnight; else they
// are hour, minute, second and hundredths. Fills the seven time fields (four-digit year) and the texts
// "%02d-%3s-%04d" (month abbreviation "Jan" to "Dec" by the low 4 bits of the month byte, "err" for 0 and
// 13 to 15) and "%02d:%02d:%02d.%03d" or "%02d:%02d:%02d.%02d".
void DecodeHistoryTime(const uint8_t* bytes, int32_t (&time)[kHistoryTimeFields], char (&date)[kHistoryTextSize],
                       char (&timeText)[kHistoryTextSize]);

// 3-0-4: the four counts of unreported records.
CTransferResult ReadVyrUnreportedCounts(CMessObj& link, CVyrUnrepCounts& counts);
// 3-5-12 first, 3-5-13 next, 3-6-15 by number.
CTransferResult ReadVyrOperationRecord(CMessObj& link, CVyrOperationRecord& record);
// 3-6-8 first, 3-6-9 next, 3-6-13 by number: windings 1 and 2, the currents scaled by the ratios the record
// brings.
CTransferResult ReadVyrFaultRecord(CMessObj& link, CVyrFaultRecord& record);
// 3-1-4 (0x12, 0x01, 0x42): the third-winding and ground part of the through-fault record last asked for.
CTransferResult ReadVyrFaultRecord3(CMessObj& link, CFaultRecord3& record);
// 3-6-10 first, 3-6-11 next, 3-6-14 by number; a three-winding model also 3-1-4 (0x13, 0x01, 0x56).
CTransferResult ReadVyrRestraintRecord(CMessObj& link, CRestraintRecord& record);
// Two parts by 3-5-8 first, 3-5-9 next, 3-6-12 by number; a three-winding model also 3-1-4 (0x11, 0x01, 0x5E).
CTransferResult ReadVyrDiffRecord(CMessObj& link, CDiffRecord& record);
} // namespace vyr
