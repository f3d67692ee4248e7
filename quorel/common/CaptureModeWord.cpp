/*
 * Applies the rules that tie record type, single-shot bit and trigger position together, changing
 * the caller's values in place and returning a text when there is something to show.
 */
#include "CaptureModeWord.h"

namespace CaptureModeWord
{
int LastTriggerPosition(int nType)
{
    return (32 << (static_cast<uint32_t>(nType) & kRecordTypeMask)) - 1;
}

std::string TriggerPositionRange(int nType)
{
    return "0 to " + std::to_string(LastTriggerPosition(nType));
}

// Choosing type 1 with trigger position 200 lowers it to (32 << 1) - 1 = 63 and returns "63". Type
// 3 needs no lowering from a smaller type's range.
std::string ChangeRecordType(uint32_t& dwMode, int32_t& nTriggerPosition, int nType)
{
    const uint32_t dwType = static_cast<uint32_t>(nType) & kRecordTypeMask;
    std::string strPosition;
    if (dwType == 3)
        dwMode |= kSingleShot;
    else if (const int32_t nLast = LastTriggerPosition(static_cast<int>(dwType)); nTriggerPosition > nLast)
    {
        nTriggerPosition = nLast;
        strPosition = std::to_string(nLast);
    }
    // Bits other than 6 and 7 are cleared: 0xC1 with type 2 becomes 0xC2.
    dwMode = (dwMode & (kSingleShot | kAppendedRecords)) | dwType;
    return strPosition;
}

std::string SetSingleShot(uint32_t& dwMode, bool bOn)
{
    if (!bOn && RecordType(dwMode) == 3)
    {
        dwMode |= kSingleShot;
        return kSingleShotRequired;
    }
    if (bOn)
        dwMode |= kSingleShot;
    else
        dwMode &= ~kSingleShot;
    return {};
}

void SetAppendedRecords(uint32_t& dwMode, bool bOn)
{
    if (bOn)
        dwMode |= kAppendedRecords;
    else
        dwMode &= ~kAppendedRecords;
}
} // namespace CaptureModeWord
