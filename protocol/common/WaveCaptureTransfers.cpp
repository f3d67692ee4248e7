/*
 * Moves capture status, settings, record headers and sample blocks between the relay link and
 * plain value structs. Each read fills a local reply buffer first and copies fields out only after
 * the exchange has succeeded. The settings transfers share one sequence: probe the status, stop a
 * running capture, exchange, restart. An upload depends on an earlier header read, because the
 * record types decoded there tell ReadCaptureRecord how many blocks to fetch. StoreBlock then
 * appends each block at m_nBlockCount, which serves both as write position and as result.
 */
#include "WaveCaptureTransfers.h"
#include "RelayDateText.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"

#include <cstring>

namespace
{
constexpr int kIdentificationOffset = 3;
constexpr int kIdentificationLength = kCaptureIdentificationSize - 1;
// The text fills bytes 3 to 17, so the records start at 18; eight of 12 bytes end at 114, the full
// length of the 38-unit reply.
constexpr int kHeaderRecordOffset = 18;
constexpr int kHeaderRecordBytes = 12;
constexpr int kBlockSampleOffset = 5;
constexpr int kBlockValueOffset = kBlockSampleOffset + 2 * kCaptureBlockSamples; // 117
constexpr uint8_t kCaptureMillisecondsForm = 0x80;
constexpr uint32_t kCaptureMsPerHour = 3600000, kCaptureMsPerMinute = 60000, kCaptureMsPerSecond = 1000;

void CopyIdentification(const uint8_t* reply, char (&text)[kCaptureIdentificationSize])
{
    std::memcpy(text, reply + kIdentificationOffset, kIdentificationLength);
    text[kIdentificationLength] = '\0';
}

// Whether the capture runs: a scratch status read, which counts as stopped when it fails (nothing known is
// running, and a stopped capture must never be started by a settings transfer).
bool CaptureRuns(CMessObj& link)
{
    CCaptureValues scratch;
    return ReadCaptureStatus(link, scratch).Succeeded() && (scratch.m_nCaptureStatus & kCaptureRunningBit) != 0;
}
} // namespace

CTransferResult ReadCaptureStatus(CMessObj& link, CCaptureValues& capture)
{
    uint8_t reply[kCaptureStatusUnits * 3] = {};
    if (int code = link.ReadTransaction(kCmdReadCaptureStatus, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);
    capture.m_dwMode = reply[3];
    capture.m_nRemainingRecords = reply[4];
    capture.m_nCaptureStatus = reply[5];
    return {};
}

CTransferResult CommandCaptureStartStop(CMessObj& link, bool start)
{
    return CTransferResult::FromCode(
        1, link.WriteTransaction(start ? kCmdStartCapture : kCmdStopCapture, {}, false, true));
}

CTransferResult ReadCaptureSettings(CMessObj& link, CCaptureValues& capture)
{
    // Taken once, before the stop, since it also decides the restart: a capture found stopped
    // stays stopped.
    const bool running = CaptureRuns(link);
    if (running)
        if (CTransferResult stop = CommandCaptureStartStop(link, false); !stop.Succeeded())
            return stop;

    uint8_t reply[kCaptureSettingsUnits * 3] = {};
    CTransferResult result =
        CTransferResult::FromCode(2, link.ReadTransaction(kCmdReadCaptureSettings, reply, true, true));
    if (result.Succeeded())
    {
        CopyIdentification(reply, capture.m_szIdentification);
        capture.m_dwTriggerMaskA = reply[18];
        capture.m_dwTriggerMaskB = reply[19];
        capture.m_dwTriggerMaskC = reply[20];
        capture.m_nTriggerPosition = reply[22];
        capture.m_dwMode = reply[23];
    }
    // The restart comes before the result is looked at, so that a failed settings read does not
    // leave the capture stopped. Stop and restart failures both report transaction 1, the settings
    // read reports 2.
    if (running)
        if (CTransferResult restart = CommandCaptureStartStop(link, true); !restart.Succeeded())
            return restart;
    return result;
}

CTransferResult WriteCaptureSettings(CMessObj& link, std::string_view password, const CCaptureValues& capture)
{
    // Checked before the capture is touched: a refusal further down would come after the stop and
    // leave a running capture interrupted.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    const bool running = CaptureRuns(link);
    if (running)
        if (CTransferResult stop = CommandCaptureStartStop(link, false); !stop.Succeeded())
            return stop;

    uint8_t units[kCaptureSettingsWriteUnits * 3] = {};
    PutWriteHead(units, password, kCaptureSettingsHeadByte, kCmdWriteCaptureSettings);
    // Each value goes out as its low 8 bits: a mask of 0x1FF is sent as 0xFF.
    units[6] = uint8_t(capture.m_dwTriggerMaskA);
    units[7] = uint8_t(capture.m_dwTriggerMaskB);
    units[8] = uint8_t(capture.m_dwTriggerMaskC);
    units[10] = uint8_t(capture.m_nTriggerPosition);
    units[11] = uint8_t(capture.m_dwMode);
    const CTransferResult result =
        CTransferResult::FromCode(2, link.WriteTransaction(kCmdWriteCaptureSettings, units, true, true));

    if (running)
        if (CTransferResult restart = CommandCaptureStartStop(link, true); !restart.Succeeded())
            return restart;
    return result;
}

void DecodeCaptureHeaders(std::span<const uint8_t, kCaptureHeaderUnits * 3> reply, CCaptureValues& capture)
{
    for (int k = 0; k < kCaptureRecords; ++k)
    {
        const uint8_t* h = &reply[kHeaderRecordOffset + kHeaderRecordBytes * k];
        capture.m_anHeaderTriggerPosition[k] = h[0];
        const uint8_t year = h[1], month = h[2], day = h[3];
        // The two-digit year splits at 80: 5 prints as 2005, 79 as 2079, 80 as 1980.
        FormatFieldText(capture.m_aszHeaderDate[k], year < 80 ? "%02d/%02d/20%02d" : "%02d/%02d/19%02d", month, day,
                        year);
        unsigned hours, minutes, seconds, milliseconds;
        // The top bit of byte 4 selects the form; an hour of 0 to 23 never sets it. With it, the
        // lower 31 bits count the milliseconds of the day: 80 38 CE FC is 3723004, printed as
        // 01:02:03.004.
        if (h[4] & kCaptureMillisecondsForm)
        {
            const uint32_t ms = GetBE32(&h[4]) & 0x7FFFFFFF;
            hours = ms / kCaptureMsPerHour;
            minutes = ms % kCaptureMsPerHour / kCaptureMsPerMinute;
            seconds = ms % kCaptureMsPerMinute / kCaptureMsPerSecond;
            milliseconds = ms % kCaptureMsPerSecond;
        }
        else
        {
            hours = h[4];
            minutes = h[5];
            seconds = h[6];
            milliseconds = h[7] * 10u;
        }
        FormatFieldText(capture.m_aszHeaderTime[k], "%02u:%02u:%02u.%03u", hours, minutes, seconds, milliseconds);
        capture.m_anHeaderWord[k] = int32_t(GetBE16(&h[8]));
        capture.m_anHeaderRecordType[k] = h[10];
    }
    CopyIdentification(reply.data(), capture.m_szIdentification);
}

CTransferResult ReadCaptureHeaders(CMessObj& link, CCaptureValues& capture)
{
    uint8_t reply[kCaptureHeaderUnits * 3] = {};
    if (int code = link.ReadTransaction(kCmdReadCaptureHeaders, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);
    DecodeCaptureHeaders(reply, capture);
    return {};
}

namespace
{
void StoreBlock(const uint8_t* reply, CCaptureRecordValues& record)
{
    const int block = record.m_nBlockCount;
    // The count before the increment is this block's index: the third block has index 2 and its
    // samples start at 112.
    uint32_t* samples = &record.m_adwSample[block * kCaptureBlockSamples];
    for (int i = 0; i < kCaptureBlockSamples; ++i)
        samples[i] = GetBE16(&reply[kBlockSampleOffset + 2 * i]);
    for (int i = 0; i < kCaptureBlockValues; ++i)
        record.m_aadwBlockValue[i][block] = GetBE16(&reply[kBlockValueOffset + 2 * i]);
    ++record.m_nBlockCount;
}
} // namespace

CTransferResult ReadCaptureRecord(CMessObj& link, std::span<const int32_t, kCaptureRecords> recordTypes,
                                  CCaptureRecordValues& record)
{
    // Only the eight stored records have a header (and so a size): any other number is refused.
    const int32_t k = record.m_nRecordIndex;
    if (k < 0 || k >= kCaptureRecords)
        return CTransferResult::Refused();
    // Type codes 0 to 3 give 32, 64, 128 and 256 blocks; the mask keeps the largest at
    // kCaptureMaxBlocks, so the record's arrays cannot overflow.
    const int blocks = 32 << (recordTypes[size_t(k)] & 3);

    uint8_t reply[kCaptureBlockUnits * 3] = {};
    const uint8_t unit[3] = {uint8_t(k), uint8_t(k), uint8_t(k)};
    if (int code = link.ReadAtAddress(kCmdCaptureFirstBlock, unit, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);
    // Cleared only once the first block has arrived, so a failed first read leaves an earlier
    // upload and its count intact.
    record.m_nBlockCount = 0;
    StoreBlock(reply, record);

    while (record.m_nBlockCount < blocks)
    {
        // A "next" that was not sent leaves the relay at the previous block; asking for the same
        // again would then store that block twice and shift those that follow.
        int code = link.ReadTransaction(kCmdCaptureNextBlock, reply, false, true);
        // "The same again" only after a "next" the relay may have served.
        for (int again = 0; code != 0 && code != CMessObj::kNotSent && again < kCaptureBlockRetries; ++again)
            code = link.ReadTransaction(kCmdCaptureBlockAgain, reply, false, true);
        // The first block is transaction 1, so with n blocks stored the failed one is n + 1,
        // whichever of its attempts failed last.
        if (code != 0)
            return CTransferResult::Failed(record.m_nBlockCount + 1, code);
        StoreBlock(reply, record);
    }
    return {};
}
