#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The relay's digital fault recorder structures as the record holds them: in host byte order, packed as the
// relay lays them out (each 32-bit word follows the 16-bit word before it directly).
#pragma pack(push, 1)

// The status control structure: 20 bytes, at relay word address 0x0C05.
struct CDfrControl
{
    uint16_t m_wRunState = 0;          // non-zero while the recorder runs (the run command: 1 start, 0 stop)
    uint16_t m_wUpdateFlag = 0;        // set to 1 by the settings write
    uint16_t m_wOneShot = 0;           // 1: record until memory is full, then stop; 0: continuous
    uint32_t m_dwMiscTriggers = 0;     // bit 0 trip, 1 breaker, 2 WCI, 3 pickup alarm
    uint32_t m_dwElementTriggers = 0;  // bit n: the element of fault-recorder element name row n
    uint16_t m_wAnalogChannels = 0;    // bits 0-9: IA, IB, IC, IN, VA, VB, VC, 3I0, 3V0, bus voltage
    uint16_t m_wPreTriggerCycles = 0;  // cycles recorded before the trigger
    uint16_t m_wPostTriggerCycles = 0; // cycles recorded after the trigger
};

// One analog channel descriptor of a record's configuration: 16 bytes.
struct CDfrChannel
{
    uint16_t m_wNumber = 0;
    uint16_t m_wIdentifier = 0; // two characters, the first in the high byte
    uint16_t m_wPhase = 0;      // one character in the low byte
    uint16_t m_wUnits = 0;      // two characters, the first in the high byte
    uint32_t m_dwNumerator = 0; // multiplier = numerator / divisor
    int32_t m_lDivisor = 0;
};

// The record status structure: the relay's record count and one record's header and configuration, 202 bytes.
struct CDfrRecordStatus
{
    static constexpr int kChannels = 10;

    uint16_t m_wRecordsStored = 0;    // records the relay holds
    uint16_t m_wRecordNumber = 0;     // the record whose header or configuration is asked for; from 1
    uint32_t m_dwMiscTriggers = 0;    // header: the miscellaneous triggers that fired
    uint32_t m_dwElementTriggers = 0; // header: the elements that fired
    uint16_t m_wYear = 0;             // header: trigger date, two digits (20yy)
    uint16_t m_wMonth = 0;
    uint16_t m_wDay = 0;
    uint16_t m_wHours = 0; // header: trigger time
    uint16_t m_wMinutes = 0;
    uint16_t m_wSeconds = 0;
    uint16_t m_wHundredths = 0;
    uint16_t m_wOffsetCount = 0;   // configuration: enters the start time of the capture file
    uint16_t m_wDataChannels = 0;  // configuration: analog values per data line
    uint16_t m_wAnalogCount = 0;   // configuration: analog channel descriptors in use
    uint16_t m_wDigitalCount = 0;  // configuration
    uint16_t m_wLineFrequency = 0; // configuration: hertz
    uint16_t m_wSamplingRates = 0; // configuration: number of sampling rates
    uint16_t m_wSampleRate = 0;    // configuration: samples per second
    uint16_t m_wLastSample = 0;    // configuration: number of the last sample
    CDfrChannel m_aChannel[kChannels];
};

// One data block of a record (a quarter cycle) and its request.
struct CDfrDataBlock
{
    static constexpr int kSamples = 72; // 8 sample rows of up to 9 analog values

    uint16_t m_wDataRecordNumber = 0; // request: the record whose data are asked for
    uint16_t m_wRequestKind = 0;      // request: 1 the first block, 2 each following one
    uint16_t m_wSampleNumber = 0;     // the next sample line written (from 1); the relay exchange leaves it
    uint16_t m_wBlocksRemaining = 0;  // blocks the relay still has for this record
    uint32_t m_dwFaultStatus = 0;     // one bit per fault-recorder element name row
    uint32_t m_dwPickupStatus = 0;    // one bit per fault-recorder element name row
    uint32_t m_dwMiscStatus = 0;      // bits 0-5: the miscellaneous status names
    int16_t m_anSample[kSamples] = {};
    uint16_t m_wSpare = 0; // not used
};

#pragma pack(pop)

// Member-wise copies between the packed structures and any form with members of the same names (a packed member
// cannot be bound to a reference): each lists the members once, for both directions.
template <class TFrom, class TTo> void CopyDfrControl(const TFrom& f, TTo& t)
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

template <class TFrom, class TTo> void CopyDfrRecordStatus(const TFrom& f, TTo& t)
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
    for (size_t i = 0; i < size_t(CDfrRecordStatus::kChannels); ++i)
    {
        t.m_aChannel[i].m_wNumber = f.m_aChannel[i].m_wNumber;
        t.m_aChannel[i].m_wIdentifier = f.m_aChannel[i].m_wIdentifier;
        t.m_aChannel[i].m_wPhase = f.m_aChannel[i].m_wPhase;
        t.m_aChannel[i].m_wUnits = f.m_aChannel[i].m_wUnits;
        t.m_aChannel[i].m_dwNumerator = f.m_aChannel[i].m_dwNumerator;
        t.m_aChannel[i].m_lDivisor = f.m_aChannel[i].m_lDivisor;
    }
}

template <class TFrom, class TTo> void CopyDfrDataBlock(const TFrom& f, TTo& t)
{
    t.m_wDataRecordNumber = f.m_wDataRecordNumber;
    t.m_wRequestKind = f.m_wRequestKind;
    t.m_wSampleNumber = f.m_wSampleNumber;
    t.m_wBlocksRemaining = f.m_wBlocksRemaining;
    t.m_dwFaultStatus = f.m_dwFaultStatus;
    t.m_dwPickupStatus = f.m_dwPickupStatus;
    t.m_dwMiscStatus = f.m_dwMiscStatus;
    for (size_t i = 0; i < size_t(CDfrDataBlock::kSamples); ++i)
        t.m_anSample[i] = f.m_anSample[i];
}

static_assert(sizeof(CDfrControl) == 20);
static_assert(sizeof(CDfrChannel) == 16);
static_assert(sizeof(CDfrRecordStatus) == 202);
static_assert(sizeof(CDfrDataBlock) == 166);

// The digital fault recorder of a KZR relay (firmware 5.2 and later): its control settings, and in the same
// object the record status, headers, configuration and data blocks the fault records dialog reads. Stream
// "DFR Waveform Capture Settings" (the control structure only).
class CDfrWaveCapture : public CObject
{
    QUOREL_DECLARE_SERIAL(CDfrWaveCapture)

    static constexpr int32_t kDefaultSpareCount = 128;

    // Element triggers 0, miscellaneous triggers 1 (trip), one shot, update flag and run state 0, the seven
    // phase and neutral channels (127), 2 pre-trigger and 6 post-trigger cycles, spare count 128, records that
    // fit 0.
    void Initialize();
    // The control structure: run state, update flag and one shot (16 bits each), the element triggers, then
    // the miscellaneous triggers (32 bits each: the reverse of their order in the record), the analog
    // channels, pre- and post-trigger cycles (16 bits each).
    void Serialize(CArchive& ar) override;

    // The recorder's memory: 4999 units, one record taking (channels + 1) x (pre + post + 1) of them.
    static constexpr int kMemoryUnits = 4999;
    static constexpr int kChannelBits = 10;
    // The channels chosen: the set bits among bits 0 to 9 of a channel word.
    static int CountChannels(uint16_t wChannels);
    // The records that nChannels channels (0 counts as 1) and nPre + nPost cycles leave room for; one record
    // less with one shot off, as the relay keeps one free to record into. 0 when not even one fits.
    static int RecordCount(int nChannels, int nPre, int nPost, bool bOneShot);
    // Whether nChannels channels (0 counts as 0 here) and the cycles leave no record.
    static bool IsOverMemory(int nPre, int nPost, int nChannels, bool bOneShot);
    // The largest pre- or post-trigger cycle count with nOther cycles on the other side (the smallest is 2).
    static int CycleMaximum(int nChannels, int nOther, bool bOneShot);
    // The record count of the current control settings: when above 0 it becomes the records that fit; 0
    // leaves that value as it was. The count.
    int UpdateRecordCount();
    // The record count of the current settings as UpdateRecordCount gives it, without changing the record:
    // the records that fit when set, else the count.
    int RecordCountShown() const;

    std::string m_strPassword; // never stored
    float m_fFirmware = 0.0f;  // set from the document before a transfer: chooses the relay command
    CDfrControl m_control;
    CDfrRecordStatus m_status;
    CDfrDataBlock m_data;
    uint32_t m_dwSamplePeriod = 0;      // microseconds between samples, set before the data transfer
    uint32_t m_dwSampleTime = 0;        // microseconds since the first sample
    uint32_t m_dwTriggerHundredths = 0; // copy of the header's hundredths
    int32_t m_lSpareCount = 0;          // 128 by default; nothing reads it
    int32_t m_lRecordsThatFit = 0;      // records the current settings allow (the settings page computes it)
};
