// A VYR relay that stalls and resumes at any step of a transfer (the command, an acknowledgement, an address or
// data unit of the host, a data unit of the relay) must never make a transfer report other data as read, or
// leave a mixture of old and new settings in the relay while reporting success: each transfer of the plug-in is
// swept with stalls at the first, a middle and the last frame of each kind of step.

#include "VyrLibraryFixture.h"

#include "protocol/vyr/VyrExports.h"
#include "quorel/records/Communication.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"
#include "tests/support/StallSweep.h"
#include "tools/relaysim/PortDataSets.h"
#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/LoadProfile.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrOperationRecord.h"
#include "vyrpad/records/VyrPeakData.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace
{
using namespace vyr;
using EKind = CVyrHistoryDataSets::EKind;

constexpr int kModel = kModel6100XThreeWindings; // the third-winding parts add memory reads and commits
constexpr int kHistoryRecordsListed = 3;

// The bytes of a record as text: every field an export fills, in the record's own layout. A case keeps one record
// object for the whole sweep and puts it back by assignment, so the bytes that are no field (padding, a string's
// own storage) stay the same from run to run.
template <class TRecord> std::string RecordText(const TRecord& record)
{
    static const char kHex[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    std::string text;
    text.reserve(2 * sizeof record);
    for (size_t i = 0; i < sizeof record; ++i)
        text += {kHex[bytes[i] >> 4], kHex[bytes[i] & 15]};
    return text;
}

// Bytes that tell place and data set apart, none of them zero: a block taken from another address, another
// request or another attempt shows.
Bytes Pattern(size_t size, unsigned seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(1 + (seed * 53 + i * 7) % 251);
    return bytes;
}

// The setting blocks of the relay, by their read command.
constexpr CRelayCommand kBlocks[] = {{4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {4, 13}, {4, 1},
                                     {4, 2}, {4, 3}, {4, 4},  {4, 5},  {4, 6},  {4, 7},  {4, 15}};
// Relay memory the settings live in (the third winding, logic names, registers) and the metering blocks.
constexpr uint16_t kMemoryEnd = 0x2000;

class VyrStallSweepTest : public CVyrLibraryFixture
{
protected:
    void SetUp() override
    {
        CVyrLibraryFixture::SetUp();
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        // Short time-outs keep the sweep quick; the stall (kStallMs) still outlasts a frame's read (20 ms and
        // 10 ms a byte), so the host gives up on an attempt while the relay is stopped.
        SetReadTimeout(20);
        m_port = CPortDataSets::Install(*m_sim);
        LoadRelay(1);
    }

    // Puts settings data set seed into the relay: its blocks, memory, port block and capture settings.
    void LoadRelay(unsigned seed)
    {
        for (const CRelayCommand& block : kBlocks)
            m_blocks->SetBlock(block, Pattern(128, seed * 16 + unsigned(block.m_nSubfunction)));
        const Bytes memory = Pattern(2 * kMemoryEnd, seed + 7);
        for (uint16_t a = 0; a < kMemoryEnd; ++a)
        {
            m_sim->SetWord(a, uint16_t(memory[2 * a] << 8 | memory[2 * a + 1]));
            m_sim->SetByte(a, memory[a]);
        }
        CPortDataSets::CPortBlock port;
        const Bytes portBytes = Pattern(port.size(), seed + 3);
        std::copy(portBytes.begin(), portBytes.end(), port.begin());
        port[0] = 0, port[1] = 1; // the unit address stays
        m_port->SetPortBlock(port);
        const Bytes wave = Pattern(5, seed + 5);
        m_wave->SetSettings({{wave[0], wave[1], wave[2]}, uint8_t(wave[3] & 63), uint8_t(wave[4] & 0x83)});
    }

    // Everything a settings download can change in the relay, as text.
    std::string RelayHolds() const
    {
        std::string text;
        auto add = [&text](const Bytes& bytes)
        {
            for (uint8_t b : bytes)
                text += std::to_string(b) + ' ';
            text += '\n';
        };
        for (const CRelayCommand& block : kBlocks)
            add(m_blocks->Block(block));
        Bytes memory;
        for (uint16_t a = 0; a < kMemoryEnd; ++a)
            memory.insert(memory.end(), {uint8_t(m_sim->Word(a) >> 8), uint8_t(m_sim->Word(a)), m_sim->Byte(a)});
        add(memory);
        const CPortDataSets::CPortBlock port = m_port->PortBlock();
        add(Bytes(port.begin(), port.end()));
        const CVyrWaveDataSets::CSettings wave = m_wave->Settings();
        add({wave.m_abTriggerSource[0], wave.m_abTriggerSource[1], wave.m_abTriggerSource[2], wave.m_nTriggerPosition,
             wave.m_nModeWord});
        return text;
    }

    // Calls the exports in turn on one record; true when each returned 1.
    template <class TRecord> bool CallAll(const std::vector<const char*>& exports, TRecord& record)
    {
        for (const char* name : exports)
            if (Call(name, record) != 1)
                return false;
        return true;
    }

    // An upload of a settings page: its exports in the order the sheet calls them, into one record.
    template <class TRecord>
    CStallSweepCase Upload(const std::string& name, std::vector<const char*> exports, const TRecord& blank)
    {
        auto record = std::make_shared<TRecord>(blank);
        return {name + " upload",
                [this, record, blank]
                {
                    LoadRelay(1);
                    *record = blank;
                },
                [this, record, exports]
                {
                    const bool ok = CallAll(exports, *record);
                    return CSweepRun{ok, RecordText(*record)};
                },
                {}};
    }

    // A download of a settings page: the record as read from data set 1 goes to a relay holding data set 2.
    template <class TRecord>
    CStallSweepCase Download(const std::string& name, std::vector<const char*> reads, std::vector<const char*> sends,
                             TRecord blank)
    {
        LoadRelay(1);
        EXPECT_TRUE(CallAll(reads, blank)) << name << ": the record to send";
        blank.m_strPassword = kPassword;
        // A download that changed nothing could not show a mixture.
        LoadRelay(2);
        const std::string before = RelayHolds();
        // What the relay holds once each of the page's writes is done, in turn: each write is its own, so a
        // download that fails part-way leaves the writes before it done.
        auto states = std::make_shared<std::vector<std::string>>(1, before);
        TRecord sent = blank;
        for (const char* send : sends)
        {
            EXPECT_EQ(Call(send, sent), 1) << name << ": " << send;
            states->push_back(RelayHolds());
        }
        EXPECT_NE(RelayHolds(), before) << name << ": the download changes the relay";
        CStallSweepCase c{name + " download", [this] { LoadRelay(2); },
                          [this, sends, blank]
                          {
                              TRecord record = blank;
                              size_t done = 0;
                              while (done < sends.size() && Call(sends[done], record) == 1)
                                  ++done;
                              return CSweepRun{done == sends.size(), std::to_string(done)};
                          },
                          [this] { return RelayHolds(); }};
        c.m_relayMayHold = [states](const CSweepRun& run)
        {
            const size_t done = std::stoul(run.m_strData);
            return std::vector<std::string>{(*states)[done], (*states)[std::min(done + 1, states->size() - 1)]};
        };
        return c;
    }

    // The port settings: the relay may answer their last unit at a new address or speed, so the link takes that
    // answer as it comes and the download reports success without it. A relay stalled at that unit takes the new
    // settings when it resumes: what it holds is looked at once it has.
    CStallSweepCase CommunicationsDownload()
    {
        CStallSweepCase c = Download("Communications", {"GetComm"}, {"SendComm"}, CCommunication{});
        c.m_relayHolds = [this]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(kStallMs));
            return RelayHolds();
        };
        return c;
    }

    // A history upload as the history sheet reads a list: the first record, then the next ones until the relay
    // has none to come; with a third-winding part, that part after each record.
    template <class TRecord, class TThird = TRecord>
    CStallSweepCase History(const std::string& name, EKind kind, const char* read, const char* third = nullptr)
    {
        auto records = std::make_shared<std::vector<TRecord>>(kHistoryRecordsListed + 1);
        auto thirds = std::make_shared<std::vector<TThird>>(kHistoryRecordsListed + 1);
        return {name + " upload",
                [this, kind, records, thirds]
                {
                    m_history->SetRecords(kind, HistoryList(kind));
                    std::fill(records->begin(), records->end(), TRecord{});
                    std::fill(thirds->begin(), thirds->end(), TThird{});
                },
                [this, records, thirds, read, third]
                {
                    std::string text;
                    for (size_t i = 0; i < records->size(); ++i)
                    {
                        TRecord& record = (*records)[i];
                        TThird& part = (*thirds)[i];
                        record.m_nRequest = part.m_nRequest = TRecord::kNextRecord;
                        record.m_nFirstRequest = part.m_nFirstRequest = i == 0 ? 1 : 0;
                        if constexpr (requires { record.m_nRelayType; })
                            record.m_nRelayType = kModel;
                        if (Call(read, record) != 1 || (third && Call(third, part) != 1))
                            return CSweepRun{false, text};
                        text += RecordText(record) + (third ? RecordText(part) : std::string()) + '\n';
                        if (record.m_nValidity == 0)
                            break;
                    }
                    return CSweepRun{true, text};
                },
                {}};
    }

    // The records of a history list, each part with its own bytes.
    static std::vector<CVyrHistoryDataSets::CRecord> HistoryList(EKind kind)
    {
        const std::vector<int> parts = kind == EKind::Operation   ? std::vector<int>{5}
                                       : kind == EKind::Fault     ? std::vector<int>{30, 23}
                                       : kind == EKind::Restraint ? std::vector<int>{42, 30}
                                                                  : std::vector<int>{28, 28, 33};
        std::vector<CVyrHistoryDataSets::CRecord> list(kHistoryRecordsListed);
        for (size_t r = 0; r < list.size(); ++r)
            for (size_t p = 0; p < parts.size(); ++p)
                list[r].push_back(Pattern(size_t(parts[p]) * 3, unsigned(10 * r + p + 1)));
        return list;
    }

    // Sweeps the cases in turn and tells, for each, its stall points and time.
    void Sweep(const std::vector<CStallSweepCase>& cases, bool everyExchange = false,
               EStallPoints points = EStallPoints::EachKindOfStep)
    {
        for (const CStallSweepCase& c : cases)
        {
            const auto start = std::chrono::steady_clock::now();
            if (everyExchange || m_bEveryExchange)
                SweepStallsInEveryExchange(*m_sim, m_time, c, kStallMs, points);
            else
                SweepStalls(*m_sim, m_time, c, kStallMs, points);
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            // The log now holds the last run, on a quiet line: the clean run's frames.
            std::printf("[ sweep    ] %s: %zu stall points, %.1f s\n", c.m_strName.c_str(),
                        StallPoints(m_sim->Log()).size(), double(ms.count()) / 1000);
        }
    }

    // The tables, each run with the relay stalling once at each of its points and, as another test, with the relay
    // stalling at that event of every exchange.
    void SweepSettingsPagesUpload();
    void SweepSettingsPagesDownload();
    void SweepHistoryUploads();
    void SweepNextRecordReads();
    void SweepWaveformCaptureAndLoadProfile();
    void SweepMetering();

    static constexpr unsigned kStallMs = 200;
    std::shared_ptr<CPortDataSets> m_port;
    bool m_bEveryExchange = false;
};

CVyrSettings Group(int group)
{
    CVyrSettings s;
    s.m_nGroup = group;
    s.m_nRelayType = kModel;
    return s;
}
template <class TRecord> TRecord OfModel()
{
    TRecord record;
    record.m_nRelayType = kModel;
    return record;
}
CVyrPgmOutputs Outputs()
{
    CVyrPgmOutputs outputs;
    outputs.m_nTransferFlag = kModel;
    return outputs;
}

// Every page the settings sheet's Select All moves, each as the sheet reads and sends it: the three settings
// groups, configuration, programmable inputs and outputs, waveform capture, counters, alarm thresholds, FLI
// (indices, user names and the ULI names), communications, ULI/ULO configuration (connections and ULI names),
// ULO names, global registers, user registers and the display messages.
void VyrStallSweepTest::SweepSettingsPagesUpload()
{
    Sweep({
        Upload("Primary", {"GetVyrSettings"}, Group(CVyrSettings::kGroupPrimary)),
        Upload("Alternate 1", {"GetVyrSettings"}, Group(CVyrSettings::kGroupAlternate1)),
        Upload("Alternate 2", {"GetVyrSettings"}, Group(CVyrSettings::kGroupAlternate2)),
        Upload("Configuration", {"GetVyrConfig"}, OfModel<CVyrConfig>()),
        Upload("Programmable inputs", {"ReceiveVyrPgmInputs"}, CVyrPgmInputs{}),
        Upload("Programmable outputs", {"ReceiveVyrPgmOutputs"}, Outputs()),
        Upload("Waveform capture", {"GetVyrWcapSet"}, CVyrWaveCapture{}),
        Upload("Counters", {"GetVyrCount"}, OfModel<CVyrCounter>()),
        Upload("Alarm thresholds", {"GetVyrAlarm"}, OfModel<CVyrAlarm>()),
        Upload("FLI", {"GetVyrFliIndices", "GetVyrFliUsrNames"}, CVyrFli{}),
        Upload("ULI names", {"GetUlInputNames"}, CUserLogicalIO{}),
        Upload("Communications", {"GetComm"}, CCommunication{}),
        Upload("ULO names", {"GetUlOutputNames"}, CUserLogicalIO{}),
        Upload("Global registers", {"GetGlobReg"}, CGlobRegMapping{}),
        Upload("User registers", {"GetVyrConfigReg"}, CUserReg{}),
        Upload("Display messages", {"GetUsrMsg"}, CUserDisplayMsgs{}),
    });
}

void VyrStallSweepTest::SweepSettingsPagesDownload()
{
    Sweep({
        Download("Primary", {"GetVyrSettings"}, {"SendVyrSettings"}, Group(CVyrSettings::kGroupPrimary)),
        Download("Alternate 1", {"GetVyrSettings"}, {"SendVyrSettings"}, Group(CVyrSettings::kGroupAlternate1)),
        Download("Alternate 2", {"GetVyrSettings"}, {"SendVyrSettings"}, Group(CVyrSettings::kGroupAlternate2)),
        Download("Configuration", {"GetVyrConfig"}, {"SendVyrConfig"}, OfModel<CVyrConfig>()),
        Download("Programmable inputs", {"ReceiveVyrPgmInputs"}, {"SendVyrPgmInputs"}, CVyrPgmInputs{}),
        Download("Programmable outputs", {"ReceiveVyrPgmOutputs"}, {"SendVyrPgmOutputs"}, Outputs()),
        Download("Waveform capture", {"GetVyrWcapSet"}, {"SendVyrWcapSet"}, CVyrWaveCapture{}),
        Download("Counters", {"GetVyrCount"}, {"SendVyrCount"}, OfModel<CVyrCounter>()),
        Download("Alarm thresholds", {"GetVyrAlarm"}, {"SendVyrAlarm"}, OfModel<CVyrAlarm>()),
        Download("FLI", {"GetVyrFliIndices", "GetVyrFliUsrNames"}, {"SendVyrFliIndices", "SendVyrFliUsrNames"},
                 CVyrFli{}),
        Download("ULI names", {"GetUlInputNames"}, {"SendUlInputNames"}, CUserLogicalIO{}),
        CommunicationsDownload(),
        Download("ULI/ULO connections", {"GetUlInputNames", "GetUlOutputNames"}, {"SendUlioCfg"}, CUserLogicalIO{}),
        Download("ULO names", {"GetUlOutputNames"}, {"SendUlOutputNames"}, CUserLogicalIO{}),
        Download("Global registers", {"GetGlobReg"}, {"SendGlobReg"}, CGlobRegMapping{}),
        Download("User registers", {"GetVyrConfigReg"}, {"SendConfigReg"}, CUserReg{}),
        Download("Display messages", {"GetUsrMsg"}, {"SendUsrMsg"}, CUserDisplayMsgs{}),
    });
}
// The history sheet's lists (differential fault records, through-fault with its third winding, harmonic
// restraint, operation records) and its Operations Summary (the counters).
void VyrStallSweepTest::SweepHistoryUploads()
{
    Sweep({
        History<CDiffRecord>("Differential fault records", EKind::Differential, "GetDiffRec"),
        History<CVyrFaultRecord, CFaultRecord3>("Through-fault records", EKind::Fault, "GetVyrFaultRec",
                                                "GetFaultRec3"),
        History<CRestraintRecord>("Harmonic restraint records", EKind::Restraint, "GetRestRec"),
        History<CVyrOperationRecord>("Operation records", EKind::Operation, "GetVyrOperRec"),
        Upload("Operations summary", {"GetVyrCount"}, OfModel<CVyrCounter>()),
    });
}

// The reads whose answer changes what the relay answers next, each stalled at every frame: the next record of a
// list, after the first was read. The next differential record, asked for with an address unit, was tried again
// after a failed attempt; a relay that had served it moved on once more and the record after it came as read.
void VyrStallSweepTest::SweepNextRecordReads()
{
    // Reads the first record before the run, then the next one in the run.
    auto next = [this]<class TRecord>(const std::string& name, EKind kind, const char* read, TRecord blank)
    {
        auto record = std::make_shared<TRecord>(blank);
        auto ask = [this, record, read](int32_t first)
        {
            record->m_nRequest = TRecord::kNextRecord;
            record->m_nFirstRequest = first;
            return Call(read, *record) == 1;
        };
        return CStallSweepCase{name,
                               [this, kind, record, blank, ask]
                               {
                                   m_history->SetRecords(kind, HistoryList(kind));
                                   *record = blank;
                                   EXPECT_TRUE(ask(1)) << "the first record";
                               },
                               [record, ask]
                               {
                                   const bool ok = ask(0);
                                   return CSweepRun{ok, RecordText(*record)};
                               },
                               {}};
    };
    CDiffRecord twoWindings;
    twoWindings.m_nRelayType = kModel6100XTwoWindings; // two parts, each with the address unit
    for (const CStallSweepCase& c :
         {next("Next differential record", EKind::Differential, "GetDiffRec", twoWindings),
          next("Next operation record", EKind::Operation, "GetVyrOperRec", CVyrOperationRecord{})})
    {
        const auto start = std::chrono::steady_clock::now();
        SweepStalls(*m_sim, m_time, c, kStallMs, EStallPoints::EveryFrame);
        std::printf("[ sweep    ] %s: %zu stall points, %.1f s\n", c.m_strName.c_str(), m_sim->Log().size(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// A record of blocks whose samples and status words tell block and position apart.
std::vector<CVyrWaveDataSets::CBlock> WaveBlocks(int count)
{
    std::vector<CVyrWaveDataSets::CBlock> blocks(static_cast<size_t>(count));
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        for (size_t k = 0; k < 64; ++k)
            blocks[i].m_anSample[k] = uint16_t(i * 100 + k + 1);
        for (size_t k = 0; k < 9; ++k)
            blocks[i].m_anStatus[k] = uint16_t(0x8000 + i * 10 + k);
    }
    return blocks;
}

// The waveform capture headers and one record (the data of a .cap file), and the load profile: its header, then
// block after block until the relay has none.
void VyrStallSweepTest::SweepWaveformCaptureAndLoadProfile()
{
    constexpr uint8_t kRecord = 2;
    Bytes headers = Text("VYR6100X CAPT  ");
    for (uint8_t e = 0; e < 8; ++e)
        headers = Concat({headers, {uint8_t(0xA0 + e), 3, 7, uint8_t(e + 1), 1, 2, 3, uint8_t(4 + e), 0, 0, 0, 0}});
    auto capture = std::make_shared<CVyrWaveCapture>();
    auto data = std::make_shared<CVyrWcapDataRecd>();
    const CStallSweepCase record = {"Waveform capture record upload",
                                    [this, capture, data]
                                    {
                                        m_wave->SetRecord(kRecord, WaveBlocks(CVyrWcapDataRecd::GetBlockCount(0)));
                                        *capture = CVyrWaveCapture{};
                                        capture->m_anHeaderSizeCode[kRecord] = 0; // the shortest record
                                        *data = CVyrWcapDataRecd{};
                                        data->m_nRecordNumber = kRecord;
                                    },
                                    [this, capture, data]
                                    {
                                        const bool ok =
                                            BIND_EXPORT(m_library, GetVyrWcapRecord)(capture.get(), data.get()) == 1;
                                        return CSweepRun{ok, RecordText(*data)};
                                    },
                                    {}};

    auto profile = std::make_shared<CLoadProfile>();
    auto lines = std::make_shared<std::vector<CLoadProfile>>();
    const CStallSweepCase loadProfile = {
        "Load profile upload",
        [this, profile]
        {
            Bytes header(51, 0);
            const std::string name = "FEEDER 12 SOUTH!";
            std::copy(name.begin(), name.end(), header.begin() + 11);
            const Bytes start = {3, 7, 4, 13, 15};
            std::copy(start.begin(), start.end(), header.begin() + 27);
            const Bytes scales = Be16({1, 10, 100, 1000, 2, 3, 4, 5, 6});
            std::copy(scales.begin(), scales.end(), header.begin() + 33);
            m_profile->SetHeader(header);
            std::vector<Bytes> blocks;
            for (uint8_t n = 1; n <= 3; ++n)
            {
                Bytes block = Concat({{15}, Be16({n}), {126}, {13, uint8_t(15 * n), 4, 7, 3}});
                Bytes values = Pattern(126, n);
                for (size_t i = 0; i < values.size(); i += 2)
                    values[i] &= 0x3F; // values, not their scale bits
                block = Concat({block, values});
                block.resize(135, 0);
                blocks.push_back(block);
            }
            m_profile->SetBlocks(blocks);
            *profile = CLoadProfile{};
            profile->m_nHeaderChoice = 1;
        },
        [this, profile]
        {
            if (Call("ReportLoadProfileHead", *profile) != 1)
                return CSweepRun{false, {}};
            std::string text = RecordText(*profile) + '\n';
            for (int block = 0; block < 10; ++block)
            {
                const int code = BIND_EXPORT(m_library, GetNextLoadProfile)(profile.get());
                if (code == 99)
                    return CSweepRun{true, text};
                if (code != 1)
                    return CSweepRun{false, text};
                text += RecordText(*profile) + '\n';
            }
            return CSweepRun{false, text};
        },
        {}};

    m_wave->SetHeaderData(headers);
    Sweep({Upload("Waveform capture headers", {"GetVyrWcapHeaders"}, CVyrWaveCapture{}), record, loadProfile});
}

// The metering screens: load (currents, voltages, the third winding's), differential (two and three windings),
// demand and its peaks.
void VyrStallSweepTest::SweepMetering()
{
    for (const CRelayCommand& read : {CRelayCommand{5, 1}, CRelayCommand{5, 2}, CRelayCommand{5, 3},
                                      CRelayCommand{5, 4}, CRelayCommand{5, 6}, CRelayCommand{5, 7}})
        m_metering->SetData(read, Pattern(200, unsigned(read.m_nSubfunction + 40)));
    Sweep({
        Upload("Load metering", {"GetVyrLoadMeterVals", "GetVyrLoadMeterVolts"}, CVyrMeteringLoad{}),
        Upload("Load metering, three windings", {"GetVyrLoadMeterVals3"}, CVyrMeteringLoad3{}),
        Upload("Differential metering", {"GetVyrDiffMeterVals"}, CVyrMeteringDiff{}),
        Upload("Differential metering, three windings", {"GetVyrDiffMeterVals3"}, CVyrMeteringDiff3{}),
        Upload("Demand metering", {"GetVyrDemandVals"}, CVyrMeteringDemand{}),
        Upload("Peak demand", {"GetVyrPeakVals"}, CVyrPeakData{}),
    });
}
// Fault mended: after a stall, the relay's late answers were taken for the answer of the retry, and the unit's
// identity was read shifted (a catalog number and versions the relay never had) and reported as read.
TEST_F(VyrStallSweepTest, IdentificationStalledInEveryExchange)
{
    Sweep({Upload("Unit identity", {"GetUnitInfo"}, CUnitInfo{})}, true, EStallPoints::EveryFrame);
}

// Fault mended: a stall that outlasted every wait of the link let the relay's late answers pass for the identity
// ("TC402611-10", "0261110-", "-" for "831TC402-61110"). The stalls stand to this fixture's frame read time-out
// (120 ms) as 7.5 s, 9 s, 15 s and 30 s stand to one at 9600 baud (1.625 s).
TEST_F(VyrStallSweepTest, IdentificationStalledInEveryExchangeLongerThanEveryWait)
{
    const CStallSweepCase identity = Upload("Unit identity", {"GetUnitInfo"}, CUnitInfo{});
    for (const unsigned stallMs : {555u, 665u, 1110u, 2215u})
    {
        SCOPED_TRACE(std::to_string(stallMs) + " ms");
        SweepStallsAtEvents(*m_sim, m_time, identity, stallMs, {1, 2, 5, 8});
    }
}

TEST_F(VyrStallSweepTest, SettingsPagesUpload)
{
    SweepSettingsPagesUpload();
}

TEST_F(VyrStallSweepTest, SettingsPagesUploadStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepSettingsPagesUpload();
}

TEST_F(VyrStallSweepTest, SettingsPagesDownload)
{
    SweepSettingsPagesDownload();
}

TEST_F(VyrStallSweepTest, SettingsPagesDownloadStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepSettingsPagesDownload();
}

TEST_F(VyrStallSweepTest, HistoryUploads)
{
    SweepHistoryUploads();
}

TEST_F(VyrStallSweepTest, HistoryUploadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepHistoryUploads();
}

TEST_F(VyrStallSweepTest, NextRecordReads)
{
    SweepNextRecordReads();
}

TEST_F(VyrStallSweepTest, NextRecordReadsStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepNextRecordReads();
}

TEST_F(VyrStallSweepTest, WaveformCaptureAndLoadProfile)
{
    SweepWaveformCaptureAndLoadProfile();
}

TEST_F(VyrStallSweepTest, WaveformCaptureAndLoadProfileStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepWaveformCaptureAndLoadProfile();
}

TEST_F(VyrStallSweepTest, Metering)
{
    SweepMetering();
}

TEST_F(VyrStallSweepTest, MeteringStalledInEveryExchange)
{
    m_bEveryExchange = true;
    SweepMetering();
}
} // namespace
