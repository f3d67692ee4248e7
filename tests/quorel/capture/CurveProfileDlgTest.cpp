/*
 * Runs the curve and load profile windows from the menu command down to the bytes on disk, against
 * a simulated relay that the base fixture supplies with its document. A command runs to its end
 * before it returns, so a test first queues its answers: the path for the file chooser, then what
 * the user does in the modal windows. It then issues the command and compares what is left:
 * message texts, files, and what the relay holds or logged. Tests that build a transfer window
 * themselves choose the file, show the window and start the transfer, in that order.
 */
#include "tests/quorel/capture/model/CurveProfileRelay.h"

#include "quorel/capture/CurveProfileCommands.h"
#include "quorel/capture/LoadProfileDlg.h"
#include "quorel/capture/ProgCurveTransferDlg.h"
#include "quorel/capture/SelectCurveDlg.h"
#include "quorel/capture/model/CurveProfileIds.h"
#include "quorel/common/CurveFile.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/link/LinkInUse.h"
#include "resources/quorel/Resource.h"

#include "tests/support/SpecialFiles.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include "platform/CmdUI.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <filesystem>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The picture is for people to look at: the test checks that it could be written, not what it
// shows.
void SaveCurveProfileGrab(QWidget& window, const char* name)
{
    // A failed ASSERT_TRUE returns from this helper alone, so the calling test goes on. mkpath
    // also succeeds when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// Binary mode keeps the CR LF line ends that the expected texts contain. A missing file gives an
// empty string, just as an empty file does, so use FileExists where the difference matters.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Follows symbolic links, and answers false for any failure of stat, not just for a missing name.
bool FileExists(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0;
}

// The curve and load-profile windows of a KZR relay on line, reached through the File menu's commands or driven
// directly, with the file chooser, the modal dialogs and the message boxes answered in advance.
class CurveProfileDlgTest : public CCurveProfileRelayTest
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // temporary folder.
    void SetUp() override
    {
        CCurveProfileRelayTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_commands.AttachView(nullptr);
    }
    // Only builds the path; a test that needs the file to exist makes it itself.
    std::string PathOf(const char* name) const { return (m_folder.path() + "/" + name).toStdString(); }
    // Select Curve comes up next; the user picks curve nCurve (1 to 3) and presses OK.
    void PickCurve(int nCurve)
    {
        // The lambda runs later, when the command opens the window and PickCurve has long
        // returned, so it holds nCurve by value.
        AnswerModal<CSelectCurveDlg>(runner, IDOK,
                                     [nCurve](CSelectCurveDlg& d)
                                     {
                                         EXPECT_THAT(Items(d, IDC_CURVE_LIST),
                                                     ElementsAre("User 1", "User 2", "User 3"));
                                         // Rows count from 0 and curves from 1: curve 2 is row 1,
                                         // "User 2".
                                         d.GetDlgItemAs<QListWidget>(IDC_CURVE_LIST)->setCurrentRow(nCurve - 1);
                                         Click(d, IDOK);
                                     });
    }
    // Runs a command of the File menu as the frame does: only when its menu rule enables it.
    bool RunCommand(int nID)
    {
        CCmdUI cmdUI(nID);
        // False means that the command has no menu rule or is disabled. A command that runs and
        // then refuses the file still returns true, so tests of refusals look at the message boxes
        // instead.
        if (!m_commands.OnUpdateCmdUI(cmdUI) || !cmdUI.IsEnabled())
            return false;
        return m_commands.OnCmdMsg(nID, CN_COMMAND);
    }

    // Removes the folder with its contents when the fixture is destroyed. Being declared first
    // among these members, it goes last, after the objects that work with paths in it.
    QTemporaryDir m_folder;
    CScriptedFileChooser chooser;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    // Built on the base fixture's document, which exists before any member here and outlives them.
    // Declared last, the commands are destroyed before the scripted chooser, runner and boxes.
    CCurveProfileCommands m_commands{doc};
};

TEST_F(CurveProfileDlgTest, ExportProgramCurvesWritesTheChosenCurveToTheFile)
{
    // Curve 2, not the first, is filled and picked, so an export that ignored the choice would not
    // find the example there.
    m_curves->SetCurve(2, WireCurve(ExampleCurve()));
    const std::string path = PathOf("feeder.crv");
    chooser.Answer(path);
    PickCurve(2);
    ASSERT_TRUE(RunCommand(ID_FILE_EXPORT_PROGRAM_CURVES));

    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_FALSE(chooser.Asked()[0].m_bOpen);
    EXPECT_EQ(chooser.Asked()[0].m_strFilter, "Load Programmable Curve Files (*.crv)|*.crv|All Files (*.*)|*.*||");
    EXPECT_EQ(chooser.Asked()[0].m_strDefExt, "crv");
    // The text is compared whole, with its leading blank, so any change of wording in the program
    // has to be made here too.
    EXPECT_THAT(boxes.Texts(), ElementsAre(" Data successfully transfered to a file"));
    EXPECT_EQ(FileBytes(path), CurveFile::Text(ExampleCurve(), false));
    // The expected bytes come from CurveFile::Text, so a change in that function could alter both
    // sides alike. The fixed length still catches such a change when it makes the file longer or
    // shorter.
    EXPECT_EQ(FileBytes(path).size(), 1054u);
}

TEST_F(CurveProfileDlgTest, TheCurveWindowsAsTheUserSeesThem)
{
    m_curves->SetCurve(1, WireCurve(ExampleCurve()));
    // Nothing is selected here beforehand, so "User 1" being current shows the window's own
    // starting choice.
    CSelectCurveDlg select;
    RunModal(runner, select,
             [](CSelectCurveDlg& d)
             {
                 EXPECT_EQ(Current(d, IDC_CURVE_LIST), "User 1");
                 SaveCurveProfileGrab(d, "SelectCurveDlg.png");
                 Click(d, IDCANCEL);
             });
    // Curves are numbered from 1, which leaves 0 free to mean that none was chosen.
    EXPECT_EQ(select.GetCurve(), 0) << "Cancel chooses no curve";

    CProgCurveTransferDlg dlg(doc);
    dlg.SetDirection(1);
    // Both answers must be queued before SelectCurveFile, as the file chooser and the Select Curve
    // window do not wait for a person.
    chooser.Answer(PathOf("user1.crv"));
    PickCurve(1);
    ASSERT_TRUE(dlg.SelectCurveFile(false));
    ASSERT_TRUE(dlg.ShowForTransfer());
    // The window is shown without a modal loop, so the test itself starts the transfer and can
    // still read the title and progress text afterwards.
    EXPECT_TRUE(dlg.GetCurveFromRelay());
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Get Programmable Curve Data From Unit");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CURVE_PROGRESS), "Retrieving the Programmable Curve Data From Unit. 100% Done");
    SaveCurveProfileGrab(dlg, "ProgCurveTransferDlg.png");
}

TEST_F(CurveProfileDlgTest, CancelDuringAnExportKeepsTheLinesWrittenAndSaysSo)
{
    m_curves->SetCurve(1, WireCurve(ExampleCurve()));
    const std::string path = PathOf("cut.crv");
    CProgCurveTransferDlg dlg(doc);
    dlg.SetDirection(1);
    chooser.Answer(path);
    PickCurve(1);
    ASSERT_TRUE(dlg.SelectCurveFile(false));
    ASSERT_TRUE(dlg.ShowForTransfer());
    // The user presses Cancel as soon as the window handles its events.
    QTimer::singleShot(0, &dlg, [&dlg] { Click(dlg, IDCANCEL); });
    EXPECT_FALSE(dlg.GetCurveFromRelay());

    EXPECT_THAT(boxes.Texts(), ElementsAre("Retrieving the Programmable Curve Data stopped"));
    const std::string text = FileBytes(path);
    // The 19 characters are the mark with its line end (6), the header with its line end (9) and
    // the first four characters of the first point line.
    EXPECT_EQ(text.substr(0, 19), "7450\r\n1;2;3;4\r\n0;0;");
    // Ten line ends are one for the mark, one for the header and eight for the points of the first
    // block.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << "the mark, the header and one block of points";
    // A cancelled transfer has to close the link just as a finished one does.
    EXPECT_FALSE(LinkLeftOpen());
}

TEST_F(CurveProfileDlgTest, NoCurveChosenLeavesAnOldFileAsItWas)
{
    const std::string path = PathOf("old.crv");
    // The temporary stream is closed at the end of this statement, so "old" is on disk before the
    // command runs.
    std::ofstream(path) << "old";
    chooser.Answer(path);
    AnswerModal<CSelectCurveDlg>(runner, IDCANCEL);
    // True although nothing was exported: the command was enabled and handled, and the user backed
    // out.
    EXPECT_TRUE(RunCommand(ID_FILE_EXPORT_PROGRAM_CURVES));
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    // QDir::Hidden makes names that begin with a dot count too, so a temporary file left behind
    // would fail the test.
    EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("old.crv"));
}

TEST_F(CurveProfileDlgTest, ImportRefusesAFifoOrAFolderWithItsMessageAndSendsNothing)
{
    const std::string fifo = PathOf("pipe.crv");
    // Opening a FIFO for reading normally waits for a writer. The refusal must therefore come
    // before the file is opened, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = PathOf("folder.crv");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    for (const auto& [path, kind] : {std::pair{fifo, "a FIFO"}, std::pair{folder, "a folder"}})
    {
        // The boxes keep their texts from one round to the next, so each round compares with the
        // count before it.
        const size_t nBefore = boxes.Texts().size();
        chooser.Answer(path);
        EXPECT_TRUE(RunCommand(ID_FILE_IMPORT_PROGRAM_CURVES));
        ASSERT_EQ(boxes.Texts().size(), nBefore + 1) << kind;
        EXPECT_THAT(boxes.Texts().back(), HasSubstr(kind));
        EXPECT_THAT(boxes.Texts().back(), HasSubstr(path));
    }
    // No curve answer was queued either: the refusal has to come before the Select Curve window.
    EXPECT_THAT(runner.Run(), IsEmpty()) << "no curve was asked for";
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(CurveProfileDlgTest, ImportAsksThePasswordUnderTheHeldLinkAndSendsTheCurve)
{
    const std::string good = PathOf("good.crv");
    std::ofstream(good, std::ios::binary) << CurveFile::Text(ExampleCurve(), false);
    const std::string wrong = PathOf("wrong.crv");
    // Only the four characters of the mark are changed, from 7450 to 7451. The rest is a valid
    // curve, so the mark alone can be the reason for the refusal.
    std::ofstream(wrong, std::ios::binary) << "7451" << CurveFile::Text(ExampleCurve(), false).substr(4);

    // A wrong file type is told before the password is asked; nothing goes to the relay.
    chooser.Answer(wrong);
    // This answer is used up even though the file is refused: the curve is asked for before the
    // file type is told. The check that no answer is unused, at the end of the test, depends on
    // it.
    PickCurve(3);
    EXPECT_TRUE(RunCommand(ID_FILE_IMPORT_PROGRAM_CURVES));
    EXPECT_THAT(boxes.Texts(), ElementsAre(" This isn't correct file type:"));
    EXPECT_THAT(m_sim->Log(), IsEmpty());

    chooser.Answer(good);
    PickCurve(3);
    AnswerModal<CPasswordDlg>(runner, IDCANCEL,
                              [](CPasswordDlg& d)
                              {
                                  // Checked from inside the password window, because the link is
                                  // held only while the command runs and is free again once it
                                  // returns.
                                  EXPECT_TRUE(CLinkInUse::IsHeld());
                                  d.SetDlgItemText(IDC_PASSWORD, "1234");
                                  Click(d, IDOK);
                              });
    EXPECT_TRUE(RunCommand(ID_FILE_IMPORT_PROGRAM_CURVES));
    EXPECT_THAT(boxes.Texts(), ElementsAre(" This isn't correct file type:", "Data sent to unit sucessfully"));
    // The file was written from the example curve and the relay now holds the same curve in its
    // wire form, so the text was read back without loss.
    EXPECT_EQ(m_curves->Curve(3), WireCurve(ExampleCurve()));
    EXPECT_EQ(runner.Unused(), 0u);
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

TEST_F(CurveProfileDlgTest, TheCommandsFollowTheirMenuRules)
{
    // The catalog number changes after the commands were built, so the menu rules must read it
    // from the model at the time of the check.
    doc.m_model.m_strCatalog = "6100X00000020"; // no programmable curves, no load profile
    for (int nID : {ID_FILE_EXPORT_PROGRAM_CURVES, ID_FILE_IMPORT_PROGRAM_CURVES, ID_FILE_EXPORT_LOAD_PROFILE,
                    ID_FILE_EXPORT_LOAD_PROFILE_ALL})
        EXPECT_FALSE(RunCommand(nID)) << nID;
    // A disabled command stops in RunCommand, so the user is not even asked for a file.
    EXPECT_THAT(chooser.Asked(), IsEmpty());
}

TEST_F(CurveProfileDlgTest, ExportLoadProfileAllWritesTheProfileFile)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    // One block gives one record line in the file below, numbered 1.
    profile.m_aBlocks = {kExampleBlock};
    m_history->SetLoadProfile(profile);
    const std::string path = PathOf("feeder.dla");
    chooser.Answer(path);
    ASSERT_TRUE(RunCommand(ID_FILE_EXPORT_LOAD_PROFILE_ALL));

    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].m_strFilter, "Load Profile Files (*.dla)|*.dla|All Files (*.*)|*.*||");
    EXPECT_EQ(chooser.Asked()[0].m_strDefExt, "dla");
    EXPECT_THAT(boxes.Texts(), ElementsAre(" Data Successfully Transfered to a File"));
    // The record carries 14:45 while the block times shown by the window start at 14:30: a record
    // is stamped 15 minutes after the first block time.
    EXPECT_EQ(FileBytes(path), std::string(kExampleHeader) + "1,0303051445,100,20,-5,-6,0,0,0,0,0\r\n");
    EXPECT_EQ(m_history->Commands().m_nAccumulate, 1);
}

// Fault mended: a curve export or a load profile saved over a FIFO or a device node put a regular file in its
// place. Each is refused with the kind of file named, before anything is read from the relay.
TEST_F(CurveProfileDlgTest, ExportsOverASpecialFileAreRefusedAndLeaveIt)
{
    // The relay has a profile to give, so an empty log below comes from the refusal and not from a
    // lack of data.
    m_history->SetLoadProfile(ExampleProfile());
    CSpecialFiles specials(m_folder.path().toStdString());
    for (const int nCommand : {ID_FILE_EXPORT_PROGRAM_CURVES, ID_FILE_EXPORT_LOAD_PROFILE_ALL})
        for (const CSpecialFiles::CFile& special : specials.Files())
        {
            SCOPED_TRACE(special.m_strKind + " for " + std::to_string(nCommand));
            const size_t nBefore = boxes.Texts().size();
            chooser.Answer(special.m_strPath);
            EXPECT_TRUE(RunCommand(nCommand));
            ASSERT_EQ(boxes.Texts().size(), nBefore + 1);
            EXPECT_EQ(boxes.Texts().back(), special.RefusalText());
            EXPECT_TRUE(special.Unchanged());
        }
    EXPECT_THAT(runner.Run(), IsEmpty()) << "no curve was asked for";
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    // The iterator visits every entry, hidden names and special files included, so one extra file
    // of any kind makes the counts differ.
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(m_folder.path().toStdString()), {})),
              specials.Files().size())
        << "nothing written beside them";
    // Placed last so that the checks above have run for the special files that could be made,
    // before the test can be marked as skipped.
    QUOREL_SKIP_WITHOUT_DEVICE(specials);
}

TEST_F(CurveProfileDlgTest, ALoadProfileThatReadsNothingLeavesNoFile)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    // Hours run from 0 to 23, so the header's time is not valid and the export ends without
    // collecting anything.
    profile.m_nHour = 24;
    m_history->SetLoadProfile(profile);
    const std::string path = PathOf("none.dla");
    chooser.Answer(path);
    ASSERT_TRUE(RunCommand(ID_FILE_EXPORT_LOAD_PROFILE));
    EXPECT_THAT(boxes.Texts(), ElementsAre("No Data collected of Profile Data"));
    // Asked through stat, since FileBytes would give the same empty string for an empty file.
    EXPECT_FALSE(FileExists(path));
    EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(CurveProfileDlgTest, TheLoadProfileWindowShowsTheBlockTimesOnceTheHeaderIsRead)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    profile.m_aBlocks = {kExampleBlock};
    m_history->SetLoadProfile(profile);
    CLoadProfileDlg dlg(doc);
    chooser.Answer(PathOf("shown.dla"));
    ASSERT_TRUE(dlg.SelectOutputFile());
    ASSERT_TRUE(dlg.ShowForTransfer());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROFILE_STATUS), "Retrieving the Load Profile Data");
    // The four fields stay hidden until the header has supplied their times, so the user sees no
    // empty labels.
    for (int nID : {IDC_PROFILE_FIRST_LABEL, IDC_PROFILE_NEXT_LABEL, IDC_PROFILE_FIRST_TIME, IDC_PROFILE_NEXT_TIME})
        EXPECT_FALSE(Visible(dlg, nID)) << nID;

    // The retrieval runs to its end inside this call; 0 comes back together with the success text,
    // and m_bRetrieving is cleared by then.
    EXPECT_EQ(dlg.StartRetrieval(1), 0);
    EXPECT_EQ(dlg.m_bRetrieving, 0);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROFILE_STATUS), " Data Successfully Transfered to a File");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROFILE_FIRST_LABEL), "First Data Block Starts on");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROFILE_FIRST_TIME), "0303051430");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROFILE_NEXT_TIME), "0303051445");
    for (int nID : {IDC_PROFILE_FIRST_LABEL, IDC_PROFILE_NEXT_LABEL, IDC_PROFILE_FIRST_TIME, IDC_PROFILE_NEXT_TIME})
        EXPECT_TRUE(Visible(dlg, nID)) << nID;
    SaveCurveProfileGrab(dlg, "LoadProfileDlg.png");
}
// Fault mended: a load profile that got the same block twice (a late answer, or a block asked for again that the
// relay had not moved past) was written with those records twice and the rest out of step, and reported as
// transferred. It fails with the error text and a line saying why, and the file under the name stays as it was.
TEST_F(CurveProfileDlgTest, ALoadProfileThatGetsABlockTwiceLeavesTheOldFile)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    // Two identical blocks stand for a relay that did not move on between two requests.
    profile.m_aBlocks = {kExampleBlock, kExampleBlock};
    m_history->SetLoadProfile(profile);
    const std::string path = PathOf("feeder.dla");
    std::ofstream(path, std::ios::binary) << "yesterday's profile";
    chooser.Answer(path);
    ASSERT_TRUE(RunCommand(ID_FILE_EXPORT_LOAD_PROFILE_ALL));
    EXPECT_THAT(boxes.Texts(), ElementsAre(" ERROR in Retrieving Data from a Unit\nThe relay sent a block of the load "
                                           "profile twice, so the records would not follow each other: no file was "
                                           "written."));
    EXPECT_EQ(FileBytes(path), "yesterday's profile");
    // The hidden names are listed too: the partly written profile must be gone, not just kept away
    // from the old file.
    EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("feeder.dla"));
    EXPECT_EQ(m_history->Commands().m_nAccumulate, 1) << "the relay records again";
}
} // namespace
