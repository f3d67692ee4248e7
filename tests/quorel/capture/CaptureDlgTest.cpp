#include "quorel/capture/CaptureCommands.h"
#include "quorel/capture/WaveCaptureRecordsDlg.h"
#include "quorel/capture/WaveformDFRCaptureRecords.h"
#include "quorel/capture/model/CaptureIds.h"
#include "quorel/capture/model/CaptureRelay.h"
#include "quorel/controls/ControlListCtrl.h"
#include "quorel/frame/FileCommands.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/progress/ProgressWnd.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/MainWindow.h"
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

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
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

// The progress window that is up with a caption that begins with title, or nullptr.
QWidget* CaptureProgressWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle().startsWith(title) &&
            FindControl(window, CProgressWnd::kIdCancel))
            return window;
    return nullptr;
}

// Acts once on a progress window at the first pass of the transfer's pump at which bWhen says it is time (a pass
// that handles what the user did meanwhile: a step's, never one of a relay exchange's waits, as each step moves
// the bar or sets the status text that bWhen reads).
class CCaptureProgressAct
{
public:
    CCaptureProgressAct(const QString& title, std::function<bool(QLabel& status, QProgressBar& bar)> fnWhen,
                        std::function<void(QWidget& progress)> fnAct)
    {
        CallWhenIdle(m_context,
                     [this, title, fnWhen, fnAct]
                     {
                         QWidget* progress = m_bActed ? nullptr : CaptureProgressWindow(title);
                         if (!progress)
                             return;
                         auto* status = qobject_cast<QLabel*>(FindControl(progress, CProgressWnd::kIdStatusText));
                         auto* bar = qobject_cast<QProgressBar*>(FindControl(progress, CProgressWnd::kIdProgressBar));
                         if (status && bar && fnWhen(*status, *bar))
                         {
                             m_bActed = true;
                             fnAct(*progress);
                         }
                     });
    }
    bool Acted() const { return m_bActed; }
    void Rearm() { m_bActed = false; }

private:
    QObject m_context;
    bool m_bActed = false;
};

// A click on the progress window's Cancel as the window system brings it: a window that a modal window blocks
// does not get it.
void ClickProgressCancel(QWidget& progress)
{
    QWidget* button = FindControl(&progress, CProgressWnd::kIdCancel);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(progress.windowHandle(), Qt::LeftButton, {}, button->mapTo(&progress, button->rect().center()));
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
    void TearDown() override
    {
        SetMainWindow(nullptr);
        m_link.Disconnect(m_sim.get());
    }

    bool Enabled()
    {
        CFileCommands file(doc);
        CCmdUI cmdUI(ID_FILE_EXPORT_OSCILLOGRAPHICS);
        UpdateCmdUI(file, cmdUI);
        return cmdUI.IsEnabled();
    }
    std::string Path(const char* name) const { return m_folder.filePath(name).toStdString(); }
    // The data blocks the relay was asked for so far.
    size_t DataBlockRequests() const
    {
        const std::vector<CDfrDataSets::CRequest> requests = m_recorder->Requests();
        return size_t(std::count_if(requests.begin(), requests.end(),
                                    [](const CDfrDataSets::CRequest& r)
                                    { return r.m_units.size() > 8 && r.m_units[8] == kDataBlockWords; }));
    }
    // The texts of the boxes shown after the first nShown.
    std::vector<std::string> TextsSince(size_t nShown) const
    {
        const std::vector<std::string> texts = boxes.Texts();
        return {texts.begin() + std::ptrdiff_t(std::min(nShown, texts.size())), texts.end()};
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden))
            names.push_back(name.toStdString());
        return names;
    }
    void RecorderRunning()
    {
        CDfrDataSets::CControl control;
        control.m_wRunState = 1;
        CDfrDataSets::SetControl(*m_sim, control);
    }
    // The program's main window, which the records dialog belongs to and a modal progress window disables.
    void ShowMainWindow()
    {
        m_main.resize(640, 480);
        m_main.show();
        SetMainWindow(&m_main);
    }

    static constexpr uint8_t kDataBlockWords = 0x52; // the size field of a data block's request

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
    QWidget m_main;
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
// Fault mended: a relay that stopped answering after the password made "Digital Fault Records" say "No Records
// Available" and show 0 records stored, though it held two. The failed read is told as such and the count is left
// unknown (empty); only a relay that answers that it holds none is told "No Records Available" with 0.
TEST_F(CaptureDlgTest, AListWhoseReadFailsIsToldAsAFailureNotAsNoRecords)
{
    const struct
    {
        const char* m_pszWhat;
        bool m_bSilent; // the relay stops answering once the password and the running check are done
        const char* m_pszMessage;
        const char* m_pszStored;
    } rows[] = {
        {"the relay holds no record", false, "No Records Available", "0"},
        {"the relay stops answering", true, "Failed to Get Waveform Capture Headers!", ""},
    };
    Connect(3, 5.41f);
    ShowMainWindow();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        if (!row.m_bSilent)
            m_recorder->SetRecords({});
        else
            m_recorder->FillSample();
        const size_t nShown = boxes.Texts().size();
        std::vector<std::string> shown; // Records Stored, then the first row's Record No
        {
            CBoundCaptureRelay relay(doc);
            WaveformDFRCaptureRecords dlg(doc, relay, &m_main);
            CCaptureProgressAct stop(
                CDfrRecords::kListTitle,
                [](QLabel& status, QProgressBar&) { return status.text() == CDfrRecords::kChecking; },
                [&](QWidget&) { m_sim->SetSilent(row.m_bSilent); });
            RunModal(runner, dlg,
                     [&](WaveformDFRCaptureRecords& d)
                     {
                         ASSERT_TRUE(QTest::qWaitFor([&] { return d.HasListed(); }, 30000));
                         shown = {d.GetDlgItemText(IDC_DFR_RECORDS_STORED),
                                  d.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST)->GetItemText(0, 1)};
                         if (row.m_bSilent)
                             SaveCaptureGrab(d, "digital-fault-records-unread.png");
                         Click(d, IDC_DFR_SAVE);
                         Click(d, IDCANCEL);
                     });
            EXPECT_TRUE(stop.Acted());
        }
        m_sim->SetSilent(false);
        EXPECT_THAT(TextsSince(nShown), ElementsAre(row.m_pszMessage, "No record selected !"));
        EXPECT_THAT(shown, ElementsAre(row.m_pszStored, ""));
        EXPECT_FALSE(CLinkInUse::IsHeld());
    }
}

// Fault mended: the progress window of a record's save belonged to the main window, which the modal records dialog
// keeps from every click, so its Cancel never took one: the save ran to its end, wrote the whole pair and said
// "Uploaded successfully DFR Data". A Cancel clicked while a block is read now ends the save after that block, the
// first one included: no success is claimed, nothing is written under the name (the user's earlier pair stays as it
// was, no temporary file is left), the recorder runs again, and the dialog saves again whole afterwards.
TEST_F(CaptureDlgTest, ACancelClickedDuringARecordsSaveEndsItAfterTheBlockBeingReadAndWritesNothing)
{
    Connect(3, 5.41f);
    RecorderRunning();
    std::vector<CDfrDataSets::CRecord> records = m_recorder->Records();
    records[0].m_blocks.resize(5);
    records[0].m_wLastSample = 5 * 8;
    m_recorder->SetRecords(records);
    ShowMainWindow();
    const struct
    {
        const char* m_pszWhen;
        int m_nBlock; // the block being read when the user clicks Cancel
    } rows[] = {{"early", 1}, {"middle", 3}, {"late", 4}};
    const std::vector<std::string> kReplace = {"fault1.cfg already exists.\nDo you want to replace it?",
                                               "fault1.dat already exists.\nDo you want to replace it?"};
    auto saveRecordOne = [&](WaveformDFRCaptureRecords& dlg)
    {
        chooser.Answer(Path("fault1"));
        boxes.Answer(IDYES);
        boxes.Answer(IDYES);
        const size_t nShown = boxes.Texts().size();
        Click(dlg, IDC_DFR_SAVE);
        std::vector<std::string> texts = TextsSince(nShown);
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + std::min<std::ptrdiff_t>(2, texts.size())),
                  kReplace);
        texts.erase(texts.begin(), texts.begin() + std::min<std::ptrdiff_t>(2, texts.size()));
        return texts;
    };

    int nBlockToCancel = -1;
    CCaptureProgressAct cancel(
        CDfrRecords::kSaveTitle, [&](QLabel&, QProgressBar& bar) { return bar.value() == nBlockToCancel; },
        [](QWidget& progress) { ClickProgressCancel(progress); });
    {
        CBoundCaptureRelay relay(doc);
        WaveformDFRCaptureRecords dlg(doc, relay, &m_main);
        RunModal(runner, dlg,
                 [&](WaveformDFRCaptureRecords& d)
                 {
                     ASSERT_TRUE(QTest::qWaitFor([&] { return d.HasListed(); }, 20000));
                     d.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST)->setCurrentCell(1, 0); // Record No 1
                     for (const auto& row : rows)
                     {
                         SCOPED_TRACE(row.m_pszWhen);
                         std::ofstream(Path("fault1.cfg"), std::ios::binary | std::ios::trunc) << "old cfg\r\n";
                         std::ofstream(Path("fault1.dat"), std::ios::binary | std::ios::trunc) << "old dat\r\n";
                         nBlockToCancel = row.m_nBlock;
                         cancel.Rearm();
                         const size_t nBefore = DataBlockRequests();
                         EXPECT_THAT(saveRecordOne(d), ElementsAre("Upload cancelled: no file was written."));
                         EXPECT_TRUE(cancel.Acted());
                         EXPECT_EQ(DataBlockRequests() - nBefore, size_t(row.m_nBlock)) << "blocks read";
                         EXPECT_EQ(CaptureFileLines(Path("fault1.cfg")), std::vector<std::string>{"old cfg"});
                         EXPECT_EQ(CaptureFileLines(Path("fault1.dat")), std::vector<std::string>{"old dat"});
                         EXPECT_EQ(FolderNames(), (std::vector<std::string>{"fault1.cfg", "fault1.dat"}));
                         EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 1) << "the recorder runs again";
                         EXPECT_TRUE(m_main.isEnabled());
                     }
                     // Not cancelled, the same save writes the whole record.
                     nBlockToCancel = -1;
                     EXPECT_THAT(saveRecordOne(d), ElementsAre("Uploaded successfully DFR Data"));
                     EXPECT_EQ(CaptureFileLines(Path("fault1.dat")).size(), 5u * 8);
                 });
    }
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

// Fault mended: the records dialog's close box, clicked while the list was read, ended the dialog and closed the
// link under the listing, which then said "No Records Available" of a relay that holds two. A close during one of
// the dialog's transfers (the list, a save) is held until the transfer has ended, which ends as it would have
// without it, and then closes the dialog as Cancel does: the link released and the recorder running again.
TEST_F(CaptureDlgTest, TheRecordsDialogClosedDuringItsListOrASaveClosesOnceTheTransferHasEnded)
{
    const struct
    {
        const char* m_pszWhen;
        bool m_bSave;
        std::vector<std::string> m_messages;
    } rows[] = {
        {"while the list is read", false, {}},
        {"while a record is saved", true, {"Uploaded successfully DFR Data"}},
    };
    Connect(3, 5.41f);
    ShowMainWindow();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhen);
        RecorderRunning();
        const size_t nShown = boxes.Texts().size();
        bool bVisibleAfterClose = true;
        std::vector<std::string> listed; // Records Stored, then the Record No of the top two rows
        {
            CBoundCaptureRelay relay(doc);
            WaveformDFRCaptureRecords dlg(doc, relay, &m_main);
            // The list's progress window at its check for records, or the save's after its first block.
            CCaptureProgressAct close(
                row.m_bSave ? CDfrRecords::kSaveTitle : CDfrRecords::kListTitle,
                [&](QLabel& status, QProgressBar& bar)
                { return row.m_bSave ? bar.value() == 1 : status.text() == CDfrRecords::kChecking; },
                [&](QWidget&) { dlg.close(); });
            RunModal(runner, dlg,
                     [&](WaveformDFRCaptureRecords& d)
                     {
                         ASSERT_TRUE(QTest::qWaitFor([&] { return d.HasListed(); }, 20000));
                         if (row.m_bSave)
                         {
                             d.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST)->setCurrentCell(0, 0);
                             chooser.Answer(Path("fault2"));
                             Click(d, IDC_DFR_SAVE);
                         }
                         bVisibleAfterClose = d.isVisible();
                     });
            EXPECT_TRUE(close.Acted());
            auto* list = dlg.GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST);
            listed = {dlg.GetDlgItemText(IDC_DFR_RECORDS_STORED), list->GetItemText(0, 1), list->GetItemText(1, 1)};
        }
        EXPECT_FALSE(bVisibleAfterClose) << "closed once the transfer had ended";
        EXPECT_EQ(TextsSince(nShown), row.m_messages);
        EXPECT_THAT(listed, ElementsAre("2", "2", "1"));
        EXPECT_EQ(QFile::exists(QString::fromStdString(Path("fault2.dat"))), row.m_bSave);
        EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 1) << "the recorder runs again";
        EXPECT_FALSE(CLinkInUse::IsHeld());
    }
}
} // namespace
