/*
 * Moves oscillography data between the caller's records and the relay. Most exports run a lambda
 * through OnLink or OnRecordValues, copy the record into a plain values type, call one transfer
 * function and copy the values back. Whether that copy back depends on success decides what a
 * caller finds in the record after a failure, and this differs between exports. The start, stop
 * and raw-byte exports need no such copy, and the byte-order helpers at the end need no link at
 * all.
 */
#include "OscillographyExports.h"
#include "protocol/common/DfrTransfers.h"
#include "protocol/common/ExportCall.h"
#include "protocol/common/ProtocolApp.h"
#include "protocol/common/RecordValuesCall.h"
#include "protocol/common/WaveCaptureTransfers.h"

#include "platform/ui/MessageBoxService.h"
#include "protocol/link/MessObj.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <cstring>
#include <memory>

// The copy helpers below move whole arrays between the record types and the transfer types, so a
// size changed on one side only has to stop the build here.
static_assert(CWaveCapture::kIdentificationSize == kCaptureIdentificationSize &&
              CWaveCapture::kRecords == kCaptureRecords && CWaveCapture::kDateTextSize == kCaptureDateTextSize &&
              CWaveCapture::kTimeTextSize == kCaptureTimeTextSize);
static_assert(CWcapDataRecd::kMaxBlocks == kCaptureMaxBlocks &&
              CWcapDataRecd::kSamplesPerBlock == kCaptureBlockSamples &&
              CWcapDataRecd::kBlockValues == kCaptureBlockValues);
static_assert(CDfrRecordStatus::kChannels == kDfrChannels && CDfrDataBlock::kSamples == kDfrSamples);

namespace
{
constexpr const char* kStatusWriteFailed = "Failed to send Status Control Structure";
constexpr const char* kStartStopWriteFailed = "Failed to send start/stop waveform acquisition command";

// Serves both directions, record to values and values to record, so both types must use the same
// member names. The password is left out; the write passes it separately.
template <class TFrom, class TTo> void CopyCapture(const TFrom& f, TTo& t)
{
    t.m_dwTriggerMaskA = f.m_dwTriggerMaskA;
    t.m_dwTriggerMaskB = f.m_dwTriggerMaskB;
    t.m_dwTriggerMaskC = f.m_dwTriggerMaskC;
    t.m_dwMode = f.m_dwMode;
    t.m_nRemainingRecords = f.m_nRemainingRecords;
    t.m_nCaptureStatus = f.m_nCaptureStatus;
    CopyArray(f.m_szIdentification, t.m_szIdentification);
    t.m_nTriggerPosition = f.m_nTriggerPosition;
    CopyArray(f.m_anHeaderTriggerPosition, t.m_anHeaderTriggerPosition);
    CopyArray(f.m_aszHeaderDate, t.m_aszHeaderDate);
    CopyArray(f.m_aszHeaderTime, t.m_aszHeaderTime);
    CopyArray(f.m_anHeaderWord, t.m_anHeaderWord);
    CopyArray(f.m_anHeaderRecordType, t.m_anHeaderRecordType);
}

template <class TFrom, class TTo> void CopyCaptureRecord(const TFrom& f, TTo& t)
{
    t.m_nRecordIndex = f.m_nRecordIndex;
    t.m_nBlockCount = f.m_nBlockCount;
    CopyArray(f.m_adwSample, t.m_adwSample);
    CopyArray(f.m_aadwBlockValue, t.m_aadwBlockValue);
}

// A function template cannot be passed as an argument before its types are chosen. This generic
// lambda can, and it picks the direction at each call.
constexpr auto kCopyCapture = [](const auto& f, auto& t) { CopyCapture(f, t); };

// Whether a fault-recorder transfer failed at the step that writes the control structure.
bool StructureWriteFailed(const CTransferResult& result, int transaction)
{
    // The step alone is not enough, since a transfer may consist of several transactions. The
    // number tells the structure write from the read before it or the commit after it.
    return result.m_eStep == ETransferStep::Transaction && result.m_nTransaction == transaction;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Waveform capture

int GetWcapSet(CWaveCapture* record)
{
    return OnRecordValues<CCaptureValues>(record, kCopyCapture, ReadCaptureSettings);
}

int SendWcapSet(CWaveCapture* record)
{
    return OnLink(record,
                  [](CMessObj& link, CWaveCapture& r)
                  {
                      // The write works on a copy that is not brought back, so the caller's record
                      // stays as it was.
                      CCaptureValues values;
                      CopyCapture(r, values);
                      return WriteCaptureSettings(link, r.m_strPassword, values);
                  });
}

int GetWcapStat(CWaveCapture* record)
{
    return OnRecordValues<CCaptureValues>(record, kCopyCapture, ReadCaptureStatus);
}

int WcapStartStop(int start)
{
    return OnLink([start](CMessObj& link) { return CommandCaptureStartStop(link, start != 0); });
}

int GetWcapHeaders(CWaveCapture* record)
{
    return OnRecordValues<CCaptureValues>(record, kCopyCapture, ReadCaptureHeaders);
}

int GetWcapRecord(CWaveCapture* headers, CWcapDataRecd* record)
{
    // OnLink receives only the data record, so the second pointer has to be checked before the
    // lambda reads through it.
    if (!headers)
        return 0;
    return OnLink(record,
                  [headers](CMessObj& link, CWcapDataRecd& r)
                  {
                      // 72 KB of values: on the heap.
                      auto values = std::make_unique<CCaptureRecordValues>();
                      // Copied in first because the values carry the record index that selects
                      // what is uploaded. The headers then give the length: a record type of 2
                      // means 32 << 2 = 128 blocks.
                      CopyCaptureRecord(r, *values);
                      const CTransferResult result = ReadCaptureRecord(link, headers->m_anHeaderRecordType, *values);
                      // Done whatever the result, so after a failure the record still receives the
                      // blocks read so far together with their count.
                      CopyCaptureRecord(*values, r);
                      return result;
                  });
}

// ---------------------------------------------------------------------------------------------------------
// Digital fault recorder

int GetDfrWcapStat(CDfrWaveCapture* record)
{
    return OnLink(record,
                  [](CMessObj& link, CDfrWaveCapture& r)
                  {
                      CDfrControlValues control;
                      const CTransferResult result = ReadDfrControl(link, control);
                      // After a failed read the local structure holds nothing usable, so the
                      // record's control values are left alone.
                      if (result.Succeeded())
                          CopyDfrControl(control, r.m_control);
                      return result;
                  });
}

int GetDfrWcapStatInStruct(void* out)
{
    if (!out)
        return 0;
    return OnLink(
        [out](CMessObj& link)
        {
            // Reading into a local buffer keeps the caller's memory untouched on failure. The
            // caller must provide room for kDfrControlBytes bytes, as the untyped pointer tells
            // nothing about its size.
            uint8_t bytes[kDfrControlBytes];
            const CTransferResult result = ReadDfrControlBytes(link, bytes);
            if (result.Succeeded())
                std::memcpy(out, bytes, sizeof bytes);
            return result;
        });
}

int SendDfrWCWcapStat(CDfrWaveCapture* record)
{
    return OnLink(record,
                  [](CMessObj& link, CDfrWaveCapture& r)
                  {
                      CDfrControlValues control;
                      CopyDfrControl(r.m_control, control);
                      const CTransferResult result = WriteDfrControl(link, r.m_strPassword, control);
                      // The transfer sets the run state and update flag in its values, and the
                      // record takes them over even when the write failed.
                      CopyDfrControl(control, r.m_control);
                      // The structure write is the first transaction here. A failed commit, or a
                      // password refused before any exchange, gives 0 without this message.
                      if (StructureWriteFailed(result, 1))
                          MessageBox(kStatusWriteFailed);
                      return result;
                  });
}

int DfrWcapStartStop(CDfrWaveCapture* record, int start)
{
    return OnLink(record,
                  [start](CMessObj& link, CDfrWaveCapture& r)
                  {
                      const CTransferResult result = DfrStartStop(link, r.m_strPassword, start != 0);
                      // The number is 2 here because this transfer reads the structure first and
                      // then writes it back; a failed read shows no message.
                      if (StructureWriteFailed(result, 2))
                          MessageBox(kStartStopWriteFailed);
                      return result;
                  });
}

int DfrWcapStartStopWOPasswd(const char* password, int start)
{
    if (!password)
        return 0;
    return OnLink([password, start](CMessObj& link) { return DfrStartStop(link, password, start != 0); });
}

int GetDfrWcapConfig(CDfrWaveCapture* record)
{
    return OnLink(record,
                  [](CMessObj& link, CDfrWaveCapture& r)
                  {
                      CDfrStatusValues status;
                      // The status carries the wanted record number into the transfer, so it must
                      // be filled before the call.
                      CopyDfrRecordStatus(r.m_status, status);
                      const CTransferResult result =
                          ReadDfrRecordStatus(link, r.m_fFirmware, r.m_strPassword, EDfrRequest::Configuration, status);
                      // Copied back without looking at the result, so whatever the transfer left
                      // in the status reaches the record even when the export returns 0.
                      CopyDfrRecordStatus(status, r.m_status);
                      return result;
                  });
}

int GetDfrWcapConfigHeaders(CDfrWaveCapture* record)
{
    return OnLink(record,
                  [](CMessObj& link, CDfrWaveCapture& r)
                  {
                      CDfrStatusValues status;
                      CopyDfrRecordStatus(r.m_status, status);
                      // Differs from the configuration read only in the request kind, so a change
                      // to one of the two usually belongs in the other as well.
                      const CTransferResult result =
                          ReadDfrRecordStatus(link, r.m_fFirmware, r.m_strPassword, EDfrRequest::Headers, status);
                      CopyDfrRecordStatus(status, r.m_status);
                      return result;
                  });
}

int GetDfrWcapQcyDataPoints(CDfrWaveCapture* record)
{
    return OnLink(record,
                  [](CMessObj& link, CDfrWaveCapture& r)
                  {
                      CDfrDataValues data;
                      // Brings in the data record number and the request kind, which the transfer
                      // needs to choose the block.
                      CopyDfrDataBlock(r.m_data, data);
                      const CTransferResult result = ReadDfrDataBlock(link, r.m_fFirmware, data);
                      // Also done after a failure, so the caller must go by the return value and
                      // not by the block's contents.
                      CopyDfrDataBlock(data, r.m_data);
                      return result;
                  });
}

int GetControlAndRecordStat(uint16_t* values, uint16_t* status, float* firmware, int third)
{
    if (!values || !status || !firmware)
        return 0;
    return OnLink(
        [=](CMessObj& link) {
            // The span has a fixed length of three, so the caller must provide three elements even
            // when third is zero and the one shot is not asked for.
            return ReadDfrControlAndRecordStatus(link, *firmware, third != 0, std::span<uint16_t, 3>(values, 3),
                                                 *status);
        });
}

// Swaps whatever the host's byte order. Swapping twice restores the value, which is why one
// function serves both directions: 0x11223344 becomes 0x44332211 and then 0x11223344 again.
uint32_t DfrNtoHl(uint32_t value)
{
    return __builtin_bswap32(value);
}
// The alias finds its target by linker symbol, so DfrNtoHl must keep its plain C name and stay
// defined in this source file.
uint32_t DfrHtoNl(uint32_t value) __attribute__((alias("DfrNtoHl")));

// For example, 0x1234 becomes 0x3412.
uint16_t DfrNtoHs(uint16_t value)
{
    return __builtin_bswap16(value);
}
uint16_t DfrHtoNs(uint16_t value) __attribute__((alias("DfrNtoHs")));
