/*
 * Exercises the DNP settings page and its dialogs through a real document and view, with modal
 * dialogs, message boxes and file choices answered by scripts queued beforehand. The first fixture
 * builds a temporary program folder, loads the master point list from it and opens the sheet on
 * demand; the second adds a simulated relay on COM1 and runs whole transfers. A click that opens a
 * modal dialog runs its script before returning, so the script has to be queued before the click.
 * The master lists and the installed converter and sheet operations live outside the fixtures, so
 * TearDown has to reset them.
 */
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/controls/ListBoxTipHandler.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/ChangeClassDlg.h"
#include "quorel/settings/ConverterProcess.h"
#include "quorel/settings/DNPCommunicationPage.h"
#include "quorel/settings/LogfileDlg.h"
#include "quorel/settings/PointMapScreen.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/SheetTransferSite.h"
#include "quorel/settings/UploadDownloadOptionDlg.h"
#include "quorel/settings/model/DnpPointFiles.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "platform/ui/Profile.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tools/relaysim/PointMapDataSets.h"
#include "tools/relaysim/PortDataSets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The BI rows load into master list 0 and the AI row into list 7. After "#" comes the variable
// name, then a comma and its description where there is one: "Breaker Open,52a contact" is offered
// as "Breaker Open". The 2.10 of the "Conv" line is shown as a version in the points map.
const std::string kMasterFile = "# kzr6100x dnp v4.4 point list\n"
                                "12 MAP Type Point Class Col4\n"
                                "Conv 2.10 Offset Description Extra\n"
                                "Rec Num Cls Var Off\n"
                                "BI 0 1 X 12 # Breaker Open,52a contact\n"
                                "BI 1 1 X 13 # Breaker Closed\n"
                                "BI 2 1 X 14 # Input 1\n"
                                "AI 7 2 Y # Phase A Current\n";

// Binary mode keeps line endings as stored, so a test can check for "\r\n". A file that cannot be
// opened reads as an empty string, and the caller's comparison then fails.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
// Replaces an existing file. The temporary stream is closed at the end of the statement, so the
// bytes are in the file before a converter started next reads it.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
// Names in list order, so a comparison with ElementsAre checks the order of the points as well.
std::vector<std::string> Variables(const CPointMapData::CList& list)
{
    std::vector<std::string> out;
    for (const CPointMapData& point : list)
        out.push_back(point.m_strVariable);
    return out;
}

// A type-3 relay with the DNP level-2 option: its data folder (mode 0755) holds the master point list and the
// converter's description; the installed program folder holds the stand-in converter as "dnpmapx".
class DnpWindowsTest : public testing::Test
{
protected:
    DnpWindowsTest() : m_view(m_doc) {}

    void SetUp() override
    {
        QuorelResources();
        // mkdtemp replaces the X characters in place, so afterwards the string holds the path of
        // the folder it made.
        std::string pattern = (fs::temp_directory_path() / "dnp-windows-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_data = m_root / "Quorel" / "Data";
        fs::create_directories(m_data);
        // mkdtemp makes a folder for its owner alone, and the mode of the others depends on the
        // umask; setting all three gives the same modes on every machine.
        for (const fs::path& folder : {m_root, m_root / "Quorel", m_data})
            fs::permissions(folder, fs::perms(0755));
        // A link, not a copy: removing it, or the whole tree, leaves the converter itself in
        // place.
        fs::create_symlink(QUOREL_FAKE_CONVERTER, m_root / "Quorel" / "dnpmapx");
        WriteFile(m_data / "dnpMaster.txt", kMasterFile);
        WriteFile(m_data / "mapxbin", "converter description\nV3.07\n");
        using namespace ProfileKeys;
        // Root and folder name are stored as separate values and together give the "Quorel" folder
        // made above; a change to one side needs the same change on the other.
        CProfile install(kInstallCompany, kInstallApplication, CProfile::kSystemScope);
        install.WriteProfileString(kNewUserDir, kNewUserDir, m_root.string());
        install.WriteProfileString(kProgramFolderName, kProgramFolderName, "Quorel");

        // The defaults come first, and the relay type, catalog, DNP option and firmware are set on
        // top of them.
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_strCatalog = "830R0412-61114";
        m_doc.m_model.m_flags.m_bDnpLevel2 = 1;
        m_doc.SetFirmware(5.41f);
        // An empty result means that the list was loaded; otherwise the matcher prints the
        // returned text as the reason.
        ASSERT_THAT(LoadMasterPointList(m_doc.m_dnpParameters, m_data.string()), testing::IsEmpty());
        // Cleared after the setup's own changes, so that a later IsModified() reports an edit made
        // by the test.
        m_doc.SetModifiedFlag(false);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    // The sheet closes while the converter and the data folder still exist. A test may have
    // installed a converter object from its own stack, which is gone by now, so the pointer is
    // dropped. The master lists are static and would carry their points into the next test.
    void TearDown() override
    {
        m_view.CloseSettingsSheet();
        SetDnpConverterProcess(nullptr);
        fs::remove_all(m_root);
        for (int type = 0; type < CDNPdata::kPointTypes; ++type)
            CDNPdata::MasterList(type)->clear();
    }

    // Needs an open sheet, since neither the window pointer nor the cast is checked. Page() opens
    // one, so a test calls that first.
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // Opens the sheet if there is none and brings the DNP tab to the front on each call, so the
    // result can be clicked at once. A page of another type makes the reference cast throw and the
    // test fail.
    CDNPCommunicationPage& Page()
    {
        if (!m_view.GetSettingsSheet())
            m_view.OpenSettingsSheet();
        Sheet().SetActivePage(Sheet().TabOf(kPageDnpParameters));
        return dynamic_cast<CDNPCommunicationPage&>(*Sheet().FindPage(kPageDnpParameters));
    }
    void ClickText(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    // The picture is for a person to look at; no test compares it. A failed ASSERT here leaves
    // this helper, not the test that called it.
    void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }
    // The test converter records its run in this file: first the folder it ran in, then one
    // argument per line. Reading by line keeps an argument with a blank, such as "my map.dnp", as
    // one entry.
    std::vector<std::string> CallLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(m_data / "converter-call.txt"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    int State() const { return m_doc.m_model.m_anTabState[kTabDnpParameters]; }

    // Members are destroyed in reverse order: the view goes before the document it refers to, and
    // both go before the scripted helpers.
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CScriptedFileChooser m_files;
    CQuorelDoc m_doc;
    CQuorelView m_view;
    fs::path m_root;
    fs::path m_data;
};

TEST_F(DnpWindowsTest, ThePageShowsTheParametersAndEditsThemInPlace)
{
    CDNPCommunicationPage& page = Page();
    // Control numbers do not follow the parameter index at one fixed distance: 3928 shows index 0
    // and 3942 index 14, but 3955 shows index 25.
    EXPECT_EQ(page.GetDlgItemText(3928), "Disabled");
    // The blanks belong to the default texts. A value entered in the editor is shown without them,
    // as "120" is further down.
    EXPECT_EQ(page.GetDlgItemText(3919), "3000  ");
    EXPECT_EQ(page.GetDlgItemText(3921), "5  ");
    EXPECT_EQ(page.GetDlgItemText(3942), "82  ");
    EXPECT_EQ(page.GetDlgItemText(3948), " 6  ") << "Counter: position 3 of list C";
    EXPECT_EQ(page.GetDlgItemText(3954), " 2  ");
    EXPECT_EQ(page.GetDlgItemText(IDC_DNP_POINTS_MAP), "DNP Points Map ");
    const int nStateBefore = State();

    // Cancel in the editor changes nothing; a choice is stored as its position.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL);
    ClickText(page, 3928);
    EXPECT_EQ(State(), nStateBefore);
    // The IDCANCEL given here applies when the script leaves the dialog open. This script clicks
    // OK, which ends the dialog first, so the choice is stored.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetWindowText(), "DNP Parameters settings");
                                      Choose(dlg, IDC_VALUE_LIST, "Enabled (NOT");
                                      Click(dlg, IDOK);
                                  });
    ClickText(page, 3928);
    EXPECT_EQ(m_doc.m_dnpParameters.m_nParams[0], 2);
    EXPECT_EQ(page.GetDlgItemText(3928), "Enabled (NOT DNP3.0)");
    EXPECT_EQ(State(), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());

    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      // The refused OK leaves the editor open, which lets the same
                                      // script go on and enter 120.
                                      EnterText(dlg, IDC_VALUE_EDIT, "70000");
                                      Click(dlg, IDOK); // refused: beyond 65535
                                      EnterText(dlg, IDC_VALUE_EDIT, "120");
                                      Click(dlg, IDOK);
                                  });
    ClickText(page, 3942);
    EXPECT_EQ(m_doc.m_dnpParameters.m_nParams[14], 120) << "Watts";
    EXPECT_EQ(page.GetDlgItemText(3942), "120");

    // A value outside its list (read from a file or a relay) shows "?" and is kept.
    m_doc.m_dnpParameters.m_nParams[25] = 9;
    // The value was written straight into the document, past the editor, so the page has to be
    // told to read it again.
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(3955), "?");
    SaveGrab(m_view, "dnp-page.png");
}

TEST_F(DnpWindowsTest, TheOptionDialogNeedsATickAndCancelEndsTheTransfer)
{
    CDNPParameters& dnp = m_doc.m_dnpParameters;
    // Set beforehand so that the unticked box shows that the dialog does not start from the stored
    // choice.
    dnp.m_bSelectSettings = 1;
    CUploadDownloadOptionDlg dlg(dnp);
    EXPECT_EQ(RunModal(m_runner, dlg,
                       [](CUploadDownloadOptionDlg& d)
                       {
                           EXPECT_EQ(d.IsDlgButtonChecked(IDC_OPTION_SETTINGS), 0) << "the boxes start unticked";
                           Click(d, IDOK);
                           EXPECT_TRUE(d.isVisible()) << "no tick: the dialog stays";
                       }),
              IDCANCEL);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Please Select option to Download or Cancel"));
    SaveGrab(dlg, "dnp-option.png");

    AnswerModal<CUploadDownloadOptionDlg>(m_runner, IDCANCEL);
    // Both calls return 0 before a relay is needed; this fixture connects none.
    EXPECT_EQ(Page().DownloadToRelay("1234"), 0);
    AnswerModal<CUploadDownloadOptionDlg>(m_runner, IDCANCEL,
                                          [](CUploadDownloadOptionDlg& d)
                                          {
                                              Click(d, IDC_OPTION_POINT_MAP);
                                              Click(d, IDOK);
                                          });
    m_files.Answer(std::nullopt);
    EXPECT_EQ(Page().DownloadToRelay("1234"), 0) << "the converter's file dialog cancelled";
    // OK stores the ticks at once and they stay when the transfer ends later: the map box alone
    // was ticked, so the settings flag goes from 1 to 0.
    EXPECT_EQ(dnp.m_bSelectPointMap, 1);
    EXPECT_EQ(dnp.m_bSelectSettings, 0);
}

TEST_F(DnpWindowsTest, ThePointsMapBuildsTheMapAndSavesItsFile)
{
    CDNPParameters& dnp = m_doc.m_dnpParameters;
    const fs::path saved = m_data / "feeder.dnp";
    AnswerModal<CPointMapScreen>(
        m_runner, IDCANCEL,
        [&](CPointMapScreen& dlg)
        {
            EXPECT_EQ(Items(dlg, IDC_TYPE_LIST).size(), 10u);
            EXPECT_EQ(Current(dlg, IDC_TYPE_LIST), "Binary Inputs");
            EXPECT_THAT(Items(dlg, IDC_VARIABLE_LIST), ElementsAre("Breaker Open", "Breaker Closed", "Input 1"));
            // Taken from the second line of "mapxbin"; the version below comes from the master
            // point list.
            EXPECT_EQ(dlg.GetDlgItemText(IDC_MAPXBIN_VERSION), "V3.07");
            EXPECT_EQ(dlg.GetDlgItemText(IDC_MAPXDNP_VERSION), "2.10");
            QTableWidget* table = dlg.PointTable();
            EXPECT_EQ(table->rowCount(), 250);

            // Pick "Input 1", click row 2 of the empty table and insert: placeholders fill records 0 and 1.
            QListWidget* variables = dlg.GetDlgItemAs<QListWidget>(IDC_VARIABLE_LIST);
            // A Qt list keeps its current row apart from its selection, so both are set.
            variables->setCurrentRow(2);
            variables->item(2)->setSelected(true);
            table->setCurrentCell(2, 0);
            // setCurrentCell does not emit cellClicked, so the signal a real click would send is
            // emitted by hand.
            emit table->cellClicked(2, 0);
            Click(dlg, IDC_POINT_INSERT);
            // Column 2 holds the variable name and column 3 the classes.
            EXPECT_EQ(table->item(2, 2)->text().toStdString(), "Input 1");
            EXPECT_EQ(table->item(0, 2)->text().toStdString(), "NONE");
            // A point is either offered or mapped: inserting it into the table takes it out of the
            // list.
            EXPECT_THAT(Items(dlg, IDC_VARIABLE_LIST), ElementsAre("Breaker Open", "Breaker Closed"));

            // Replace the placeholder at record 0 with "Breaker Open"; remove the other placeholder.
            variables->setCurrentRow(0);
            variables->item(0)->setSelected(true);
            table->setCurrentCell(0, 0);
            Click(dlg, IDC_POINT_REPLACE);
            EXPECT_EQ(table->item(0, 2)->text().toStdString(), "Breaker Open");
            table->setCurrentCell(1, 0);
            Click(dlg, IDC_POINT_REMOVE);
            // The records below a removed one move up, so "Input 1" goes from row 2 to row 1.
            EXPECT_EQ(table->item(1, 2)->text().toStdString(), "Input 1");
            // Row 5 lies past the two records that are left, so there is nothing to remove and the
            // message appears.
            table->setCurrentCell(5, 0);
            Click(dlg, IDC_POINT_REMOVE);
            EXPECT_THAT(m_boxes.Texts(), ElementsAre("Please Select a record to DELETE existing data"));

            // The class of record 0: Class 0 and Class 2.
            AnswerModal<CChangeClassDlg>(m_runner, IDCANCEL,
                                         [](CChangeClassDlg& c)
                                         {
                                             EXPECT_EQ(c.IsDlgButtonChecked(IDC_CLASS_1), 1) << "the class it had";
                                             // The first click greys the class boxes and the
                                             // second frees them, with the tick of Class 1 kept.
                                             // The click on Class 1 below therefore clears it, and
                                             // Classes 0 and 2 remain: "0 2".
                                             Click(c, IDC_CLASS_NONE);
                                             EXPECT_FALSE(Enabled(c, IDC_CLASS_0));
                                             Click(c, IDC_CLASS_NONE);
                                             EXPECT_TRUE(Enabled(c, IDC_CLASS_0));
                                             Click(c, IDC_CLASS_0);
                                             Click(c, IDC_CLASS_1);
                                             Click(c, IDC_CLASS_2);
                                             Click(c, IDOK);
                                         });
            emit table->cellDoubleClicked(0, 0);
            EXPECT_EQ(table->item(0, 3)->text().toStdString(), "0 2");

            // The tip of a variable comes 100 ms after the mouse stops over it.
            const QRect item = variables->visualItemRect(variables->item(0));
            QMouseEvent move(QEvent::MouseMove, QPointF(item.center()),
                             QPointF(variables->viewport()->mapToGlobal(item.center())), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            // A Qt scroll area gets its mouse events through the viewport, so the move is sent
            // there. sendEvent returns after delivery: the text is already set while the popup is
            // still hidden.
            QApplication::sendEvent(variables->viewport(), &move);
            CPopupText& popup = CListBoxTipHandler::Popup();
            EXPECT_FALSE(popup.isVisible());
            // This point has no description in the master list, so its tip is its own name.
            EXPECT_EQ(popup.GetText(), "Breaker Closed");
            QElapsedTimer clock;
            clock.start();
            QTRY_VERIFY_WITH_TIMEOUT(popup.isVisible(), 2000);
            // The clock starts after the move was sent, so it can show slightly less than the 100
            // ms delay; 90 leaves room for that.
            EXPECT_GE(clock.elapsed(), 90);
            SaveGrab(dlg, "dnp-points-map.png");

            // Save with the file dialog cancelled writes nothing; a FIFO is refused; a file is written.
            m_files.Answer(std::nullopt);
            // IDOK is the Save button of this dialog; the button that accepts the map and closes
            // it is IDC_POINT_OK.
            Click(dlg, IDOK);
            EXPECT_FALSE(fs::exists(m_data / "pointfile.ttt"));
            const fs::path fifo = m_data / "pipe.dnp";
            // Opening a FIFO for writing waits until someone reads it, so the refusal has to come
            // before the open or the test would hang.
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            m_files.Answer(fifo.string());
            Click(dlg, IDOK);
            ASSERT_EQ(m_boxes.Texts().size(), 2u);
            // The texts add up over the whole test: entry 0 is still the message about the record
            // to delete.
            EXPECT_THAT(m_boxes.Texts()[1], HasSubstr("FIFO"));
            EXPECT_TRUE(fs::is_fifo(fifo));
            m_files.Answer(saved.string());
            Click(dlg, IDOK);
            EXPECT_TRUE(dlg.isVisible()) << "Save keeps the dialog open";
        });
    // The whole script above runs inside this click.
    Click(Page(), IDC_DNP_POINTS_MAP);
    EXPECT_EQ(CListBoxTipHandler::Popup().isVisible(), false) << "the tip goes with the dialog";

    EXPECT_EQ(dnp.m_strPointMapFile, saved.string());
    const std::string file = ReadFile(saved);
    // The classes shown as "0 2" in the table are written without the blank, as "02".
    EXPECT_NE(file.find("BI   0   02   X   12 # Breaker Open,52a contact\r\n"), std::string::npos) << file;
    // The number is the position in the map, not the one in the master list: "Input 1" was 2 there
    // and is 1 here, while its offset 14 is kept.
    EXPECT_NE(file.find("BI   1   1   X   14 # Input 1\r\n"), std::string::npos);
    // The dialog ended with Cancel, yet the lists are in the document, because Save had already
    // stored them.
    EXPECT_THAT(Variables(dnp.m_aMappedList[0]), ElementsAre("Breaker Open", "Input 1")) << "Save keeps the lists";
    EXPECT_EQ(m_files.Asked().back().m_strFilter, "Capture Files (*.dnp)|*.dnp|All Files (*.*)|*.*||");
    EXPECT_FALSE(m_files.Asked().back().m_bOpen);

    // Cancel after Clear leaves the document as it was; OK after Clear All empties the mapped lists.
    AnswerModal<CPointMapScreen>(m_runner, IDCANCEL, [](CPointMapScreen& dlg) { Click(dlg, IDC_POINT_CLEAR_TYPE); });
    Click(Page(), IDC_DNP_POINTS_MAP);
    EXPECT_EQ(dnp.m_aMappedList[0].size(), 2u);
    AnswerModal<CPointMapScreen>(m_runner, IDCANCEL,
                                 [](CPointMapScreen& dlg)
                                 {
                                     Click(dlg, IDC_POINT_CLEAR_ALL);
                                     Click(dlg, IDC_POINT_OK);
                                 });
    Click(Page(), IDC_DNP_POINTS_MAP);
    EXPECT_TRUE(dnp.m_aMappedList[0].empty());
    // Clear All gives the mapped points back: two mapped and one still offered make three again.
    EXPECT_EQ(CDNPdata::MasterList(0)->size(), 3u);
}

TEST_F(DnpWindowsTest, TheTipOfAnItemWithoutADescriptionIsQuestionMarks)
{
    QListWidget list;
    list.addItems({"known", "unknown"});
    list.resize(200, 100);
    list.show();
    CListBoxTipHandler handler;
    handler.Init(&list);
    handler.SetTipList(
        [](const std::string& item)
        { return item == "known" ? std::string("the description") : std::string(CListBoxTipHandler::kNoTip); });
    std::string text;
    // The result is the row, counted from 0, and the text comes back through the argument. The
    // point (5, 95) lies below both rows, which gives -1 and empties the text left by the first
    // call.
    EXPECT_EQ(handler.HitItem(list.visualItemRect(list.item(1)).center(), text), 1);
    EXPECT_EQ(text, "???????????");
    EXPECT_EQ(handler.HitItem(QPoint(5, 95), text), -1);
    EXPECT_EQ(text, "");
}

TEST_F(DnpWindowsTest, TheConverterRunsAsAProcessInTheDataFolder)
{
    CDNPCommunicationPage& page = Page();
    CDNPParameters& dnp = m_doc.m_dnpParameters;
    const fs::path source = m_data / "my map.dnp";
    WriteFile(source, "point map text");
    m_files.Answer(source.string());
    ASSERT_EQ(page.RunDownloadConverter(), 1);
    EXPECT_THAT(CallLines(),
                ElementsAre(m_data.string(), "-e", "logshow", source.string(), "mapxbin", dnp.m_strMapOutFile));
    // The test converter writes "BIN" and a newline, then the source unchanged, so its output is 4
    // bytes longer than its input.
    EXPECT_EQ(ReadFile(dnp.m_strMapOutFile), "BIN\npoint map text");
    EXPECT_EQ(m_files.Asked().back().m_strFolder, m_data.string());

    // A converter that fails leaves its log: the user may read it.
    WriteFile(source, "LOG");
    m_files.Answer(source.string());
    // Answers the question whether to show the log; the log dialog queued next opens because of
    // it.
    m_boxes.Answer(IDOK);
    AnswerModal<CLogfileDlg>(m_runner, IDOK,
                             [&](CLogfileDlg& dlg)
                             {
                                 EXPECT_EQ(dlg.GetWindowText(), "LogShow file");
                                 std::string text = dlg.GetDlgItemText(IDC_LOGFILE_TEXT);
                                 // The dialog text may hold "\r\n" line ends; without the "\r" it
                                 // compares with the plain log.
                                 std::erase(text, '\r');
                                 EXPECT_EQ(text, "bad point line 7\nconversion stopped\n");
                                 SaveGrab(dlg, "dnp-logfile.png");
                             });
    EXPECT_EQ(page.RunDownloadConverter(), 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Error in creating output File\n  Want to see a log file?"));
    EXPECT_TRUE(fs::exists(m_data / "logshow"));

    // The log of that run does not fail the next one.
    WriteFile(source, "fine again");
    m_files.Answer(source.string());
    EXPECT_EQ(page.RunDownloadConverter(), 1);

    // A slow converter is waited for; its wait can be cancelled, and it ends at the time limit.
    CConverterProcess cancelled;
    QElapsedTimer clock;
    // Asked while the converter is waited for; once the clock, started just before the run, passes
    // 300 ms, the wait is given up.
    cancelled.m_fnCancelled = [&] { return clock.elapsed() > 300; };
    // The pointer refers to an object on this test's stack, so it must be replaced before the
    // object is used up; the null below and TearDown both do this.
    SetDnpConverterProcess(&cancelled);
    WriteFile(source, "SLOW");
    m_files.Answer(source.string());
    clock.start();
    EXPECT_EQ(page.RunDownloadConverter(), 0);
    EXPECT_LT(clock.elapsed(), 10000);
    // The one message is still the question about the log from the earlier run.
    EXPECT_EQ(m_boxes.Texts().size(), 1u) << "a cancel tells nothing";
    CConverterProcess limited;
    // No cancel function is set here, so the end comes from the limit, and unlike a cancel it is
    // reported. The source still holds "SLOW".
    limited.m_nTimeLimit = 300;
    SetDnpConverterProcess(&limited);
    m_files.Answer(source.string());
    EXPECT_EQ(page.RunDownloadConverter(), 0);
    EXPECT_EQ(m_boxes.Texts().back(), "The point-map converter did not finish in time.");

    // Without an installed converter the run says so.
    SetDnpConverterProcess(nullptr);
    fs::remove(m_root / "Quorel" / "dnpmapx");
    WriteFile(source, "fine");
    m_files.Answer(source.string());
    EXPECT_EQ(page.RunDownloadConverter(), 0);
    EXPECT_EQ(m_boxes.Texts().back(), "Could not execute Command to create a Map file for a BOX");
}

// The page's transfers against the simulated relay, through the sheet's Upload and Download.
class DnpTransferTest : public DnpWindowsTest
{
protected:
    // The base setup resets the document, so the port and on-line settings have to follow it.
    void SetUp() override
    {
        DnpWindowsTest::SetUp();
        // The relay's copy of the map carries the sent file's local time, and a time in hour 0 is refused on the
        // way back: the test runs in a time zone where its few seconds fall between 02:00 and 19:59.
        if (const char* tz = std::getenv("TZ"))
            m_strTz = tz;
        const std::time_t now = std::time(nullptr);
        // In a POSIX zone text the sign is reversed: "<+06>-6" is six hours ahead of UTC. From
        // 20:00 to 01:59 UTC that gives 02:00 to 07:59 local time, so 20:30 becomes 02:30; at
        // other hours UTC itself already lies in the wanted range.
        std::tm utc{};
        ::gmtime_r(&now, &utc);
        ::setenv("TZ", utc.tm_hour >= 20 || utc.tm_hour < 2 ? "<+06>-6" : "UTC0", 1);
        ::tzset();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        CPortDataSets::Install(*m_sim);
        m_pointMap = CPointMapDataSets::Install(*m_sim);
        // The password scripts of the transfer test type the same text.
        m_sim->SetPassword("1234");
        ASSERT_TRUE(m_link.Connect(*m_sim));
        m_doc.m_commPort.Initialize();
        m_doc.m_commPort.m_strPortName = "COM1";
        m_doc.m_commPort.m_strBaud = "19200";
        m_doc.m_commPort.m_nUnitAddress = 1;
        m_doc.m_model.m_bOnLine = 1;
        // The operations are registered outside the view, so TearDown takes them out again.
        SetSheetOperation(kSheetUpload, UploadSheetFromRelay);
        SetSheetOperation(kSheetDownload, DownloadSheetToRelay);
    }
    // The sheet closes before its operations are removed and the link is cut. The base TearDown
    // then closes it once more, with no sheet open. The time zone is put back last.
    void TearDown() override
    {
        m_view.CloseSettingsSheet();
        SetSheetOperation(kSheetUpload, nullptr);
        SetSheetOperation(kSheetDownload, nullptr);
        m_link.Disconnect(m_sim.get());
        DnpWindowsTest::TearDown();
        if (m_strTz)
            ::setenv("TZ", m_strTz->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // Empty means that TZ was not set. TearDown then unsets it, because an empty TZ would select
    // UTC rather than the system's zone.
    std::optional<std::string> m_strTz;
    // Queues one answer for the option dialog. The boxes start unticked, so one click ticks a box.
    // The flags are captured by value because the script runs after this function has returned.
    void AnswerOptions(bool bSettings, bool bPointMap)
    {
        AnswerModal<CUploadDownloadOptionDlg>(m_runner, IDCANCEL,
                                              [=](CUploadDownloadOptionDlg& d)
                                              {
                                                  if (bSettings)
                                                      Click(d, IDC_OPTION_SETTINGS);
                                                  if (bPointMap)
                                                      Click(d, IDC_OPTION_POINT_MAP);
                                                  Click(d, IDOK);
                                              });
    }

    CFakeTimeService m_time;
    CRecordingWaitCursor m_wait;
    CSimulatedRelayOnCom1 m_link;
    // Destroyed before m_link, which is declared earlier; TearDown therefore disconnects while
    // both still exist.
    std::unique_ptr<CRelaySim> m_sim;
    // Shared with the simulated relay: the test reads from it the file the relay received and the
    // requests it saw.
    std::shared_ptr<CPointMapDataSets> m_pointMap;
};

TEST_F(DnpTransferTest, TheParametersAndThePointMapGoToTheRelayAndComeBack)
{
    CDNPParameters& dnp = m_doc.m_dnpParameters;
    dnp.m_nParams[1] = 4000;
    dnp.m_nParams[19] = 2;
    // The map: "Breaker Closed" and "Phase A Current" mapped, written as the user's point-map file.
    CPointMapData::CList& bi = *CDNPdata::MasterList(0);
    // Copied first and erased afterwards, since erase invalidates the element. This keeps the
    // dialog's rule that a point is either offered or mapped.
    dnp.m_aMappedList[0].push_back(bi[1]);
    bi.erase(bi.begin() + 1);
    dnp.m_aMappedList[7].push_back(CDNPdata::MasterList(7)->front());
    CDNPdata::MasterList(7)->clear();
    const fs::path mapFile = m_data / "feeder.dnp";
    ASSERT_TRUE(WritePointMapFile(dnp, mapFile.string()).m_bWritten);

    // Opens the sheet for Sheet() below and makes the DNP page the active one for the transfer.
    Page();
    // Download asks for the password; the upload below queues no such script.
    AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                              [](CPasswordDlg& d)
                              {
                                  EnterText(d, IDC_PASSWORD, "1234");
                                  Click(d, IDOK);
                              });
    AnswerOptions(true, true);
    m_files.Answer(mapFile.string());
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    EXPECT_EQ(State(), kDataFromRelay) << testing::PrintToString(m_boxes.Texts());
    const std::string sent = ReadFile(dnp.m_strMapOutFile);
    ASSERT_EQ(sent.substr(0, 4), "BIN\n");
    const CPointMapDataSets::CFile relayFile = m_pointMap->File();
    // The relay holds the converter's output byte for byte.
    EXPECT_EQ(std::string(relayFile.m_bytes.begin(), relayFile.m_bytes.end()), sent);

    // Back from the relay: the parameters, and the relay's points all offered, none mapped.
    dnp.Initialize();
    // The parameters were reset just before, so the values checked after the upload are those read
    // back from the relay.
    AnswerOptions(true, true);
    m_files.Answer(mapFile.string());
    Click(Sheet(), IDC_SHEET_UPLOAD);
    EXPECT_EQ(dnp.m_nParams[1], 4000);
    EXPECT_EQ(dnp.m_nParams[19], 2);
    // The upload replaces the offered points: "Breaker Open" and "Input 1" were still in this list
    // and are gone, and the point that had been mapped is offered.
    EXPECT_THAT(Variables(*CDNPdata::MasterList(0)), ElementsAre("Breaker Closed"));
    EXPECT_THAT(Variables(*CDNPdata::MasterList(7)), ElementsAre("Phase A Current"));
    EXPECT_TRUE(dnp.m_aMappedList[0].empty());
    EXPECT_EQ(State(), kDataFromRelay);

    // A binary map larger than the relay's buffer is refused before anything is sent.
    WriteFile(mapFile, std::string(18429, 'x'));
    // Counted before the click, so an unchanged count afterwards shows that no map request reached
    // the relay.
    const size_t nRequests = m_pointMap->Requests().size();
    AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                              [](CPasswordDlg& d)
                              {
                                  EnterText(d, IDC_PASSWORD, "1234");
                                  Click(d, IDOK);
                              });
    AnswerOptions(false, true);
    m_files.Answer(mapFile.string());
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    // 18429 bytes of source plus the 4 bytes the converter puts in front.
    EXPECT_EQ(ReadFile(dnp.m_strMapOutFile).size(), 18433u);
    EXPECT_EQ(m_pointMap->Requests().size(), nRequests);
    EXPECT_THAT(m_boxes.Texts(), testing::Contains("Failed to Download the DNP Parameters Settings!"));
}
} // namespace
