#pragma once

#include "protocol/common/TransferResult.h"

#include <cstdint>
#include <ctime>

class CMessObj;

namespace vyr
{
class CLoadProfile;
struct CVyrDiffCurve;

// The load profile of a VYR relay read into the plug-in's load-profile record, and the differential
// characteristic curves.

// 3-6-6 when the record's header choice is non-zero, else 3-6-3: the column scales, the start time text, then
// (when the start time is a possible one) the unit name. A start time with its month outside 1 to 12, its day
// outside 1 to 31, its hour outside 1 to 24 or its minute above 60 fails with the scales and the text stored.
CTransferResult ReadVyrLoadProfileHead(CMessObj& link, CLoadProfile& profile);

// What the relay gave for a load-profile block.
enum class EProfileBlock
{
    Stored,           // the block's lines are stored
    Empty,            // the relay has no further block: only the byte count (0) is stored
    TooLong,          // a byte count above 126: only the byte count is stored
    TimeNotConverted, // the block's time stamp names no local time: only the byte count is stored
};
// The local-time conversion of a block's time stamp (std::mktime); tests pass one that fails.
using LocalTimeConversion = std::time_t (*)(std::tm*);

// 3-6-4, the next block; after a failure up to three tries of 3-6-5, the same block again. Stores the byte
// count, then the line times (the block's time plus interval x (block number - 1) minutes, one interval a
// line) and the values of the lines the byte count covers.
CTransferResult ReadVyrLoadProfileBlock(CMessObj& link, CLoadProfile& profile, EProfileBlock& block,
                                        LocalTimeConversion convert = &std::mktime);

// A load-profile value from its two bytes: the low 6 bits of the first and the second byte are the magnitude;
// bit 7 multiplies it by the column's scale, bit 6 negates it.
int32_t DecodeProfileValue(uint8_t first, uint8_t second, int32_t scale);

// 3-13-11 with the address unit c, c, c (the three parameters), then 3-13-12 with c, p, c + p for the three
// point parts; c the curve number.
CTransferResult ReadVyrDiffCurve(CMessObj& link, CVyrDiffCurve& curve);
// 3-13-8 (the parameters), then 3-13-9 (part 0) and 3-13-10 (parts 1 and 2); sends nothing unless the
// password text has exactly 4 characters.
CTransferResult WriteVyrDiffCurve(CMessObj& link, const CVyrDiffCurve& curve);
} // namespace vyr
