#include "OscillographyExports.h"
#include "DfrTransfers.h"
#include "ProtocolApp.h"
#include "WaveCaptureTransfers.h"

#include "platform/ui/MessageBoxService.h"
#include "protocol/link/MessObj.h"
#include "quorel/link/DfrWaveCapture.h"
#include "quorel/link/WaveCapture.h"
#include "quorel/link/WcapDataRecd.h"

#include <cstring>
#include <memory>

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

// Runs a transfer on the library's link object and gives the export's 1/0.
template <class TTransfer> int OnLink(TTransfer transfer)
{
    CMessObj* link = CProtocolApp::MessObj();
    return link ? ExportResult(transfer(*link)) : 0;
}

template <class TArray> void CopyArray(const TArray& from, TArray& to)
{
    std::memcpy(&to, &from, sizeof to);
}

// Each copy lists the members a data set moves once, for both directions (see HistoryExports.cpp).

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

// The recorder's structures are packed in the record: their members go one by one.
template <class TFrom, class TTo> void CopyControl(const TFrom& f, TTo& t)
{
    t.m_wRunState = f.m_wRunState;
    t.m_wUpdateFlag = f.m_wUpdateFlag;
    t.m_wOneShot = f.m_wOneShot;
    t.m_dwMiscTriggers = f.m_dwMiscTriggers;
    t.m_dwElementTriggers = f.m_dwElementTriggers;
    t.m_wAnalogChannels = f.m_wAnalogChannels;
    t.m_wPreTriggerCycles = f.m_wPreTriggerCycles;
    t.m_wPostTriggerCycles = f.m_wPostTriggerCycles;
}

template <class TFrom, class TTo> void CopyStatus(const TFrom& f, TTo& t)
{
    t.m_wRecordsStored = f.m_wRecordsStored;
    t.m_wRecordNumber = f.m_wRecordNumber;
    t.m_dwMiscTriggers = f.m_dwMiscTriggers;
    t.m_dwElementTriggers = f.m_dwElementTriggers;
    t.m_wYear = f.m_wYear;
    t.m_wMonth = f.m_wMonth;
    t.m_wDay = f.m_wDay;
    t.m_wHours = f.m_wHours;
    t.m_wMinutes = f.m_wMinutes;
    t.m_wSeconds = f.m_wSeconds;
    t.m_wHundredths = f.m_wHundredths;
    t.m_wOffsetCount = f.m_wOffsetCount;
    t.m_wDataChannels = f.m_wDataChannels;
    t.m_wAnalogCount = f.m_wAnalogCount;
    t.m_wDigitalCount = f.m_wDigitalCount;
    t.m_wLineFrequency = f.m_wLineFrequency;
    t.m_wSamplingRates = f.m_wSamplingRates;
    t.m_wSampleRate = f.m_wSampleRate;
    t.m_wLastSample = f.m_wLastSample;
    for (size_t i = 0; i < size_t(kDfrChannels); ++i)
    {
        t.m_aChannel[i].m_wNumber = f.m_aChannel[i].m_wNumber;
        t.m_aChannel[i].m_wIdentifier = f.m_aChannel[i].m_wIdentifier;
        t.m_aChannel[i].m_wPhase = f.m_aChannel[i].m_wPhase;
        t.m_aChannel[i].m_wUnits = f.m_aChannel[i].m_wUnits;
        t.m_aChannel[i].m_dwNumerator = f.m_aChannel[i].m_dwNumerator;
        t.m_aChannel[i].m_lDivisor = f.m_aChannel[i].m_lDivisor;
    }
}

template <class TFrom, class TTo> void CopyData(const TFrom& f, TTo& t)
{
    t.m_wDataRecordNumber = f.m_wDataRecordNumber;
    t.m_wRequestKind = f.m_wRequestKind;
    t.m_wBlocksRemaining = f.m_wBlocksRemaining;
    t.m_dwFaultStatus = f.m_dwFaultStatus;
    t.m_dwPickupStatus = f.m_dwPickupStatus;
    t.m_dwMiscStatus = f.m_dwMiscStatus;
    for (size_t i = 0; i < size_t(kDfrSamples); ++i)
        t.m_anSample[i] = f.m_anSample[i];
}

// Whether a fault-recorder transfer failed at the step that writes the control structure.
bool StructureWriteFailed(const CTransferResult& result, int transaction)
{
    return result.m_eStep == ETransferStep::Transaction && result.m_nTransaction == transaction;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Waveform capture

int GetWcapSet(CWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CCaptureValues values;
            CopyCapture(*record, values);
            const CTransferResult result = ReadCaptureSettings(link, values);
            CopyCapture(values, *record);
            return result;
        });
}

int SendWcapSet(CWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CCaptureValues values;
            CopyCapture(*record, values);
            return WriteCaptureSettings(link, record->m_strPassword, values);
        });
}

int GetWcapStat(CWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CCaptureValues values;
            CopyCapture(*record, values);
            const CTransferResult result = ReadCaptureStatus(link, values);
            CopyCapture(values, *record);
            return result;
        });
}

int WcapStartStop(int start)
{
    return OnLink([start](CMessObj& link) { return CommandCaptureStartStop(link, start != 0); });
}

int GetWcapHeaders(CWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CCaptureValues values;
            CopyCapture(*record, values);
            const CTransferResult result = ReadCaptureHeaders(link, values);
            CopyCapture(values, *record);
            return result;
        });
}

int GetWcapRecord(CWaveCapture* headers, CWcapDataRecd* record)
{
    if (!headers || !record)
        return 0;
    return OnLink(
        [headers, record](CMessObj& link)
        {
            auto values = std::make_unique<CCaptureRecordValues>();
            CopyCaptureRecord(*record, *values);
            const CTransferResult result = ReadCaptureRecord(link, headers->m_anHeaderRecordType, *values);
            CopyCaptureRecord(*values, *record);
            return result;
        });
}

// ---------------------------------------------------------------------------------------------------------
// Digital fault recorder

int GetDfrWcapStat(CDfrWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CDfrControlValues control;
            const CTransferResult result = ReadDfrControl(link, control);
            if (result.Succeeded())
                CopyControl(control, record->m_control);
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
            uint8_t bytes[kDfrControlBytes];
            const CTransferResult result = ReadDfrControlBytes(link, bytes);
            if (result.Succeeded())
                std::memcpy(out, bytes, sizeof bytes);
            return result;
        });
}

int SendDfrWCWcapStat(CDfrWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CDfrControlValues control;
            CopyControl(record->m_control, control);
            const CTransferResult result = WriteDfrControl(link, record->m_strPassword, control);
            CopyControl(control, record->m_control);
            if (StructureWriteFailed(result, 1))
                MessageBox(kStatusWriteFailed);
            return result;
        });
}

int DfrWcapStartStop(CDfrWaveCapture* record, int start)
{
    if (!record)
        return 0;
    return OnLink(
        [record, start](CMessObj& link)
        {
            const CTransferResult result = DfrStartStop(link, record->m_strPassword, start != 0);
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
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CDfrStatusValues status;
            CopyStatus(record->m_status, status);
            const CTransferResult result = ReadDfrRecordStatus(link, record->m_fFirmware, record->m_strPassword,
                                                               EDfrRequest::Configuration, status);
            CopyStatus(status, record->m_status);
            return result;
        });
}

int GetDfrWcapConfigHeaders(CDfrWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CDfrStatusValues status;
            CopyStatus(record->m_status, status);
            const CTransferResult result =
                ReadDfrRecordStatus(link, record->m_fFirmware, record->m_strPassword, EDfrRequest::Headers, status);
            CopyStatus(status, record->m_status);
            return result;
        });
}

int GetDfrWcapQcyDataPoints(CDfrWaveCapture* record)
{
    if (!record)
        return 0;
    return OnLink(
        [record](CMessObj& link)
        {
            CDfrDataValues data;
            CopyData(record->m_data, data);
            const CTransferResult result = ReadDfrDataBlock(link, record->m_fFirmware, data);
            CopyData(data, record->m_data);
            return result;
        });
}

int GetControlAndRecordStat(uint16_t* values, uint16_t* status, float* firmware, int third)
{
    if (!values || !status || !firmware)
        return 0;
    return OnLink(
        [=](CMessObj& link) {
            return ReadDfrControlAndRecordStatus(link, *firmware, third != 0, std::span<uint16_t, 3>(values, 3),
                                                 *status);
        });
}

uint32_t DfrNtoHl(uint32_t value)
{
    return __builtin_bswap32(value);
}
uint32_t DfrHtoNl(uint32_t value) __attribute__((alias("DfrNtoHl")));

uint16_t DfrNtoHs(uint16_t value)
{
    return __builtin_bswap16(value);
}
uint16_t DfrHtoNs(uint16_t value) __attribute__((alias("DfrNtoHs")));
