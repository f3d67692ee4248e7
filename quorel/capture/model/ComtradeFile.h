#pragma once

#include <cstdint>
#include <string>

struct CDfrControl;
struct CDfrDataBlock;
struct CDfrRecordStatus;

// A fault recorder record as a COMTRADE pair in ASCII form: the configuration file (".cfg") and the data file
// (".dat"), lines ending with CR LF, numbers in the "C" locale. The analog channel count k is fixed before
// anything is written and both files agree on it; exactly 70 digital channels are declared and written.
namespace ComtradeFile
{
inline constexpr const char* kStationName = "KZR6100X     "; // 13 characters
inline constexpr int kDigitalChannels = 70;
// A data line carries at most the analog values of one row of a block: 72 samples in 8 rows.
inline constexpr int kMaxAnalogValues = 9;
inline constexpr int kLinesPerBlock = 8;
// The time taken off the trigger for the first data point: per pre-trigger cycle four quarter cycles of
// 4160 microseconds, and 1040 microseconds per offset count.
inline constexpr uint32_t kPreTriggerCycleMicroseconds = 4 * 4160;
inline constexpr uint32_t kOffsetCountMicroseconds = 1040;

// k: the smaller of the record's analog channel count and its data channel count, and no more than a data line
// or the record's channel descriptors hold.
int AnalogCount(const CDfrRecordStatus& status);
// What makes the record's configuration unusable (a sample rate of 0, a multiplier divisor of 0 among the k
// channels written), empty when it can be written.
std::string ConfigurationProblem(const CDfrRecordStatus& status);
// Microseconds between two samples: 1 000 000 / rate, truncated (520 at 1920 samples per second); 0 for rate 0.
uint32_t SamplePeriod(uint16_t wSampleRate);

// "mm/dd/yy,hh:mm:ss.ffffff", zero-padded, of the trigger (the header's date and time to hundredths).
std::string TriggerTime(const CDfrRecordStatus& status);
// The first data point: the trigger less the pre-trigger cycles of control and the offset count of status,
// carried through seconds, minutes, hours and days. A header date that names no day is written as it stands.
std::string FirstSampleTime(const CDfrControl& control, const CDfrRecordStatus& status);

// The whole configuration file. nUnitAddress is the document's unit address, written in decimal.
std::string ConfigurationText(const CDfrControl& control, const CDfrRecordStatus& status, int nUnitAddress);
// The 8 data lines of one block with k analog values each: sample numbers from nSample on, times from
// dwTime on (the very first line of the file, sample 1, carries "0000000000"); both advance past the block.
std::string BlockLines(const CDfrDataBlock& block, int k, uint32_t& nSample, uint32_t& dwTime, uint32_t dwPeriod);
} // namespace ComtradeFile
