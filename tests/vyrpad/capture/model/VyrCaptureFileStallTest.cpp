#include "vyrpad/capture/model/VyrWaveCaptureRecords.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/link/VyrProxyRecordsRelay.h"
#include "vyrpad/link/VyrRelayFacts.h"
#include "vyrpad/records/VyrModel.h"

#include "quorel/records/CommPortInfo.h"

#include "platform/ReplacingFile.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/StallSweep.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrWaveDataSets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// A waveform capture record saved to a .cap file, as the records window saves it, through the plug-in's protocol
// proxy and the real VYR protocol library, with the simulated relay stalling at each step of the read: the file is
// the one a quiet line gives, or the save fails and an older file of the same name is left as it was.

namespace
{
using namespace vyr;

class COnLineRelay : public IVyrRelayFacts
{
public:
    bool IsOnLine() const override { return true; }
    int GetModelCode() const override { return kModel6100XTwoWindings; }
    std::string GetCatalogNumber() const override { return "831V0402-61110"; }
    float GetFirmwareVersion() const override { return 2.4f; }
};

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string("(no file)");
}

class VyrCaptureFileStallTest : public CPtyFixture
{
protected:
    VyrCaptureFileStallTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
        m_wave = CVyrWaveDataSets::Install(*m_sim);
        // The plug-in opens the port itself, with the program's time-outs.
        PortClose(m_hPort);
        m_hPort = kInvalidPortHandle;
        m_port.m_strPortName = m_sim->SlavePath();
        m_port.m_strBaud = "19200";
        m_port.m_strFrame = "None, 8, 1";
        m_port.m_nUnitAddress = 1;
        ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeDirect), 1);
        m_folder = std::filesystem::temp_directory_path() / ("vyrcap-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        CPtyFixture::TearDown();
    }

    std::shared_ptr<CVyrWaveDataSets> m_wave;
    CFakeTimeService m_time;
    CCommPortInfo m_port;
    CVyrProtocolProxy m_proxy;
    COnLineRelay m_facts;
    CVyrProxyRecordsRelay m_relay{m_proxy, m_facts};
    std::filesystem::path m_folder;
};

TEST_F(VyrCaptureFileStallTest, ACapFileIsTheRecordOrNotWritten)
{
    constexpr int kRecord = 2;
    constexpr const char* kOldFile = "an older capture file\n";
    CRelaySim::Bytes headers(15, 'C');
    for (uint8_t e = 0; e < 8; ++e)
        headers.insert(headers.end(), {uint8_t(0xA0 + e), 3, 7, uint8_t(e + 1), 1, 2, 3, uint8_t(4 + e), 0, 0, 0, 0});
    m_wave->SetHeaderData(headers);
    std::vector<CVyrWaveDataSets::CBlock> blocks(32);
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        for (size_t k = 0; k < 64; ++k)
            blocks[i].m_anSample[k] = uint16_t(i * 100 + k + 1);
        for (size_t k = 0; k < 9; ++k)
            blocks[i].m_anStatus[k] = uint16_t(0x8000 + i * 10 + k);
    }
    const std::filesystem::path path = m_folder / "Record3.cap";
    CVyrWaveCaptureRecords records(m_relay, [](unsigned nID) { return "#" + std::to_string(nID); });
    ASSERT_TRUE(records.Open().empty());
    ASSERT_TRUE(records.IsListed());

    const CStallSweepCase save = {"Waveform capture record saved to a .cap file",
                                  [&]
                                  {
                                      m_wave->SetRecord(kRecord, blocks);
                                      std::ofstream(path, std::ios::binary) << kOldFile;
                                  },
                                  [&]
                                  {
                                      // As the records window saves: the file first, then the record, the file kept
                                      // only once read.
                                      CReplacingFile file;
                                      EXPECT_TRUE(file.Create(path.string())) << file.ErrorText();
                                      std::string text;
                                      std::vector<std::string> messages;
                                      const bool bRead = records.ReadRecord(kRecord, text, messages);
                                      const bool bSaved =
                                          bRead && file.Write(text.data(), text.size()) && file.Commit();
                                      if (!bSaved)
                                      {
                                          EXPECT_EQ(FileText(path), kOldFile)
                                              << "a failed save left the old file as it was";
                                          EXPECT_FALSE(messages.empty()) << "a failed read is told";
                                      }
                                      return CSweepRun{bSaved, FileText(path)};
                                  },
                                  {}};
    // The stall outlasts a frame's read at the program's time-outs for 19200 baud.
    SweepStalls(*m_sim, m_time, save, 1500);
}
} // namespace
