#pragma once

#include "protocol/common/TransferResult.h"

#include <cstdint>
#include <span>

class CMessObj;

namespace vyr
{
class CVyrWaveCapture;
class CVyrWcapDataRecd;

// Waveform capture of a VYR relay (function 14). The settings transfers leave the capture as they found it: a
// running capture is stopped for the transfer and started again afterwards. A failed status read counts as a
// stopped capture.

// 3-14-11: the three status bytes.
CTransferResult ReadVyrWcapStatus(CMessObj& link, CVyrWaveCapture& capture);
// 3-14-2 when start, else 3-14-3: command only, retried.
CTransferResult StartStopVyrWcap(CMessObj& link, bool start);
// 3-14-1: the settings and the relay's text.
CTransferResult ReadVyrWcapSettings(CMessObj& link, CVyrWaveCapture& capture);
// 3-14-0; sends nothing unless the password text has exactly 4 characters.
CTransferResult WriteVyrWcapSettings(CMessObj& link, const CVyrWaveCapture& capture);
// 3-14-4: the headers of the eight stored records and the relay's text.
CTransferResult ReadVyrWcapHeaders(CMessObj& link, CVyrWaveCapture& capture);
// One stored record, block by block (3-14-5 and 3-14-8 for the first, 3-14-6 and 3-14-9 for each further block,
// each part asked again up to three times with 3-14-7 or 3-14-10), as many blocks as the record's size code
// in the headers gives. A record number outside 0 to 7 sends nothing. Blocks read before a failure stay
// stored and counted.
CTransferResult ReadVyrWcapRecord(CMessObj& link, const CVyrWaveCapture& headers, CVyrWcapDataRecd& record);

// The time text of a header entry from its four time bytes: with bit 7 of the first set, a 31-bit count of
// milliseconds since midnight, else hour, minute, second and hundredths. "%02d:%02d:%02d.%03d".
void FormatWcapTime(const uint8_t* bytes, std::span<char> text);
} // namespace vyr
