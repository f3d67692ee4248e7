#pragma once

#include <cstdint>
#include <string>

// The waveform capture settings both families share: the mode word (bits 0 and 1 the record type, bit 6 single-shot
// mode, bit 7 appended-record mode) and the trigger position in quarter cycles, whose largest value the record type
// sets (8, 4, 2 or 1 records of 8, 16, 32 or 64 cycles). The pages' editors change them only through these rules.
namespace CaptureModeWord
{
constexpr uint32_t kRecordTypeMask = 0x03;
constexpr uint32_t kSingleShot = 0x40;
constexpr uint32_t kAppendedRecords = 0x80;
constexpr int kRecordTypes = 4;
// Record type 3 (one record of 64 cycles) runs only with single-shot mode on.
constexpr const char* kSingleShotRequired = "Single Shot Mode must be ON when Record Type = 3.";

// The record type of a mode word, 0 to 3.
inline int RecordType(uint32_t dwMode)
{
    return static_cast<int>(dwMode & kRecordTypeMask);
}
// The largest trigger position of a record type: 31, 63, 127 or 255.
int LastTriggerPosition(int nType);
// The trigger positions of a record type as the pages' table reads them: "0 to 31" ... "0 to 255".
std::string TriggerPositionRange(int nType);

// A record type chosen (0 to 3): a trigger position above the type's last one is lowered to it (types 0 to 2; the
// new position's text is returned, else an empty text); type 3 switches single shot on; the mode word keeps bits 6
// and 7 and takes the type in bits 0 and 1.
std::string ChangeRecordType(uint32_t& dwMode, int32_t& nTriggerPosition, int nType);
// Single shot on or off; off with record type 3 is refused: single shot stays on and the message is returned.
std::string SetSingleShot(uint32_t& dwMode, bool bOn);
void SetAppendedRecords(uint32_t& dwMode, bool bOn);
} // namespace CaptureModeWord
