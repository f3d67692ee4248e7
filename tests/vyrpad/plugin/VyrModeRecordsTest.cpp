/*
 * Moves load profiles, curves, waveform records and history between a simulated relay and files in
 * a temporary folder, then checks the files' contents and what the simulator logged. Each test
 * loads known data into a simulator data set, and queues file names and dialog answers ahead of
 * the call that uses them. The curve and history tests also read the written file back, so writer
 * and reader are checked against each other. The fixture stores the relay's password beforehand,
 * which keeps a password dialog from appearing among the queued answers.
 */
#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/history/HistoryManagerWnd.h"
#include "vyrpad/plugin/VyrHistoryConnection.h"
#include "vyrpad/plugin/VyrMode.h"

#include "platform/ui/PropertySheet.h"

#include "vyrpad/capture/VyrSelectCurveDlg.h"
#include "vyrpad/capture/VyrWaveCaptureRecordsDlg.h"
#include "vyrpad/capture/model/VyrCaptureIds.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/CurveDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrHistoryDataSets.h"
#include "tools/relaysim/VyrProfileDataSets.h"
#include "tools/relaysim/VyrWaveDataSets.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

// The mode object's load profile, curve and waveform record exports with the real protocol library, on a
// pseudo-terminal to the simulated VYR relay, the windows offscreen.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using Bytes = CRelaySim::Bytes;
using testing::ElementsAre;

std::string FileBytes(const std::string& path)
{
    // Binary mode keeps the \r\n pairs that the comparisons spell out. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class VyrModeRecordsTest : public CPtyFixture
{
protected:
    VyrModeRecordsTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        m_unit = CUnitDataSets::Install(*m_sim);
        m_profile = CVyrProfileDataSets::Install(*m_sim);
        m_curves = CCurveDataSets::Install(*m_sim);
        m_wave = CVyrWaveDataSets::Install(*m_sim);
        m_sim->SetPassword("AB12");
        m_port.m_hCommPort = m_hPort;
        m_port.m_nUnitAddress = 1;
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, "831T0402-61110", sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 2.4f;
        m_mode = GetVyrMode();
        ASSERT_EQ(m_mode->SetConnection(CRelayMode::kConnectionRemote, &m_port, &unit), 1);
        m_mode->GetRelayType();
        m_mode->State().m_passwordMemory.Store("AB12", true);
    }
    void TearDown() override
    {
        // The mode still has the port that the base class takes down next, so it is unloaded
        // first.
        m_mode->Unload();
        CPtyFixture::TearDown();
    }
    std::string Path(const char* name) const { return QDir(m_folder.path()).filePath(name).toStdString(); }
    void AnswerCurve(const char* curve)
    {
        // Queues the choice for the next curve dialog. The script keeps only the pointer, so the
        // text must live until the dialog runs, as a literal does.
        AnswerModal<CVyrSelectCurveDlg>(m_runner, IDOK,
                                        [curve](CVyrSelectCurveDlg& d)
                                        {
                                            Choose(d, IDC_VYR_CURVE_LIST, curve);
                                            Click(d, IDOK);
                                        });
    }

    QTemporaryDir m_folder;
    CFakeTimeService m_time;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CScriptedFileChooser m_chooser;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CVyrProfileDataSets> m_profile;
    std::shared_ptr<CCurveDataSets> m_curves;
    std::shared_ptr<CVyrWaveDataSets> m_wave;
    CCommPortInfo m_port;
    CVyrMode* m_mode = nullptr;
};

// A header reply: the unit name at byte 11, the first block's time at 27 (year, month, day, hour, minute).
Bytes ProfileHeader(const std::string& name, Bytes time)
{
    Bytes reply(51, 0);
    // A name of up to 16 bytes fits before the time at 27; the zero fill ends a shorter one.
    std::copy(name.begin(), name.end(), reply.begin() + 11);
    std::copy(time.begin(), time.end(), reply.begin() + 27);
    reply[34] = 1; // the first channel's scale
    return reply;
}

TEST_F(VyrModeRecordsTest, LoadProfileOfTheRelayGoesToItsFile)
{
    m_profile->SetHeader(ProfileHeader("XFMR-1", {3, 7, 14, 15, 0}));
    // Block 1 of 15-minute intervals from 15:15 on 14 July 2003: one record of nine values.
    Bytes block = {15, 0, 1, 18, 15, 15, 14, 7, 3};
    // Values are two bytes, high byte first, so {0, 10} comes out as 10. The block's time above
    // runs minute, hour, day, month, year (15, 15, 14, 7, 3), the reverse of the header's order,
    // and is written as 0307141515.
    for (uint8_t v = 10; v <= 90; v += 10)
        block.insert(block.end(), {0, v});
    block.resize(135, 0);
    m_profile->SetBlocks({block});
    m_chooser.Answer(Path("profile.dla"));
    m_mode->ExportLoadProfile();
    EXPECT_EQ(
        FileBytes(Path("profile.dla")),
        "Load Profile Data Header\r\n\r\nUnit Name :  XFMR-1\r\n\r\n First Data Block Starts on  0307141500\r\n\r\n"
        "1,0307141515,10,20,30,40,50,60,70,80,90\r\n");
    EXPECT_THAT(m_boxes.Texts(), ElementsAre(" Data Successfully Transfered to a File"));

    // A relay without stored records: the header only.
    m_profile->SetBlocks({});
    m_chooser.Answer(Path("empty.dla"));
    m_mode->ExportLoadProfileAll();
    EXPECT_EQ(FileBytes(Path("empty.dla")),
              "Load Profile Data Header\r\n\r\nUnit Name :  XFMR-1\r\n\r\n First Data Block Starts on  0307141500\r\n"
              "\r\n");
    // Both exports freeze the profile and set it accumulating again, even the one that found no
    // records, so the relay is not left frozen.
    EXPECT_THAT(m_profile->FreezesAndAccumulates(), ElementsAre("freeze", "accumulate", "freeze", "accumulate"));
}

TEST_F(VyrModeRecordsTest, ACurveExportedFromTheRelayGoesBackUnchanged)
{
    CCurveDataSets::CCurve curve;
    // The three parts get different patterns, so a byte moved to another part or position would
    // show. In the points, i * 7 is cut to a byte: 37 * 7 = 259 becomes 3.
    for (size_t i = 0; i < curve.m_abHeader.size(); ++i)
        curve.m_abHeader[i] = uint8_t(0x80 + i);
    for (size_t i = 0; i < curve.m_abPoints.size(); ++i)
        curve.m_abPoints[i] = uint8_t(i * 7);
    for (size_t i = 0; i < curve.m_abTail.size(); ++i)
        curve.m_abTail[i] = uint8_t(255 - i);
    m_curves->SetCurve(2, curve);

    m_chooser.Answer(Path("user2.crv"));
    AnswerCurve("User 2");
    m_mode->ExportProgramCurves();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre(" Data successfully transfered to a file"));

    m_chooser.Answer(Path("user2.crv"));
    // Sent to another curve than the one it came from, so the equality below cannot be met by the
    // original still standing in its place.
    AnswerCurve("User 3");
    m_mode->ImportProgramCurves();
    EXPECT_EQ(m_boxes.Texts().back(), "Data sent to unit sucessfully");
    EXPECT_TRUE(m_curves->Curve(3) == curve);
}

TEST_F(VyrModeRecordsTest, SavingARecordStopsTheRunningCaptureAndStartsItAgain)
{
    CVyrWaveDataSets::CSettings settings = m_wave->Settings();
    settings.m_nModeWord = 3;
    m_wave->SetSettings(settings);
    m_wave->SetRunning(true);
    Bytes headers(15, ' ');
    // Milliseconds since midnight with the top bit set: 15:30:12.345 is 55812345. The file shows
    // 15:30:12.34, so the top bit does not count as time and the thousandths are dropped.
    const uint32_t time = 0x80000000u | ((15 * 3600 + 30 * 60 + 12) * 1000 + 345);
    Bytes entry = {5, 3, 7, 14, uint8_t(time >> 24), uint8_t(time >> 16), uint8_t(time >> 8), uint8_t(time),
                   0, 0, 3, 0};
    for (int k = 0; k < 8; ++k)
        headers.insert(headers.end(), entry.begin(), entry.end());
    m_wave->SetHeaderData(headers);
    std::vector<CVyrWaveDataSets::CBlock> blocks(256);
    // As a signed number this would be -5; the file gives it unsigned, as 65531.
    blocks[0].m_anSample[0] = 0xFFFB;
    m_wave->SetRecord(0, blocks);

    AnswerModal<CVyrWaveCaptureRecordsDlg>(m_runner, IDOK,
                                           [this](CVyrWaveCaptureRecordsDlg& d)
                                           {
                                               // The second record's button stays hidden although
                                               // all eight header entries are filled.
                                               EXPECT_FALSE(Visible(d, IDC_VYR_WCAP_RECORD1 + 1));
                                               m_chooser.Answer(Path("Record1.cap"));
                                               Click(d, IDC_VYR_WCAP_RECORD1);
                                               Click(d, IDC_VYR_WCAP_SAVE);
                                           });
    m_mode->ExportWaveCapture();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("File write was completed."));
    // Two stops, each followed by a start. The SetRunning call above leaves no entry, so the list
    // holds what the export itself sent.
    EXPECT_THAT(m_wave->StartsAndStops(), ElementsAre(false, true, false, true));
    EXPECT_TRUE(m_wave->Running());
    const std::string file = FileBytes(Path("Record1.cap"));
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2 + 2304 + 2);
    // The first line takes 17 bytes with its line end, the second 40, and the first sample with
    // its separator 6, which makes 63.
    EXPECT_EQ(file.substr(0, 63), "VYR6100        \r\n005;07/14/03;15:30:12.34;000;00003;000\r\n65531;");
    // The catalog number is written without its hyphen: 13 characters and the line end make 15.
    EXPECT_EQ(file.substr(file.size() - 15), "831T040261110\r\n");
}
} // namespace

namespace
{
// The History window of the plug-in: its Upload, Save and Read run the history operations over the mode object's
// proxy; a saved file read back restores the records.
TEST_F(VyrModeRecordsTest, TheHistoryWindowUploadsSavesAndReadsThroughTheModeObject)
{
    auto history = CVyrHistoryDataSets::Install(*m_sim);
    history->SetRecords(CVyrHistoryDataSets::EKind::Differential,
                        std::vector<CVyrHistoryDataSets::CRecord>(3, CVyrHistoryDataSets::CRecord(3)));
    // The operations belong to the manager class and not to one window, so the test clears them at
    // its end; left in place they would reach later tests.
    ConnectVyrHistoryOperations(*m_mode);
    ASSERT_EQ(m_mode->ShowHistory(nullptr), CRelayMode::kDone);
    CHistoryManager& sheet = *m_mode->GetHistorySheet();
    ASSERT_NE(sheet.GetWindow(), nullptr);

    // The differential page has to be in front before the upload, because the calls below do not
    // name a kind of record.
    sheet.GetWindow()->Sheet().SetActivePage(kHistoryDifferential);
    sheet.OnUpload();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(sheet.Records().CountValid(kHistoryDiff), 3);
    // The tab state tells where the records came from: 23 after an upload, 22 after the read
    // below.
    EXPECT_EQ(sheet.Model().GetTabState(kHistoryDifferential), 23);

    const std::string path = Path("faults.dif");
    m_chooser.Answer(path);
    sheet.OnSave();
    // With start position 0, rfind can match at the very beginning only, which makes this a
    // starts-with test.
    const std::string saved = FileBytes(path);
    EXPECT_EQ(saved.rfind("VYR Differential Fault Records", 0), 0u) << saved.substr(0, 40);

    // Emptied first, so that the three records counted below can come only from the file.
    sheet.Records().Reset(kHistoryDiff);
    m_chooser.Answer(path);
    sheet.OnRead();
    EXPECT_EQ(sheet.Records().CountValid(kHistoryDiff), 3);
    EXPECT_EQ(sheet.Model().GetTabState(kHistoryDifferential), 22);
    CHistoryManager::SetOperations({});
}
} // namespace
