/*
 * Drives the settings sheet as a user does, by clicking its controls, and checks the tab images,
 * buttons, message texts and files that result. One fixture sets up a view, a mode object with a
 * configured connection and a sheet on a scripted relay link; a second adds a temporary folder and
 * scripted answers for file choosers, message boxes and modal dialogs. Answers have to be queued
 * before the click that needs them, because the click runs the whole operation. On the first page
 * an operation covers the ticked pages, on another page that page alone.
 */
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/PrimaryInitial.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/records/VyrFileDoc.h"
#include "vyrpad/shell/VYRDocument.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/CompoundFile.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "platform/ui/TabRows.h"
#include "platform/ui/UiCodes.h"
#include "tests/quorel/reports/PrintDialogAnswer.h"
#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FreshHome.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The VYR settings sheet in a stand-in for the program's view, over the plug-in's mode object and a scripted relay.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

constexpr int kCountersBox = 1095;
constexpr int kFliBox = 1085;

class SettingsManagerTest : public testing::Test
{
protected:
    // The mode object is only referenced, so what a test sets in it would outlast the fixture if
    // the destructor did not reset it. The sheet is made by its member initializer, before this
    // body runs and so before the connection is set.
    SettingsManagerTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect("831Q0407-61110", 3.0f);
    }
    ~SettingsManagerTest() override
    {
        // The sheet works on the mode's state and proxy and on m_link, so it goes first, before
        // the connection is taken away. In tests that already dropped it the reset does nothing.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    // On line with a relay of this catalog number and firmware (the port is configured, never opened).
    void Connect(const char* szCatalog, float fFirmware)
    {
        CCommPortInfo port;
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = fFirmware;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
    }

    // Needs Show() first: GetWindow() is null before it and again after Close().
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    CTabRows& Tabs() { return *Window().GetTabControl(); }
    CPrimaryInitial& FirstPage() { return Window().FirstPage(); }
    std::vector<int> TabImages()
    {
        std::vector<int> images;
        for (int i = 0; i < Tabs().GetItemCount(); ++i)
            images.push_back(Tabs().GetItemImage(i));
        return images;
    }
    void Close()
    {
        Click(Window(), IDC_VYR_SHEET_CLOSE);
        // No event loop runs between the clicks of a test, so deferred deletes would stay in the
        // queue; delivering them here finishes the close before the test looks at the sheet again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CVyrMode& m_mode;
    QWidget m_view;
    CScriptedSettingsLink m_link;
    std::unique_ptr<CSettingsManager> m_pSheet =
        std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
};

TEST_F(SettingsManagerTest, TheSheetFillsTheViewWithSixteenTabsAndTheirStateImages)
{
    // The states are set before there is a window, so the images have to come from the model when
    // the window is built.
    m_pSheet->Model().SetPageStateByIndex(kTabPrimary, kStateFromFile);
    m_pSheet->Model().SetPageStateByIndex(kTabCounters, kStateFromRelay);
    m_pSheet->Show();
    ASSERT_NE(m_pSheet->GetWindow(), nullptr);
    EXPECT_EQ(Window().geometry(), m_view.rect());
    ASSERT_EQ(Tabs().GetItemCount(), 16);
    EXPECT_EQ(Tabs().GetItemText(0), "Settings");
    // The doubled ampersand is the label form of a single one, which alone would mark a shortcut
    // key.
    EXPECT_EQ(Tabs().GetItemText(8), "FLI Index && User Names");
    EXPECT_EQ(Tabs().GetItemText(15), "Miscellaneous");
    // Image 5 belongs to the fourteen tabs left alone; indices 1 and 6 are the two pages given a
    // state above.
    EXPECT_THAT(TabImages(), ElementsAre(5, 0, 5, 5, 5, 5, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5));
    EXPECT_EQ(Window().GetActiveIndex(), kTabSelection);
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 0) << "data read from a file or the relay is no change to save";

    m_view.resize(900, 640);
    EXPECT_EQ(Window().geometry(), m_view.rect()) << "it follows the view";

    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/vyr-settings-sheet.png");
}

TEST_F(SettingsManagerTest, PagesTheRelayLacksAreDecidedWhenTheWindowOpensAndWhenTheConnectionChanges)
{
    // Replaces the fixture's connection before the window opens. Firmware 1.02 and 1.03 lie on
    // either side of the step at which this catalog number gets the FLI page, while the counters
    // page is there with the older one too.
    Connect("731V0406-61110", 1.02f);
    m_pSheet->Show();
    EXPECT_FALSE(Window().IconTabs().IsTabEnabled(kTabFli));
    EXPECT_FALSE(Enabled(FirstPage(), kFliBox));
    EXPECT_TRUE(Enabled(FirstPage(), kCountersBox));

    // A relay with the newer firmware: the same window now offers the pages.
    Connect("731V0406-61110", 1.03f);
    // The open window is not built anew; this call makes it look at the connection again.
    m_pSheet->UpdateButtonStates();
    EXPECT_TRUE(Window().IconTabs().IsTabEnabled(kTabFli));
    EXPECT_TRUE(Enabled(FirstPage(), kFliBox));
}

TEST_F(SettingsManagerTest, CloseThenShowKeepsTheStatesAndTheSelection)
{
    m_pSheet->Show();
    Click(FirstPage(), kCountersBox);
    m_pSheet->SetPageState(kTabAlarmThresholds, kStateModified, true);
    // Only the window goes; the sheet object and its model stay, so a second Show() can restore
    // the ticks and images from them.
    Close();
    EXPECT_EQ(m_pSheet->GetWindow(), nullptr);
    m_pSheet->Show();
    EXPECT_EQ(Tabs().GetItemImage(kTabAlarmThresholds), kImageModified);
    EXPECT_EQ(FirstPage().IsDlgButtonChecked(kCountersBox), 1);
    EXPECT_TRUE(Enabled(Window(), IDC_VYR_SHEET_DOWNLOAD));
}

TEST_F(SettingsManagerTest, TickingOnlyCountersEnablesDownloadAndUpload)
{
    m_pSheet->Show();
    Click(FirstPage(), IDC_VYR_REMOVE_ALL);
    EXPECT_FALSE(Enabled(Window(), IDC_VYR_SHEET_DOWNLOAD));
    EXPECT_FALSE(Enabled(Window(), IDC_VYR_SHEET_UPLOAD));
    Click(FirstPage(), kCountersBox);
    EXPECT_TRUE(Enabled(Window(), IDC_VYR_SHEET_DOWNLOAD));
    EXPECT_TRUE(Enabled(Window(), IDC_VYR_SHEET_UPLOAD));
    Click(FirstPage(), kCountersBox);
    EXPECT_FALSE(Enabled(Window(), IDC_VYR_SHEET_DOWNLOAD));
}

TEST_F(SettingsManagerTest, SelectAllLeavesTheBoxesOfMissingPagesButSetsEveryEntry)
{
    Connect("731V0406-61110", 1.02f);
    m_pSheet->Show();
    Click(FirstPage(), IDC_VYR_SELECT_ALL);
    EXPECT_EQ(FirstPage().IsDlgButtonChecked(kFliBox), 0);
    EXPECT_EQ(FirstPage().IsDlgButtonChecked(kCountersBox), 1);
    // The boxes and the model differ here: the FLI box stays clear, yet its entry in m_anSelected
    // is 1. A set entry therefore does not prove that the relay has the page.
    for (int nTab = 0; nTab < kSheetTabCount; ++nTab)
        EXPECT_EQ(m_pSheet->Model().m_anSelected[nTab], 1) << nTab;
}

TEST_F(SettingsManagerTest, DownloadFromTheFirstPageShowsEachMessageAndTheSummary)
{
    // This fixture scripts no password dialog, so the password is put into the memory beforehand.
    m_mode.State().m_passwordMemory.Store("ABCD", true);
    m_pSheet->Show();
    for (int nBox : {1097, 1099, kCountersBox})
        Click(FirstPage(), nBox);
    m_link.m_failing = {"SendVyrPgmInputs"};
    CScriptedMessageBoxes boxes;
    // The answers are used in order: OK for the failure message, No for the question whether to
    // continue. The closing summary has none queued.
    boxes.Answer(IDOK);
    boxes.Answer(IDNO);
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Download the Programmable Inputs/Outputs Settings!",
                                           "Check Password or Communication ERROR.\nWant to Continue?",
                                           "Download to the Relay partially complete."));
    // Three pages, three outcomes: the primary settings went through, the inputs failed, and No
    // ended the batch before the counters, whose image stays blank.
    EXPECT_EQ(Tabs().GetItemImage(kTabPrimary), kImageFromRelay);
    EXPECT_EQ(Tabs().GetItemImage(kTabCounters), kImageBlank);
}

TEST_F(SettingsManagerTest, AnUploadOfAGroupStarsTheRelaysActiveGroup)
{
    m_pSheet->Show();
    // The relay reports Alternate 1 active.
    m_link.m_fnOnRead = [](const std::string&, void* pRecord)
    { static_cast<CVyrSettings*>(pRecord)->m_nRelayStatus = 0x10; };
    // Uploading from this page reads its group alone, so the hook above may cast the record to
    // CVyrSettings without looking at the name; with other pages in the transfer the cast would be
    // wrong.
    Window().SetActivePage(kTabAlternate1);
    CScriptedMessageBoxes boxes;
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(Tabs().GetItemText(kTabPrimary), "Primary");
    EXPECT_EQ(Tabs().GetItemText(kTabAlternate1), "Alternate1 *");
    EXPECT_EQ(Tabs().GetItemText(kTabAlternate2), "Alternate2");
}

// Settings, Copy, Paste and going off line as the program's menus reach them: through the mode object.
TEST_F(SettingsManagerTest, TheModeObjectOpensTheSheetInTheViewAndForwardsCopyPasteAndOffLine)
{
    // The mode object is to make its own sheet through the maker set next; the fixture's would be
    // a second one on the same state and relay link.
    m_pSheet.reset();
    // The maker captures the fixture, so it has to be taken out again before the test ends; a
    // later ShowSettings would otherwise call into a destroyed object.
    SetVyrSettingsSheetMaker([this](CVyrRelayState& state, CVyrProtocolProxy& proxy, QWidget* pParent)
                             { return std::make_unique<CSettingsManager>(state, proxy, pParent, &m_link); });
    EXPECT_EQ(m_mode.CanCopy(), 0) << "no sheet yet";
    m_mode.ShowSettings(&m_view);
    auto* sheet = dynamic_cast<CSettingsManager*>(m_mode.GetSettingsSheet());
    ASSERT_TRUE(sheet && sheet->GetWindow());
    CSettingsManagerWnd& wnd = *sheet->GetWindow();
    EXPECT_EQ(wnd.parentWidget(), &m_view);

    wnd.SetActivePage(kTabAlternate1);
    EXPECT_EQ(m_mode.CanCopy(), 1);
    EXPECT_EQ(m_mode.CanPaste(), 0);
    sheet->Model().Records().m_alternate1.m_l87HIOperate = 999;
    m_mode.OnCopy();
    wnd.SetActivePage(kTabAlternate2);
    ASSERT_EQ(m_mode.CanPaste(), 1);
    m_mode.OnPaste();
    EXPECT_EQ(sheet->Model().Records().m_alternate2.m_l87HIOperate, 999);
    EXPECT_EQ(wnd.GetTabControl()->GetItemImage(kTabAlternate2), kImageModified);
    wnd.SetActivePage(kTabCounters);
    EXPECT_EQ(m_mode.CanCopy(), 0);

    // Off line the relay buttons are disabled whatever is ticked.
    EXPECT_TRUE(Enabled(wnd, IDC_VYR_SHEET_DOWNLOAD));
    m_mode.GoOffline();
    EXPECT_FALSE(Enabled(wnd, IDC_VYR_SHEET_DOWNLOAD));
    EXPECT_FALSE(Enabled(wnd, IDC_VYR_SHEET_UPLOAD));
    EXPECT_TRUE(Enabled(wnd, IDC_VYR_SHEET_CLOSE));

    // Closes the mode's sheet while m_link, which it uses, still exists; wnd and sheet are not
    // touched after it.
    m_mode.CloseSettings();
    SetVyrSettingsSheetMaker(nullptr);
}
// The streams of a settings file, in the order the file keeps them.
std::vector<std::string> Streams(const std::string& path)
{
    // An empty result stands both for a file that does not open as a compound file and for one
    // without streams.
    CCompoundFile file;
    if (!file.Open(path, CCompoundFile::EOpenMode::Read))
        return {};
    return file.GetStreamNames();
}

std::string Bytes(const std::string& path)
{
    // Binary, so line ends and PDF bytes are compared as stored. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsFileTest : public SettingsManagerTest
{
protected:
    // Shows the sheet at once, so a test starts on the first page with nothing ticked. The
    // scripted dialogs are members, built before this body runs, and so are in place before the
    // sheet opens.
    SettingsFileTest()
    {
        m_pSheet->Show();
        m_strPath = m_folder.filePath("feeder.vyr").toStdString();
    }
    // Save File from the first page with these boxes ticked, into m_strPath.
    void SaveTicked(std::initializer_list<int> boxes)
    {
        Window().SetActivePage(kTabSelection);
        for (int nBox : boxes)
            Click(FirstPage(), nBox);
        m_chooser.Answer(m_strPath);
        Click(Window(), IDC_VYR_SHEET_SAVE);
        // The second click undoes the first, leaving the boxes as they were. IDC_VYR_SELECT_ALL is
        // a button, not a box: clicking it again keeps every page selected, and the read after
        // such a save counts on that.
        for (int nBox : boxes)
            Click(FirstPage(), nBox);
    }
    // Refers into the model of m_pSheet, so it cannot be used once a test has dropped that sheet.
    // The text report prints index 3 as "Through Fault Summation kAmp C-2".
    int32_t& Counter() { return m_pSheet->Model().Records().m_counter.m_alCounter[3]; }

    QTemporaryDir m_folder;
    std::string m_strPath;
    CScriptedFileChooser m_chooser;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
};

TEST_F(SettingsFileTest, SaveFileWritesTheTickedPagesAndReadFileBringsThemBackFromTheFile)
{
    EXPECT_TRUE(Enabled(Window(), IDC_VYR_SHEET_SAVE) == false) << "nothing ticked";
    Counter() = 1234;
    m_pSheet->SetPageState(kTabCounters, kStateModified, true);
    // Boxes 1095 and 1082 produce the counter and alarm streams; the document header and the
    // version are written beside them, which makes four.
    SaveTicked({kCountersBox, 1082});
    EXPECT_THAT(Streams(m_strPath), testing::UnorderedElementsAre("Vyrpad Doc", "Vyrpad Settings Version",
                                                                  "Counter Settings", "Alarm Settings"));
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 0);
    EXPECT_EQ(m_chooser.Asked().front().m_strFilter, "VYR Relay Files (*.vyr)|*.vyr|All Files (*.*)|*.*||");

    // Read back the counters page alone: the file is the relay's own, so nothing is asked.
    Counter() = 7;
    // On a page other than the first the read covers that page alone; the 7 put into the record
    // shows that the 1234 comes from the file.
    Window().SetActivePage(kTabCounters);
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_READ);
    EXPECT_EQ(m_chooser.Asked().back().m_strTitle, "Select VYR Relay File");
    EXPECT_TRUE(m_runner.Run().empty());
    EXPECT_EQ(Counter(), 1234);
    EXPECT_EQ(Tabs().GetItemImage(kTabCounters), kImageFromFile);
    EXPECT_EQ(m_mode.State().m_strLastFileRead, m_strPath);
    EXPECT_EQ(m_pSheet->GetWindow()->Page(kTabCounters)->GetDlgItemText(IDC_VYR_PAGE_FILE_PATH), m_strPath);
    EXPECT_EQ(Tabs().GetItemImage(kTabAlarmThresholds), kImageBlank) << "only the active page is read";
}

// Mended: after Select All and batch transfers on line the first page showed "Data from a File:" with no name,
// though nothing was read from a file.
TEST_F(SettingsFileTest, TheFirstPageNamesAFileOnlyWhileThePagesHoldDataReadFromIt)
{
    // Leaves the first page and comes back, so the answer is what a fresh visit shows; the label
    // and the path are expected to be shown or hidden together.
    auto fileLineShown = [this]
    {
        Window().SetActivePage(kTabCounters);
        Window().SetActivePage(kTabSelection);
        const bool bLabel = Visible(FirstPage(), IDC_VYR_PAGE_FILE_LABEL);
        EXPECT_EQ(Visible(FirstPage(), IDC_VYR_PAGE_FILE_PATH), bLabel);
        return bLabel;
    };
    // On line, nothing read from a file: every page uploaded, then downloaded.
    m_mode.State().m_strLastFileRead.clear();
    Click(FirstPage(), IDC_VYR_SELECT_ALL);
    m_mode.State().m_passwordMemory.Store("ABCD", true);
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_EQ(m_pSheet->Model().GetPageState(kTabCounters), kStateFromRelay);
    EXPECT_FALSE(fileLineShown());

    // Every page read from a file names it, at once and on every visit; uploading them all again takes it away.
    m_boxes.Answer(IDCANCEL); // no text report
    SaveTicked({IDC_VYR_SELECT_ALL});
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_READ);
    ASSERT_EQ(m_pSheet->Model().GetPageState(kTabCounters), kStateFromFile);
    // Checked before fileLineShown() switches pages, since the line has to appear as soon as the
    // read is done and not only at the next visit.
    EXPECT_TRUE(Visible(FirstPage(), IDC_VYR_PAGE_FILE_LABEL));
    EXPECT_TRUE(fileLineShown());
    EXPECT_EQ(FirstPage().GetDlgItemText(IDC_VYR_PAGE_FILE_PATH), m_strPath);
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_FALSE(Visible(FirstPage(), IDC_VYR_PAGE_FILE_LABEL)) << "the pages' data came from the relay";
    EXPECT_FALSE(fileLineShown());
}

TEST_F(SettingsFileTest, AReadFromAnotherCurveOptionAsksAndReadsOnlyWhatItPermits)
{
    // The file is made for a relay whose curve option (position 11) differs.
    Connect("831Q0407-61010", 3.0f);
    // Counted from 0, character 11 of 831Q0407-61010 is 0 and that of 831Q0407-61110 is 1. The
    // counter is 55 in the file and 1 in memory, so the checks below show which of the two is
    // present.
    Counter() = 55;
    SaveTicked({kCountersBox, 1082});
    Connect("831Q0407-61110", 3.0f);
    Counter() = 1;

    std::vector<std::string> shown;
    // Queues an answer for the incompatibility dialog and notes two of its texts before it closes.
    // The texts pile up in shown over both uses, so they are compared after the first.
    auto answer = [this, &shown](int nResult)
    {
        AnswerModal<CIncompatibleFileDlg>(
            m_runner, nResult,
            [&shown](CIncompatibleFileDlg& dlg)
            {
                for (int nID : {CIncompatibleFileDlg::kIdFileCatalog, CIncompatibleFileDlg::kIdWarning})
                    shown.push_back(dlg.GetDlgItemText(nID));
            });
    };
    // SaveTicked unticked them again, and the read covers the ticked pages.
    for (int nBox : {kCountersBox, 1082})
        Click(FirstPage(), nBox);
    answer(IDCANCEL);
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_READ);
    EXPECT_THAT(shown, ElementsAre("File Catalog #   831Q0407-61010",
                                   "Curve option mismatch.  Primary, Alternate1, Alternate2, Configuration, Counters "
                                   "will not be read.  Click OK to continue or Cancel to terminate file read."));
    EXPECT_EQ(Counter(), 1) << "Cancel reads nothing";
    EXPECT_EQ(Tabs().GetItemImage(kTabAlarmThresholds), kImageBlank);

    // On OK the ticked pages are sorted by the option: the counters depend on it and keep 1 and a
    // blank image, the alarms do not and are read.
    answer(IDOK);
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_READ);
    EXPECT_EQ(Counter(), 1) << "OK keeps the counters out";
    EXPECT_EQ(Tabs().GetItemImage(kTabAlarmThresholds), kImageFromFile);
    EXPECT_EQ(Tabs().GetItemImage(kTabCounters), kImageBlank);
}

TEST_F(SettingsFileTest, ASaveIntoAFileItDoesNotSuitIsRefusedOrReplacesTheFileWhole)
{
    Connect("831Q0407-61010", 3.0f);
    SaveTicked({kCountersBox});
    Connect("831Q0407-61110", 3.0f);
    const std::string before = Bytes(m_strPath);

    // One page that depends on the curve option: refused, the file as it was.
    Window().SetActivePage(kTabAlternate1);
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_SAVE);
    EXPECT_EQ(m_boxes.Texts().back(),
              "Curve option mismatch.  Primary, Alternate1, Alternate2, Configuration, Counters will not be written.");
    EXPECT_EQ(Bytes(m_strPath), before);

    // Not a settings file at all: replaced by a new one after Yes.
    const std::string text = m_folder.filePath("notes.vyr").toStdString();
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the save opens it.
    std::ofstream(text) << "not settings";
    m_boxes.Answer(IDYES);
    m_strPath = text;
    SaveTicked({1082});
    const std::vector<std::string> texts = m_boxes.Texts();
    // Keeps size() - 2 in the next check from wrapping round when fewer than two boxes came up.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "The selected file is not a VYR settings file, overwriting will lose all "
                                       "previously saved data.\nDo you want to replace it?");
    EXPECT_EQ(texts.back(), "Do you want to save as a text file?") << "the save went through";
    EXPECT_THAT(Streams(text),
                testing::UnorderedElementsAre("Vyrpad Doc", "Vyrpad Settings Version", "Alarm Settings"));
}

TEST_F(SettingsFileTest, PrintPrintsTheSettingsReportOfTheActivePageOrOfTheTickedPages)
{
    CScriptedPrintService printers;
    EXPECT_FALSE(Enabled(Window(), IDC_VYR_SHEET_PRINT)) << "nothing ticked on the first page";
    Window().SetActivePage(kTabCounters);
    ASSERT_TRUE(Enabled(Window(), IDC_VYR_SHEET_PRINT));
    Click(Window(), IDC_VYR_SHEET_PRINT);
    EXPECT_EQ(printers.m_nAsked, 1);
    EXPECT_EQ(printers.m_log.m_strDocName, "Quorel Settings");
    ASSERT_EQ(printers.m_log.m_sheets.size(), 1u);
    // The title ends in two line ends, four characters in the report, and each becomes a blank: "#
    // Counters" is followed by four.
    EXPECT_EQ(printers.m_log.m_sheets[0][2].m_strText, "# Counters    ") << "the title, its line ends as blanks";

    // From the first page: one sheet per ticked page, in the report's order.
    Window().SetActivePage(kTabSelection);
    Click(FirstPage(), kCountersBox);
    Click(FirstPage(), kFliBox);
    ASSERT_TRUE(Enabled(Window(), IDC_VYR_SHEET_PRINT));
    Click(Window(), IDC_VYR_SHEET_PRINT);
    // The log keeps the earlier sheet: one from the first print plus two now makes three. FLI
    // comes before the counters although its box was ticked last.
    ASSERT_EQ(printers.m_log.m_sheets.size(), 3u);
    EXPECT_EQ(printers.m_log.m_sheets[1][2].m_strText, "# FLI Index User Names    ");
    EXPECT_EQ(printers.m_log.m_sheets[2][2].m_strText, "# Counters    ");
    EXPECT_TRUE(m_chooser.Asked().empty()) << "printing asks for no file";
}

// Mended: without a printer, in a home without a documents folder, Print offered a PDF file in that missing
// folder and the print dialog refused it at the first click.
TEST_F(SettingsFileTest, PrintWithoutAPrinterPrintsIntoTheOfferedFileAtTheFirstClick)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer: its print dialog offers that printer, not a file";
    // Must be in place before the click, since the offered path is worked out from the home; with
    // no documents folder there, the file lies directly in the home.
    const CFreshHome home;
    const std::string offered = home.Path() + "/Quorel Report.pdf";
    Window().SetActivePage(kTabCounters);
    CPrintAtFirstClick user;
    Click(Window(), IDC_VYR_SHEET_PRINT);

    EXPECT_TRUE(user.m_bAnswered);
    EXPECT_EQ(user.m_strOfferedFile.toStdString(), offered);
    EXPECT_TRUE(user.m_boxes.isEmpty()) << user.m_boxes.join("\n").toStdString();
    EXPECT_TRUE(m_boxes.Shown().empty());
    const std::string pdf = Bytes(offered);
    // A PDF starts with this mark and ends with %%EOF, so the two checks together tell a finished
    // file from an empty or broken-off one.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the file is complete";
}

TEST_F(SettingsFileTest, AfterSaveFileOkWritesTheSettingsReportAsTextAndCancelForgetsTheFile)
{
    Counter() = 1234;
    Window().SetActivePage(kTabCounters);
    const std::string text = m_folder.filePath("feeder.txt").toStdString();
    // Two file names, used in order: the first for the settings file, the second for the text
    // report. No box answer is queued, and the report checked below shows that the question then
    // counts as OK.
    m_chooser.Answer(m_strPath);
    m_chooser.Answer(text);
    Click(Window(), IDC_VYR_SHEET_SAVE);
    ASSERT_EQ(m_boxes.Shown().size(), 2u);
    EXPECT_EQ(m_boxes.Shown()[0].m_strText, "Do you want to save as a text file?");
    // The low four bits of the type hold the button set; the mask drops the icon and other flags.
    EXPECT_EQ(m_boxes.Shown()[0].m_nType & 0xF, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_EQ(m_boxes.Shown()[1].m_strText, "Settings sent to file successfully.");
    ASSERT_EQ(m_chooser.Asked().size(), 2u);
    EXPECT_EQ(m_chooser.Asked()[1].m_strFilter, "Save Metering Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(m_chooser.Asked()[1].m_strFileName, "Untitled");
    const std::string report = Bytes(text);
    EXPECT_EQ(report.rfind("\r\n\r\n# Counters\r\n\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("Through Fault Summation kAmp C-2         1234  \r\n"), std::string::npos);
    EXPECT_EQ(m_pSheet->Document().GetPathName(), m_strPath);

    // Cancel writes no report and leaves the settings file unnamed.
    m_boxes.Answer(IDCANCEL);
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_SAVE);
    // Two requests from the first save and one from this: after Cancel no name for a report is
    // asked.
    EXPECT_EQ(m_chooser.Asked().size(), 3u);
    EXPECT_EQ(m_boxes.Texts().back(), "Do you want to save as a text file?");
    EXPECT_TRUE(m_pSheet->Document().GetPathName().empty());

    // A name that holds no regular file is refused before anything is written.
    const std::string fifo = m_folder.filePath("report.fifo").toStdString();
    // Opening a FIFO for writing waits until someone reads it, so a save that opened it before
    // checking would hang this test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    m_chooser.Answer(m_strPath);
    m_chooser.Answer(fifo);
    Click(Window(), IDC_VYR_SHEET_SAVE);
    EXPECT_EQ(m_boxes.Texts().back().rfind("Could not Open File for writing", 0), 0u) << m_boxes.Texts().back();
    struct stat info
    {
    };
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is left as it was";
}

TEST_F(SettingsFileTest, TheClosePromptSavesTheWholeSheetAfterYesAndForgetsTheChangesOnlyThen)
{
    m_pSheet->PromptSaveOnClose();
    EXPECT_TRUE(m_boxes.Texts().empty()) << "nothing changed: no question";

    m_pSheet->SetPageState(kTabCounters, kStateModified, true);
    m_boxes.Answer(IDNO);
    m_pSheet->PromptSaveOnClose();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Do you want to save the current VYR settings?"));
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 1) << "declined: the changes are still unsaved";
    EXPECT_TRUE(m_chooser.Asked().empty());

    m_pSheet->SetPageState(kTabAlarmThresholds, kStateModified, true);
    m_boxes.Answer(IDYES);
    m_chooser.Answer(m_strPath);
    m_pSheet->PromptSaveOnClose();
    // Two plus fifteen: the prompt saves all the pages, though only two were marked as modified.
    EXPECT_EQ(Streams(m_strPath).size(), 17u) << "the header, the version and every settings stream";
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 0);
    // Mended: Yes opened the save dialog with an empty name. It proposes the title of settings no file holds,
    // then the file that holds them.
    ASSERT_EQ(m_chooser.Asked().size(), 1u);
    EXPECT_EQ(m_chooser.Asked().back().m_strFileName, "Untitled");
    // Marks a change by hand, this time with the sheet tied to the file just saved, so the chooser
    // proposes the full path instead of the title.
    m_pSheet->Model().m_bChanged = 1;
    m_boxes.Answer(IDYES);
    m_chooser.Answer(m_strPath);
    m_pSheet->PromptSaveOnClose();
    ASSERT_EQ(m_chooser.Asked().size(), 2u);
    EXPECT_EQ(m_chooser.Asked().back().m_strFileName, m_strPath);
}

TEST_F(SettingsFileTest, AFileTheProgramOpensIsReadWholeWithoutShowingTheSheet)
{
    Counter() = 77;
    SaveTicked({kCountersBox});
    m_pSheet.reset();
    SetVyrSettingsSheetMaker([this](CVyrRelayState& state, CVyrProtocolProxy& proxy, QWidget* pParent)
                             { return std::make_unique<CSettingsManager>(state, proxy, pParent, &m_link); });
    m_mode.OpenSettingsFile(&m_view, m_strPath);
    auto* sheet = dynamic_cast<CSettingsManager*>(m_mode.GetSettingsSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetWindow(), nullptr) << "not shown";
    EXPECT_EQ(sheet->Model().Records().m_counter.m_alCounter[3], 77);
    EXPECT_EQ(sheet->Model().GetPageState(kTabCounters), kStateFromFile);
    EXPECT_EQ(sheet->Model().GetPageState(kTabAlarmThresholds), kStateDefault) << "the file holds no alarms";
    m_mode.ShowSettings(&m_view);
    ASSERT_NE(sheet->GetWindow(), nullptr);
    EXPECT_EQ(sheet->GetWindow()->GetTabControl()->GetItemImage(kTabCounters), kImageFromFile);
    EXPECT_EQ(sheet->Model().m_bChanged, 0) << "the settings are the file's: the close prompt does not ask";
    EXPECT_EQ(m_mode.GetSettingsSheet()->GetDocTitle(), "feeder") << "the history files' save dialogs propose it";

    // A file that is not a settings file is said, and changes nothing.
    const std::string text = m_folder.filePath("notes.vyr").toStdString();
    std::ofstream(text) << "not settings";
    sheet->Model().Records().m_counter.m_alCounter[3] = 5;
    m_mode.OpenSettingsFile(&m_view, text);
    EXPECT_EQ(m_boxes.Texts().back(), "\"" + text + "\" is not a VYR settings file.");
    EXPECT_EQ(sheet->Model().Records().m_counter.m_alCounter[3], 5);
    m_mode.CloseSettings();
    SetVyrSettingsSheetMaker(nullptr);
}

// Mended: Read File of a settings file cut short (its first 3000 bytes) said nothing and read nothing.
TEST_F(SettingsFileTest, AFileCutShortIsSaidAndChangesNothing)
{
    m_pSheet->SetPageState(kTabCounters, kStateModified, true);
    m_boxes.Answer(IDYES);
    m_chooser.Answer(m_strPath);
    m_pSheet->PromptSaveOnClose();
    const std::string whole = Bytes(m_strPath);
    // Makes sure that the cut really shortens the file; substr would return a shorter one whole.
    ASSERT_GT(whole.size(), 3000u);
    const std::string cut = m_folder.filePath("cut.vyr").toStdString();
    std::ofstream(cut, std::ios::binary) << whole.substr(0, 3000);

    Counter() = 9;
    m_mode.State().m_strLastFileRead = "before";
    Window().SetActivePage(kTabSelection);
    Click(FirstPage(), kCountersBox);
    const std::vector<int> images = TabImages();
    m_chooser.Answer(cut);
    Click(Window(), IDC_VYR_SHEET_READ);
    // The first box is the close question answered Yes above, the second the damage message; the
    // prompt's save asks nothing about a text file.
    ASSERT_EQ(m_boxes.Texts().size(), 2u);
    EXPECT_THAT(m_boxes.Texts().back(), testing::HasSubstr("\"" + cut + "\" is damaged"));
    EXPECT_EQ(Counter(), 9);
    EXPECT_EQ(TabImages(), images);
    EXPECT_EQ(m_mode.State().m_strLastFileRead, "before");
    EXPECT_TRUE(m_runner.Run().empty()) << "no comparison with the relay";
}

// Mended: a file the program opened lost its firmware (the status bar showed the default "CPU 2.40"), and saving it
// again wrote the firmware "-----".
TEST_F(SettingsFileTest, AFileTheProgramOpensBringsItsRelayAndASaveWritesItBack)
{
    Connect("831Q0407-61110", 3.12f);
    m_pSheet->SetPageState(kTabCounters, kStateModified, true);
    m_boxes.Answer(IDYES);
    m_chooser.Answer(m_strPath);
    m_pSheet->PromptSaveOnClose();
    m_pSheet.reset();

    // A new session off line: the mode object knows no relay.
    m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
    // Catalog, firmware and model get their values for no relay, so what is checked after the open
    // can only have come from the file.
    CVyrRelayState& state = m_mode.State();
    state.m_strCatalog = CVyrRelayState::kNoCatalogText;
    state.SetFirmwareVersion(CVyrRelayState::kDefaultFirmware);
    state.SetModelCode(kModelUnknown);
    SetVyrSettingsSheetMaker([this](CVyrRelayState& relay, CVyrProtocolProxy& proxy, QWidget* pParent)
                             { return std::make_unique<CSettingsManager>(relay, proxy, pParent, &m_link); });
    m_mode.OpenSettingsFile(&m_view, m_strPath);
    EXPECT_EQ(m_mode.GetCatalogNumber(), "831Q0407-61110");
    // An exact float comparison: the version must come back as the very value of the literal
    // 3.12f, although the header also keeps it as the text V3.12.
    EXPECT_EQ(m_mode.GetFirmwareVersion(), 3.12f) << "the status bar's CPU version";
    EXPECT_EQ(m_mode.GetFirmwareText(), "V3.12");
    EXPECT_EQ(m_mode.GetModelCode(), 5);
    EXPECT_EQ(state.m_strFileCatalog, "831Q0407-61110");

    // New Session again, Yes to the save question: the new file names the relay the first one did.
    auto* sheet = dynamic_cast<CSettingsManager*>(m_mode.GetSettingsSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->Model().m_bChanged = 1;
    // A second file, so that the header read below was written from the state the opened file left
    // and not by the first save.
    const std::string again = m_folder.filePath("again.vyr").toStdString();
    m_boxes.Answer(IDYES);
    m_chooser.Answer(again);
    sheet->PromptSaveOnClose();
    CVyrFileDoc header;
    ASSERT_EQ(sheet->Document().ReadSettingsFile(again, &header, "Vyrpad Doc"), 1);
    EXPECT_EQ(header.m_strCatalog, "831Q0407-61110");
    EXPECT_EQ(header.m_strFirmware, "V3.12");
    EXPECT_EQ(header.m_nModel, 5);
    EXPECT_EQ(header.GetFirmwareVersion(), 3.12f);
    m_mode.CloseSettings();
    SetVyrSettingsSheetMaker(nullptr);
}

} // namespace
