// The COMTRADE save of "Digital Fault Records" over the real protocol library, with the relay stalling at the first,
// a middle and the last frame of each kind of step: either the pair equals the quiet line's pair, or the failure
// is told and the old pair under the same names is left as it was.

#include "CaptureTestFiles.h"

#include "platform/ProgressSink.h"
#include "quorel/capture/model/CaptureFileTarget.h"
#include "quorel/capture/model/CaptureRelay.h"
#include "quorel/capture/model/DfrRecords.h"
#include "tests/support/DfrSampleRecords.h"
#include "tests/support/OnLineKzrDocument.h"
#include "tests/support/StallSweep.h"
#include "tools/relaysim/DfrDataSets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace
{
class CNoProgress : public CProgressSink
{
public:
    void SetProgressRange(int, int, int) override {}
    void ReportStep() override {}
    bool IsCancelled() const override { return false; }
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("(no file)");
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class DfrPairStallSweepTest : public COnLineKzrDocumentTest
{
protected:
    DfrPairStallSweepTest() : COnLineKzrDocumentTest("830R0412-61111") {}
    void InstallDataSets(CRelaySim& sim) override { m_dfr = CDfrDataSets::Install(sim); }

    std::shared_ptr<CDfrDataSets> m_dfr;
};

TEST_F(DfrPairStallSweepTest, RecordOneIsTheRelaysPairOrNoneAndTheOldPairStays)
{
    CCaptureTestFolder folder;
    const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(folder / "fault1.cfg");
    const std::string oldPair = "old configuration\n--\nold data\n";
    int runs = 0, failed = 0;
    auto pair = [&] { return FileText(paths.m_strConfiguration) + "\n--\n" + FileText(paths.m_strData); };

    // The dialog as the user drives it: the list is read (before the stalls), then record 1 (the list's last row)
    // is saved and the dialog closed.
    std::unique_ptr<CBoundCaptureRelay> relay;
    std::unique_ptr<CDfrRecords> records;
    CNoProgress progress;
    CStallSweepCase save{
        "COMTRADE pair of record 1",
        [&]
        {
            records.reset();
            relay.reset();
            std::vector<CDfrDataSets::CRecord> relayRecords = TwoDfrSampleRecords();
            for (CDfrDataSets::CRecord& record : relayRecords)
                record.m_wLastSample = 24; // three blocks of eight samples
            m_dfr->SetRecords(relayRecords);
            CDfrDataSets::CControl control;
            control.m_wRunState = 1;
            control.m_wAnalogChannels = 0x3FF;
            CDfrDataSets::SetControl(*m_sim, control);
            WriteFile(paths.m_strConfiguration, "old configuration");
            WriteFile(paths.m_strData, "old data\n");
            relay = std::make_unique<CBoundCaptureRelay>(doc);
            records = std::make_unique<CDfrRecords>(*relay);
            std::vector<std::string> messages;
            ASSERT_TRUE(records->Begin(5.41f, messages));
            records->SetPassword("1234");
            records->CheckRunning();
            ASSERT_TRUE(records->ReadRecordCount(messages));
            ASSERT_TRUE(records->ReadHeaders(progress, messages));
        },
        [&]
        {
            std::vector<std::string> messages;
            const bool saved = records->SaveRecord(records->RecordsStored() - 1, paths, 1, progress, messages);
            records->End(messages);
            ++runs;
            failed += saved ? 0 : 1;
            const bool told = std::find(messages.begin(), messages.end(), CDfrRecords::kUploaded) != messages.end();
            EXPECT_EQ(told, saved) << "success told exactly when the pair was saved";
            if (!saved)
            {
                EXPECT_FALSE(messages.empty()) << "a failure not told";
                EXPECT_EQ(pair(), oldPair) << "a failed save changed the old pair";
                EXPECT_EQ(folder.Names(), (std::vector<std::string>{"fault1.cfg", "fault1.dat"}))
                    << "a failed save left a file behind";
            }
            return CSweepRun{saved, saved ? pair() : std::string()};
        },
        nullptr,
    };
    // Stalls of 2.5 s, as a stopped relay's: the program's port waits 500 ms and 10 ms a byte, so each stall outlasts
    // several attempts, and some saves fail.
    SweepStalls(*m_sim, m_time, save, 2500);
    records.reset();
    relay.reset();
    std::printf("[ sweep    ] %s: %d stall points, %d runs, %d of them failed and told\n", save.m_strName.c_str(),
                m_sim->Stalls(), runs, failed);
}
} // namespace
