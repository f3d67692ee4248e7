#include "quorel/controls/ControlListCtrl.h"
#include "quorel/history/FaultRecordsPage.h"
#include "quorel/history/FaultSummaryPage.h"
#include "quorel/history/HistoryCommands.h"
#include "quorel/history/HistoryDlg.h"
#include "quorel/history/HistoryFileOperations.h"
#include "quorel/history/HistorySheet.h"
#include "quorel/history/InitHistoryPage.h"
#include "quorel/history/OpRecSheet.h"
#include "quorel/history/model/HistoryFiles.h"
#include "quorel/history/model/HistoryIds.h"
#include "quorel/history/model/HistoryRows.h"
#include "quorel/history/model/HistoryUpload.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/records/HistoryNames.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/HistoryDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"

#include "platform/CmdTarget.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/TabRows.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;

void SaveGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// Three faults, the newest first, with fault numbers 3, 2, 1 and reclose codes 0x11, 0x23, 0x02.
std::vector<CHistoryDataSets::CFault> ThreeFaults()
{
    std::vector<CHistoryDataSets::CFault> faults(3);
    const uint8_t heads[] = {0x11, 0x23, 0x02};
    for (size_t i = 0; i < faults.size(); ++i)
    {
        CHistoryDataSets::CFault& f = faults[i];
        f.m_nCode = uint8_t(i == 1 ? 16 : i);
        f.m_nHead = heads[i];
        f.m_nSequence = uint16_t(3 - i);
        f.m_stamp = CHistoryDataSets::MillisecondStamp(3, 5, uint8_t(6 - i), 20377216);
        f.m_anCurrent = {uint16_t(120 + i), 118, 121, 4};
        f.m_bUnreported = true;
    }
    return faults;
}

// A KZR relay on line at unit address 1 (the simulated relay over a pseudo-terminal, KzrProtocol bound) and the
// History window opened from its menu command.
class HistoryWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        HistoryUnreportedState() = {};
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        m_history = CHistoryDataSets::Install(*m_sim);
        m_settings = CSettingsDataSets::Install(*m_sim);
        ASSERT_TRUE(m_link.Connect(*m_sim));

        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 3;
        doc.SetFirmware(5.4f);
        ConnectHistoryOperations();
    }
    void TearDown() override
    {
        for (EHistorySheetOperation nOperation : {kHistoryPrint, kHistorySave, kHistoryRead})
            CHistorySheet::SetOperation(nOperation, {});
        if (doc.m_pHistorySheet)
            delete CHistoryDlg::Of(doc.m_pHistorySheet);
        m_link.Disconnect(m_sim.get());
    }

    // History (32801) from the menu; the window it opened.
    CHistoryDlg& Open()
    {
        CHistoryCommands commands(doc);
        EXPECT_TRUE(ExecuteCommand(commands, ID_HISTORY_HISTORY));
        CHistoryDlg* dlg = CHistoryDlg::Of(doc.m_pHistorySheet);
        EXPECT_NE(dlg, nullptr);
        return *dlg;
    }
    CHistorySheet& Sheet() { return *doc.m_pHistorySheet; }
    std::vector<int> TabImages()
    {
        std::vector<int> images;
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            images.push_back(Sheet().GetTabControl()->GetItemImage(i));
        return images;
    }
    std::vector<std::string> TabTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            texts.push_back(Sheet().GetTabControl()->GetItemText(i));
        return texts;
    }
    // Upload, Print, Save and Read as the user finds them.
    std::vector<bool> TransferButtons()
    {
        return {Enabled(Sheet(), IDC_HISTORY_UPLOAD), Enabled(Sheet(), IDC_HISTORY_PRINT),
                Enabled(Sheet(), IDC_HISTORY_SAVE), Enabled(Sheet(), IDC_HISTORY_READ)};
    }

    CFakeTimeService m_time;
    CScriptedMessageBoxes boxes;
    CRecordingWaitCursor m_wait;
    CQuorelDoc doc;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CHistoryDataSets> m_history;
    std::shared_ptr<CSettingsDataSets> m_settings;
};

// Runs the event loop for ms milliseconds, sleeping between events as the program does (the updates made when the
// program goes idle run only then; QTest::qWait never sleeps).
void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the ticks of timers that a window or any object it owns runs.
class CTimerEventCounter : public QObject
{
public:
    explicit CTimerEventCounter(QObject& window) : m_window(window) { qApp->installEventFilter(this); }
    ~CTimerEventCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Only timers of the program's own (QTimer); a list view's layout after a change uses a one-shot timer
        // of its own that a loaded machine may deliver late.
        if (event->type() == QEvent::Timer && object->inherits("QTimer"))
            for (QObject* owner = object; owner; owner = owner->parent())
                if (owner == &m_window)
                {
                    ++m_nEvents;
                    m_receivers.insert(object->metaObject()->className());
                    break;
                }
        return false;
    }

    QObject& m_window;
    int m_nEvents = 0;
    std::set<std::string> m_receivers; // the classes the counted events went to
};

TEST_F(HistoryWindowTest, TheCommandOpensOneWindowWithItsTabsAndTheFirstPagesTicksDriveTheButtons)
{
    CHistoryDlg& dlg = Open();
    CHistoryCommands commands(doc);
    EXPECT_TRUE(ExecuteCommand(commands, ID_HISTORY_HISTORY));
    EXPECT_EQ(CHistoryDlg::Of(doc.m_pHistorySheet), &dlg) << "a second command brings the open window up";
    EXPECT_EQ(dlg.GetWindowText(), "History");
    EXPECT_THAT(TabTexts(),
                ElementsAre("History", "Fault Summary", "Fault Records", "Operations Records", "Operations Summary"));
    EXPECT_FALSE(Enabled(Sheet(), IDC_HISTORY_DOWNLOAD));
    EXPECT_TRUE(Enabled(Sheet(), IDC_HISTORY_CLOSE));
    // Nothing ticked: nothing to move.
    EXPECT_THAT(TransferButtons(), ElementsAre(false, false, false, false));
    CInitHistoryPage& first = Sheet().GetInitPage();
    Click(first, IDC_HISTORY_FAULT_SUMMARY);
    EXPECT_THAT(TransferButtons(), ElementsAre(true, true, true, true));
    Click(first, IDC_HISTORY_REMOVE_ALL);
    EXPECT_THAT(TransferButtons(), ElementsAre(false, false, false, false));
    Click(first, IDC_HISTORY_SELECT_ALL);
    EXPECT_EQ(first.IsDlgButtonChecked(IDC_HISTORY_OPERATIONS_SUMMARY), 1);
    Click(first, IDC_HISTORY_REMOVE_ALL);
    Sheet().SetActivePage(CHistorySheet::kTabFaultRecords);
    EXPECT_THAT(TransferButtons(), ElementsAre(true, true, true, true)) << "another tab moves its own kind";

    // An open History window wakes an idle program with no timer of its own (it used to tick ten times a second).
    RunEventLoop(200); // the lists' own layout after the clicks above
    {
        CTimerEventCounter timers(dlg);
        RunEventLoop(500);
        EXPECT_EQ(timers.m_nEvents, 0) << "timer events went to " << testing::PrintToString(timers.m_receivers);
    }
    // Off line, Upload is taken away once the program is idle; on line again it stays away until the ticks are
    // touched.
    doc.m_model.m_bOnLine = 0;
    RunEventLoop(50);
    EXPECT_FALSE(Enabled(Sheet(), IDC_HISTORY_UPLOAD));
    doc.m_model.m_bOnLine = 1;
    RunEventLoop(50);
    EXPECT_FALSE(Enabled(Sheet(), IDC_HISTORY_UPLOAD));
    Sheet().SetActivePage(CHistorySheet::kTabHistory);
    Click(first, IDC_HISTORY_FAULT_RECORDS);
    EXPECT_TRUE(Enabled(Sheet(), IDC_HISTORY_UPLOAD));
    SaveGrab(dlg, "history-window.png");
    EXPECT_THAT(boxes.Texts(), IsEmpty());

    Click(Sheet(), IDC_HISTORY_CLOSE);
    EXPECT_EQ(doc.m_pHistorySheet, nullptr);
}

// Mended: the History window, which its command opens without a view to give it, went behind the main window when the
// main window or its menu bar was clicked, and after the error box of its Save File. It is owned by the main window:
// kept above it and minimised with it; the box opens over it and leaves it so.
TEST_F(HistoryWindowTest, TheWindowIsOwnedByTheMainWindow)
{
    QWidget main;
    main.show();
    SetMainWindow(&main);
    CHistoryDlg& dlg = Open();
    EXPECT_EQ(dlg.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(GetWindowOwner(dlg), &main);
    delete &dlg;
    SetMainWindow(nullptr);
}

TEST_F(HistoryWindowTest, UploadFillsTheDocumentKindByKindAndTheTabsShowTheRelay)
{
    m_history->SetFaults(ThreeFaults());
    std::vector<CHistoryDataSets::COperation> operations(300);
    for (size_t i = 0; i < operations.size(); ++i)
        operations[i].m_nSequence = uint16_t(300 - i);
    m_history->SetOperations(operations);
    doc.m_model.m_bIecTable = 1;

    Open();
    EXPECT_THAT(TabImages(), ElementsAre(-1, 5, 5, 5, 5));
    Click(Sheet().GetInitPage(), IDC_HISTORY_SELECT_ALL);
    Click(Sheet(), IDC_HISTORY_UPLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Upload from the relay was successful."));
    EXPECT_THAT(TabImages(), ElementsAre(-1, 2, 2, 2, 2));
    EXPECT_THAT(doc.m_anHistoryState, ElementsAre(kDataDefault, kDataFromRelay, kDataFromRelay, kDataFromRelay,
                                                  kDataFromRelay, kDataDefault));
    // Firmware 5.4: 256 operation records of the relay's 300.
    EXPECT_TRUE(HistoryRows::IsOperationPresent(doc.m_aOperationRecords[255]));
    EXPECT_EQ(doc.m_aOperationRecords[0].m_nSequence, 300);
    EXPECT_EQ(m_wait.Depth(), 0);
    EXPECT_FALSE(CLinkInUse::IsHeld());
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle);

    // The summaries as the page shows them: newest first, IEC names.
    Sheet().SetActivePage(CHistorySheet::kTabFaultSummary);
    CControlListCtrl* list = Sheet().GetFaultSummaryPage().GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount(), 32);
    std::vector<std::string> first;
    for (int c = 0; c < 10; ++c)
        first.push_back(list->GetItemText(0, c));
    EXPECT_THAT(first, ElementsAre("   1", "   3", "Prim-1", "3I>", "06-May-2003", "05:39:37.216", " 120", " 118",
                                   " 121", "   4"));
    EXPECT_EQ(list->GetItemText(1, 3), "Insc>A");
    EXPECT_EQ(list->GetItemText(2, 2), "Alt2-2");
    EXPECT_EQ(list->GetItemText(3, 0), "");
    SaveGrab(*Sheet().GetActivePage(), "history-fault-summary.png");

    // A window opened again shows what the document holds.
    CHistoryDlg::Of(doc.m_pHistorySheet)->Destroy();
    QApplication::processEvents();
    Open();
    EXPECT_THAT(TabImages(), ElementsAre(-1, 2, 2, 2, 2));
}

TEST_F(HistoryWindowTest, OperationsSummaryTabShowsTheWindowsCountersReadOnly)
{
    // The tab is the settings sheet's counters page in its history form: it shows the History window's counters
    // (not the document's settings copy), and the uploaded counters replace them.
    CHistoryDlg& dlg = Open();
    dlg.GetCounter().m_alCounter[CCounter::kBreakerOperations] = 1234;
    doc.m_counter.m_alCounter[CCounter::kBreakerOperations] = 77;
    Sheet().SetActivePage(CHistorySheet::kTabOperationsSummary);
    CPropertyPage* page = Sheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCaption(), "Operations Summary");
    auto shown = [&] { return QString::fromStdString(page->GetDlgItemText(2810)).trimmed().toStdString(); };
    EXPECT_EQ(shown(), "1234");

    Click(Sheet().GetInitPage(), IDC_HISTORY_SELECT_ALL);
    Click(Sheet(), IDC_HISTORY_UPLOAD);
    EXPECT_EQ(shown(), "0") << "the relay's counters, all zero, are shown after the upload";
    EXPECT_EQ(doc.m_counter.m_alCounter[CCounter::kBreakerOperations], 77) << "the settings copy is left alone";
}

TEST_F(HistoryWindowTest, FaultRecordsPageStepsAndFetchesTheUnreportedRecordsFromTheHighestIndexDown)
{
    m_history->SetFaults(ThreeFaults());
    Open();
    Sheet().SetActivePage(CHistorySheet::kTabFaultRecords);
    CFaultRecordsPage& page = Sheet().GetFaultRecordsPage();
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_RECORD_NUMBER), "1 of 32");
    EXPECT_FALSE(Enabled(page, IDC_FAULT_3V0_MAG)) << "no zero-sequence values without the special firmware";
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_KVA_LABEL), "kVan  Mag.");

    Click(page, IDC_FAULT_UNREPORTED);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    // The relay gives the oldest unreported record first; it lands at index 2, the newest at index 0.
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_NUMBER), "   3");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_RECLOSE), "  Prim-1");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_ELEMENT), "51P");
    EXPECT_EQ(doc.m_anHistoryState[kHistoryFaultRecords], kDataDefault);

    auto* spin = page.GetDlgItemAs<CSpinButton>(IDC_FAULT_RECORD_SPIN);
    ASSERT_NE(spin, nullptr);
    spin->Step(+1);
    spin->Step(+1);
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_RECORD_NUMBER), "3 of 32");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_NUMBER), "   1");
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_RECLOSE), "  Alt2-2");
    SaveGrab(page, "history-fault-records.png");
    for (int i = 0; i < 40; ++i)
        spin->Step(+1);
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_RECORD_NUMBER), "32 of 32");
    for (int i = 0; i < 40; ++i)
        spin->Step(-1);
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_RECORD_NUMBER), "1 of 32");

    // Nothing unreported is left: the records stay.
    Click(page, IDC_FAULT_UNREPORTED);
    EXPECT_THAT(boxes.Texts(), ElementsAre("There are no Unreported Fault Records available to upload."));
    EXPECT_EQ(page.GetDlgItemText(IDC_FAULT_NUMBER), "   3");
}

TEST_F(HistoryWindowTest, ASilentRelaySaysWhichKindFailedAndClaimsNoSuccess)
{
    m_history->SetFaults(ThreeFaults());
    Open();
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 1000});
    Click(Sheet().GetInitPage(), IDC_HISTORY_FAULT_SUMMARY);
    Click(Sheet().GetInitPage(), IDC_HISTORY_OPERATIONS_SUMMARY);
    Click(Sheet(), IDC_HISTORY_UPLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Get Fault Summary Record Number 1 Failed !\nAborting Upload.",
                                           "Failed to Upload the Counters Settings!"));
    EXPECT_THAT(TabImages(), ElementsAre(-1, 5, 5, 5, 5));
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

// Three operations, the newest first, numbered 3, 2, 1 with event codes 22, 23, 24; all unreported.
std::vector<CHistoryDataSets::COperation> ThreeOperations()
{
    std::vector<CHistoryDataSets::COperation> operations(3);
    for (size_t i = 0; i < operations.size(); ++i)
    {
        operations[i].m_nSequence = uint16_t(3 - i);
        operations[i].m_nCode = uint8_t(22 + i);
        operations[i].m_nValue = uint16_t(i);
        operations[i].m_stamp = CHistoryDataSets::MillisecondStamp(3, 6, 5, 50709123);
        operations[i].m_bUnreported = true;
    }
    return operations;
}

TEST_F(HistoryWindowTest, OperationsRecordsTabListsTheRecordsAndTheUnreportedOnesLastFetchedFirst)
{
    m_history->SetOperations(ThreeOperations());
    Open();
    Sheet().SetActivePage(CHistorySheet::kTabOperationRecords);
    COpRecSheet& page = Sheet().GetOpRecPage();
    EXPECT_EQ(page.GetCaption(), "Operations Records");
    EXPECT_TRUE(Enabled(page, IDC_OPERATION_UNREPORTED));
    CControlListCtrl* list = page.GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount(), 256);
    EXPECT_EQ(page.GetNumberTitle(), "Rec.");

    Click(Sheet(), IDC_HISTORY_UPLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Upload from the relay was successful."));
    auto row = [&](int r)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < 6; ++c)
            cells.push_back(list->GetItemText(r, c));
        return cells;
    };
    EXPECT_THAT(row(0), ElementsAre("   1", "   3", HistoryNames::EventName(22, false, false), "05-Jun-2003",
                                    "14:05:09.123", "   0"));
    EXPECT_EQ(list->GetItemText(3, 1), "     ");
    EXPECT_EQ(TabImages()[CHistorySheet::kTabOperationRecords], 2);

    Click(page, IDC_OPERATION_UNREPORTED);
    EXPECT_EQ(page.GetNumberTitle(), "Unrep Rec.");
    // The relay gives the oldest unreported record first; the last fetched (number 3) is row 1.
    EXPECT_EQ(list->GetItemText(0, 0), "   1");
    EXPECT_EQ(list->GetItemText(0, 1), "   3");
    EXPECT_EQ(list->GetItemText(2, 1), "   1");
    EXPECT_EQ(doc.m_anHistoryState[kHistoryOperationRecords], kDataFromRelay) << "the tab's state is kept";
    SaveGrab(*Sheet().GetActivePage(), "history-operation-records.png");
    SaveGrab(*CHistoryDlg::Of(doc.m_pHistorySheet), "history-window-operations.png");

    // The order is the program's: it stays when the tab is left and shown again.
    Sheet().SetActivePage(CHistorySheet::kTabFaultSummary);
    Sheet().SetActivePage(CHistorySheet::kTabOperationRecords);
    EXPECT_EQ(page.GetNumberTitle(), "Unrep Rec.");
    EXPECT_EQ(list->GetItemText(0, 1), "   3");

    // None left unreported: an empty list under the same title.
    Click(page, IDC_OPERATION_UNREPORTED);
    EXPECT_THAT(boxes.Texts().back(), "There are no Unreported Operations Records available to upload.");
    EXPECT_EQ(list->GetItemText(0, 1), "     ");
}

// Fault mended: a relay that did not answer the unreported count was told as having no unreported operation
// records, and the tab, shown again, listed none under "Unrep Rec." though the document held the three uploaded.
// The failure is told as one and the tab goes on listing the records it had.
TEST_F(HistoryWindowTest, AnUnreportedCountThatCannotBeReadIsToldAsAFailureAndTheListStays)
{
    m_history->SetOperations(ThreeOperations());
    Open();
    Sheet().SetActivePage(CHistorySheet::kTabOperationRecords);
    COpRecSheet& page = Sheet().GetOpRecPage();
    CControlListCtrl* list = page.GetList();
    ASSERT_NE(list, nullptr);
    Click(Sheet(), IDC_HISTORY_UPLOAD);
    ASSERT_EQ(list->GetItemText(0, 1), "   3");

    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 1000});
    Click(page, IDC_OPERATION_UNREPORTED);
    EXPECT_EQ(boxes.Texts().back(), "Get Unreported Operation Record Count Failed !\nAborting Upload.");
    Sheet().SetActivePage(CHistorySheet::kTabFaultSummary);
    Sheet().SetActivePage(CHistorySheet::kTabOperationRecords);
    EXPECT_EQ(page.GetNumberTitle(), "Rec.");
    EXPECT_EQ(list->GetItemText(0, 1), "   3");
    EXPECT_EQ(list->GetItemText(2, 1), "   1");
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

// Mended: on line, where no file names the document, Save File proposed no file name.
TEST_F(HistoryWindowTest, SaveFileProposesUntitledForADocumentNoFileNamed)
{
    doc.SetTitle({});
    Open();
    Sheet().SetActivePage(CHistorySheet::kTabFaultSummary);
    CScriptedFileChooser chooser;
    chooser.Answer(std::nullopt);
    Click(Sheet(), IDC_HISTORY_SAVE);
    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].m_strTitle, "Save Fault Summary As");
    EXPECT_EQ(chooser.Asked()[0].m_strFileName, "Untitled");
}

// Save File and Read File of the active tab's kind, through the file dialogs.
TEST_F(HistoryWindowTest, SaveAndReadFileWriteAndReadTheActiveTabsKind)
{
    m_history->SetFaults(ThreeFaults());
    m_history->SetOperations(ThreeOperations());
    doc.SetTitle("Feeder");
    Open();
    Click(Sheet().GetInitPage(), IDC_HISTORY_SELECT_ALL);
    Click(Sheet(), IDC_HISTORY_UPLOAD);
    QTemporaryDir folder;
    const std::string sum = folder.filePath("history.sum").toStdString();
    const std::string opr = folder.filePath("history.opr").toStdString();
    CScriptedFileChooser chooser;

    // Save from the first page: every ticked kind gets its own dialog; a cancelled one skips its kind.
    chooser.Answer(opr);
    chooser.Answer(sum);
    chooser.Answer(std::nullopt);
    chooser.Answer(std::nullopt);
    Click(Sheet(), IDC_HISTORY_SAVE);
    ASSERT_EQ(chooser.Asked().size(), 4u);
    EXPECT_EQ(chooser.Asked()[0].m_strTitle, "Save Operations Records As");
    EXPECT_FALSE(chooser.Asked()[0].m_bOpen) << "replacing a file is asked first";
    EXPECT_EQ(chooser.Asked()[0].m_strFileName, "Feeder");
    EXPECT_EQ(chooser.Asked()[1].m_strFilter, "Fault Summary Files (*.sum)|*.sum|All Files (*.*)|*.*||");
    EXPECT_EQ(chooser.Asked()[3].m_strDefExt, "ops");
    std::ifstream written(sum, std::ios::binary);
    std::ostringstream bytes;
    bytes << written.rdbuf();
    EXPECT_EQ(bytes.str().substr(0, 14), std::string("Fault Summary") + '\0');
    EXPECT_NE(bytes.str().find("\r\n3\r\n\r\n1, 3, 17, 0, 06-May-2003, 05:39:37.216, 120, 118, 121, 4\r\n"),
              std::string::npos);

    // Read on the Fault Summary tab: the file's summaries replace the document's, the tab shows the file icon.
    for (auto& s : HistoryRows::FaultSummaries(doc))
        s.Initialize();
    Sheet().SetActivePage(CHistorySheet::kTabFaultSummary);
    chooser.Answer(sum);
    Click(Sheet(), IDC_HISTORY_READ);
    EXPECT_TRUE(chooser.Asked().back().m_bOpen);
    EXPECT_EQ(chooser.Asked().back().m_strTitle, "Read Fault Summary");
    EXPECT_EQ(Sheet().GetFaultSummaryPage().GetList()->GetItemText(0, 4), "06-May-2003");
    EXPECT_EQ(TabImages()[CHistorySheet::kTabFaultSummary], 0);

    // A file of another kind, a FIFO and a folder are refused; the records and the icon stay.
    const std::string fifo = folder.filePath("pipe.opr").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Sheet().SetActivePage(CHistorySheet::kTabOperationRecords);
    const size_t nBoxes = boxes.Texts().size();
    for (const std::string& path : {sum, fifo, folder.path().toStdString()})
    {
        chooser.Answer(path);
        Click(Sheet(), IDC_HISTORY_READ);
    }
    const std::vector<std::string> all = boxes.Texts();
    const std::vector<std::string> texts(all.begin() + long(nBoxes), all.end());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "This isn't the correct file type!");
    EXPECT_THAT(texts[1], testing::HasSubstr("it is a FIFO, not a regular file."));
    EXPECT_THAT(texts[2], testing::HasSubstr("not a regular file."));
    EXPECT_EQ(TabImages()[CHistorySheet::kTabOperationRecords], 2) << "still the relay's records";
    EXPECT_EQ(Sheet().GetOpRecPage().GetList()->GetItemText(0, 1), "   3");

    // Read of the saved operation records: the list's order, the file icon.
    CHistorySheet::SetOpRecUnreported(1);
    chooser.Answer(opr);
    Click(Sheet(), IDC_HISTORY_READ);
    EXPECT_EQ(CHistorySheet::GetOpRecUnreported(), 0);
    EXPECT_EQ(Sheet().GetOpRecPage().GetNumberTitle(), "Rec.");
    EXPECT_EQ(TabImages()[CHistorySheet::kTabOperationRecords], 0);
    EXPECT_EQ(doc.m_fileDoc.m_astrText[kFileTextCatalog], doc.m_model.m_strCatalog);
}

TEST_F(HistoryWindowTest, PrintSendsTheActiveTabsKindToThePrinter)
{
    m_history->SetOperations(ThreeOperations());
    CScriptedPrintService printers;
    Open();
    Sheet().SetActivePage(CHistorySheet::kTabOperationRecords);
    Click(Sheet(), IDC_HISTORY_PRINT);
    EXPECT_THAT(boxes.Texts(), ElementsAre("No OPERATION Records "));
    EXPECT_EQ(printers.m_nAsked, 0);

    Click(Sheet(), IDC_HISTORY_UPLOAD);
    Click(Sheet(), IDC_HISTORY_PRINT);
    ASSERT_EQ(printers.m_log.m_sheets.size(), 1u);
    std::string printed;
    for (const auto& row : printers.m_log.m_sheets[0])
        printed += row.m_strText + "\n";
    EXPECT_NE(printed.find("# Operations Record"), std::string::npos);
    EXPECT_NE(printed.find("Record# 3"), std::string::npos);
}
} // namespace
