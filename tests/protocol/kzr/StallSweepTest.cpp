// Every KzrProtocol transfer the program makes, swept with a relay that stalls at the first, a middle and the
// last frame of each kind of step: the data read must be the relay's or the transfer must fail, a download must
// leave the relay with the old or the new data (the new when it said so), and the next transfer must work.

#include "LibraryExportFixture.h"

#include "platform/Archive.h"
#include "protocol/common/HistoryExports.h"
#include "protocol/common/NamesExports.h"
#include "protocol/common/PortExports.h"
#include "protocol/common/ProtocolExports.h"
#include "protocol/kzr/FliExports.h"
#include "protocol/kzr/MeteringExports.h"
#include "protocol/kzr/OscillographyExports.h"
#include "protocol/kzr/PgmLogicExports.h"
#include "protocol/kzr/SettingsExports.h"
#include "protocol/kzr/UlioExports.h"
#include "quorel/records/Alarm.h"
#include "quorel/records/BftData.h"
#include "quorel/records/Communication.h"
#include "quorel/records/Config.h"
#include "quorel/records/Counter.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/Fli.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/LoadProfile.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/OperationRecordLong.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/Settings.h"
#include "quorel/records/TimeDelays.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UnreportedRecords.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserLogicalIO.h"
#include "quorel/records/UserReg.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"
#include "resources/quorel/QuorelResources.h"
#include "tests/support/DfrSampleRecords.h"
#include "tests/support/KzrSampleRecords.h"
#include "tests/support/StallSweep.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/HistoryDataSets.h"
#include "tools/relaysim/MeteringDataSets.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

using V = CSettings::EValue;

namespace
{
// Bytes as hex text.
std::string Hex(const void* data, size_t size)
{
    static const char kDigits[] = "0123456789ABCDEF";
    const auto* p = static_cast<const uint8_t*>(data);
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i)
        text += {kDigits[p[i] >> 4], kDigits[p[i] & 15]};
    return text;
}

std::string Hex(const CRelaySim::Bytes& bytes)
{
    return Hex(bytes.data(), bytes.size());
}

// A record's stored form (what a settings file keeps of it) as hex text.
template <class TRecord> std::string Stored(const TRecord& record)
{
    TRecord copy = record;
    CArchive ar(CArchive::store);
    copy.Serialize(ar);
    return Hex(ar.GetBuffer().data(), ar.GetBuffer().size());
}

// A plain part of a record (no texts of variable length) as hex text.
template <class TPart> std::string Plain(const TPart& part)
{
    return Hex(&part, sizeof part);
}

template <size_t N> void Field(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

CSweepRun Result(int result, std::string data)
{
    return {result == 1, std::move(data)};
}

class KzrStallSweepTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        QuorelResources(); // the records' defaults read the program's string table, as in the program
        m_settings = CSettingsDataSets::Install(*m_sim);
        m_port = CPortDataSets::Install(*m_sim);
        m_metering = CMeteringDataSets::Install(*m_sim);
        m_history = CHistoryDataSets::Install(*m_sim);
        m_capture = CWaveCaptureDataSets::Install(*m_sim);
        m_dfr = CDfrDataSets::Install(*m_sim);
        // Short time-outs, and stalls a little longer than a frame's, keep the sweep quick.
        SetReadTimeout(kReadTimeoutMs);
        if (const char* zone = std::getenv("TZ"))
            m_oldZone = zone;
        ::setenv("TZ", "UTC", 1);
    }
    void TearDown() override
    {
        if (m_oldZone)
            ::setenv("TZ", m_oldZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        CLibraryExportFixture::TearDown();
    }

    // The relay's memory words (committed writes change them) and the given setting blocks, as text.
    std::string Memory(uint16_t first, uint16_t last) const
    {
        std::string text;
        for (unsigned address = first; address <= last; ++address)
        {
            const uint16_t word = m_sim->Word(uint16_t(address));
            text += Hex(&word, sizeof word);
        }
        return text;
    }
    std::string Blocks(std::initializer_list<CRelayCommand> reads) const
    {
        std::string text;
        for (const CRelayCommand& read : reads)
            text += Hex(m_settings->Block(read)) + "/";
        return text;
    }
    std::string LogicBlocks(std::initializer_list<CRelayCommand> reads) const
    {
        std::string text;
        for (const CRelayCommand& read : reads)
            text += Hex(m_blocks->Block(read)) + "/";
        return text;
    }

public:
    // Sweeps a case and says how many stall points it had and how long it took.
    void Sweep(const CStallSweepCase& sweepCase, EStallPoints points = EStallPoints::EachKindOfStep,
               bool everyExchange = false)
    {
        const auto start = std::chrono::steady_clock::now();
        const size_t stalls = size_t(m_sim->Stalls());
        const int failures = Failures();
        if (everyExchange || m_bEveryExchange)
            SweepStallsInEveryExchange(*m_sim, m_time, sweepCase, kStallMs, points);
        else
            SweepStalls(*m_sim, m_time, sweepCase, kStallMs, points);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ sweep    ] %-28s %2zu stall points  %5.1f s%s\n", sweepCase.m_strName.c_str(),
                    size_t(m_sim->Stalls()) - stalls, seconds, Failures() != failures ? "  FAILED" : "");
    }
    static int Failures()
    {
        const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        int n = 0;
        for (int i = 0; i < result.total_part_count(); ++i)
            n += result.GetTestPartResult(i).failed() ? 1 : 0;
        return n;
    }

protected:
    // The settings sheet's pages that Select All moves, swept as uploads or as downloads: the settings, logic,
    // register and name pages, then the network, capture, logic configuration and timer pages.
    void SweepSettingsPages(bool upload);
    void SweepOtherSettingsPages(bool upload);
    // Relay memory and setting blocks cleared, as before a download.
    void ClearRelay();
    // The tables, each run with the relay stalling once at each of its points and, as another test, with the relay
    // stalling at that event of every exchange.
    void SweepSettingsSheetUploads();
    void SweepSettingsSheetDownloads();
    void SweepOtherSettingsPagesUploads();
    void SweepOtherSettingsPagesDownloads();
    void SweepHistoryUploads();
    void SweepUnreportedRecordUploads();
    void SweepWaveformCaptureHeadersAndRecord();
    void SweepFaultRecorderRecordForTheComtradeSave();
    void SweepLoadProfileAndMetering();

    static constexpr unsigned kReadTimeoutMs = 60;
    static constexpr unsigned kStallMs = 250; // past a frame's read time-out: 60 ms and 10 ms a byte
    CScriptedMessageBoxes m_boxes;
    std::shared_ptr<CSettingsDataSets> m_settings;
    std::shared_ptr<CPortDataSets> m_port;
    std::shared_ptr<CMeteringDataSets> m_metering;
    std::shared_ptr<CHistoryDataSets> m_history;
    std::shared_ptr<CWaveCaptureDataSets> m_capture;
    std::shared_ptr<CDfrDataSets> m_dfr;
    std::optional<std::string> m_oldZone;
    bool m_bEveryExchange = false;
    // The unreported-record reads of a relay on a loaded machine (ServeLateAfterStalls).
    bool m_bLoadedMachine = false;
};

// ---- Settings sheet: one group, and each page that Select All moves --------------------------------------------

// Settings group 8 of a 5.2 KZR6100X: the main block, the later firmware's setting words and their commits.
CSettings SampleGroup()
{
    CSettings r;
    r.m_strPassword = "ABCD";
    r.m_nGroupId = 8;
    std::strncpy(r.m_szCatalog, "830R0412-61110", sizeof r.m_szCatalog - 1);
    r.m_nRelayType = 2;
    r.m_fFirmware = 5.2f;
    for (int i = 0; i < CSettings::kValues; ++i)
        r.m_alValue[i] = 10 + i % 90;
    const std::pair<int, int> pairs[] = {
        {V::k51PTimeDial, V::k51PTimeDelay}, {V::k50P1TimeDial, V::k50P1TimeDelay}, {V::k46TimeDial, V::k46TimeDelay},
        {V::k51NTimeDial, V::k51NTimeDelay}, {V::k50N1TimeDial, V::k50N1TimeDelay}, {V::k67PTimeDial, V::k67PTimeDelay},
        {V::k67NTimeDial, V::k67NTimeDelay}, {V::k46ATimeDial, V::k46ATimeDelay},
    };
    for (auto [dial, delay] : pairs)
        r.m_alValue[dial] = r.m_alValue[delay] = 50 + dial % 40;
    r.m_alValue[V::k50N2TimeDelay] = r.m_alValue[V::k50N2SefTimeDelay] = 300;
    for (int pickup : {V::k81S1Pickup, V::k81R1Pickup, V::k81S2Pickup, V::k81R2Pickup})
        r.m_alValue[pickup] = 6000 + pickup;
    r.m_alValue[V::k25BreakerCloseTime] = 55;
    for (int zone = 0; zone < CSettings::kZones; ++zone)
        r.m_alValue[CSettings::ZoneValue(zone, CSettings::kZoneReach)] = 1000 + zone;
    r.m_alValue[V::k50P1Pickup] = 350;
    return r;
}

// What the caller sets before an upload of group 8.
CSettings BlankGroup()
{
    const CSettings sample = SampleGroup();
    CSettings r;
    r.m_nGroupId = sample.m_nGroupId;
    std::memcpy(r.m_szCatalog, sample.m_szCatalog, sizeof r.m_szCatalog);
    r.m_nRelayType = sample.m_nRelayType;
    r.m_fFirmware = sample.m_fFirmware;
    for (int32_t& value : r.m_alValue)
        value = -1;
    return r;
}

template <class TRecord> TRecord WithFirmware(TRecord r, float firmware)
{
    r.m_fFirmware = firmware;
    return r;
}

CPgmOutputs BlankOutputs()
{
    CPgmOutputs r;
    r.m_fFirmware = 5.2f;
    r.m_nRelayType = 3;
    return r;
}

CCounter SampleCounter()
{
    CCounter r;
    r.m_strPassword = "ABCD";
    for (int i = 0; i < CCounter::kCounters; ++i)
        r.m_alCounter[i] = 100 + 7 * i;
    return r;
}

CCommunication SampleComm()
{
    CCommunication r;
    r.Initialize();
    r.m_strPassword = "ABCD";
    r.m_nUnitAddress = 1;
    r.m_nIrigMode = 2;
    for (int i = 0; i < 10; ++i)
        r.m_anParameter[i] = i % 2;
    return r;
}

CUserDisplayMsgs SampleMessages()
{
    CUserDisplayMsgs r;
    r.m_strPassword = "ABCD";
    r.m_nMessageCount = 0x0102;
    for (int i = 0; i < 4; ++i)
        Field(r.m_aszMessage[i], "MESSAGE " + std::to_string(i + 1));
    for (int i = 0; i < 32; ++i)
        r.m_alMessageValue[i] = 1000 * i;
    return r;
}

CFli SampleFli()
{
    CFli r;
    r.m_strPassword = "ABCD";
    for (int32_t i = 0; i < CFli::kEntries; ++i)
    {
        r.m_alIndex[i] = i + 1;
        Field(r.m_aszName[i], "FLI" + std::to_string(i + 1));
    }
    return r;
}

CUserLogicalIO SampleUlio()
{
    CUserLogicalIO r;
    r.Initialize();
    r.m_strPassword = "ABCD";
    r.m_fFirmware = 5.2f;
    r.m_nUlioConfig = 0xA5C3;
    for (int i = 0; i < CUserLogicalIO::kPairs; ++i)
    {
        Field(r.m_aszUliName[i], "ULI" + std::to_string(i + 1));
        Field(r.m_aszUloName[i], "ULO" + std::to_string(i + 1));
    }
    return r;
}

CUserLogicalIO BlankUlio()
{
    CUserLogicalIO r;
    r.m_fFirmware = 5.2f;
    return r;
}

CUserReg BlankUserRegisters()
{
    CUserReg r;
    r.Initialize();
    return r;
}

// The UCA network settings and the DNP 3.0 parameters as the exports move them: 64 and 27 values.
struct CUcaValues
{
    int32_t m_alValue[64] = {};
};
struct CDnpValues
{
    int32_t m_alValue[27] = {};
};
template <class TValues> TValues SampleValues(int32_t first)
{
    TValues r;
    for (size_t i = 0; i < std::size(r.m_alValue); ++i)
        r.m_alValue[i] = int32_t(first + i % 90);
    return r;
}

CWaveCapture SampleCapture()
{
    CWaveCapture r;
    r.m_strPassword = "ABCD";
    r.m_dwTriggerMaskA = 0xA5;
    r.m_dwTriggerMaskB = 0x3C;
    r.m_dwTriggerMaskC = 0x09;
    r.m_nTriggerPosition = 17;
    r.m_dwMode = 2 | CWaveCapture::kSingleShot;
    return r;
}

CDfrWaveCapture SampleRecorder()
{
    CDfrWaveCapture r;
    r.m_strPassword = "ABCD";
    r.m_control.m_wOneShot = 1;
    r.m_control.m_dwMiscTriggers = 0x05;
    r.m_control.m_dwElementTriggers = 0x00F0F00F;
    r.m_control.m_wAnalogChannels = 0x2FF;
    r.m_control.m_wPreTriggerCycles = 4;
    r.m_control.m_wPostTriggerCycles = 11;
    return r;
}

CTimeDelays SampleTimers()
{
    CTimeDelays r;
    r.m_strPassword = "ABCD";
    for (int i = 0; i < CTimeDelays::kDelays; ++i)
        r.m_alTimeDelay[i] = 30 + 11 * i;
    return r;
}

// A page swept one way. Upload: the relay holds what the sample's download put there, the caller's record
// starts blank (only what the caller sets) each time. Download: the relay starts from what it held before the
// sample, which goes out each time.
template <class TRecord, class TGet, class TSend, class TText, class THolds>
void SweepPage(KzrStallSweepTest& t, bool upload, const std::string& name, const TRecord& sample, const TRecord& blank,
               TGet get, TSend send, TText text, THolds holds, const std::function<void()>& relayBefore)
{
    ASSERT_TRUE(bool(get) && bool(send));
    TRecord record;
    if (upload)
    {
        relayBefore();
        TRecord first = sample;
        ASSERT_EQ(send(&first), 1) << name << ": the sample download";
        t.Sweep({
            name + " upload",
            [&] { record = blank; },
            [&] { return Result(get(&record), text(record)); },
            nullptr,
        });
        return;
    }
    // A download that changed nothing could not show a mixture.
    relayBefore();
    const std::string before = holds();
    TRecord first = sample;
    ASSERT_EQ(send(&first), 1) << name << ": the sample download";
    EXPECT_NE(holds(), before) << name << ": the download changes the relay";
    t.Sweep({
        name + " download",
        [&]
        {
            relayBefore();
            record = sample;
        },
        [&] { return Result(send(&record), std::string()); },
        holds,
    });
}

void KzrStallSweepTest::ClearRelay()
{
    for (unsigned a = 0x0000; a <= 0x1FFF; ++a)
        m_sim->SetWord(uint16_t(a), 0);
    for (CRelayCommand read : {CSettingsDataSets::GroupBlock(8), CSettingsDataSets::kConfigBlock,
                               CSettingsDataSets::kAlarmBlock, CSettingsDataSets::kCounterBlock})
        m_settings->SetBlock(read, {});
    for (int function : {3, 4})
        for (int subfunction = 0; subfunction <= 20; ++subfunction)
            m_blocks->SetBlock({function, subfunction}, {});
}

void KzrStallSweepTest::SweepOtherSettingsPages(bool upload)
{
    auto relayZero = [this] { ClearRelay(); };
    auto* getUca = BIND_EXPORT(m_library, GetUCASettings);
    auto* sendUca = BIND_EXPORT(m_library, SendUCASettings);
    auto* getDnp = BIND_EXPORT(m_library, GetDNP_ParamSettings);
    auto* sendDnp = BIND_EXPORT(m_library, SendDNP_ParamSettings);
    auto* getInputNames = BIND_EXPORT(m_library, GetUlInputNames);
    auto* getOutputNames = BIND_EXPORT(m_library, GetUlOutputNames);
    ASSERT_FALSE(HasFailure());

    SweepPage(
        *this, upload, "UCA communications", SampleValues<CUcaValues>(3), CUcaValues(),
        std::function<int(CUcaValues*)>([=](CUcaValues* r) { return getUca(r->m_alValue); }),
        std::function<int(CUcaValues*)>([=](CUcaValues* r) { return sendUca(r->m_alValue, "ABCD"); }),
        [](const CUcaValues& r) { return Plain(r.m_alValue); }, [this] { return Memory(0x0C80, 0x0D0F); }, relayZero);
    SweepPage(
        *this, upload, "DNP 3.0 parameters", SampleValues<CDnpValues>(5), CDnpValues(),
        std::function<int(CDnpValues*)>([=](CDnpValues* r) { return getDnp(r->m_alValue); }),
        std::function<int(CDnpValues*)>([=](CDnpValues* r) { return sendDnp(r->m_alValue, "ABCD"); }),
        [](const CDnpValues& r) { return Plain(r.m_alValue); }, [this] { return Memory(0x0D80, 0x0DAF); }, relayZero);
    // A running capture is stopped for the transfer and started again after it.
    auto captureBefore = [this]
    {
        m_capture->SetSettings({});
        m_capture->SetRunning(true);
    };
    SweepPage(
        *this, upload, "waveform capture", SampleCapture(), CWaveCapture(), BIND_EXPORT(m_library, GetWcapSet),
        BIND_EXPORT(m_library, SendWcapSet),
        [](const CWaveCapture& r)
        {
            return Plain(r.m_dwTriggerMaskA) + Plain(r.m_dwTriggerMaskB) + Plain(r.m_dwTriggerMaskC) +
                   Plain(r.m_nTriggerPosition) + Plain(r.m_dwMode) + Plain(r.m_szIdentification);
        },
        [this]
        {
            const CWaveCaptureDataSets::CSettings held = m_capture->Settings();
            return Plain(held.m_nMaskA) + Plain(held.m_nMaskB) + Plain(held.m_nMaskC) + Plain(held.m_nTriggerPosition) +
                   Plain(held.m_nMode);
        },
        captureBefore);
    SweepPage(
        *this, upload, "fault recorder capture", SampleRecorder(), CDfrWaveCapture(),
        BIND_EXPORT(m_library, GetDfrWcapStat), BIND_EXPORT(m_library, SendDfrWCWcapStat),
        [](const CDfrWaveCapture& r) { return Plain(r.m_control); },
        [this] { return Memory(CDfrDataSets::kControlAddress - 4, CDfrDataSets::kControlAddress + 10); },
        [this] { CDfrDataSets::SetControl(*m_sim, {}); });
    // The sheet reads the input names and then the configuration word with the output names.
    SweepPage(
        *this, upload, "user logical I/O configuration", SampleUlio(), BlankUlio(),
        std::function<int(CUserLogicalIO*)>([=](CUserLogicalIO* r)
                                            { return getInputNames(r) == 1 ? getOutputNames(r) : 0; }),
        BIND_EXPORT(m_library, SendUlioCfg), [](const CUserLogicalIO& r) { return Stored(r); },
        [this] { return Memory(0x0780, 0x08FF); }, relayZero);
    SweepPage(
        *this, upload, "programmable output timers", SampleTimers(), CTimeDelays(),
        BIND_EXPORT(m_library, GetPgmOutputTimers), BIND_EXPORT(m_library, SendPgmOutputTimers),
        [](const CTimeDelays& r) { return Plain(r.m_alTimeDelay); },
        [this] {
            return LogicBlocks({{4, 15}});
        },
        relayZero);
}

void KzrStallSweepTest::SweepSettingsPages(bool upload)
{
    auto relayZero = [this] { ClearRelay(); };
    auto memory = [this] { return Memory(0x0000, 0x0FFF); };
    // Every block of names, master trip, breaker failure and logic the relay keeps, and its memory.
    auto logic = [this]
    {
        std::string text;
        for (int function : {3, 4})
            for (int subfunction = 0; subfunction <= 20; ++subfunction)
                text += Hex(m_blocks->Block({function, subfunction})) + "/";
        return text + Memory(0x0000, 0x1FFF);
    };

    SweepPage(
        *this, upload, "settings group 8", SampleGroup(), BlankGroup(), BIND_EXPORT(m_library, GetSettings),
        BIND_EXPORT(m_library, SendSettings), [](const CSettings& r) { return Stored(r); },
        [&] { return Blocks({CSettingsDataSets::GroupBlock(8)}) + memory(); }, relayZero);
    SweepPage(
        *this, upload, "configuration", SampleConfig(5.41f), WithFirmware(CConfig(), 5.41f),
        BIND_EXPORT(m_library, GetConfig), BIND_EXPORT(m_library, SendConfig),
        [](const CConfig& r) { return Stored(r); },
        [&] { return Blocks({CSettingsDataSets::kConfigBlock}) + memory(); }, relayZero);
    SweepPage(
        *this, upload, "programmable inputs", SamplePgmInputs(5.41f), WithFirmware(CPgmInputs(), 5.41f),
        BIND_EXPORT(m_library, ReceivePgmInputs), BIND_EXPORT(m_library, SendPgmInputs),
        [](const CPgmInputs& r) { return Stored(r); },
        [&] {
            return LogicBlocks({{4, 1}, {4, 2}, {4, 3}, {4, 4}}) + memory();
        },
        relayZero);
    SweepPage(
        *this, upload, "programmable outputs", SamplePgmOutputs(5.2f, 3), BlankOutputs(),
        BIND_EXPORT(m_library, ReceivePgmOutputs), BIND_EXPORT(m_library, SendPgmOutputs),
        [](const CPgmOutputs& r) { return Stored(r); },
        [&] {
            return LogicBlocks({{4, 5}, {4, 6}, {4, 7}, {4, 15}}) + memory();
        },
        relayZero);
    SweepPage(
        *this, upload, "alarms", SampleAlarm(), CAlarm(), BIND_EXPORT(m_library, GetAlarm),
        BIND_EXPORT(m_library, SendAlarm), [](const CAlarm& r) { return Stored(r); },
        [&] { return Blocks({CSettingsDataSets::kAlarmBlock}); }, relayZero);
    SweepPage(
        *this, upload, "counters", SampleCounter(), CCounter(), BIND_EXPORT(m_library, GetCount),
        BIND_EXPORT(m_library, SendCount), [](const CCounter& r) { return Stored(r); },
        [&] { return Blocks({CSettingsDataSets::kCounterBlock}); }, relayZero);
    SweepPage(
        *this, upload, "ports", SampleComm(), CCommunication(), BIND_EXPORT(m_library, GetComm),
        BIND_EXPORT(m_library, SendComm), [](const CCommunication& r) { return Stored(r); },
        [&] { return Plain(m_port->PortBlock()) + "/" + std::to_string(m_sim->UnitAddress()); },
        [this] { m_sim->SetUnitAddress(1); });
    SweepPage(
        *this, upload, "master trip", SampleTrip(), CMasterTrip(), BIND_EXPORT(m_library, GetMtripOutputs),
        BIND_EXPORT(m_library, SendMtripOutputs), [](const CMasterTrip& r) { return Stored(r); }, logic, relayZero);
    SweepPage(
        *this, upload, "breaker failure", SampleBft(), CBftData(), BIND_EXPORT(m_library, GetBrkrFail),
        BIND_EXPORT(m_library, SendBrkrFail), [](const CBftData& r) { return Stored(r); }, logic, relayZero);
    SweepPage(
        *this, upload, "global registers", SampleGlobalRegisters(), CGlobRegMapping(),
        BIND_EXPORT(m_library, GetGlobReg), BIND_EXPORT(m_library, SendGlobReg),
        [](const CGlobRegMapping& r) { return Stored(r); }, logic, relayZero);
    SweepPage(
        *this, upload, "user messages", SampleMessages(), CUserDisplayMsgs(), BIND_EXPORT(m_library, GetUsrMsg),
        BIND_EXPORT(m_library, SendUsrMsg), [](const CUserDisplayMsgs& r) { return Stored(r); }, logic, relayZero);
    SweepPage(
        *this, upload, "user registers", SampleUserRegisters(), BlankUserRegisters(),
        BIND_EXPORT(m_library, GetConfigReg), BIND_EXPORT(m_library, SendConfigReg),
        [](const CUserReg& r) { return Stored(r); }, logic, relayZero);
    SweepPage(
        *this, upload, "logical input indices", SampleFli(), CFli(), BIND_EXPORT(m_library, GetFliIndices),
        BIND_EXPORT(m_library, SendFliIndices), [](const CFli& r) { return Plain(r.m_alIndex); }, logic, relayZero);
    SweepPage(
        *this, upload, "logical input names", SampleFli(), CFli(), BIND_EXPORT(m_library, GetFliUsrNames),
        BIND_EXPORT(m_library, SendFliUsrNames), [](const CFli& r) { return Plain(r.m_aszName); }, logic, relayZero);
    SweepPage(
        *this, upload, "user logical output names", SampleUlio(), BlankUlio(), BIND_EXPORT(m_library, GetUlOutputNames),
        BIND_EXPORT(m_library, SendUlOutputNames), [](const CUserLogicalIO& r) { return Plain(r.m_aszUloName); }, logic,
        relayZero);
    SweepPage(
        *this, upload, "user logical input names", SampleUlio(), BlankUlio(), BIND_EXPORT(m_library, GetUlInputNames),
        BIND_EXPORT(m_library, SendUlInputNames), [](const CUserLogicalIO& r) { return Plain(r.m_aszUliName); }, logic,
        relayZero);
}

void KzrStallSweepTest::SweepSettingsSheetUploads()
{
    SweepSettingsPages(true);
}

void KzrStallSweepTest::SweepSettingsSheetDownloads()
{
    SweepSettingsPages(false);
}

void KzrStallSweepTest::SweepOtherSettingsPagesUploads()
{
    SweepOtherSettingsPages(true);
}

void KzrStallSweepTest::SweepOtherSettingsPagesDownloads()
{
    SweepOtherSettingsPages(false);
}

// ---- A relay that stalls in every exchange --------------------------------------------------------------------

std::string UnitText(const CUnitInfo& r)
{
    return std::to_string(r.m_nProductId) + " " + r.m_szProduct + " " + r.m_szCatalog + " " +
           std::to_string(r.m_fCpuVersion) + " " + std::to_string(r.m_fDspVersion) + " " +
           std::to_string(r.m_fFrontPanelVersion) + " " + std::to_string(r.m_fRearCommVersion) + " " +
           std::to_string(r.m_dwSerialNumber) + " " + std::to_string(r.m_nVersionFlags);
}

// Fault mended: after a stall, the relay's late answers were taken for the answer of the retry, and the unit's
// identity was read shifted (a catalog number and versions the relay never had) and reported as read.
TEST_F(KzrStallSweepTest, IdentificationStalledInEveryExchange)
{
    auto* getUnitInfo = BIND_EXPORT(m_library, GetUnitInfo);
    ASSERT_TRUE(getUnitInfo);
    CUnitDataSets::Install(*m_sim);
    Sweep({"unit identity", [] {},
           [=]
           {
               CUnitInfo info;
               const int ok = getUnitInfo(&info);
               return Result(ok, UnitText(info));
           },
           nullptr},
          EStallPoints::EveryFrame, true);
}

// Fault mended: a stall that outlasted every wait of the link (7.5 s and more at 9600 baud) let the relay's late
// answers pass for the identity: "R0412611-10", CPU 26.14, reported as read. The stalls here stand to this
// fixture's frame read time-out (160 ms) as 7.5 s, 9 s, 15 s and 30 s stand to one at 9600 baud (1.625 s): before
// the first answer, after it, in the middle of the versions and before their last unit (events 1, 2, 5 and 8).
TEST_F(KzrStallSweepTest, IdentificationStalledInEveryExchangeLongerThanEveryWait)
{
    auto* getUnitInfo = BIND_EXPORT(m_library, GetUnitInfo);
    ASSERT_TRUE(getUnitInfo);
    CUnitDataSets::Install(*m_sim);
    const CStallSweepCase identity{"unit identity", [] {},
                                   [=]
                                   {
                                       CUnitInfo info;
                                       const int ok = getUnitInfo(&info);
                                       return Result(ok, UnitText(info));
                                   },
                                   nullptr};
    for (const unsigned stallMs : {740u, 890u, 1480u, 2950u})
    {
        SCOPED_TRACE(std::to_string(stallMs) + " ms");
        SweepStallsAtEvents(*m_sim, m_time, identity, stallMs, {1, 2, 5, 8});
    }
}

// ---- History, waveform capture, fault recorder, load profile, metering ------------------------------------------

// Three faults and three operations, the oldest ones unreported (two faults and an operation unless told), as the
// history window reads them.
void StoreHistory(CHistoryDataSets& history, size_t unreportedFaults = 2, size_t unreportedOperations = 1)
{
    std::vector<CHistoryDataSets::CFault> faults(3);
    for (size_t i = 0; i < faults.size(); ++i)
    {
        CHistoryDataSets::CFault& f = faults[i];
        f.m_nCode = uint8_t(0x20 + i);
        f.m_nHead = uint8_t(0x11 * (i + 1));
        f.m_nSequence = uint16_t(3 - i);
        f.m_stamp = {3, 5, uint8_t(6 - i), 14, 5, 9, 12};
        f.m_anCurrent = {uint16_t(100 + i), 200, 300, 400};
        f.m_nMultiplier = uint8_t(i == 0 ? 10 : 0);
        f.m_anFurther = {1, 2, 3, 4, 5, 6, uint16_t(7 + i)};
        f.m_anValueA = {11, 12, uint16_t(13 + i)};
        f.m_bUnreported = i >= faults.size() - unreportedFaults;
    }
    history.SetFaults(faults);
    std::vector<CHistoryDataSets::COperation> operations(3);
    for (size_t i = 0; i < operations.size(); ++i)
    {
        operations[i].m_stamp = {3, 5, 6, uint8_t(10 - i), 20, 30, 40};
        operations[i].m_nCode = uint8_t(20 + i);
        operations[i].m_nValue = uint16_t(0x1000 + i);
        operations[i].m_nSequence = uint16_t(3 - i);
        operations[i].m_bUnreported = i >= operations.size() - unreportedOperations;
    }
    history.SetOperations(operations);
}

std::string FaultText(const CFaultRecordLong& r)
{
    return std::to_string(r.m_nSequence) + " " + Plain(r.m_values) + " " + r.m_szDate + " " + r.m_szTime + " " +
           Plain(r.m_alExtra) + "\n";
}

std::string OperationText(const COperationRecordLong& r)
{
    return std::to_string(r.m_nSequence) + " " + std::to_string(r.m_nOperationCode) + " " + std::to_string(r.m_nValue) +
           " " + Plain(r.m_alTime) + " " + r.m_szDate + " " + r.m_szTime + "\n";
}

void KzrStallSweepTest::SweepHistoryUploads()
{
    auto* getFaultSumm = BIND_EXPORT(m_library, GetFaultSumm);
    auto* getFaultRec = BIND_EXPORT(m_library, GetFaultRec);
    auto* getOperRec = BIND_EXPORT(m_library, GetOperRec);
    auto* getCount = BIND_EXPORT(m_library, GetCount);
    ASSERT_FALSE(HasFailure());
    auto reset = [this] { StoreHistory(*m_history); };

    // The history window's series: the newest first, then the next until "no record" (sequence 0).
    auto series = [](auto* get, auto record, auto text)
    {
        return [=]() mutable
        {
            record.Initialize();
            record.m_nRecordNumber = 99;
            record.m_bFirstRead = 1;
            if constexpr (requires { record.m_fFirmware; })
            {
                record.m_nRelayType = 4;
                record.m_fFirmware = 5.41f;
            }
            std::string data;
            for (int n = 0; n < 5; ++n)
            {
                if (get(&record) != 1)
                    return CSweepRun{false, data};
                data += text(record);
                if (record.m_nSequence == 0)
                    break;
                record.m_bFirstRead = 0;
            }
            return CSweepRun{true, data};
        };
    };
    const CFaultRecordLong fault;
    const CStallSweepCase cases[] = {
        {"fault summaries", reset, series(getFaultSumm, fault, FaultText), nullptr},
        {"fault records", reset, series(getFaultRec, fault, FaultText), nullptr},
        {"operation records", reset, series(getOperRec, COperationRecordLong(), OperationText), nullptr},
        {"operations summary",
         [this]
         {
             CCounter counter = SampleCounter();
             m_settings->SetBlock(CSettingsDataSets::kCounterBlock, {});
             ASSERT_EQ(BIND_EXPORT(m_library, SendCount)(&counter), 1);
         },
         [getCount]
         {
             CCounter counter;
             return Result(getCount(&counter), Stored(counter));
         },
         nullptr},
    };
    for (const CStallSweepCase& c : cases)
        Sweep(c);
}

// A relay on a loaded machine: the first request of command it serves after a stall is served lateMs late (its answer
// and what the answer changes), as when the relay's thread gets the processor again only after the host has given up
// on it; unless the relay was reset after the stall (stallsAtReset: its count of stalls then).
void ServeLateAfterStalls(CRelaySim& sim, const CRelayCommand& command, unsigned lateMs,
                          std::shared_ptr<const std::atomic<int>> stallsAtReset)
{
    CRelaySim::CDataSet dataSet = sim.DataSet(command);
    auto served = std::make_shared<int>(sim.Stalls()); // the stall last served after; the relay's thread's own
    dataSet.m_reply =
        [reply = dataSet.m_reply, served, stallsAtReset, lateMs](CRelaySim& relay, const CRelaySim::CExchange& x)
    {
        if (const int stalls = relay.Stalls(); stalls != *served && stalls != *stallsAtReset)
        {
            *served = stalls;
            std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
        }
        return reply(relay, x);
    };
    sim.SetDataSet(command, std::move(dataSet));
}

// The History window's unreported-record uploads: the counts, then the oldest record still unreported (the number
// 0), which the relay then counts as reported, as many times as the count says. A read the relay had served was
// read again after a failed attempt and gave the next record (or "no record") as read, the served one lost; these
// reads are now sent once. Stalled at every frame: the quiet line's records, or the upload fails.
void KzrStallSweepTest::SweepUnreportedRecordUploads()
{
    auto* getCounts = BIND_EXPORT(m_library, GetUnrepCount);
    auto* getFault = BIND_EXPORT(m_library, GetFaultUnreportedRec);
    auto* getOperation = BIND_EXPORT(m_library, GetUnrepOperRec);
    ASSERT_FALSE(HasFailure());
    auto stallsAtReset = std::make_shared<std::atomic<int>>(m_sim->Stalls());
    auto reset = [this, stallsAtReset]
    {
        StoreHistory(*m_history, 1, 2);
        *stallsAtReset = m_sim->Stalls();
    };
    if (m_bLoadedMachine)
        for (const CRelayCommand read : {CRelayCommand{6, 8}, CRelayCommand{6, 9}}) // a fault, an operation
            ServeLateAfterStalls(*m_sim, read, 300, stallsAtReset);

    // The fault records land from the highest index down, the operation records from the first up; each series
    // stops at a record that says "no record".
    auto faults = [=]
    {
        CUnreportedRecords counts;
        if (getCounts(&counts) != 1)
            return CSweepRun{false, {}};
        std::string data = "faults " + std::to_string(counts.m_nFaultRecords) + "\n";
        for (int k = std::min(counts.m_nFaultRecords, 32) - 1; k >= 0; --k)
        {
            CFaultRecordLong record;
            record.Initialize();
            record.m_nRecordNumber = 0;
            record.m_nRelayType = 3;
            record.m_fFirmware = 5.41f;
            if (getFault(&record) != 1)
                return CSweepRun{false, data};
            data += FaultText(record);
            if (record.m_nSequence == 0)
                break;
        }
        return CSweepRun{true, data};
    };
    auto operations = [=]
    {
        CUnreportedRecords counts;
        if (getCounts(&counts) != 1)
            return CSweepRun{false, {}};
        std::string data = "operations " + std::to_string(counts.m_nOperationRecords) + "\n";
        for (int k = 0; k < std::min(counts.m_nOperationRecords, 256); ++k)
        {
            COperationRecordLong record;
            record.Initialize();
            record.m_nRecordNumber = 0;
            record.m_bFirstRead = 0;
            if (getOperation(&record) != 1)
                return CSweepRun{false, data};
            data += OperationText(record);
            if (record.m_nOperationCode == 0)
                break;
        }
        return CSweepRun{true, data};
    };
    for (const CStallSweepCase& c : {CStallSweepCase{"unreported fault records", reset, faults, nullptr},
                                     CStallSweepCase{"unreported operation records", reset, operations, nullptr}})
        Sweep(c, m_bLoadedMachine ? EStallPoints::EachKindOfStep : EStallPoints::EveryFrame);
}

void KzrStallSweepTest::SweepWaveformCaptureHeadersAndRecord()
{
    auto* getHeaders = BIND_EXPORT(m_library, GetWcapHeaders);
    auto* getRecord = BIND_EXPORT(m_library, GetWcapRecord);
    ASSERT_FALSE(HasFailure());
    CWaveCaptureDataSets::CHeader header;
    header.m_nTriggerPosition = 12;
    header.m_nYear = 79;
    header.m_nMonth = 11;
    header.m_nDay = 30;
    header.m_abTime = {0x80, 0x38, 0xCE, 0xFC};
    header.m_nWord = 0x0102;
    header.m_nRecordType = 2;
    m_capture->SetHeader(5, header);

    auto headersText = [](const CWaveCapture& r)
    {
        return Plain(r.m_anHeaderTriggerPosition) + Plain(r.m_aszHeaderDate) + Plain(r.m_aszHeaderTime) +
               Plain(r.m_anHeaderWord) + Plain(r.m_anHeaderRecordType) + Plain(r.m_szIdentification);
    };
    CWaveCapture headers;
    Sweep({"capture headers", [&] { headers = CWaveCapture(); },
           [&] { return Result(getHeaders(&headers), headersText(headers)); }, nullptr});
    ASSERT_EQ(getHeaders(&headers), 1);

    // The .cap data: record 5's 256 blocks.
    auto data = std::make_unique<CWcapDataRecd>();
    Sweep({"capture record (.cap)",
           [&]
           {
               std::memset(data->m_adwSample, 0, sizeof data->m_adwSample);
               std::memset(data->m_aadwBlockValue, 0, sizeof data->m_aadwBlockValue);
               data->m_nBlockCount = 0;
               data->m_nRecordIndex = 5;
           },
           [&]
           {
               const int ok = getRecord(&headers, data.get());
               return Result(ok, std::to_string(data->m_nBlockCount) + " " + Plain(data->m_adwSample) +
                                     Plain(data->m_aadwBlockValue));
           },
           nullptr});
}

void KzrStallSweepTest::SweepFaultRecorderRecordForTheComtradeSave()
{
    auto* getConfigHeaders = BIND_EXPORT(m_library, GetDfrWcapConfigHeaders);
    auto* getConfig = BIND_EXPORT(m_library, GetDfrWcapConfig);
    auto* getData = BIND_EXPORT(m_library, GetDfrWcapQcyDataPoints);
    ASSERT_FALSE(HasFailure());
    auto reset = [this]
    {
        m_dfr->SetRecords(TwoDfrSampleRecords());
        CDfrDataSets::CControl control;
        control.m_wRunState = 1;
        control.m_wAnalogChannels = 0x3FF;
        control.m_wPreTriggerCycles = 3;
        control.m_wPostTriggerCycles = 9;
        CDfrDataSets::SetControl(*m_sim, control);
    };
    // What the save reads of record 1: its header and configuration, then its blocks until none is left.
    auto readRecord = [=](int number)
    {
        CDfrWaveCapture record;
        record.Initialize();
        record.m_strPassword = "ABCD";
        record.m_fFirmware = 5.41f;
        record.m_status.m_wRecordNumber = uint16_t(number);
        if (getConfigHeaders(&record) != 1 || getConfig(&record) != 1)
            return CSweepRun{false, {}};
        std::string data = Plain(record.m_status);
        record.m_data.m_wDataRecordNumber = uint16_t(number);
        record.m_data.m_wRequestKind = 1;
        for (int n = 0; n < 8; ++n)
        {
            if (getData(&record) != 1)
                return CSweepRun{false, data};
            CDfrDataBlock block = record.m_data;
            block.m_wRequestKind = 0; // the caller's request, which the library changes when it asks again
            data += "\n" + Plain(block);
            if (record.m_data.m_wBlocksRemaining == 0)
                break;
            record.m_data.m_wRequestKind = 2;
        }
        return CSweepRun{true, data};
    };
    // Faults mended: a block the relay served for a timed-out request was taken in place of the one that follows
    // (a gap in the record, reported as read), and a failed first block was asked for "again", which gave the
    // last block of the read before. Record 1 stops the recorder before it is read.
    Sweep({"fault recorder record 1", reset, [=] { return readRecord(1); }, nullptr});
    Sweep({"fault recorder record 2", reset, [=] { return readRecord(2); }, nullptr});
}

void KzrStallSweepTest::SweepLoadProfileAndMetering()
{
    auto* head = BIND_EXPORT(m_library, ReportLoadProfileHead);
    auto* next = BIND_EXPORT(m_library, GetNextLoadProfile);
    auto* getLoad = BIND_EXPORT(m_library, GetLoadMeterVals);
    auto* getDemand = BIND_EXPORT(m_library, GetDemandVals);
    ASSERT_FALSE(HasFailure());

    // 70 values: a block of 63 and one of 7.
    CHistoryDataSets::CLoadProfile profile;
    profile.m_strUnitName = "FEEDER 12";
    profile.m_anScale = {1, 1, 1, 5, 1, 1, 1, 1, 1};
    for (uint16_t i = 0; i < 70; ++i)
        profile.m_anValue.push_back(uint16_t(i * 3));
    auto profileText = [](const CLoadProfile& r)
    {
        return std::to_string(r.m_nLastByteCount) + " " + Plain(r.m_szUnitName) + Plain(r.m_szStartText) +
               Plain(r.m_alScale) + Plain(r.m_aalValue) + Plain(r.m_aszRowTime) + "\n";
    };
    Sweep({"load profile", [&] { m_history->SetLoadProfile(profile); },
           [&]
           {
               CLoadProfile record;
               if (head(&record) != 1)
                   return CSweepRun{false, {}};
               std::string data = profileText(record);
               for (int block = 0; block < 4; ++block)
               {
                   const int result = next(&record);
                   if (result == kLoadProfileComplete)
                       return CSweepRun{true, data};
                   if (result != 1)
                       return CSweepRun{false, data};
                   data += profileText(record);
               }
               return CSweepRun{false, data + "no end"};
           },
           nullptr});

    CMeteringDataSets::CLoad load;
    for (size_t i = 0; i < load.m_anCurrents.size(); ++i)
        load.m_anCurrents[i] = uint16_t(300 + i);
    for (size_t i = 0; i < load.m_anPowers.size(); ++i)
        load.m_anPowers[i] = int32_t(i) - 5;
    load.m_nFrequency = 6001;
    load.m_nPowerFactor = 0x5F;
    m_metering->SetLoad(load);
    CMeteringDataSets::SetMeasurement(*m_sim, CMeteringDataSets::kSensitiveEarthAddress, 1500, 30);
    Sweep({"load metering", [] {},
           [&]
           {
               CMeteringLoad record;
               record.m_RelayType = 3;
               record.m_Firmware = 5.2f;
               const int ok = getLoad(&record);
               return Result(ok, Hex(&record, sizeof record));
           },
           nullptr});

    CMeteringDataSets::CDemand demand;
    demand.m_anCurrents = {11, 12, 13, 14};
    for (size_t i = 0; i < demand.m_anPowers.size(); ++i)
        demand.m_anPowers[i] = int32_t(i * 1000) - 3000;
    m_metering->SetDemand(demand);
    Sweep({"demand metering", [] {},
           [&]
           {
               CMeteringDemand record;
               const int ok = getDemand(&record);
               return Result(ok, Hex(&record, sizeof record));
           },
           nullptr});
}

TEST_F(KzrStallSweepTest, SettingsSheetUploads)
{
    SweepSettingsSheetUploads();
}

TEST_F(KzrStallSweepTest, SettingsSheetUploadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepSettingsSheetUploads();
}

TEST_F(KzrStallSweepTest, SettingsSheetDownloads)
{
    SweepSettingsSheetDownloads();
}

TEST_F(KzrStallSweepTest, SettingsSheetDownloadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepSettingsSheetDownloads();
}

TEST_F(KzrStallSweepTest, OtherSettingsPagesUploads)
{
    SweepOtherSettingsPagesUploads();
}

TEST_F(KzrStallSweepTest, OtherSettingsPagesUploadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepOtherSettingsPagesUploads();
}

TEST_F(KzrStallSweepTest, OtherSettingsPagesDownloads)
{
    SweepOtherSettingsPagesDownloads();
}

TEST_F(KzrStallSweepTest, OtherSettingsPagesDownloadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepOtherSettingsPagesDownloads();
}

TEST_F(KzrStallSweepTest, HistoryUploads)
{
    SweepHistoryUploads();
}

TEST_F(KzrStallSweepTest, HistoryUploadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepHistoryUploads();
}

TEST_F(KzrStallSweepTest, UnreportedRecordUploads)
{
    SweepUnreportedRecordUploads();
}

TEST_F(KzrStallSweepTest, UnreportedRecordUploadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepUnreportedRecordUploads();
}

// Fault mended: the sweep reset the relay as soon as its stall had ended; on a loaded machine the stalled run's last
// read was served after that, the reset record was counted as reported, and the upload after the stall read one
// operation less. The sweep now resets the relay only once it has served all it was sent. At the first, a middle and
// the last frame of each kind.
TEST_F(KzrStallSweepTest, UnreportedRecordUploadsOnALoadedMachine)
{
    m_bLoadedMachine = true;
    SweepUnreportedRecordUploads();
}

TEST_F(KzrStallSweepTest, WaveformCaptureHeadersAndRecord)
{
    SweepWaveformCaptureHeadersAndRecord();
}

TEST_F(KzrStallSweepTest, WaveformCaptureHeadersAndRecordStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepWaveformCaptureHeadersAndRecord();
}

TEST_F(KzrStallSweepTest, FaultRecorderRecordForTheComtradeSave)
{
    SweepFaultRecorderRecordForTheComtradeSave();
}

TEST_F(KzrStallSweepTest, FaultRecorderRecordForTheComtradeSaveStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepFaultRecorderRecordForTheComtradeSave();
}

TEST_F(KzrStallSweepTest, LoadProfileAndMetering)
{
    SweepLoadProfileAndMetering();
}

TEST_F(KzrStallSweepTest, LoadProfileAndMeteringStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepLoadProfileAndMetering();
}
} // namespace
