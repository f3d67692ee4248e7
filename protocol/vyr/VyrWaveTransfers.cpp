/*
 * Controls the relay's waveform capture and reads its status, settings, record headers and
 * samples. A settings transfer is bracketed: StopIfRunning halts a running capture, the block goes
 * over, and RestartIfRan starts it again even when the transfer failed. Reading a record needs the
 * headers read earlier, since their size code gives the number of blocks. Only the first command
 * of a record read names the record; the "next" commands carry no number, so they have to follow
 * it in order, two parts to a block.
 */
#include "VyrWaveTransfers.h"

#include "VyrBlocks.h"

#include "protocol/common/RelayDateText.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include <cstdio>
#include <cstring>

namespace vyr
{
namespace
{
constexpr CRelayCommand kCmdWriteSettings{14, 0}, kCmdReadSettings{14, 1}, kCmdStart{14, 2}, kCmdStop{14, 3};
constexpr CRelayCommand kCmdHeaders{14, 4}, kCmdStatus{14, 11};
constexpr CRelayCommand kCmdFirstBlock{14, 5}, kCmdNextBlock{14, 6}, kCmdRepeatBlock{14, 7};
constexpr CRelayCommand kCmdFirstPart2{14, 8}, kCmdNextPart2{14, 9}, kCmdRepeatPart2{14, 10};
constexpr int kStatusUnits = 2, kSettingsReadUnits = 9, kSettingsWriteUnits = 5, kHeaderUnits = 38;
constexpr int kBlockUnits = 45, kPart2Units = 9;
constexpr int kRepeats = 3;
constexpr uint8_t kSettingsHeadByte = 0x00;
constexpr int kRelayTextAt = 3, kRelayTextLength = 15;
// Eight entries of 12 bytes from offset 18 end at 114, exactly the 38 units of three bytes that
// are read.
constexpr int kHeaderEntriesAt = 18, kHeaderEntrySize = 12;
constexpr int kSamplesAt = 5, kPart2At = 5;
// The second part of a block carries one word of each status array.
constexpr int kPart2Words = 9;
static_assert(kPart2Words <= CVyrWcapDataRecd::kStatusArrays);

void TakeRelayText(CVyrWaveCapture& capture, const Bytes& reply)
{
    std::memset(capture.m_szRelayText, 0, sizeof capture.m_szRelayText);
    std::memcpy(capture.m_szRelayText, &reply[kRelayTextAt], kRelayTextLength);
}

// Stops a running capture before a settings transfer. The status goes into a scratch record; a failed status
// read counts as a stopped capture. running tells whether the capture ran; the result is the stop's.
CTransferResult StopIfRunning(CMessObj& link, bool& running)
{
    // The scratch record keeps the status bytes, among them the mode word, from overwriting those
    // in the caller's record.
    CVyrWaveCapture scratch;
    running = ReadVyrWcapStatus(link, scratch).Succeeded() &&
              (scratch.m_nCaptureStatus & CVyrWaveCapture::kCaptureRunning) != 0;
    if (!running)
        return {};
    CTransferResult stop = StartStopVyrWcap(link, false);
    // StartStopVyrWcap reports its failure as step 1; here it is the second step after the status
    // read, so the number is changed and the code kept.
    return stop.Succeeded() ? stop : CTransferResult::Failed(2, stop.m_nCode);
}

// Starts the capture again after a settings transfer when it ran before.
CTransferResult RestartIfRan(CMessObj& link, bool ran)
{
    if (!ran)
        return {};
    CTransferResult start = StartStopVyrWcap(link, true);
    // Step 4, after status, stop and the settings block.
    return start.Succeeded() ? start : CTransferResult::Failed(4, start.m_nCode);
}

// Reads one part of a block; after a failure asks for it again up to three times with the repeat command.
CTransferResult ReadPart(CMessObj& link, int transaction, const CRelayCommand& command, const CRelayCommand& repeat,
                         int units, Bytes& reply)
{
    CTransferResult result = ReadBlock(link, transaction, command, units, false, true, reply);
    // "The same again" only after a "next" the relay may have served.
    for (int i = 0; i < kRepeats && !result.Succeeded() && result.m_nCode != CMessObj::kNotSent; ++i)
        result = ReadBlock(link, transaction, repeat, units, false, true, reply);
    return result;
}

// Puts one block in its place: its samples go behind those of the earlier blocks, and word k of
// the second part becomes entry block of status array k.
void StoreBlock(CVyrWcapDataRecd& record, int block, const Bytes& first, const Bytes& second)
{
    int32_t* samples = &record.m_anSample[block * CVyrWcapDataRecd::kSamplesPerBlock];
    for (int k = 0; k < CVyrWcapDataRecd::kSamplesPerBlock; ++k)
        samples[k] = int32_t(GetBE16(&first[size_t(kSamplesAt + 2 * k)]));
    for (int k = 0; k < kPart2Words; ++k)
        record.m_aanStatus[k][block] = int32_t(GetBE16(&second[size_t(kPart2At + 2 * k)]));
    // Counted only once both parts are stored, so after a failure the count still tells how many
    // blocks are complete.
    ++record.m_nBlockCount;
}
} // namespace

// Formats the four time bytes at p, which come in two forms told apart by the top bit of the
// first.
void FormatWcapTime(const uint8_t* p, std::span<char> text)
{
    int hour, minute, second, milliseconds;
    if (p[0] & 0x80)
    {
        // Top bit set: the other 31 bits count milliseconds. 45296789 gives hour 12, minute 34,
        // second 56 and 789 milliseconds, printed as 12:34:56.789.
        const uint32_t t = GetBE32(p) & 0x7FFFFFFFu;
        hour = int(t / 3600000);
        minute = int(t % 3600000 / 60000);
        second = int(t % 60000 / 1000);
        milliseconds = int(t % 1000);
    }
    else
    {
        hour = p[0];
        minute = p[1];
        second = p[2];
        // The bytes 12, 34, 56, 78 give 12:34:56.780; a last byte of 120 makes 1200, of which the
        // print below keeps 200.
        milliseconds = p[3] * 10; // hundredths
    }
    // A garbled field keeps its last digits, so the text always has the width "hh:mm:ss.mmm" of the field.
    if (!text.empty())
        std::snprintf(text.data(), text.size(), "%02d:%02d:%02d.%03d", hour % 100, minute % 100, second % 100,
                      milliseconds % 1000);
}

CTransferResult ReadVyrWcapStatus(CMessObj& link, CVyrWaveCapture& capture)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdStatus, kStatusUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    capture.m_nModeWord = reply[3];
    capture.m_nRemainingRecords = reply[4];
    capture.m_nCaptureStatus = reply[5];
    return {};
}

CTransferResult StartStopVyrWcap(CMessObj& link, bool start)
{
    const CRelayCommand& command = start ? kCmdStart : kCmdStop;
    // Zero from WriteTransaction means success; another value is passed on as the failure code.
    if (int code = link.WriteTransaction(command, {}, false, true))
        return CTransferResult::Failed(1, code);
    return {};
}

CTransferResult ReadVyrWcapSettings(CMessObj& link, CVyrWaveCapture& capture)
{
    bool wasRunning = false;
    // If the stop fails, the settings are not requested and no restart is tried.
    if (CTransferResult stop = StopIfRunning(link, wasRunning); !stop.Succeeded())
        return stop;
    Bytes reply;
    CTransferResult result = ReadBlock(link, 3, kCmdReadSettings, kSettingsReadUnits, true, true, reply);
    if (result.Succeeded())
    {
        TakeRelayText(capture, reply);
        for (int i = 0; i < 3; ++i)
            capture.m_anTriggerSource[i] = reply[18 + size_t(i)];
        capture.m_lTriggerPosition = reply[22];
        capture.m_nModeWord = reply[23];
    }
    // The capture runs again whether the read succeeded or not.
    if (CTransferResult restart = RestartIfRan(link, wasRunning); !restart.Succeeded())
        return restart;
    return result;
}

CTransferResult WriteVyrWcapSettings(CMessObj& link, const CVyrWaveCapture& capture)
{
    // Checked before the capture is touched, so a refused password never interrupts a running one.
    if (!IsFourCharacterPassword(capture.m_strPassword))
        return CTransferResult::PasswordRefused();
    bool wasRunning = false;
    if (CTransferResult stop = StopIfRunning(link, wasRunning); !stop.Succeeded())
        return stop;
    Bytes units = UnitBuffer(kSettingsWriteUnits);
    // Bytes 6 to 8, 10 and 11 of the write hold what the read finds at 18 to 20, 22 and 23: the
    // same spacing, 12 bytes earlier.
    for (int i = 0; i < 3; ++i)
        units[6 + size_t(i)] = uint8_t(capture.m_anTriggerSource[i]);
    units[10] = uint8_t(capture.m_lTriggerPosition);
    units[11] = uint8_t(capture.m_nModeWord);
    CTransferResult result =
        WriteSettingBlock(link, 3, kCmdWriteSettings, capture.m_strPassword, kSettingsHeadByte, units);
    if (CTransferResult restart = RestartIfRan(link, wasRunning); !restart.Succeeded())
        return restart;
    return result;
}

CTransferResult ReadVyrWcapHeaders(CMessObj& link, CVyrWaveCapture& capture)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdHeaders, kHeaderUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    for (int e = 0; e < CVyrWaveCapture::kRecords; ++e)
    {
        const uint8_t* p = &reply[size_t(kHeaderEntriesAt + kHeaderEntrySize * e)];
        capture.m_anHeaderByte[e] = p[0];
        FormatRelayDate(p[1], p[2], p[3], capture.m_aszHeaderDate[e]);
        FormatWcapTime(p + 4, capture.m_aszHeaderTime[e]);
        // The size code is what ReadVyrWcapRecord later turns into a block count, so entry e must
        // stay the entry of record number e.
        capture.m_anHeaderSizeCode[e] = p[10];
    }
    TakeRelayText(capture, reply);
    return {};
}

CTransferResult ReadVyrWcapRecord(CMessObj& link, const CVyrWaveCapture& headers, CVyrWcapDataRecd& record)
{
    // The record number comes from the caller and picks a header entry: one outside the eight is refused.
    const int32_t number = record.m_nRecordNumber;
    if (number < 0 || number >= CVyrWaveCapture::kRecords)
        return RefusedBeforeSending();
    const int blocks = CVyrWcapDataRecd::GetBlockCount(headers.m_anHeaderSizeCode[number]);
    const uint8_t r = uint8_t(number);
    // The record number fills all three bytes of the address unit: record 5 is sent as 5, 5, 5.
    const uint8_t address[kUnitSize] = {r, r, r};

    Bytes first, second;
    // Both parts of the first block are asked for once only; the repeat commands serve the later
    // blocks.
    CTransferResult result = ReadWithAddress(link, 1, kCmdFirstBlock, address, kBlockUnits, false, true, first);
    if (!result.Succeeded())
        return result;
    if (!(result = ReadBlock(link, 2, kCmdFirstPart2, kPart2Units, false, true, second)).Succeeded())
        return result;
    // Reset only after both first parts have arrived, so a failure before this point leaves the
    // earlier count as it was.
    record.m_nBlockCount = 0;
    for (int i = 0; i < blocks; ++i)
    {
        // Block 0 is already in the buffers. With three blocks the loop stores it, then fetches
        // and stores two more.
        if (i > 0)
        {
            // Both parts have to arrive before StoreBlock runs; a part that fails after its
            // repeats ends the read with the earlier blocks kept.
            if (!(result = ReadPart(link, 1, kCmdNextBlock, kCmdRepeatBlock, kBlockUnits, first)).Succeeded())
                return result;
            if (!(result = ReadPart(link, 2, kCmdNextPart2, kCmdRepeatPart2, kPart2Units, second)).Succeeded())
                return result;
        }
        StoreBlock(record, i, first, second);
    }
    return {};
}
} // namespace vyr
