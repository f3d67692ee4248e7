#pragma once

#include "protocol/common/TransferResult.h"

class CMessObj;

namespace vyr
{
class CVyrAlarm;
class CVyrConfig;
class CVyrCounter;

// The alarm thresholds, counters and configuration of a VYR relay: one setting block each (3-4-x read, 3-11-x
// write), and memory blocks that the three-winding models have (alarms, counters, the third-winding CT words)
// or that firmware above 2.09 brings (the test password and a status word beside the configuration). A read
// keeps what its earlier steps stored when a later one fails; a write sends nothing unless the password text
// has exactly 4 characters and stops at its first failure.

// 3-4-13: the fifteen thresholds; three-winding models also the two words at 0x0F05.
CTransferResult ReadVyrAlarm(CMessObj& link, CVyrAlarm& alarm);
// 3-11-13; three-winding models also the words at 0x0F05 and the commit at 0x0F01.
CTransferResult WriteVyrAlarm(CMessObj& link, const CVyrAlarm& alarm);

// 3-4-12: the seven counters; three-winding models also the three words at 0x0E85.
CTransferResult ReadVyrCounter(CMessObj& link, CVyrCounter& counter);
// 3-11-12; three-winding models also the words at 0x0E85 and the commit at 0x0E81.
CTransferResult WriteVyrCounter(CMessObj& link, const CVyrCounter& counter);

// 3-4-11: the configuration block; with firmware above 2.09 or three windings the test password (0x05A0) and
// the status word (0x043C); with three windings the CT words at 0x0E05.
CTransferResult ReadVyrConfig(CMessObj& link, CVyrConfig& config);
// 3-11-11 (the new relay password travels when the password-change flag is 2, else the password of the write
// again); with firmware above 2.09 or three windings the test password and the commit at 0x0581; with three
// windings the CT words and the commit at 0x0E01.
CTransferResult WriteVyrConfig(CMessObj& link, const CVyrConfig& config);
} // namespace vyr
