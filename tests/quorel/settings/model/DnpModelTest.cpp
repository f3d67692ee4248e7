/*
 * Checks the DNP side of the settings: loading the master point list, mapping points in the
 * editor, writing the point map file, running the external converter and moving data to and from
 * the relay. The fixture builds a data folder on disk and loads it into m_dnp. The master lists
 * are reached through static CDNPdata functions, so they outlive a test and have to be emptied
 * after it. Scripted fakes replace the converter process, the dialogs and the relay transfer, and
 * record their calls in order so that whole sequences can be compared.
 */
#include "quorel/settings/model/DnpConverterRun.h"
#include "quorel/settings/model/DnpPage.h"
#include "quorel/settings/model/DnpPointFiles.h"
#include "quorel/settings/model/PointMapEditor.h"

#include "quorel/records/DNPParameters.h"
#include "quorel/records/MasterPointList.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

// The first line identifies the list and the Conv line carries the version 2.10. A point line
// holds type, number, class, further columns and, after #, the name; text behind a comma is extra
// text for the tip. The tests rely on the four BI points and the one AI point.
const std::string kMasterFile = "# kzr6100x dnp v4.4 point list\n"
                                "12 MAP Type Point Class Col4\n"
                                "Conv 2.10 Offset Description Extra\n"
                                "Rec Num Cls Var Off\n"
                                "BI 0 1 X 12 # Breaker Open,52a contact\n"
                                "BI 1 1 X 13 # Breaker Closed\n"
                                "BI 2 1 X 14 # Input 1\n"
                                "BI 3 1 X 15 # Input 2\n"
                                "AI 7 2 Y # Phase A Current\n";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Variables(const CPointMapData::CList& list)
{
    std::vector<std::string> out;
    for (const CPointMapData& point : list)
        out.push_back(point.m_strVariable);
    return out;
}

// A data folder of its own (mode 0755) with the master file and the converter's description file.
class DnpModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string; the unique name
        // keeps parallel runs apart.
        std::string pattern = (fs::temp_directory_path() / "dnp-model-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // mkdtemp makes the folder with mode 0700. With 0755 others can read but not write it,
        // which the converter run requires: it refuses 0777.
        fs::permissions(m_folder, fs::perms(0755));
        WriteFile(m_folder / "dnpMaster.txt", kMasterFile);
        WriteFile(m_folder / "mapxbin", "converter description\nV3.07\n");
        m_dnp.Initialize();
        // Loading fills the paths and versions in m_dnp and the static master lists. Problems come
        // back as messages, so an empty result means success.
        ASSERT_THAT(LoadMasterPointList(m_dnp, m_folder.string()), IsEmpty());
    }
    void TearDown() override
    {
        fs::remove_all(m_folder);
        // Points left in the static lists would turn up in the next test.
        for (int type = 0; type < CDNPdata::kPointTypes; ++type)
            CDNPdata::MasterList(type)->clear();
    }

    fs::path m_folder;
    CDNPParameters m_dnp;
};

TEST_F(DnpModelTest, TheDataFolderGivesThePathsTheListsAndTheVersions)
{
    EXPECT_EQ(m_dnp.m_strMasterFile, (m_folder / "dnpMaster.txt").string());
    EXPECT_EQ(m_dnp.m_strMapOutFile, (m_folder / "dnp_mapout").string());
    EXPECT_EQ(m_dnp.m_strMapxbinVersion, "V3.07\n");
    EXPECT_EQ(m_dnp.m_strMapxdnpVersion, "2.10");
    EXPECT_THAT(Variables(*CDNPdata::MasterList(CDNPdata::kBinaryInputs)),
                ElementsAre("Breaker Open", "Breaker Closed", "Input 1", "Input 2"));

    // A missing or wrong master file, a missing description, a FIFO in place of the master file.
    fs::remove(m_folder / "mapxbin");
    // Both problems are reported by one call, the master list first: a wrong list does not keep
    // the load from trying the description.
    WriteFile(m_folder / "dnpMaster.txt", "some other list\n");
    EXPECT_THAT(LoadMasterPointList(m_dnp, m_folder.string()), ElementsAre(kWrongMasterListText, kOpenFileFailedText));
    EXPECT_EQ(m_dnp.m_strMapxbinVersion, "V3.07\n") << "kept when the description cannot be read";
    fs::remove(m_folder / "dnpMaster.txt");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // load must not treat it like a regular file.
    ASSERT_EQ(::mkfifo((m_folder / "dnpMaster.txt").c_str(), 0600), 0);
    const std::vector<std::string> messages = LoadMasterPointList(m_dnp, m_folder.string());
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], m_dnp.m_strMasterFile + " - Open file failed!");
    EXPECT_THAT(*CDNPdata::MasterList(CDNPdata::kBinaryInputs), IsEmpty());
}

TEST_F(DnpModelTest, InsertingLeavesPlaceholdersForAGapAndAppendsWithoutAClick)
{
    // Indexes for PickVariable and Insert refer to the variables still on offer, not to the master
    // list as loaded: once Breaker Open is mapped, index 0 is Breaker Closed.
    CPointMapEditor editor(m_dnp);
    EXPECT_FALSE(editor.CanInsert());
    editor.PickVariable(0);
    editor.Insert({0});
    EXPECT_THAT(Variables(editor.Mapped(0)), ElementsAre("Breaker Open")) << "record 0 of a fresh dialog";
    editor.PickVariable(0);
    editor.Insert({0});
    EXPECT_THAT(Variables(editor.Mapped(0)), ElementsAre("Breaker Open", "Breaker Closed")) << "appended";

    // The list has two records, so inserting at row 5 fills rows 2 to 4 with three placeholders
    // and puts the two points at 5 and 6.
    editor.ClickRow(5);
    editor.PickVariable(0);
    editor.Insert({0, 1});
    EXPECT_THAT(Variables(editor.Mapped(0)),
                ElementsAre("Breaker Open", "Breaker Closed", "NONE", "NONE", "NONE", "Input 1", "Input 2"));
    EXPECT_THAT(editor.Variables(), IsEmpty());
    EXPECT_EQ(editor.Mapped(0)[2].m_strType, "BI");
    // The columns are the record number, the point's number in the master list, its name and its
    // class. Input 1 is point 2 there and record 5 here.
    EXPECT_THAT(editor.RowTexts(5), ElementsAre("5", "2", "Input 1", "1"));
    EXPECT_THAT(editor.RowTexts(7), ElementsAre(" ", " ", "", ""));
    EXPECT_EQ(editor.RowCount(), 250);

    // Remove the placeholder at record 3: the points below move up; the point map writes records 0, 1, 4, 5.
    EXPECT_EQ(editor.Remove(3), CPointMapEditor::kRemoved);
    EXPECT_THAT(editor.Variables(), IsEmpty()) << "a placeholder never enters the master list";
    CDNPParameters saved = m_dnp;
    editor.Commit(saved);
    const std::string file = PointMapFileText(saved, saved.m_aMappedList);
    // The file numbers a point by its record, not by its master number: Input 1 was BI 2 and is
    // written as BI 4, while its last column stays 14. Lines end with carriage return and line
    // feed.
    EXPECT_NE(file.find("BI   4   1   X   14 # Input 1\r\n"), std::string::npos);
    EXPECT_NE(file.find("BI   5   1   X   15 # Input 2\r\n"), std::string::npos);

    EXPECT_EQ(editor.Remove(9), CPointMapEditor::kSelectRecord);
    editor.SetType(CDNPdata::kCounter);
    EXPECT_EQ(editor.Remove(0), CPointMapEditor::kNoRecord);
}

TEST_F(DnpModelTest, ReplaceClearAndTheMaxQuestion)
{
    CPointMapEditor editor(m_dnp);
    editor.ClickRow(2);
    editor.PickVariable(0);
    editor.Insert({0}); // placeholders at 0 and 1, Breaker Open at 2
    // The arguments are the caret item and the row; with -1 for the caret the picked variable is
    // used.
    EXPECT_FALSE(editor.Replace(-1, 5)) << "a row beyond the list";
    editor.SetType(0);
    // Breaker Closed, Input 1 and Input 2 are on offer, so item 1 is Input 1. It overwrites the
    // placeholder in row 0 and nothing moves down.
    EXPECT_TRUE(editor.Replace(1, 0)) << "the caret item when nothing is picked";
    EXPECT_THAT(Variables(editor.Mapped(0)), ElementsAre("Input 1", "NONE", "Breaker Open"));
    EXPECT_THAT(editor.Variables(), ElementsAre("Breaker Closed", "Input 2")) << "no NONE is offered";
    editor.PickVariable(0);
    EXPECT_TRUE(editor.Replace(-1, 2));
    EXPECT_THAT(Variables(editor.Mapped(0)), ElementsAre("Input 1", "NONE", "Breaker Closed"));
    EXPECT_THAT(editor.Variables(), ElementsAre("Breaker Open", "Input 2"));

    editor.ClearType();
    EXPECT_THAT(editor.Mapped(0), IsEmpty());
    // Clearing returns the points from the last record to the first, so Breaker Closed comes
    // before Input 1, and it drops the placeholder.
    EXPECT_THAT(editor.Variables(), ElementsAre("Breaker Open", "Input 2", "Breaker Closed", "Input 1"));

    editor.SetType(CDNPdata::kAnalogInput);
    editor.PickVariable(0);
    editor.Insert({0});
    editor.ClearAllTypes();
    EXPECT_EQ(editor.GetType(), 0);
    EXPECT_THAT(Variables(editor.Master(CDNPdata::kAnalogInput)), ElementsAre("Phase A Current"));

    CDNPParameters big = m_dnp;
    // 255 mapped records are more than the 250 rows of a short list. AsksMax is then true and the
    // table grows with the list: one more point gives 256 records and 256 rows.
    big.m_aMappedList[0].assign(255, CPointMapData::Placeholder("BI"));
    CPointMapEditor full(big);
    EXPECT_TRUE(full.AsksMax());
    full.ClickRow(-1);
    full.PickVariable(0);
    full.Insert({0});
    EXPECT_EQ(full.Mapped(0).size(), 256u);
    EXPECT_EQ(full.RowCount(), 256);
    EXPECT_FALSE(CPointMapEditor(m_dnp).AsksMax());
}

TEST_F(DnpModelTest, ClassAssignment)
{
    CPointMapEditor editor(m_dnp);
    editor.ClickRow(1);
    editor.PickVariable(0);
    editor.Insert({0});
    // ClassFlagsOf returns nothing where no class can be set, so callers have to test the result
    // before they read it. Row 0 is the placeholder left by inserting at row 1.
    EXPECT_FALSE(editor.ClassFlagsOf(0)) << "a placeholder row opens nothing";
    EXPECT_FALSE(editor.ClassFlagsOf(2)) << "a row beyond the list";
    using CFlags = CPointMapEditor::CClassFlags;
    struct CRow
    {
        std::string m_strText;
        CFlags m_flags;
    };
    // The first flag is NONE, the other four are classes 0 to 3. In the text classes 1 to 3 each
    // bring a leading blank, so class 3 alone reads as a blank and 3; no flag at all gives an
    // empty text.
    const CRow rows[] = {
        {"0 2", {false, {true, false, true, false}}},
        {"NONE", {true, {}}},
        {" 3", {false, {false, false, false, true}}},
        {"", {false, {}}},
    };
    for (const CRow& row : rows)
    {
        editor.SetClass(1, row.m_flags);
        EXPECT_EQ(editor.RowTexts(1)[3], row.m_strText);
        EXPECT_EQ(*editor.ClassFlagsOf(1), row.m_flags) << row.m_strText;
    }
    EXPECT_EQ(CPointMapEditor::ClassText({false, {true, true, true, false}}), "0 1 2");
}

TEST_F(DnpModelTest, TipsLookUpTheExtraText)
{
    CPointMapEditor editor(m_dnp);
    // The master line has a comma behind Breaker Open, and the text after it becomes the tip. A
    // point without such text shows its name, and an unknown name shows question marks.
    EXPECT_EQ(editor.TipText("Breaker Open"), "52a contact");
    EXPECT_EQ(editor.TipText("Input 1"), "Input 1");
    EXPECT_EQ(editor.TipText("nothing"), "???????????");
}

TEST_F(DnpModelTest, ThePointMapFileIsRefusedOverASpecialFileAndReplacesAnOldOne)
{
    const fs::path fifo = m_folder / "map.dnp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    m_dnp.m_strPointMapFile = "before";
    // A refused write must leave both the special file and the remembered path as they were; the
    // checks on the FIFO and on the path "before" show that.
    CPointMapWrite write = WritePointMapFile(m_dnp, fifo.string());
    EXPECT_FALSE(write.m_bWritten);
    EXPECT_THAT(write.m_strMessage, testing::HasSubstr("it is a FIFO, not a regular file"));
    write = WritePointMapFile(m_dnp, m_folder.string());
    EXPECT_FALSE(write.m_bWritten);
    EXPECT_THAT(write.m_strMessage, testing::HasSubstr("folder"));
    EXPECT_EQ(m_dnp.m_strPointMapFile, "before");
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path file = m_folder / "ok.dnp";
    WriteFile(file, "old");
    ASSERT_TRUE(WritePointMapFile(m_dnp, file.string()).m_bWritten);
    EXPECT_EQ(ReadFile(file).substr(0, 33), "# kzr6100x dnp v4.4 point list\r\n#");
    EXPECT_EQ(m_dnp.m_strPointMapFile, file.string());
    EXPECT_EQ(WritePointMapFile(m_dnp, (m_folder / "no/such/folder.dnp").string()).m_strMessage,
              "Open DNP file failed!");
}

// Scripted converter and site for the runs.
class CFakeProcess : public IConverterProcess
{
public:
    CProcessEnd Run(const CConverterCommand& command) override
    {
        m_commands.push_back(command);
        if (m_fnAct)
            m_fnAct(command);
        return m_end;
    }
    std::vector<CConverterCommand> m_commands;
    // m_fnAct stands for the files the converter would write and m_end for how it ended. The two
    // are independent, so a test can pair exit code 3 with a complete output.
    std::function<void(const CConverterCommand&)> m_fnAct;
    CProcessEnd m_end{CProcessEnd::kExited, 0};
};

// One fake serves both interfaces. Transfers and conversions land in m_calls in order, texts from
// Tell and AskOkCancel share m_told, and the public fields supply the answers.
class CFakeSite : public IConverterSite, public IDnpTransferSite
{
public:
    std::optional<std::string> ChooseFile(const std::string& strFolder) override
    {
        m_folders.push_back(strFolder);
        return m_chosen;
    }
    void Tell(const std::string& strText) override { m_told.push_back(strText); }
    bool AskOkCancel(const std::string& strText) override
    {
        m_told.push_back(strText);
        return m_bShowLog;
    }
    void ShowLog(const std::string& strText) override { m_logs.push_back(strText); }

    bool AskOptions() override
    {
        // Without options the dialog counts as cancelled. Otherwise the answer goes straight into
        // m_pDnp, so a test has to set that pointer before it sets options.
        if (!m_options)
            return false;
        m_pDnp->m_bSelectSettings = m_options->first;
        m_pDnp->m_bSelectPointMap = m_options->second;
        return true;
    }
    int GetParamSettings(int32_t* pParams) override
    {
        m_calls.push_back("GetParams");
        pParams[0] = 2;
        pParams[26] = 0;
        return m_nGetParams;
    }
    int SendParamSettings(int32_t*, const std::string& strPassword) override
    {
        m_calls.push_back("SendParams " + strPassword);
        return 1;
    }
    int GetPointMap(const std::string& strPath) override
    {
        m_calls.push_back("GetMap");
        WriteFile(strPath, "binary map");
        return 1;
    }
    int SendPointMap(const std::string&, const std::string& strPassword) override
    {
        m_calls.push_back("SendMap " + strPassword);
        return 1;
    }
    int RunConverter(EConverterDirection nDirection) override
    {
        m_calls.push_back(nDirection == kConvertForUpload ? "ConvertUp" : "ConvertDown");
        return m_fnConvert ? m_fnConvert(nDirection) : 1;
    }

    CDNPParameters* m_pDnp = nullptr;
    std::optional<std::pair<int, int>> m_options;
    std::optional<std::string> m_chosen;
    bool m_bShowLog = true;
    int m_nGetParams = 1;
    std::function<int(EConverterDirection)> m_fnConvert;
    std::vector<std::string> m_folders, m_told, m_logs, m_calls;
};

TEST_F(DnpModelTest, AConverterRunWaitsForItsOutputAndShowsItsLog)
{
    const fs::path source = m_folder / "my map.dnp";
    WriteFile(source, "point map text");
    CFakeSite site;
    site.m_chosen = source.string();
    CFakeProcess process;
    // Argument 4 is the output path, so the fake converter produces exactly the file that the run
    // checks for.
    process.m_fnAct = [&](const CConverterCommand& command) { WriteFile(command.m_args[4], "converted"); };

    ASSERT_EQ(RunConverter(kConvertForDownload, m_dnp, "/opt/norvale", process, site), 1);
    ASSERT_EQ(process.m_commands.size(), 1u);
    EXPECT_EQ(process.m_commands[0].m_strProgram, "/opt/norvale/dnpmapx");
    EXPECT_THAT(process.m_commands[0].m_args,
                ElementsAre("-e", "logshow", source.string(), "mapxbin", m_dnp.m_strMapOutFile));
    // The log and the description are passed as bare names, so they are found only with the data
    // folder as the working folder.
    EXPECT_EQ(process.m_commands[0].m_strWorkingFolder, m_folder.string());
    EXPECT_THAT(site.m_folders, ElementsAre(m_folder.string()));
    EXPECT_EQ(m_dnp.m_strPointMapFile, source.string());

    // Mended: a log left by an earlier run is removed first, and the output is checked, not assumed.
    WriteFile(m_folder / "logshow", "stale\n");
    EXPECT_EQ(RunConverter(kConvertForUpload, m_dnp, "/opt/norvale", process, site), 1);
    EXPECT_EQ(process.m_commands[1].m_args[2], m_dnp.m_strMapOutFile);
    EXPECT_EQ(process.m_commands[1].m_args[4], m_dnp.m_strMasterFile);
    EXPECT_FALSE(fs::exists(m_folder / "logshow"));

    struct CRow
    {
        const char* m_szWhat;
        CProcessEnd m_end;
        const char* m_szLog; // nullptr: none
        bool m_bOutput;
        std::vector<std::string> m_told;
        std::vector<std::string> m_logs;
    };
    const std::string question = kConverterLogQuestion;
    const CRow rows[] = {
        {"a log", {CProcessEnd::kExited, 1}, "line 1\nline 2\ncut", false, {question}, {"line 1\r\nline 2\r\n"}},
        {"an empty log counts as none", {CProcessEnd::kExited, 0}, "", true, {}, {}},
        {"no output", {CProcessEnd::kExited, 0}, nullptr, false, {kConverterNoOutputText}, {}},
        {"exit code 3", {CProcessEnd::kExited, 3}, nullptr, true, {kConverterNoOutputText}, {}},
        {"not started", {CProcessEnd::kNotStarted, -1}, nullptr, false, {kConverterStartFailedText}, {}},
        {"cancelled", {CProcessEnd::kCancelled, -1}, nullptr, false, {}, {}},
        {"timed out", {CProcessEnd::kTimedOut, -1}, nullptr, false, {kConverterTimedOutText}, {}},
    };
    for (const CRow& row : rows)
    {
        CFakeSite rowSite;
        rowSite.m_chosen = source.string();
        CFakeProcess rowProcess;
        rowProcess.m_end = row.m_end;
        // The row without output follows one that wrote the same file, so an output from an
        // earlier run must not count as new.
        rowProcess.m_fnAct = [&](const CConverterCommand& command)
        {
            if (row.m_szLog)
                WriteFile(m_folder / "logshow", row.m_szLog);
            if (row.m_bOutput)
                WriteFile(command.m_args[4], "converted");
        };
        // Success needs a normal end, exit code 0 and an output. In the first row only complete
        // log lines are shown: "cut" has no line end and is dropped, and the line ends become
        // carriage return and line feed.
        const int nExpected =
            row.m_end.m_nEnd == CProcessEnd::kExited && row.m_end.m_nExitCode == 0 && row.m_bOutput ? 1 : 0;
        EXPECT_EQ(RunConverter(kConvertForDownload, m_dnp, "/opt/norvale", rowProcess, rowSite), nExpected)
            << row.m_szWhat;
        EXPECT_EQ(rowSite.m_told, row.m_told) << row.m_szWhat;
        EXPECT_EQ(rowSite.m_logs, row.m_logs) << row.m_szWhat;
    }
}

TEST_F(DnpModelTest, AConverterRunRefusesWhatIsNotSafe)
{
    CFakeSite site;
    // One process object serves all the runs below, so the final check on its commands covers
    // every refusal: none of them may start the converter.
    CFakeProcess process;
    EXPECT_EQ(RunConverter(kConvertForDownload, m_dnp, "/opt/norvale", process, site), 0) << "dialog cancelled";
    EXPECT_THAT(site.m_told, IsEmpty());

    site.m_chosen = m_folder.string(); // a folder as the source
    EXPECT_EQ(RunConverter(kConvertForDownload, m_dnp, "/opt/norvale", process, site), 0);
    ASSERT_EQ(site.m_told.size(), 1u);
    EXPECT_THAT(site.m_told[0], testing::HasSubstr("folder"));

    WriteFile(m_folder / "map.dnp", "x");
    site.m_chosen = (m_folder / "map.dnp").string();
    // From here on the source is a regular file, so the refusals come from the folders: a relative
    // program folder, a data folder with mode 0777, and a relative data folder.
    EXPECT_EQ(RunConverter(kConvertForDownload, m_dnp, "relative/folder", process, site), 0);
    fs::permissions(m_folder, fs::perms(0777));
    EXPECT_EQ(RunConverter(kConvertForDownload, m_dnp, "/opt/norvale", process, site), 0);
    EXPECT_THAT(site.m_told.back(), testing::HasSubstr("can be written by anyone"));
    m_dnp.m_strDataFolder = "relative";
    EXPECT_EQ(RunConverter(kConvertForDownload, m_dnp, "/opt/norvale", process, site), 0);
    EXPECT_THAT(process.m_commands, IsEmpty());
    EXPECT_NE(DataFolderProblem("/no/such/folder").find("does not exist"), std::string::npos);
}

TEST_F(DnpModelTest, ThePageMovesTheParametersBeforeThePointMap)
{
    CFakeSite site;
    site.m_pDnp = &m_dnp;
    EXPECT_EQ(DnpDownloadToRelay(m_dnp, "PASS", site), 0) << "the option dialog cancelled";
    EXPECT_THAT(site.m_calls, IsEmpty());

    // Both parts are chosen. The fake conversion makes no map, so the run fails when the
    // parameters have already been sent, and no map follows.
    site.m_options = {1, 1};
    EXPECT_EQ(DnpDownloadToRelay(m_dnp, "PASS", site), 0) << "no binary map was made";
    EXPECT_THAT(site.m_calls, ElementsAre("SendParams PASS", "ConvertDown"));
    EXPECT_THAT(site.m_told, ElementsAre("Failed to Download the DNP Parameters Settings!"));

    site.m_calls.clear();
    site.m_told.clear();
    // 18432 bytes is the largest map accepted; one byte more stops the run after the conversion,
    // before the map is sent.
    WriteFile(m_dnp.m_strMapOutFile, std::string(18432, 'm'));
    site.m_options = {0, 1};
    EXPECT_EQ(DnpDownloadToRelay(m_dnp, "PASS", site), 1);
    EXPECT_THAT(site.m_calls, ElementsAre("ConvertDown", "SendMap PASS")) << "no parameters sent";

    site.m_calls.clear();
    WriteFile(m_dnp.m_strMapOutFile, std::string(18433, 'm'));
    EXPECT_EQ(DnpDownloadToRelay(m_dnp, "PASS", site), 0) << "a map above the relay's buffer is refused";
    EXPECT_THAT(site.m_calls, ElementsAre("ConvertDown"));
    EXPECT_THAT(site.m_told, ElementsAre("Failed to Download the DNP Parameters Settings!"));

    // Upload: a failed parameter read changes nothing; the settings alone leave the point lists as they were.
    m_dnp.m_aMappedList[0].push_back(*CDNPdata::MasterList(0)->begin());
    site.m_calls.clear();
    site.m_told.clear();
    site.m_options = {1, 0};
    // The fake still fills the buffer with 2, so a 0 left in m_nParams shows that values from a
    // failed read are dropped.
    site.m_nGetParams = 0;
    EXPECT_EQ(DnpUploadFromRelay(m_dnp, site), 0);
    EXPECT_EQ(m_dnp.m_nParams[0], 0);
    EXPECT_THAT(site.m_told, ElementsAre("Failed to Upload the DNP Parameters Settings!"));
    site.m_nGetParams = 1;
    EXPECT_EQ(DnpUploadFromRelay(m_dnp, site), 1);
    EXPECT_EQ(m_dnp.m_nParams[0], 2);
    EXPECT_EQ(m_dnp.m_aMappedList[0].size(), 1u);

    // The point map: read, converted, and every uploaded point is offered, none mapped.
    site.m_options = {0, 1};
    // The fake converter leaves the master file alone, so the upload ends with the fixture's four
    // BI points on offer, and the point mapped above is gone.
    site.m_calls.clear();
    EXPECT_EQ(DnpUploadFromRelay(m_dnp, site), 1);
    EXPECT_THAT(site.m_calls, ElementsAre("GetMap", "ConvertUp"));
    EXPECT_THAT(m_dnp.m_aMappedList[0], IsEmpty());
    EXPECT_EQ(CDNPdata::MasterList(0)->size(), 4u);
    site.m_fnConvert = [](EConverterDirection) { return 0; };
    EXPECT_EQ(DnpUploadFromRelay(m_dnp, site), 0);
}

TEST(DnpFieldsTest, TheFieldsAndTheirChoices)
{
    EXPECT_EQ(DnpFields().size(), 27u);
    const CDnpField* enable = FindDnpField(3928);
    ASSERT_NE(enable, nullptr);
    EXPECT_EQ(DnpChoiceText(enable->m_nList, 2), "Enabled (NOT DNP3.0)");
    EXPECT_EQ(DnpChoiceText(kDnpListD, 3), " 10  ");
    EXPECT_EQ(DnpChoiceText(kDnpListF, 6), "?") << "a value outside its list";
    EXPECT_EQ(DnpChoiceText(kDnpListB, -1), "?");
    const CDnpField* watts = FindDnpField(3942);
    ASSERT_NE(watts, nullptr);
    EXPECT_EQ(watts->m_nPosition, 14);
    // The index counts from 0, so 9 is the tenth entry.
    EXPECT_EQ(watts->m_nRangeEntry, 9) << "Watts use entry 10";
    EXPECT_EQ(FindDnpField(3641), nullptr);
}
} // namespace
