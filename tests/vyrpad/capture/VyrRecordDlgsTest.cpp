/*
 * Checks what the transfer windows write to disk, tell the user and ask of the relay, with the
 * relay, the file chooser, the message boxes and the modal loop all scripted. A test sets up the
 * relay and queues its answers first, because the windows use them up while they run. The curve
 * and load profile windows are then stepped by hand: choose the file, show the window, transfer.
 * The waveform records window runs inside DoModal and is driven by the steps handed to
 * AnswerModal. Callbacks on the relay let a test act in the middle of a read. Box texts and relay
 * calls pile up during a test, so later checks count from a mark or clear the log first.
 */
#include "vyrpad/capture/VyrLoadProfileDlg.h"
#include "vyrpad/capture/VyrProgCurveTransferDlg.h"
#include "vyrpad/capture/VyrSelectCurveDlg.h"
#include "vyrpad/capture/VyrWaveCaptureRecordsDlg.h"
#include "vyrpad/capture/model/VyrCaptureIds.h"
#include "vyrpad/shell/VyrPasswordMemory.h"

#include "quorel/common/CurveFile.h"
#include "quorel/common/WaveCaptureRecordText.h"

#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "tests/support/ScriptedVyrRecordsRelay.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

// The curve transfer, load profile and waveform capture records windows, offscreen, on a scripted relay.

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// The ASSERT leaves only this helper when the folder cannot be made: the test is marked as failed,
// but the caller goes on with its next line.
void Grab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

// Reads in binary mode so that the "\r\n" line ends and NUL bytes the tests compare come through
// unchanged. A file that cannot be opened gives an empty string, the same as an empty file, so
// absence has to be checked through Exists or a folder listing.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The unnamed stream is destroyed at the end of the statement,
// which flushes and closes the file before a window opens it.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every test gets a fresh set of these objects. The dialogs are locals of the test bodies and are
// built on the relay and the memory here, which outlive them because the fixture is destroyed
// after the body has ended.
class VyrRecordDlgsTest : public testing::Test
{
protected:
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(name).toStdString(); }
    // The message box texts shown after the first seen ones.
    std::vector<std::string> TextsSince(size_t seen) const
    {
        // The local vector gives both iterators one container to point into. The mark must come
        // from an earlier boxes.Texts().size(), so that it never exceeds the present count.
        const std::vector<std::string> texts = boxes.Texts();
        return {texts.begin() + long(seen), texts.end()};
    }
    bool Exists(const std::string& path) const { return QFile::exists(QString::fromStdString(path)); }

    QTemporaryDir folder;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CScriptedFileChooser chooser;
    CScriptedVyrRecordsRelay relay;
    CVyrPasswordMemory memory;
};

// Builds a block with one record for each time. Only the first value tells the records apart: it
// counts up from 10 within a block and starts at 10 again in the next, so three times give 10, 11
// and 12, while three blocks of one time give 10 in each.
CScriptedVyrRecordsRelay::CBlock ProfileBlock(std::initializer_list<const char*> times)
{
    CScriptedVyrRecordsRelay::CBlock block;
    int n = 0;
    for (const char* time : times)
    {
        block.m_times.push_back(time);
        block.m_values.push_back({10 + n, 20, 30, 40, 50, 60, 70, 80, 90});
        ++n;
    }
    return block;
}

// The text expected ahead of the records in every complete or cancelled profile. Its start time,
// 0307141500, lies one 15-minute step before the first scripted record, 0307141515.
constexpr const char* kProfileHeader = "Load Profile Data Header\r\n\r\nUnit Name :  XFMR-1\r\n\r\n"
                                       " First Data Block Starts on  0307141500\r\n\r\n";

TEST_F(VyrRecordDlgsTest, LoadProfileIsWrittenBlockByBlock)
{
    relay.m_blocks = {ProfileBlock({"0307141515", "0307141530", "0307141545"})};
    chooser.Answer(Path("profile.dla"));
    CVyrLoadProfileDlg dlg(relay);
    ASSERT_TRUE(dlg.SelectOutputFile());
    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].m_strFilter, "Load Profile Files (*.dla)|*.dla|All Files (*.*)|*.*||");
    EXPECT_EQ(chooser.Asked()[0].m_strDefExt, "dla");
    EXPECT_FALSE(chooser.Asked()[0].m_bOpen);
    ASSERT_TRUE(dlg.ShowForTransfer());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_PROFILE_HEADLINE), "Retrieving the Load Profile Data");
    // The time fields stay hidden until a retrieval has something to show in them; the same
    // control is expected to be visible once the transfer has run.
    EXPECT_FALSE(Visible(dlg, IDC_VYR_PROFILE_FIRST_TIME));

    // The picture is taken from inside the block read, so it shows the window at work and not its
    // final state.
    relay.m_onBlock = [&](int) { Grab(dlg, "VyrLoadProfileDlg"); };
    dlg.StartRetrieval(1);
    // The leading 1 on each line is not the argument of StartRetrieval: the cancel test passes 0
    // and expects the same 1.
    EXPECT_EQ(FileBytes(Path("profile.dla")), std::string(kProfileHeader) +
                                                  "1,0307141515,10,20,30,40,50,60,70,80,90\r\n"
                                                  "1,0307141530,11,20,30,40,50,60,70,80,90\r\n"
                                                  "1,0307141545,12,20,30,40,50,60,70,80,90\r\n");
    EXPECT_THAT(boxes.Texts(), ElementsAre(" Data Successfully Transfered to a File"));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_PROFILE_HEADLINE), " Data Successfully Transfered to a File");
    EXPECT_TRUE(Visible(dlg, IDC_VYR_PROFILE_FIRST_TIME));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_PROFILE_FIRST_TIME), "0307141500");
    // The block holds records up to 0307141545, yet the time shown is that of its first record.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_PROFILE_NEXT_TIME), "0307141515");
    // The argument of StartRetrieval reaches the relay as the header choice.
    EXPECT_EQ(relay.m_nHeaderChoice, 1);
}

TEST_F(VyrRecordDlgsTest, CancelDuringTheLoadProfileKeepsTheBlocksRead)
{
    relay.m_blocks = {ProfileBlock({"0307141515"}), ProfileBlock({"0307141530"}), ProfileBlock({"0307141545"})};
    chooser.Answer(Path("profile.dla"));
    CVyrLoadProfileDlg dlg(relay);
    ASSERT_TRUE(dlg.SelectOutputFile());
    dlg.ShowForTransfer();
    // The user clicks Cancel while the second block comes in: the retrieval stops before the third.
    relay.m_onBlock = [&dlg](int n)
    {
        // Blocks are counted from 0, so 1 is the second. The click lands while that block is being
        // read, and the block is still written: two lines are in the file and the third block is
        // never asked for.
        if (n == 1)
            Click(dlg, IDCANCEL);
    };
    dlg.StartRetrieval(0);
    EXPECT_EQ(FileBytes(Path("profile.dla")), std::string(kProfileHeader) +
                                                  "1,0307141515,10,20,30,40,50,60,70,80,90\r\n"
                                                  "1,0307141530,10,20,30,40,50,60,70,80,90\r\n");
    EXPECT_THAT(boxes.Texts(), ElementsAre("Load Profile Cancelled"));
    // Cancelling must not skip the closing call, which sets the relay recording again.
    EXPECT_EQ(relay.m_calls.back(), "AccumLoadProfile");
    EXPECT_EQ(relay.m_nBlocksRead, 2u);
}

// A retrieval that read nothing leaves no file behind, and an old file under the name as it was.
TEST_F(VyrRecordDlgsTest, ALoadProfileThatReadNothingLeavesNoFile)
{
    WriteFile(Path("old.dla"), "yesterday's profile");
    // One name is unused and the other already holds a file, which covers both halves of the rule:
    // create nothing, and replace nothing.
    for (const char* name : {"new.dla", "old.dla"})
    {
        // The boxes keep the texts of the earlier pass, so each pass compares only what was added
        // after this mark.
        const size_t seen = boxes.Texts().size();
        relay.m_bHeader = false;
        chooser.Answer(Path(name));
        CVyrLoadProfileDlg dlg(relay);
        ASSERT_TRUE(dlg.SelectOutputFile());
        dlg.ShowForTransfer();
        dlg.StartRetrieval(0);
        EXPECT_THAT(TextsSince(seen), ElementsAre("No Data collected of Profile Data")) << name;
    }
    EXPECT_FALSE(Exists(Path("new.dla")));
    EXPECT_EQ(FileBytes(Path("old.dla")), "yesterday's profile");
    // QDir leaves dot files out unless Hidden is given; with it, a temporary file left behind
    // under a hidden name would show up here too.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("old.dla"));
}

TEST_F(VyrRecordDlgsTest, CurveExportWritesTheChosenCurve)
{
    // A value other than zero, so that the second line of the exported file, "7;0;0;0", proves
    // that the relay's header was written and not a default one.
    relay.m_curve.m_CurveHeader[0] = 7;
    chooser.Answer(Path("user2.crv"));
    // Must be queued before SelectCurveFile, which opens the curve list itself. The answer given
    // is IDCANCEL, yet the selection has to succeed, so it is the click on IDOK in the steps that
    // decides.
    AnswerModal<CVyrSelectCurveDlg>(runner, IDCANCEL,
                                    [](CVyrSelectCurveDlg& d)
                                    {
                                        EXPECT_THAT(Items(d, IDC_VYR_CURVE_LIST),
                                                    ElementsAre("User 1", "User 2", "User 3"));
                                        EXPECT_EQ(Current(d, IDC_VYR_CURVE_LIST), "User 1");
                                        Grab(d, "VyrSelectCurveDlg");
                                        Choose(d, IDC_VYR_CURVE_LIST, "User 2");
                                        Click(d, IDOK);
                                    });
    CVyrProgCurveTransferDlg dlg(relay, memory, CVyrCurveTransfer::kFromRelay);
    ASSERT_TRUE(dlg.SelectCurveFile(false));
    EXPECT_EQ(chooser.Asked()[0].m_strFilter, "Load Programmable Curve Files (*.crv)|*.crv|All Files (*.*)|*.*||");
    EXPECT_EQ(chooser.Asked()[0].m_strDefExt, "crv");
    EXPECT_EQ(chooser.Asked()[0].m_strFileName, "Untitled");
    // Curves are numbered from 1 in list order: "User 2", the second entry, gives 2.
    EXPECT_EQ(dlg.m_nCurve, 2);
    dlg.ShowForTransfer();
    ASSERT_TRUE(dlg.GetCurveFromRelay());
    EXPECT_EQ(dlg.GetWindowText(), "Get Programmable Curve Data From Unit");
    Grab(dlg, "VyrProgCurveTransferDlg");
    const std::string file = FileBytes(Path("user2.crv"));
    EXPECT_EQ(file.size(), 569u);
    // The length is passed because the first line holds a NUL, at which a plain literal would end.
    // It adds up as 4 digits, the NUL and a line end (7 bytes), then "7;0;0;0" and a line end (9
    // bytes), 16 together.
    EXPECT_EQ(file.substr(0, 16), std::string("7450\0\r\n7;0;0;0\r\n", 16));
    EXPECT_THAT(boxes.Texts(), ElementsAre(" Data successfully transfered to a file"));
}

TEST_F(VyrRecordDlgsTest, CurveExportThatGetsNothingLeavesNoFile)
{
    // No curve chosen: the new name stays unused, and nothing is read.
    chooser.Answer(Path("none.crv"));
    // No steps are given, so the curve list is simply answered with Cancel.
    AnswerModal<CVyrSelectCurveDlg>(runner, IDCANCEL);
    CVyrProgCurveTransferDlg cancelled(relay, memory, CVyrCurveTransfer::kFromRelay);
    EXPECT_FALSE(cancelled.SelectCurveFile(false));

    relay.m_bCurveReads = false;
    chooser.Answer(Path("failed.crv"));
    AnswerModal<CVyrSelectCurveDlg>(runner, IDOK, [](CVyrSelectCurveDlg& d) { Click(d, IDOK); });
    CVyrProgCurveTransferDlg dlg(relay, memory, CVyrCurveTransfer::kFromRelay);
    ASSERT_TRUE(dlg.SelectCurveFile(false));
    dlg.ShowForTransfer();
    EXPECT_FALSE(dlg.GetCurveFromRelay());
    EXPECT_THAT(boxes.Texts(), ElementsAre(" ERROR in Retrieving Data from a Unit"));
    // Covers both attempts at once: neither none.crv nor failed.crv may exist, nor a hidden
    // temporary file.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
    // The single call belongs to the second window, which shows that the cancelled one never
    // reached the relay.
    EXPECT_THAT(relay.m_calls, ElementsAre("GetProgCurveData"));
}

TEST_F(VyrRecordDlgsTest, CurveImportSendsAWholeFileAndRefusesAnyOther)
{
    // The password remembered here is expected inside the curve that is sent, without a prompt in
    // between.
    memory.Store("AB12", true);
    CCurveData curve;
    // One byte differs from a default curve, so the comparison of the sent curve with the file
    // would notice if the file's contents were dropped on the way.
    curve.m_CurveBytes[68] = 9;
    const std::string good = CurveFile::Text(curve);
    const struct
    {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"good.crv", good, "Data sent to unit sucessfully"},
        {"wrong.crv", "100\r\n" + good.substr(7), " This isn't correct file type:"},
        {"cut.crv", good.substr(0, good.size() - 20),
         "The curve file is incomplete or damaged at line 80: nothing was sent."},
    };
    for (const auto& c : cases)
    {
        const size_t seen = boxes.Texts().size();
        WriteFile(Path(c.name), c.bytes);
        chooser.Answer(Path(c.name));
        AnswerModal<CVyrSelectCurveDlg>(runner, IDOK,
                                        [](CVyrSelectCurveDlg& d)
                                        {
                                            Choose(d, IDC_VYR_CURVE_LIST, "User 3");
                                            Click(d, IDOK);
                                        });
        CVyrProgCurveTransferDlg dlg(relay, memory, CVyrCurveTransfer::kToRelay);
        ASSERT_TRUE(dlg.SelectCurveFile(true)) << c.name;
        EXPECT_TRUE(chooser.Asked().back().m_bOpen);
        dlg.ShowForTransfer();
        dlg.SendCurveToRelay();
        EXPECT_EQ(dlg.GetWindowText(), "Send Programmable Curve Data To Unit");
        EXPECT_THAT(TextsSince(seen), ElementsAre(c.message)) << c.name;
        // Importing only reads: the chosen file must keep its bytes whether it was sent or
        // refused.
        EXPECT_EQ(FileBytes(Path(c.name)), c.bytes) << c.name;
    }
    // Three files were offered and one curve arrived, so the two refusals happened before anything
    // was sent. An ASSERT is needed here because the next lines index the first element.
    ASSERT_EQ(relay.m_sentCurves.size(), 1u);
    EXPECT_EQ(relay.m_sentCurves[0].m_CurveNumber, 3);
    EXPECT_EQ(relay.m_sentCurves[0].m_Password, "AB12");
    EXPECT_EQ(CurveFile::Text(relay.m_sentCurves[0]), good);
    // The count must be back at 0 after the refused files as well as after the sent one.
    EXPECT_EQ(relay.Holds(), 0);
}

TEST_F(VyrRecordDlgsTest, WaveCaptureRecordsListFollowTheRecordTypeAndSaveRestartsTheCapture)
{
    relay.m_nRecordType = 3;
    relay.m_bRunning = true;
    CVyrWaveCaptureRecordsDlg dlg(relay);
    AnswerModal<CVyrWaveCaptureRecordsDlg>(
        runner, IDOK,
        [&](CVyrWaveCaptureRecordsDlg& d)
        {
            EXPECT_TRUE(Visible(d, IDC_VYR_WCAP_RECORD1));
            // Relies on the ids of the eight record buttons following each other without a gap. A
            // record type of 3 leaves just the first one on show.
            for (int nID = IDC_VYR_WCAP_RECORD1 + 1; nID <= IDC_VYR_WCAP_RECORD8; ++nID)
                EXPECT_FALSE(Visible(d, nID)) << nID;
            // The columns are made with blanks: the number stands after 12 of them, and the date
            // starts at offset 12 + 1 + 23 = 36. The same header is later expected in the file as
            // "005;07/14/03;15:30:12.34".
            EXPECT_EQ(d.GetDlgItemText(IDC_VYR_WCAP_TEXT1), std::string(12, ' ') + "5" + std::string(23, ' ') +
                                                                "07/14/2003" + std::string(22, ' ') + "15:30:12.34");
            Grab(d, "VyrWaveCaptureRecordsDlg");

            // Without a chosen record no file dialog opens.
            Click(d, IDC_VYR_WCAP_SAVE);
            EXPECT_THAT(boxes.Texts(), ElementsAre("No record selected !"));
            EXPECT_THAT(chooser.Asked(), IsEmpty());

            chooser.Answer(Path("Record1.cap"));
            // Opening the window has already called the relay for its status and headers. Clearing
            // the log leaves just the calls of the save.
            relay.m_calls.clear();
            Click(d, IDC_VYR_WCAP_RECORD1);
            Click(d, IDC_VYR_WCAP_SAVE);
            ASSERT_EQ(chooser.Asked().size(), 1u);
            EXPECT_EQ(chooser.Asked()[0].m_strFileName, "Record1");
            EXPECT_EQ(chooser.Asked()[0].m_strDefExt, "cap");
            EXPECT_EQ(chooser.Asked()[0].m_strFilter, "Capture Files (*.cap)|*.cap|All Files (*.*)|*.*||");
            // The running capture is stopped before the record is read and started again
            // afterwards. The relay counts records from 0, so the first button asks for record 0.
            EXPECT_THAT(relay.m_calls, ElementsAre("stop", "GetVyrWcapRecord 0", "start"));
            EXPECT_EQ(boxes.Texts().back(), "File write was completed.");
        });
    EXPECT_EQ(DoModal(dlg), IDOK);
    EXPECT_TRUE(relay.m_bRunning);
    const std::string file = FileBytes(Path("Record1.cap"));
    // 2308 lines: two header lines, 2304 lines of data and two closing lines, the last of which is
    // the catalog number.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2 + 2304 + 2);
    // 57 bytes are the two header lines: 15 characters and a line end make 17, then 38 characters
    // and a line end make 40.
    EXPECT_EQ(file.substr(0, 57), "VYR6100        \r\n005;07/14/03;15:30:12.34;000;00003;000\r\n");
    EXPECT_EQ(file.substr(file.size() - 15), "831T040261110\r\n");
}

// Counts the paint events of one widget and the wait cursors up at each.
class CPaintsUnderWaitCursor : public QObject
{
public:
    CPaintsUnderWaitCursor(QWidget& widget, const CRecordingWaitCursor& cursor) : m_cursor(cursor)
    {
        // Puts this object ahead of the widget's own event handling. It has to live as long as its
        // counts are read.
        widget.installEventFilter(this);
    }
    int m_nPaints = 0;
    int m_nPaintsUnderWaitCursor = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
        {
            ++m_nPaints;
            m_nPaintsUnderWaitCursor += m_cursor.Depth() > 0 ? 1 : 0;
        }
        // Returning false passes the event on. With true the widget would never paint, and the
        // test would change what it measures.
        return false;
    }

private:
    // Held by reference, so the cursor must outlive this object; the test declares it first.
    const CRecordingWaitCursor& m_cursor;
};

// Fault mended: saving a record waited half a minute on the relay without a repaint (the closed file dialog's
// image stayed on the windows) and without a sign of work. While the record is read, the windows repaint under the
// wait cursor.
TEST_F(VyrRecordDlgsTest, WhileARecordIsReadTheWindowsRepaintUnderTheWaitCursor)
{
    CRecordingWaitCursor cursor;
    CVyrWaveCaptureRecordsDlg dlg(relay);
    // Empty until the modal steps fill it. The record callback dereferences it, so emplace has to
    // come before the click on Save.
    std::optional<CPaintsUnderWaitCursor> paints;
    int nPaintsBeforeRead = 0;
    int nPaintsInRead = 0;
    relay.m_onRecord = [&]
    {
        // Paints that happened before the read must not count, so the total is noted here and
        // subtracted after the pause: 2 before and 3 after would give 1.
        nPaintsBeforeRead = paints->m_nPaintsUnderWaitCursor;
        // update() only queues a paint. It is carried out during the pause below, and only if
        // events are handled while the link waits.
        dlg.update(); // the part of the window that the file dialog covered
        // The relay answers slowly; the link waits as it does between frames.
        CTimeService::Instance().Pause(300);
        nPaintsInRead = paints->m_nPaintsUnderWaitCursor - nPaintsBeforeRead;
    };
    AnswerModal<CVyrWaveCaptureRecordsDlg>(runner, IDOK,
                                           [&](CVyrWaveCaptureRecordsDlg& d)
                                           {
                                               paints.emplace(d, cursor);
                                               chooser.Answer(Path("Record1.cap"));
                                               Click(d, IDC_VYR_WCAP_RECORD1);
                                               Click(d, IDC_VYR_WCAP_SAVE);
                                           });
    EXPECT_EQ(DoModal(dlg), IDOK);
    EXPECT_EQ(boxes.Texts().back(), "File write was completed.");
    EXPECT_GE(nPaintsInRead, 1) << "the window was not painted while the record was read";
    // The wait cursor must be taken down again by the end of the save, or it would stay over the
    // windows.
    EXPECT_EQ(cursor.Depth(), 0);
}

TEST_F(VyrRecordDlgsTest, WaveCaptureRecordsTellEveryFailure)
{
    relay.m_bRunning = true;
    CVyrWaveCaptureRecordsDlg dlg(relay);
    AnswerModal<CVyrWaveCaptureRecordsDlg>(runner, IDOK,
                                           [&](CVyrWaveCaptureRecordsDlg& d)
                                           {
                                               // Switched off only once the window is open, just
                                               // ahead of the save that is to fail.
                                               relay.m_bRecord = false;
                                               chooser.Answer(Path("Record1.cap"));
                                               Click(d, IDC_VYR_WCAP_RECORD1);
                                               Click(d, IDC_VYR_WCAP_SAVE);
                                           });
    DoModal(dlg);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Get Waveform Capture Record!"));
    // The first four calls come from opening the window, the last three from the failed save. Each
    // stop is paired with a start, also when the read between them fails.
    EXPECT_THAT(relay.m_calls, ElementsAre("GetVyrWcapStat", "stop", "GetVyrWcapHeaders", "start", "stop",
                                           "GetVyrWcapRecord 0", "start"));
    EXPECT_TRUE(relay.m_bRunning);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty()) << "no file, no temporary file";
}

// Fault mended: with the headers unread the record was saved under the default header (01/01/90 12:00:00, and
// the length of a record of type 0) and "File write was completed." was shown. The user is told instead, before
// a name is asked for, and nothing is read or written.
TEST_F(VyrRecordDlgsTest, WithoutTheHeadersNoRecordIsSaved)
{
    relay.m_bRunning = true;
    relay.m_bHeaders = false;
    CVyrWaveCaptureRecordsDlg dlg(relay);
    AnswerModal<CVyrWaveCaptureRecordsDlg>(runner, IDOK,
                                           [&](CVyrWaveCaptureRecordsDlg& d)
                                           {
                                               // The failed header read at opening has made its
                                               // calls by now. From here on the log must stay
                                               // empty, so a save that reached the relay or even
                                               // stopped the capture would be caught.
                                               relay.m_calls.clear();
                                               // A name stands ready, although the chooser must not
                                               // be asked: the empty Asked() list then shows that
                                               // the save was turned down earlier.
                                               chooser.Answer(Path("Record2.cap"));
                                               Click(d, IDC_VYR_WCAP_RECORD1 + 1);
                                               Click(d, IDC_VYR_WCAP_SAVE);
                                           });
    DoModal(dlg);
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Failed to Get Waveform Capture Headers!", WaveCaptureRecordText::kHeadersNotRead));
    EXPECT_THAT(chooser.Asked(), IsEmpty());
    EXPECT_THAT(relay.m_calls, IsEmpty());
    EXPECT_TRUE(relay.m_bRunning);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

// Fault mended: a curve export, a load profile or a capture record saved over a FIFO or a device node put a
// regular file in its place. Each is refused with the kind of file named, and nothing is read from the relay.
TEST_F(VyrRecordDlgsTest, SavesOverASpecialFileAreRefusedAndLeaveIt)
{
    CSpecialFiles specials(folder.path().toStdString());
    for (const CSpecialFiles::CFile& special : specials.Files())
    {
        SCOPED_TRACE(special.m_strKind);
        const size_t seen = boxes.Texts().size();
        chooser.Answer(special.m_strPath);
        CVyrProgCurveTransferDlg curve(relay, memory, CVyrCurveTransfer::kFromRelay);
        // The refusal comes with the choice of the name. No answer for the curve list is queued,
        // as the selection should end before that window.
        EXPECT_FALSE(curve.SelectCurveFile(false));
        chooser.Answer(special.m_strPath);
        CVyrLoadProfileDlg profile(relay);
        EXPECT_FALSE(profile.SelectOutputFile());

        CVyrWaveCaptureRecordsDlg capture(relay);
        AnswerModal<CVyrWaveCaptureRecordsDlg>(runner, IDOK,
                                               [&](CVyrWaveCaptureRecordsDlg& d)
                                               {
                                                   // Opening the window calls the relay for itself;
                                                   // what counts is that the save, refused at its file
                                                   // name, adds no call.
                                                   relay.m_calls.clear();
                                                   chooser.Answer(special.m_strPath);
                                                   Click(d, IDC_VYR_WCAP_RECORD1);
                                                   Click(d, IDC_VYR_WCAP_SAVE);
                                               });
        DoModal(capture);
        EXPECT_THAT(relay.m_calls, IsEmpty());
        // One refusal for each of the three windows, with the text that belongs to this kind of
        // file.
        EXPECT_THAT(TextsSince(seen), ElementsAre(special.RefusalText(), special.RefusalText(), special.RefusalText()));
        EXPECT_TRUE(special.Unchanged());
    }
    // Counts through std::filesystem because a QDir listing with the Files filter leaves out FIFOs
    // and device nodes.
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()), {})),
              specials.Files().size())
        << "nothing written beside them";
    // Stands last, so that the checks above have run on the files that could be made before the
    // test can be skipped.
    QUOREL_SKIP_WITHOUT_DEVICE(specials);
}
// Fault mended: a record whose blocks did not add up (a late answer taken for the next block) was written and
// reported as saved. A capture record short of the blocks its header announces and a load profile that gets a
// block twice are refused with the failure message and a line saying why, and the file under the chosen name
// stays as it was.
TEST_F(VyrRecordDlgsTest, ARecordThatDoesNotAddUpIsRefusedAndTheOldFileStays)
{
    // Each row carries its own way of saving over the given path, so the loop below can make the
    // same checks on both windows.
    const struct
    {
        const char* m_pszName;
        std::function<void(const std::string&)> m_save;
        std::string m_strMessage;
    } rows[] = {
        {"old.cap",
         [this](const std::string& path)
         {
             // The scripted relay holds back 2 of the 32 announced blocks, hence the 30 in the
             // expected message.
             relay.m_nMissingBlocks = 2;
             CVyrWaveCaptureRecordsDlg dlg(relay);
             AnswerModal<CVyrWaveCaptureRecordsDlg>(runner, IDOK,
                                                    [&](CVyrWaveCaptureRecordsDlg& d)
                                                    {
                                                        chooser.Answer(path);
                                                        Click(d, IDC_VYR_WCAP_RECORD1);
                                                        Click(d, IDC_VYR_WCAP_SAVE);
                                                    });
             DoModal(dlg);
         },
         "Failed to Get Waveform Capture Record!\nThe record's header announces 32 data blocks, the relay sent 30: no "
         "file was written."},
        {"old.dla",
         [this](const std::string& path)
         {
             const CScriptedVyrRecordsRelay::CBlock block = ProfileBlock({"0307141515", "0307141530"});
             // The second block repeats the first, times and values alike, as a late answer would.
             // The third differs, so the repeat alone is the reason for the refusal.
             relay.m_blocks = {block, block, ProfileBlock({"0307141545"})};
             chooser.Answer(path);
             CVyrLoadProfileDlg dlg(relay);
             ASSERT_TRUE(dlg.SelectOutputFile());
             dlg.ShowForTransfer();
             dlg.StartRetrieval(0);
             EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_PROFILE_HEADLINE), " ERROR in Retrieving Data from a Unit");
             // The failed retrieval ends with the same closing call as a cancelled one.
             EXPECT_EQ(relay.m_calls.back(), "AccumLoadProfile") << "the relay records again";
         },
         " ERROR in Retrieving Data from a Unit\nThe relay sent a block of the load profile twice, so the records "
         "would not follow each other: no file was written."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        const size_t seen = boxes.Texts().size();
        WriteFile(Path(row.m_pszName), "yesterday's record");
        row.m_save(Path(row.m_pszName));
        EXPECT_THAT(TextsSince(seen), ElementsAre(row.m_strMessage));
        EXPECT_EQ(FileBytes(Path(row.m_pszName)), "yesterday's record");
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::Contains(row.m_pszName));
        // Files of earlier rows stay in the folder, so the row's index plus one is expected: one
        // file after old.cap, two after old.dla. A left-over temporary file would make it one
        // more.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), (&row - rows) + 1)
            << "no temporary file left";
    }
}
} // namespace
