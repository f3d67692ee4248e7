/*
 * Drives the tap calculator dialog through a scripted modal run and checks the texts it shows, the
 * report it saves and the sheets it prints. Each test builds the dialog on the fixture's relay
 * state, works its controls inside the callback given to RunModal, and afterwards reads what the
 * scripted message boxes and print service recorded. The dialog's constructor receives the state
 * alone, so the clock, file answers and printer reach it without being passed in. Answers for the
 * file chooser have to be queued before the modal run, because the clicks that use them happen
 * inside it.
 */
#include "vyrpad/settings/TapCalculatorDlg.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include "platform/TimeService.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace vyr
{
namespace
{
// A connected two-winding VYR6100X whose catalog number puts no winding in the 1 A range, at a fixed date.
struct TapCalculatorDlgTest : testing::Test
{
    TapCalculatorDlgTest()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // tm_year counts from 1900 and tm_mon from zero, so month 6 is July and the dialog shows "
        // 14-Jul-2003". The time zone is set to UTC first so that the conversion from local time
        // does not depend on the machine.
        std::tm local{};
        local.tm_year = 2003 - 1900;
        local.tm_mon = 6;
        local.tm_mday = 14;
        local.tm_hour = 9;
        clock.SetWallClock(FromLocalTime(local));
        state.m_strCatalog = "831R0402-61110";
        state.SetModelCode(2);
        state.m_strUnitName = "XFMR-1";
        state.m_bConnected = 1;
        // The process id keeps test programs running at the same time out of each other's folder,
        // which matters because one test counts the folder's entries.
        folder = std::filesystem::temp_directory_path() / ("tapcalc-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~TapCalculatorDlgTest() override { std::filesystem::remove_all(folder); }

    // The two-winding nameplate case typed into the dialog.
    static void EnterNameplate(CTapCalculatorDlg& dlg)
    {
        using namespace DialogDriver;
        EnterText(dlg, IDC_TAP_MVA_FA, "30");
        EnterText(dlg, IDC_TAP_MVA_OA, "30");
        EnterText(dlg, IDC_TAP_KV_HIGH, "115");
        EnterText(dlg, IDC_TAP_KV_LOW, "13.8");
        Choose(dlg, IDC_TAP_CONN_HIGH, "Delta");
        Choose(dlg, IDC_TAP_CONN_LOW, "Wye");
        EnterText(dlg, IDC_TAP_Z_HL, "10");
        EnterText(dlg, IDC_TAP_RATIO_HIGH, "40");
        EnterText(dlg, IDC_TAP_RATIO_LOW, "400");
    }

    // Binary mode keeps the "\r\n" line ends that the assertions look for. Pass a regular file:
    // opening a FIFO that has no writer would block.
    static std::string ReadTapFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CFakeTimeService clock;
    CVyrRelayState state;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CScriptedFileChooser files;
    CScriptedPrintService printers;
    std::filesystem::path folder;
};

TEST_F(TapCalculatorDlgTest, TwoWindingCaseShowsCurrentsAndTaps)
{
    using namespace DialogDriver;
    CTapCalculatorDlg dlg(state);
    RunModal(runner, dlg,
             [](CTapCalculatorDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_UNIT_NAME), " XFMR-1");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_DATE), " 14-Jul-2003");
                 EXPECT_FALSE(Enabled(d, IDC_TAP_KV_TERTIARY));
                 EXPECT_FALSE(Enabled(d, IDC_TAP_CT_TERTIARY));
                 EXPECT_TRUE(Enabled(d, IDC_TAP_KV_HIGH));
                 EXPECT_EQ(Items(d, IDC_TAP_CT_HIGH),
                           (std::vector<std::string>{"Wye-Wdg 1", "Wye-Wdg 2", "Delta-Wdg 1", "Delta-Wdg 2"}));
                 // The low side's list follows the winding the high side feeds.
                 Choose(d, IDC_TAP_CT_HIGH, "Delta-Wdg 2");
                 // With the high side on winding 2, the low side is offered winding 1 alone, as
                 // wye or delta. Moving the high side to winding 1 then makes "Wye-Wdg 2" the low
                 // side's current choice.
                 EXPECT_EQ(Items(d, IDC_TAP_CT_LOW), (std::vector<std::string>{"Wye-Wdg 1", "Delta-Wdg 1"}));
                 Choose(d, IDC_TAP_CT_HIGH, "Wye-Wdg 1");
                 EXPECT_EQ(Current(d, IDC_TAP_CT_LOW), "Wye-Wdg 2");

                 EnterNameplate(d);
                 // The lower Calculate alone leaves the upper texts blank.
                 Click(d, IDC_TAP_CALCULATE_LOWER);
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IH), "");
                 Click(d, IDC_TAP_CALCULATE_UPPER);
                 // Full-load current is MVA x 1000 / (sqrt 3 x kV): 30000 / (1.732 x 115) gives
                 // 150.61, and 30000 / (1.732 x 13.8) gives 1255.11.
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IH), " 150.61");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IL), " 1255.11");
                 // An impedance of 10 percent lets through 100 / 10 = 10 times the full-load
                 // current, hence 1506.13 and 12551.09.
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IHF), " 1506.13");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_ILF), " 12551.09");
                 // Dividing by the CT ratio gives the secondary current: 150.61 / 40 = 3.77 and
                 // 1255.11 / 400 = 3.14. The comparison is exact, and this text has no leading
                 // blank.
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IHS), "3.77");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_ILS), " 3.14");
                 // The high side stays at 3.77, while the low side is multiplied by sqrt 3: 3.14 x
                 // 1.732 = 5.43. The taps below are these two values to one decimal, 3.8 and 5.4.
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IHAR), " 3.77");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_ILAR), " 5.43");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_87T1), " 3.8");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_87T2), " 5.4");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_87H), " 10.0");
                 // A failed ASSERT leaves just this lambda, so the message box check after the
                 // modal run still takes place.
                 ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
                 d.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/TapCalculatorDlg.png");
             });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TapCalculatorDlgTest, InitialFieldsFailAtTheRatioWithZeroTaps)
{
    using namespace DialogDriver;
    CTapCalculatorDlg dlg(state);
    RunModal(runner, dlg,
             [](CTapCalculatorDlg& d)
             {
                 Click(d, IDC_TAP_CALCULATE_UPPER);
                 // The upper texts were blank before any calculation; a calculation on the initial
                 // fields writes a formatted zero instead.
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_IH), " 0.00");
                 Click(d, IDC_TAP_CALCULATE_LOWER);
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_87T1), " 0.0");
                 EXPECT_EQ(d.GetDlgItemText(IDC_TAP_87H), " 0.0");
             });
    // Two clicks produce a single message, so one of the two calculations finishes without
    // complaint.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{TapMessageText(21)}));
}

TEST_F(TapCalculatorDlgTest, SavesAndPrintsTheTapReportAndRefusesAFifo)
{
    using namespace DialogDriver;
    const std::filesystem::path report = folder / "taps.txt";
    const std::filesystem::path fifo = folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The three answers are used in this order, one for each click on Save: a new file, the FIFO,
    // then the folder itself.
    files.Answer(report.string());
    files.Answer(fifo.string());
    files.Answer(folder.string());
    CTapCalculatorDlg dlg(state);
    RunModal(runner, dlg,
             [](CTapCalculatorDlg& d)
             {
                 EnterNameplate(d);
                 Click(d, IDC_TAP_CALCULATE_UPPER);
                 Click(d, IDC_TAP_CALCULATE_LOWER);
                 Click(d, IDC_TAP_SAVE);
                 Click(d, IDC_TAP_SAVE);
                 Click(d, IDC_TAP_SAVE);
                 Click(d, IDC_TAP_PRINT);
             });
    const std::string text = ReadTapFile(report);
    EXPECT_NE(text.find("# Calculate Tap Settings\r\n"), std::string::npos);
    EXPECT_NE(text.find("     Set 87H To                          10.0\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Data Loaded From:"), std::string::npos);
    // ASSERT rather than EXPECT, because the lines below index into the list and would run past
    // its end if a message were absent.
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts()[0], "Settings sent to file successfully.");
    // rfind with position 0 can match at the start only, so this is a test for a prefix.
    EXPECT_EQ(boxes.Texts()[1].rfind("Could not Open File for writing", 0), 0u);
    EXPECT_NE(boxes.Texts()[1].find("it is a FIFO, not a regular file"), std::string::npos);
    EXPECT_NE(boxes.Texts()[2].find("it is a folder, not a regular file"), std::string::npos);
    struct stat status
    {
    };
    // The refused save must leave the FIFO in place, neither replaced by a regular file nor
    // removed.
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // The two entries are taps.txt and pipe.txt; a leftover temporary file would make it three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
    // Printed: its rows are the report's lines without the file's line ends.
    ASSERT_FALSE(printers.m_log.m_sheets.empty());
    EXPECT_TRUE(printers.m_log.m_bDocEnded);
    EXPECT_EQ(printers.m_log.m_strDocName, "Quorel Settings");
    // The last row of the last sheet is the 87H line, so nothing is printed after it.
    EXPECT_EQ(printers.m_log.m_sheets.back().back().m_strText, "     Set 87H To                          10.0");
}
} // namespace
} // namespace vyr
