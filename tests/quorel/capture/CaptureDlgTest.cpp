#include "quorel/capture/CaptureCommands.h"
#include "quorel/capture/WaveCaptureRecordsDlg.h"
#include "quorel/capture/WaveformDFRCaptureRecords.h"
#include "quorel/capture/model/CaptureIds.h"
#include "quorel/capture/model/CaptureRelay.h"
#include "quorel/controls/ControlListCtrl.h"
#include "quorel/frame/FileCommands.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ProgressPaintWatch.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;

void SaveCaptureGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

std::vector<std::string> CaptureFileLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - (!line.empty() && line.back() == '\r' ? 1 : 0)));
    return lines;
}

// A KZR relay on line at unit address 1 on the simulated relay with its waveform capture and its fault recorder
// (two records of three blocks), the relay password remembered, and the File menu's handlers.
class CaptureDlgTest : public testing::Test
{
protected:
    void Connect(int nRelayType, float fFirmware)
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        CUnitDataSets::Install(*m_sim);
        m_wave = CWaveCaptureDataSets::Install(*m_sim);
        m_recorder = CDfrDataSets::Install(*m_sim);
        m_recorder->FillSample();
        m_sim->SetPassword("1234");
        ASSERT_TRUE(m_link.Connect(*m_sim));

        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = nRelayType;
        doc.m_model.m_strCatalog = "830R0412-61110"; // the oscillographic option (character 10 '1')
        doc.SetFirmware(fFirmware);
        doc.m_strPassword = "1234";
        doc.m_bRememberPassword = 1;
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override { m_link.Disconnect(m_sim.get()); }

    bool Enabled()
    {
        CFileCommands file(doc);
        CCmdUI cmdUI(ID_FILE_EXPORT_OSCILLOGRAPHICS);
        UpdateCmdUI(file, cmdUI);
        return cmdUI.IsEnabled();
    }
    std::string Path(const char* name) const { return m_folder.filePath(name).toStdString(); }

    CFakeTimeService m_time;
    CScriptedMessageBoxes boxes;
    CScriptedModalRunner runner;
    CScriptedFileChooser chooser;
    CQuorelDoc doc;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CWaveCaptureDataSets> m_wave;
    std::shared_ptr<CDfrDataSets> m_recorder;
    QTemporaryDir m_folder;
};

TEST_F(CaptureDlgTest, OscillographicsRunsTheFaultRecordsAndExportsTheTopRecordAsAPair)
{
    Connect(3, 5.41f);
    CDfrDataSets::CControl control;
    control.m_wRunState = 1;
    control.m_wPreTriggerCycles = 2;
    CDfrDataSets::SetControl(*m_sim, control);
    EXPECT_TRUE(Enabled()) << "the window is built: the item takes its rule";
    EXPECT_TRUE(CCaptureCommands::UsesFaultRecords(doc));

    chooser.Answer(Path("fault1"));
    bool bRan = false;
    AnswerModal<WaveformDFRCaptureRecords>(runner, IDCANCEL,
                                           [&](WaveformDFRCaptureRecords& dlg)
                                           {
                                               bRan = true;
                                               EXPECT_EQ(dlg.GetWindowText(), "Digital Fault Records");
                                               ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasListed(); }, 20000));
                                               EXPECT_TRUE(CLinkInUse::IsHeld()) << "the poll keeps off the open link";
                                               EXPECT_EQ(dlg.GetDlgItemText(IDC_DFR_RECORDS_STORED), "2");
                                               auto* list = dlg.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST);
                                               ASSERT_NE(list, nullptr);
                                               EXPECT_EQ(list->rowCount(), 400);
                                               EXPECT_EQ(list->GetItemText(0, 0), "1");
                                               EXPECT_EQ(list->GetItemText(0, 1), "2");
                                               EXPECT_EQ(list->GetItemText(1, 1), "1");
                                               EXPECT_EQ(list->GetItemText(1, 2), "06-May-2003");
                                               EXPECT_EQ(list->GetItemText(1, 3), "14:05:09.12");
                                               EXPECT_EQ(list->GetItemText(1, 4), "51P,67P,Master Trip");
                                               EXPECT_EQ(list->GetItemText(2, 0), "  ");
                                               SaveCaptureGrab(dlg, "digital-fault-records.png");

                                               Click(dlg, IDC_DFR_SAVE);
                                               EXPECT_THAT(boxes.Texts(), ElementsAre("No record selected !"));
                                               list->setCurrentCell(0, 0);
                                               Click(dlg, IDC_DFR_SAVE);
                                               Click(dlg, IDCANCEL);
                                           });
    CCaptureCommands commands(doc);
    EXPECT_TRUE(commands.OnCmdMsg(ID_FILE_EXPORT_OSCILLOGRAPHICS, CN_COMMAND));
    EXPECT_TRUE(bRan);
    EXPECT_THAT(boxes.Texts(), ElementsAre("No record selected !", "Uploaded successfully DFR Data"));
    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].m_strDefExt, "cfg");
    EXPECT_EQ(chooser.Asked()[0].m_strFileName, "Untitled");
    EXPECT_EQ(chooser.Asked()[0].m_strFilter, "Capture Files (*.cfg)|*.cfg|All Files (*.*)|*.*||");

    const std::vector<std::string> cfg = CaptureFileLines(Path("fault1.cfg"));
    ASSERT_EQ(cfg.size(), 2u + 7 + 70 + 6);
    EXPECT_EQ(cfg[0], "KZR6100X     ,1");
    EXPECT_EQ(cfg[1], "77,7A,70D");
    EXPECT_EQ(cfg[2], "1,IA,A,,A ,0.01,0,0,-32768,32767");
    EXPECT_EQ(cfg[8], "7,VC,C,,kV,0.001,0,0,-32768,32767");
    EXPECT_EQ(cfg[83], "05/07/03,14:05:09.120000");
    const std::vector<std::string> dat = CaptureFileLines(Path("fault1.dat"));
    ASSERT_EQ(dat.size(), 24u) << "three blocks of 8 lines";
    EXPECT_THAT(dat[0], testing::StartsWith("0000000001,0000000000,0,-1,2,-3,4,-5,6,"));
    EXPECT_THAT(dat[1], testing::StartsWith("0000000002,520,-7,8,"));
    EXPECT_THAT(dat[8], testing::StartsWith("0000000009,4160,100,-101,"));
    EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 1) << "the recorder that ran runs again";
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

// Fault mended: a record whose configuration announces 24 samples while its data blocks hold 16 (a late answer
// taken for the next block) was written as a pair and "Uploaded successfully DFR Data" was shown. The save fails
// with the record's failure message and a line saying what does not add up; the pair under the name stays.
TEST_F(CaptureDlgTest, ARecordWhoseBlocksDoNotMakeUpItsSamplesLeavesTheOldPair)
{
    Connect(3, 5.41f);
    std::vector<CDfrDataSets::CRecord> records = m_recorder->Records();
    records[1].m_blocks.resize(2);
    m_recorder->SetRecords(records);
    std::ofstream(Path("fault1.cfg"), std::ios::binary) << "old cfg";
    std::ofstream(Path("fault1.dat"), std::ios::binary) << "old dat";
    chooser.Answer(Path("fault1"));
    boxes.Answer(IDYES); // "fault1.dat already exists."
    CBoundCaptureRelay relay(doc);
    WaveformDFRCaptureRecords dlg(doc, relay);
    RunModal(runner, dlg,
             [&](WaveformDFRCaptureRecords& d)
             {
                 ASSERT_TRUE(QTest::qWaitFor([&] { return d.HasListed(); }, 20000));
                 d.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST)->setCurrentCell(0, 0);
                 Click(d, IDC_DFR_SAVE);
                 Click(d, IDCANCEL);
             });
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back(), "Failed to Get Waveform Capture Record!\nThe record's configuration announces 24 "
                                    "samples, its data blocks hold 16.");
    EXPECT_EQ(CaptureFileLines(Path("fault1.cfg")), std::vector<std::string>{"old cfg"});
    EXPECT_EQ(CaptureFileLines(Path("fault1.dat")), std::vector<std::string>{"old dat"});
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"fault1.cfg", "fault1.dat"}))
        << "no temporary file left";
}

// Fault mended: the save's progress window stayed blank (no status text, no bar) until the first data block
// came, seconds with a relay that answers slowly. When the relay hears the save's first request, the window already
// shows its status text and its bar.
TEST_F(CaptureDlgTest, TheSaveShowsItsProgressBeforeTheRelayIsAsked)
{
    Connect(3, 5.41f);
    CProgressPaintWatch watch;
    std::atomic<bool> bArmed{false};
    std::mutex seenMutex;
    std::optional<std::pair<std::string, bool>> seen; // status text and bar drawn at the save's first request
    const CRelayCommand commands[] = {CRelayCommand{1, 6}, CRelayCommand{16, 3}};
    std::vector<CRelaySim::CDataSet> previousSets;
    for (const CRelayCommand command : commands)
    {
        const CRelaySim::CDataSet previous = m_sim->DataSet(command);
        previousSets.push_back(previous);
        CRelaySim::CDataSet watched = previous;
        watched.m_reply = [&, previous](CRelaySim& sim, const CRelaySim::CExchange& x)
        {
            std::lock_guard lock(seenMutex);
            if (bArmed && !seen)
                seen = std::pair{watch.StatusDrawn(), watch.BarDrawn()};
            return previous.m_reply(sim, x);
        };
        m_sim->SetDataSet(command, watched);
    }
    chooser.Answer(Path("fault1"));
    AnswerModal<WaveformDFRCaptureRecords>(runner, IDCANCEL,
                                           [&](WaveformDFRCaptureRecords& dlg)
                                           {
                                               ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasListed(); }, 20000));
                                               dlg.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST)->setCurrentCell(0, 0);
                                               watch.Reset(); // the list's own progress window is gone
                                               bArmed = true;
                                               Click(dlg, IDC_DFR_SAVE);
                                               Click(dlg, IDCANCEL);
                                           });
    CCaptureCommands capture(doc);
    EXPECT_TRUE(capture.OnCmdMsg(ID_FILE_EXPORT_OSCILLOGRAPHICS, CN_COMMAND));
    EXPECT_THAT(boxes.Texts(), ElementsAre("Uploaded successfully DFR Data"));
    for (size_t i = 0; i < previousSets.size(); ++i)
        m_sim->SetDataSet(commands[i], previousSets[i]);
    std::lock_guard lock(seenMutex);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->first, "Uploading Quarter Cycle Data Points to File  " + Path("fault1.dat"));
    EXPECT_TRUE(seen->second) << "the bar";
}

TEST_F(CaptureDlgTest, AnotherNameIsGivenItsCfgAndAnExistingDataFileIsOnlyReplacedWhenTheUserSaysSo)
{
    Connect(3, 5.41f);
    {
        std::ofstream(Path("results.dat")) << "kept";
    }
    chooser.Answer(Path("results"));
    boxes.Answer(IDNO);
    CBoundCaptureRelay relay(doc);
    WaveformDFRCaptureRecords dlg(doc, relay);
    RunModal(runner, dlg,
             [&](WaveformDFRCaptureRecords& d)
             {
                 ASSERT_TRUE(QTest::qWaitFor([&] { return d.HasListed(); }, 20000));
                 d.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST)->setCurrentCell(1, 0);
                 Click(d, IDC_DFR_SAVE);
                 Click(d, IDCANCEL);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre("results.dat already exists.\nDo you want to replace it?"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("results.cfg"))));
    EXPECT_EQ(CaptureFileLines(Path("results.dat")), std::vector<std::string>{"kept"});
}

TEST_F(CaptureDlgTest, WaveformCaptureRecordsBelowFirmware52SaveARecordAroundTheRunningCapture)
{
    Connect(3, 5.1f);
    EXPECT_FALSE(CCaptureCommands::UsesFaultRecords(doc));
    CWaveCaptureDataSets::CSettings settings;
    settings.m_nMode = 1; // four records of 16 cycles
    m_wave->SetSettings(settings);
    CWaveCaptureDataSets::CHeader header;
    header.m_nTriggerPosition = 12;
    header.m_nRecordType = 1;
    m_wave->SetHeader(1, header);
    m_wave->SetRunning(true);

    chooser.Answer(Path("Record2.cap"));
    AnswerModal<CWaveCaptureRecordsDlg>(
        runner, IDCANCEL,
        [&](CWaveCaptureRecordsDlg& dlg)
        {
            EXPECT_EQ(dlg.GetWindowText(), "Waveform Capture Records");
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(Visible(dlg, IDC_WCAP_RECORD1 + k), k < 4) << "record " << k + 1;
            EXPECT_THAT(dlg.GetDlgItemText(IDC_WCAP_LINE1 + 1), testing::StartsWith("           12 "));
            EXPECT_TRUE(m_wave->Running()) << "started again after the list";
            SaveCaptureGrab(dlg, "waveform-capture-records.png");
            Click(dlg, IDC_WCAP_RECORD1 + 1);
            Click(dlg, IDC_WCAP_SAVE);
        });
    CCaptureCommands commands(doc);
    EXPECT_TRUE(commands.OnCmdMsg(ID_FILE_EXPORT_OSCILLOGRAPHICS, CN_COMMAND));
    EXPECT_THAT(boxes.Texts(), ElementsAre("File write was completed."));
    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].m_strFileName, "Record2");
    const std::vector<std::string> lines = CaptureFileLines(Path("Record2.cap"));
    ASSERT_EQ(lines.size(), 2u + 64 * 9 + 2);
    EXPECT_EQ(lines[0], "KZR6100        ");
    EXPECT_THAT(lines[1], testing::StartsWith("012;"));
    EXPECT_EQ(lines.back(), "830R041261110");
    EXPECT_TRUE(m_wave->Running());
}

TEST_F(CaptureDlgTest, OffLineTheListsAreEmptyAndNothingIsAsked)
{
    Connect(3, 5.41f);
    doc.m_model.m_bOnLine = 0;
    EXPECT_FALSE(Enabled());
    CBoundCaptureRelay relay(doc);
    WaveformDFRCaptureRecords dfr(doc, relay);
    RunModal(runner, dfr,
             [&](WaveformDFRCaptureRecords& d)
             {
                 EXPECT_TRUE(d.HasListed());
                 EXPECT_EQ(d.GetDlgItemText(IDC_DFR_RECORDS_STORED), "0");
             });
    CWaveCaptureRecordsDlg wave(doc, relay);
    RunModal(runner, wave,
             [&](CWaveCaptureRecordsDlg& d)
             {
                 EXPECT_TRUE(Visible(d, IDC_WCAP_RECORD8));
                 Click(d, IDC_WCAP_SAVE);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre("Currently Not Online.", "No record selected !"));
    EXPECT_TRUE(chooser.Asked().empty());
    EXPECT_TRUE(m_sim->LogText().empty()) << "no relay traffic off line";
}
} // namespace
