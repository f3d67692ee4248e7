/*
 * Clicks the print and save buttons of the metering windows and compares the recorded print rows
 * and the saved bytes with the exact text expected. The fixture's constructor fixes time zone,
 * locale, clock and relay identity, so the reports come out the same on any machine. A test sets
 * the relay's values before Open shows a window, because the report is made from what the window
 * holds and not from a new read. Answers for the file chooser and the print dialog must be in
 * place before the click that needs them.
 */
#include "vyrpad/monitor/MonitorManager.h"
#include "vyrpad/monitor/VyrMonitorDlg.h"
#include "vyrpad/monitor/model/MonitorIds.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FakeVyrMonitorRelay.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Print Screen and Save to a File of the VYR metering windows, offscreen, on a fake relay: the printer and the
// file chooser answered in advance.

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string MeteringSavedText(const std::string& path)
{
    // Binary mode keeps the \r\n pairs as they are in the file; a file that can't be opened gives
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class VyrMeteringReportButtonsTest : public testing::Test
{
protected:
    // The zone is set before the clock, since FromLocalTime below converts a local time.
    VyrMeteringReportButtonsTest()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // Keeps the decimal point a full stop, as in the expected 5.43.
        std::setlocale(LC_ALL, "C");
        std::tm local{};
        // tm counts years from 1900 and months from 0, so 103 and 6 with the rest make 14 July
        // 2003, 09:30.
        local.tm_year = 2003 - 1900;
        local.tm_mon = 6;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        m_clock.SetWallClock(FromLocalTime(local));
        m_relay.m_nRelayType = 4;
        m_state.m_strCatalog = "831V0402-61110";
        m_state.m_strUnitName = "XFMR-1";
        m_state.m_strSerialNumber = "12345";
        m_state.m_strUnitAddress = "001";
        m_state.m_bConnected = 1;
        m_state.SetFirmwareVersion(2.4f);
    }

    // The kind must be one of the four metering windows: another kind would open the differential
    // window and then dereference the pointer of a window that was not shown here.
    CVyrMonitorDlg& Open(CMonitorManager::EKind kind)
    {
        switch (kind)
        {
        case CMonitorManager::kLoadValues:
            m_manager.ShowLoadValues();
            break;
        case CMonitorManager::kDemandValues:
            m_manager.ShowDemandValues();
            break;
        case CMonitorManager::kMaxMinDemand:
            m_manager.ShowMaxMinDemand();
            break;
        default:
            m_manager.ShowDifferentialValues();
            break;
        }
        return *m_manager.GetWindow(kind);
    }
    // The boxes shown since the last call.
    std::vector<std::string> NewBoxes()
    {
        const std::vector<std::string> texts = m_boxes.Texts();
        // The box texts pile up over the test, so the copy starts at the number already seen:
        // after one save, the next call starts at index 1. Each call uses up what it returns.
        std::vector<std::string> fresh(texts.begin() + static_cast<long>(m_nSeenBoxes), texts.end());
        m_nSeenBoxes = texts.size();
        return fresh;
    }
    // A row must match as a whole, trailing blanks included; it may be on any sheet.
    bool Printed(const std::string& text) const
    {
        for (const auto& sheet : m_printers.m_log.m_sheets)
            for (const CRecordingPrintSurface::CRow& row : sheet)
                if (row.m_strText == text)
                    return true;
        return false;
    }

    CFakeTimeService m_clock;
    CScriptedMessageBoxes m_boxes;
    CScriptedPrintService m_printers;
    CScriptedFileChooser m_chooser;
    CFakeVyrMonitorRelay m_relay;
    CVyrRelayState m_state;
    CMonitorManager m_manager{m_relay, m_state};
    // Removes itself and what was saved in it when the fixture is destroyed.
    QTemporaryDir m_folder;
    size_t m_nSeenBoxes = 0;
};

TEST_F(VyrMeteringReportButtonsTest, EachWindowPrintsAndSavesTheReportOfWhatItShows)
{
    m_relay.m_demand.m_alCurrentDemand[0] = 412;
    m_relay.m_load.m_aCurrent[0].m_lMagnitude = 377;
    // Printed at the end of the test as 12.345, a thousandth of the value set here.
    m_relay.m_load.m_alPower[6] = 12345;
    m_relay.m_load.m_nModeWord = 0x08;
    // The index counts from 0, so 1 is the tap printed as that of Wdg-2.
    m_relay.m_diff.m_afTap[1] = 5.43f;
    m_relay.m_peaks.m_aMaxCurrent[0] = {250, "07/11/2003", "14:05"};
    struct CMeteringButtonCase
    {
        CMonitorManager::EKind m_kind;
        std::string m_strTitle;  // the title row as printed
        std::string m_strValues; // a row of the window's values as printed
    };
    // The order matters for the end of the test: the differential window comes last, so its report
    // is the one left in the file.
    const CMeteringButtonCase cases[] = {
        {CMonitorManager::kDemandValues, "# Demand Values    ",
         "                      412             0             0             0"},
        {CMonitorManager::kLoadValues, "# Load Values    ", "AMPS      377      0      0      0      0      0      0"},
        {CMonitorManager::kMaxMinDemand, "# Load Min/Max Demand Values    ",
         "IA(L1)        250      07/11/2003      14:05"},
        {CMonitorManager::kDifferentialValues, "# Differential Values    ",
         "        IOperateB      0.00         Wdg-2 tap       5.43"},
    };
    for (const CMeteringButtonCase& c : cases)
    {
        CVyrMonitorDlg& window = Open(c.m_kind);
        // Cleared after the window is open, so that whatever opening it read does not hide a read
        // made by the click.
        m_relay.m_calls.clear();
        // Starts an empty log, so that a row printed by an earlier window can't satisfy this one.
        m_printers.m_log = {};
        ASSERT_TRUE(DialogDriver::Enabled(window, IDC_VYR_PRINT_SCREEN)) << c.m_strTitle;
        QTest::mouseClick(window.GetDlgItem(IDC_VYR_PRINT_SCREEN), Qt::LeftButton);
        ASSERT_FALSE(m_printers.m_log.m_sheets.empty()) << c.m_strTitle;
        EXPECT_EQ(m_printers.m_log.m_strDocName, "Quorel Settings");
        // The title is the third row of the first sheet.
        EXPECT_EQ(m_printers.m_log.m_sheets[0][2].m_strText, c.m_strTitle);
        EXPECT_TRUE(Printed("# CATALOG NUMBER       831V0402-61110  ")) << c.m_strTitle;
        EXPECT_TRUE(Printed("# Data Loaded From:    Box  ")) << c.m_strTitle;
        EXPECT_TRUE(Printed(c.m_strValues)) << c.m_strTitle;
        EXPECT_THAT(m_relay.m_calls, IsEmpty()) << "the report reads nothing of the relay";

        // The same path each time, so from the second window on the save meets an existing file.
        const std::string path = m_folder.filePath("metering.txt").toStdString();
        m_chooser.Answer(path);
        QTest::mouseClick(window.GetDlgItem(IDC_VYR_SAVE_TO_FILE), Qt::LeftButton);
        const std::string strSaved = MeteringSavedText(path);
        // The printed titles end in four blanks that the saved line does not have, so they are
        // cut: "# Load Values" is followed at once by its line end and an empty line.
        EXPECT_THAT(strSaved, HasSubstr(c.m_strTitle.substr(0, c.m_strTitle.size() - 4) + "\r\n\r\n"));
        EXPECT_THAT(strSaved, HasSubstr(c.m_strValues + "\r\n"));
        EXPECT_THAT(NewBoxes(), ElementsAre("Settings sent to file successfully."));
    }
    EXPECT_THAT(MeteringSavedText(m_folder.filePath("metering.txt").toStdString()),
                HasSubstr("        IOperateB      0.00         Wdg-2 tap       5.43\r\n"));

    // The save dialog offers "Untitled.txt" with the metering filter and asks before replacing a file.
    ASSERT_EQ(m_chooser.Asked().size(), 4u);
    const CFileChoice& asked = m_chooser.Asked()[0];
    EXPECT_FALSE(asked.m_bOpen);
    EXPECT_EQ(asked.m_strFileName, "Untitled");
    EXPECT_EQ(asked.m_strDefExt, "txt");
    EXPECT_EQ(asked.m_strFilter, "Save Metering Files (*.txt)|*.txt|All Files (*.*)|*.*||");

    // The Load Values window in mega units: the energies in MWHr.
    m_printers.m_log = {};
    // The window is still open from the loop, so it is fetched from the manager and not shown
    // again.
    QTest::mouseClick(m_manager.GetWindow(CMonitorManager::kLoadValues)->GetDlgItem(IDC_VYR_PRINT_SCREEN),
                      Qt::LeftButton);
    EXPECT_TRUE(Printed("MegaWatt-Hours  12.345      0.000      0.000      0.000 "));

    CVyrMonitorDlg* pLoad = m_manager.GetWindow(CMonitorManager::kLoadValues);
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(pLoad->grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/VyrLoadValuesReportButtons.png"));
}

TEST_F(VyrMeteringReportButtonsTest, SavingOverAFifoOrAFolderIsRefusedAndWritesNothing)
{
    CVyrMonitorDlg& window = Open(CMonitorManager::kDemandValues);
    const std::string strFifo = m_folder.filePath("pipe.txt").toStdString();
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so the
    // refusal has to come without such an open or the test would hang.
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0);
    const std::string strFolder = m_folder.filePath("folder.txt").toStdString();
    ASSERT_TRUE(std::filesystem::create_directory(strFolder));

    for (const std::string& path : {strFifo, strFolder})
    {
        m_chooser.Answer(path);
        QTest::mouseClick(window.GetDlgItem(IDC_VYR_SAVE_TO_FILE), Qt::LeftButton);
        const std::vector<std::string> boxes = NewBoxes();
        // An ASSERT, because the next line reads the first box.
        ASSERT_EQ(boxes.size(), 1u) << path;
        EXPECT_THAT(boxes[0], testing::StartsWith("Could not Open File for writing\n\n")) << path;
    }
    // The pipe must still be a pipe: a save that replaced it with a regular file would fail here.
    EXPECT_TRUE(std::filesystem::is_fifo(strFifo));
    EXPECT_TRUE(std::filesystem::is_empty(strFolder));
    // Nothing beside them either: no temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path().toStdString()),
                            std::filesystem::directory_iterator()),
              2);

    // A cancelled save dialog writes and shows nothing.
    m_chooser.Answer(std::nullopt);
    QTest::mouseClick(window.GetDlgItem(IDC_VYR_SAVE_TO_FILE), Qt::LeftButton);
    // The two refusals were already taken by the calls in the loop, so any text here would come
    // from the cancelled save.
    EXPECT_THAT(NewBoxes(), IsEmpty());
}

TEST_F(VyrMeteringReportButtonsTest, ACancelledPrintDialogPrintsNothing)
{
    CVyrMonitorDlg& window = Open(CMonitorManager::kMaxMinDemand);
    m_printers.m_bCancel = true;
    QTest::mouseClick(window.GetDlgItem(IDC_VYR_PRINT_SCREEN), Qt::LeftButton);
    // Shows that the click did reach the print dialog, so the empty log below is the result of the
    // cancel and not of a dead button.
    EXPECT_EQ(m_printers.m_nAsked, 1);
    EXPECT_TRUE(m_printers.m_log.m_sheets.empty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}
} // namespace
