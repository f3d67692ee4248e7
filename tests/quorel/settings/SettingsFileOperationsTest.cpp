/*
 * Drives Save File and Read File through the settings sheet's own buttons, then checks the
 * messages shown, the document and the files left on disk. The fixture registers the sheet
 * operations, and a click runs them while scripted doubles stand in for the file chooser, the
 * message boxes and the modal dialogs. Answers are therefore queued before the click that uses
 * them up, in the order the questions come. Input files are saved from the same document, whose
 * values a test changes afterwards, so a value that returns must have come from the file. Several
 * tests list the streams of a saved file with an independent reader and are skipped where python3
 * is not available.
 */
#include "quorel/settings/SettingsFileOperations.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "platform/ResourceModule.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/OlefileReader.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using Names = std::set<std::string>;
using Listing = std::map<std::string, std::string>;

// The identity of the relay in these tests. Files made for 930R1000061001 count as the other range
// style: the read dialog calls such a file IEC and this relay ANSI.
constexpr const char* kRelayCatalog = "830R1000061001";
constexpr const char* kSaveAsText = "Do you want to save as a text file?";

// Joins a document, its view and the scripted user interface for each test. The constructor gives
// the document a fixed relay identity and connects the sheet's buttons to the operations under
// test; the destructor undoes what reaches beyond the fixture.
class SettingsFileOperationsTest : public testing::Test
{
protected:
    SettingsFileOperationsTest() : m_view(m_doc)
    {
        QuorelResources();
        // The reset comes before the relay type, firmware and catalog, so that the identity set
        // below is the one the tests run with.
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.SetFirmware(5.41f);
        m_doc.m_model.m_strCatalog = kRelayCatalog;
        // Operations are registered through a free function and not on a sheet object, so they
        // outlast a single sheet and have to be taken back in the destructor.
        SetSheetOperation(kSheetPrint, PrintSettingsSheet);
        SetSheetOperation(kSheetSaveFile, SaveSettingsFile);
        SetSheetOperation(kSheetReadFile, ReadSettingsFile);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    ~SettingsFileOperationsTest() override
    {
        // The sheet is closed while the document and the view still exist, since members are
        // destroyed only after this body. Every operation slot is then set to null, so that no
        // later test inherits these handlers.
        m_view.CloseSettingsSheet();
        for (int n = 0; n < kSheetOperationCount; ++n)
            SetSheetOperation(static_cast<ESheetOperation>(n), nullptr);
    }

    // Only builds a name inside the test's own temporary folder; no file is created, which lets a
    // test begin with a path that does not exist yet.
    std::string PathOf(const std::string& name) const
    {
        return QDir(m_dir.path()).filePath(name.c_str()).toStdString();
    }
    // Needs an open sheet: the window is taken from the view and cast without a check, so call it
    // after OpenSettingsSheet.
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // Goes through TabOf because the sheet activates by tab position, not by page number.
    CSettingsSheet& OpenOn(ESettingsPage nPage)
    {
        m_view.OpenSettingsSheet();
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return Sheet();
    }
    // A whole settings file made for another relay identity, the document's own restored afterwards.
    std::string FileFor(const std::string& name, const std::string& catalog, float fFirmware = 5.41f)
    {
        // Only catalog and firmware are swapped; all other values go into the file as the document
        // holds them now. A test that wants a certain alarm value in the file must set it before
        // this call.
        const std::string path = PathOf(name);
        const std::string catalogBefore = m_doc.m_model.m_strCatalog;
        const float fFirmwareBefore = m_doc.m_model.m_fFirmware;
        m_doc.m_model.m_strCatalog = catalog;
        m_doc.SetFirmware(fFirmware);
        EXPECT_EQ(m_doc.DoSave(path), 1);
        m_doc.m_model.m_strCatalog = catalogBefore;
        m_doc.SetFirmware(fFirmwareBefore);
        // Leaves the document without a path name, so that it does not go on as the document of
        // the helper's file.
        m_doc.SetPathName({});
        return path;
    }
    // The path is queued first because the chooser is asked while the click is being handled.
    // Questions that follow the choice need their answers queued before this call as well.
    void Save(CSettingsSheet& sheet, const std::string& path)
    {
        m_chooser.Answer(path);
        Click(sheet, IDC_SHEET_SAVE);
    }
    void Read(CSettingsSheet& sheet, const std::string& path)
    {
        m_chooser.Answer(path);
        Click(sheet, IDC_SHEET_READ);
    }
    // Keeps the names and drops the contents, for tests that ask which streams exist. The listing
    // also has a "clsid" entry, which is left out because it is not a stream.
    static Names StreamNames(const Listing& listing)
    {
        Names names;
        for (const auto& [name, content] : listing)
            if (name != "clsid")
                names.insert(name);
        return names;
    }

    // Members are built in this order and destroyed in reverse. The view takes the document in its
    // constructor, so it must stay below it; the scripted doubles stand above both and outlive
    // them.
    QTemporaryDir m_dir;
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CScriptedFileChooser m_chooser;
    CQuorelDoc m_doc;
    CQuorelView m_view;
};

TEST_F(SettingsFileOperationsTest, ASinglePageSavedIntoANewFileHoldsTheIdentityTheVersionAndItsStreams)
{
    if (!HasIndependentReader())
        GTEST_SKIP() << "no python3 to run the independent reader";
    // A page need not match one stream: the programmable input and output page is stored in two.
    const std::pair<ESettingsPage, Names> cases[] = {
        {kPageAlarm, {"Alarm Settings"}},
        {kPageProgrammableIO, {"Programmable Input Settings", "Programmable Output Settings"}},
        {kPageUloNames, {"ULIO Settings"}},
    };
    for (const auto& [nPage, streams] : cases)
    {
        // The page number in the name gives each case a file of its own, so every save meets a
        // path with no file behind it.
        const std::string path = PathOf("page" + std::to_string(nPage) + ".qrl");
        CSettingsSheet& sheet = OpenOn(nPage);
        // Cancel answers the question about a text file, which comes after the settings file is
        // chosen; the settings file is written all the same.
        m_boxes.Answer(IDCANCEL);
        Save(sheet, path);
        EXPECT_EQ(m_boxes.Texts().back(), kSaveAsText);
        Names expected = streams;
        // These two streams are expected in each new file whichever page was saved, in addition to
        // the page's own.
        expected.insert({"Quorel Doc", "Quorel Settings Version"});
        EXPECT_EQ(StreamNames(ListWithOlefile(path)), expected) << nPage;
        m_view.CloseSettingsSheet();
    }
    EXPECT_EQ(m_chooser.Asked().front().m_strFilter, LoadString(40000));
    EXPECT_FALSE(m_chooser.Asked().front().m_bOpen);
    // Three cases give three boxes, each the text file question, so no box about replacing or
    // compatibility came up.
    EXPECT_EQ(m_boxes.Shown().size(), std::size(cases)) << "a new file needs no question";
    EXPECT_EQ(m_doc.m_bTransferBusy, 0);
}

// Mended: on line the save dialog offered an empty file name.
TEST_F(SettingsFileOperationsTest, SaveFileProposesTheDocumentsTitle)
{
    for (const std::string& title : {std::string(), std::string("feeder 7")})
    {
        m_doc.SetTitle(title);
        CSettingsSheet& sheet = OpenOn(kPageAlarm);
        // An empty optional stands for a cancelled chooser. The name it was offered is still
        // recorded and can be checked.
        m_chooser.Answer(std::nullopt);
        Click(sheet, IDC_SHEET_SAVE);
        ASSERT_FALSE(m_chooser.Asked().empty());
        EXPECT_EQ(m_chooser.Asked().back().m_strFileName, title.empty() ? "Untitled" : title);
        m_view.CloseSettingsSheet();
    }
    EXPECT_THAT(m_boxes.Texts(), testing::IsEmpty()) << "a cancelled choice saves nothing";
}

TEST_F(SettingsFileOperationsTest, AFirstPageSaveReplacesOnlyTheTickedStreams)
{
    if (!HasIndependentReader())
        GTEST_SKIP() << "no python3 to run the independent reader";
    const std::string path = FileFor("whole.qrl", kRelayCatalog);
    const Listing before = ListWithOlefile(path);
    // Both values now differ from the file, but only Alarm is ticked. The counter change must stay
    // out of the file, which shows that the save follows the ticks and not what has changed.
    m_doc.m_alarm.m_alAlarm[0] = 1234;
    m_doc.m_counter.m_alCounter[0] = 4321;
    CSettingsSheet& sheet = OpenOn(kPageInitSettings);
    Click(sheet.GetInitPage(), 1082); // Alarm
    m_boxes.Answer(IDCANCEL);
    Save(sheet, path);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{kSaveAsText});

    const Listing after = ListWithOlefile(path);
    EXPECT_EQ(StreamNames(after), StreamNames(before));
    // Runs over the whole earlier listing, so the identity and version streams are compared too,
    // not just the settings groups.
    for (const auto& [name, content] : before)
    {
        if (name == "Alarm Settings")
            EXPECT_NE(after.at(name), content);
        else
            EXPECT_EQ(after.at(name), content) << name << " keeps its old content";
    }
}

TEST_F(SettingsFileOperationsTest, AFileOfAnotherCatalogIsReplacedWholeOnlyAfterTheQuestion)
{
    if (!HasIndependentReader())
        GTEST_SKIP() << "no python3 to run the independent reader";
    const std::string path = FileFor("iec.qrl", "930R1000061001");
    const Listing before = ListWithOlefile(path);
    CSettingsSheet& sheet = OpenOn(kPageInitSettings);
    // Ticks the Alarm and Counter groups, whose streams are the ones expected after the file is
    // replaced.
    Click(sheet.GetInitPage(), 1082);
    Click(sheet.GetInitPage(), 1095);

    m_boxes.Answer(IDNO);
    Save(sheet, path);
    // The runs of blanks line up the two catalog numbers and are part of the compared text.
    const std::string question =
        "File Catalog #        930R1000061001\nRelay Catalog #    830R1000061001\n\n" + LoadString(45802);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{question}) << "No writes nothing and asks nothing more";
    EXPECT_EQ(m_boxes.Shown()[0].m_nType, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.Shown()[0].m_nBeepsBefore, 1u);
    EXPECT_EQ(ListWithOlefile(path), before);

    // The first answer agrees to replace the file, the second declines the text file. In the other
    // order the replacement would be turned down.
    m_boxes.Answer(IDYES);
    m_boxes.Answer(IDCANCEL);
    Save(sheet, path);
    // The old file's other streams are gone: what is left is the identity, the version and the two
    // ticked groups. A compatible file would have kept its unticked streams.
    EXPECT_EQ(StreamNames(ListWithOlefile(path)),
              (Names{"Quorel Doc", "Quorel Settings Version", "Alarm Settings", "Counter Settings"}));
    EXPECT_NE(ListWithOlefile(path).at("Quorel Doc"), before.at("Quorel Doc")) << "the new file is the relay's";
}

// Here the user gets no choice: a single box with only an OK button ends the save. The file is
// compared byte by byte, so this test needs no python3.
TEST_F(SettingsFileOperationsTest, APageARuleNamesIsNotSavedIntoAnIncompatibleFile)
{
    const std::string path = FileFor("iec.qrl", "930R1000061001");
    std::ifstream in(path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CSettingsSheet& sheet = OpenOn(kPagePrimary);
    Save(sheet, path);
    // Comparing the whole list also shows that the text file question is not asked after a
    // refusal.
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{LoadString(45805)});
    EXPECT_EQ(m_boxes.Shown()[0].m_nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
}

TEST_F(SettingsFileOperationsTest, ReadingAPageMarksItAsReadFromTheFileAndShowsTheFile)
{
    m_doc.m_alarm.m_alAlarm[0] = 777;
    const std::string path = FileFor("alarm.qrl", kRelayCatalog);
    // The file holds 777 and the document now 1, so 777 afterwards can only come from the read.
    // The modified flag is cleared for the same reason: the read itself must set it.
    m_doc.m_alarm.m_alAlarm[0] = 1;
    m_doc.SetModifiedFlag(false);
    CSettingsSheet& sheet = OpenOn(kPageAlarm);
    Read(sheet, path);

    EXPECT_EQ(m_doc.m_alarm.m_alAlarm[0], 777);
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataFromFile);
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabCounters], kDataDefault) << "only the active page is read";
    EXPECT_EQ(m_doc.m_wFileVersion, 6);
    EXPECT_TRUE(m_doc.IsModified());
    CSettingsPage& page = *sheet.FindPage(kPageAlarm);
    EXPECT_TRUE(Visible(page, IDC_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_LABEL), "Data from a File: ");
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), path);
    EXPECT_EQ(sheet.GetTabControl()->GetItemImage(sheet.TabOf(kPageAlarm)), 0) << "the folder icon";
    EXPECT_EQ(m_chooser.Asked().back().m_strTitle, "Select Relay File");
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(m_doc.m_model.m_strCatalog, kRelayCatalog) << "the relay's identity stays";
}

TEST_F(SettingsFileOperationsTest, AnIncompatibleFileAsksForEachRuleAndReadsOnlyWhatIsPermitted)
{
    m_doc.m_alarm.m_alAlarm[0] = 777;
    m_doc.m_aGroups[0].m_alValue[0] = 888;
    const std::string path = FileFor("iec.qrl", "930R1000061001");
    m_doc.m_alarm.m_alAlarm[0] = 1;
    m_doc.m_aGroups[0].m_alValue[0] = 2;
    CSettingsSheet& sheet = OpenOn(kPageInitSettings);
    Click(sheet.GetInitPage(), 1082); // Alarm
    Click(sheet.GetInitPage(), 1097); // Primary
    // Select All and Remove All wipe the first two ticks, and the two clicks after them tick Alarm
    // and Primary singly. The read then counts as one of chosen groups and not of every group,
    // which is why the first page shows no file label at the end.
    Click(sheet.GetInitPage(), IDC_SELECT_ALL);
    Click(sheet.GetInitPage(), IDC_REMOVE_ALL);
    Click(sheet.GetInitPage(), 1082);
    Click(sheet.GetInitPage(), 1097);

    // Cancel in the dialog ends the read before anything is read.
    AnswerModal<CIncompatibleFileDlg>(m_runner, IDCANCEL);
    Read(sheet, path);
    EXPECT_EQ(m_doc.m_alarm.m_alAlarm[0], 1);

    // The texts are copied out while the dialog is open, since the lambda is the place where the
    // test can reach it. An ASSERT inside it leaves only the lambda, not the test.
    std::vector<std::string> texts;
    AnswerModal<CIncompatibleFileDlg>(
        m_runner, IDOK,
        [&texts](CIncompatibleFileDlg& dlg)
        {
            for (int nID : {IDC_INCOMPATIBLE_CATALOG, IDC_INCOMPATIBLE_FIRMWARE, IDC_INCOMPATIBLE_WARNING})
                texts.push_back(dlg.GetDlgItemText(nID));
            ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
            dlg.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/incompatible-file.png");
        });
    Read(sheet, path);
    // The warning names all three groups the rule covers, although only Primary of them was
    // ticked. The firmware line appears even though both sides have 5.41.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "File Catalog #   930R1000061001", "File CPU Firmware #   V5.41",
                         "File is \"IEC\" and relay is \"ANSI\".  Primary, Alternate1, Alternate2 will not be read.  "
                         "Click OK to continue or Cancel to terminate file read."}));
    EXPECT_EQ(m_runner.Run().back().m_strTitle, "Incompatible Read File and Online Relay Data");
    EXPECT_EQ(m_doc.m_alarm.m_alAlarm[0], 777);
    EXPECT_EQ(m_doc.m_aGroups[0].m_alValue[0], 2) << "Primary is not read after OK";
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataFromFile);
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabPrimary], kDataDefault);
    EXPECT_FALSE(Visible(sheet.GetInitPage(), IDC_PAGE_FILE_LABEL)) << "the boxes were ticked one by one";
}

// Mended: a group left by a read of every group went on to name the file of that read, not the one it came from.
TEST_F(SettingsFileOperationsTest, AGroupAReadLeavesNamesTheFileItCameFrom)
{
    // The document was opened from a settings file at start-up: every group came from it.
    const std::string online1 = FileFor("online1.qrl", kRelayCatalog);
    const std::string iec = FileFor("iec.qrl", "930R1000061001");
    m_doc.MarkOpenedFromFile();
    m_doc.SetFilePath(0, online1);
    // The starting state is asserted: unless Primary is already marked as read from a file, the
    // later check on its file name would prove nothing.
    ASSERT_EQ(m_doc.ReadStreamFromFile(online1, {}, nullptr), 1);
    ASSERT_EQ(m_doc.m_model.m_anTabState[kTabPrimary], kDataFromFile);

    // Every group from a file of the other range style: the three settings groups are not read.
    CSettingsSheet& sheet = OpenOn(kPageInitSettings);
    Click(sheet.GetInitPage(), IDC_SELECT_ALL);
    AnswerModal<CIncompatibleFileDlg>(m_runner, IDOK);
    Read(sheet, iec);
    EXPECT_EQ(sheet.GetInitPage().GetDlgItemText(IDC_PAGE_FILE_NAME), iec);

    // Primary and Alternate1 are passed over by the second read and keep naming online1; Alarm was
    // read and names iec. The first page, checked above, names the file of the latest read.
    for (const auto& [nPage, path] : {std::pair{kPagePrimary, online1}, {kPageAlternate1, online1}, {kPageAlarm, iec}})
    {
        ASSERT_TRUE(sheet.SetActivePage(sheet.TabOf(nPage)));
        const CSettingsPage& page = *sheet.FindPage(nPage);
        EXPECT_TRUE(Visible(page, IDC_PAGE_FILE_NAME)) << page.GetWindowText();
        EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), path) << page.GetWindowText();
    }
}

TEST_F(SettingsFileOperationsTest, SaveAsTextWritesTheReportOfTheSameSelection)
{
    const std::string path = PathOf("counters.qrl");
    const std::string report = PathOf("counters.txt");
    CSettingsSheet& sheet = OpenOn(kPageCounters);
    // OK accepts the text file, so the chooser is asked twice: first for the settings file, then
    // for the report.
    m_boxes.Answer(IDOK);
    m_chooser.Answer(path);
    m_chooser.Answer(report);
    Click(sheet, IDC_SHEET_SAVE);
    // Binary mode keeps the carriage returns, which the check of the heading line relies on.
    std::ifstream in(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, testing::HasSubstr("# Counters\r\n"));
    EXPECT_THAT(text, testing::HasSubstr("Overcurrent Trips")) << "the Counters section alone";
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("# Alarm")));
    EXPECT_THAT(m_boxes.Texts(), testing::ElementsAre(kSaveAsText, "Settings sent to file successfully."));
    EXPECT_EQ(sheet.m_bReportToFile, 0);
    EXPECT_EQ(m_doc.m_bTransferBusy, 0);
}
} // namespace

namespace
{
// Gives an empty string if the file cannot be opened, so a report that was not written fails at
// the search for its section title.
std::string CaptureReportText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Save File with its text report: the capture tick writes the recorder's section on a relay that records with
// it, the waveform capture's on the others, with the count the recorder page shows.
TEST_F(SettingsFileOperationsTest, TheCaptureTickWritesTheRecordersOrTheWaveformCapturesSection)
{
    const std::pair<float, const char*> cases[] = {{5.41f, "# Digital Fault Record"}, {5.1f, "# Waveform Capture"}};
    for (const auto& [fFirmware, szTitle] : cases)
    {
        // The sheet is closed before the firmware changes, so each case opens a new one for its
        // own firmware. The first time round there is nothing to close.
        m_view.CloseSettingsSheet();
        m_doc.SetFirmware(fFirmware);
        CSettingsSheet& sheet = OpenOn(kPageInitSettings);
        Click(sheet.GetInitPage(), 1092);
        // The names differ by firmware, so the second case cannot pass on the report of the first.
        // The 5.2 here merely separates the two cases, 5.41 and 5.1.
        const std::string text = PathOf(fFirmware > 5.2f ? "recorder.txt" : "capture.txt");
        m_boxes.Answer(IDOK);
        m_chooser.Answer(PathOf(fFirmware > 5.2f ? "recorder.qrl" : "capture.qrl"));
        m_chooser.Answer(text);
        Click(sheet, IDC_SHEET_SAVE);
        const std::string report = CaptureReportText(text);
        EXPECT_NE(report.find(szTitle), std::string::npos) << fFirmware;
        // The first and last positions agree only if the heading does not occur twice.
        EXPECT_EQ(report.find("# Quorel Version"), report.rfind("# Quorel Version")) << "one section";
        if (fFirmware > 5.2f)
            EXPECT_NE(report.find("Number of Records                        68\r\n"), std::string::npos);
        else
            EXPECT_NE(report.find("Record Type                              0 (8/8)\r\n"), std::string::npos);
    }
}
} // namespace
