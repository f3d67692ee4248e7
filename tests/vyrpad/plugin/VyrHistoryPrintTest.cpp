#include "vyrpad/plugin/VyrHistoryConnection.h"
#include "vyrpad/plugin/VyrMode.h"

#include "vyrpad/history/HistoryInitialPage.h"
#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/history/HistoryManagerWnd.h"
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/reports/VyrReportOutput.h"
#include "vyrpad/reports/model/VyrHistoryReport.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include "platform/TimeService.h"
#include "platform/ui/PropertySheet.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

// The History window's Print and Save File on the plug-in's mode object, offscreen, off line: the history report of
// the sheet's records on a printer answered in advance, the file dialog of a save.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;

class VyrHistoryPrintTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        std::setlocale(LC_ALL, "C");
        std::tm local{};
        local.tm_year = 2003 - 1900;
        local.tm_mon = 6;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        m_clock.SetWallClock(FromLocalTime(local));
        m_mode = GetVyrMode();
        ConnectVyrHistoryOperations(*m_mode);
        m_mode->State().m_strCatalog = "831T0402-61110";
        m_mode->State().DeriveModelCode();
        m_mode->State().m_strUnitName = "XFMR-1";
    }
    void TearDown() override
    {
        m_mode->Unload();
        CHistoryManager::SetOperations({});
    }

    CHistoryManagerWnd& Open()
    {
        m_mode->ShowHistory(nullptr);
        CHistoryManagerWnd* pWnd = m_mode->GetHistorySheet()->GetWindow();
        EXPECT_NE(pWnd, nullptr);
        return *pWnd;
    }
    // A first line of every sheet printed, and the number of sheets.
    std::vector<std::string> PrintedTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& sheet : m_printers.m_log.m_sheets)
            titles.push_back(sheet.size() > 2 ? sheet[2].m_strText : std::string());
        return titles;
    }

    CFakeTimeService m_clock;
    CScriptedMessageBoxes m_boxes;
    CScriptedModalRunner m_runner;
    CScriptedPrintService m_printers;
    CScriptedFileChooser m_chooser; // the save asked for when the plug-in unloads is cancelled
    CVyrMode* m_mode = nullptr;
};

TEST_F(VyrHistoryPrintTest, PrintIsOfferedAndPrintsTheTickedTypesInReportOrder)
{
    CHistoryManagerWnd& wnd = Open();
    CHistoryManager& sheet = *m_mode->GetHistorySheet();
    CVyrHistoryRecords& records = sheet.Records();
    records.m_aOperation[0].m_nValidity = 1;
    records.m_aOperation[0].m_nEventCode = 1;
    records.m_aDiff[0].m_nValidity = 1;
    sheet.SetTabState(kHistoryDiff, 23);

    EXPECT_FALSE(Enabled(wnd, IDC_VYR_HISTORY_PRINT)) << "nothing ticked";
    Click(wnd.FirstPage(), IDC_VYR_HISTORY_SELECT_ALL);
    ASSERT_TRUE(Enabled(wnd, IDC_VYR_HISTORY_PRINT));
    Click(wnd, IDC_VYR_HISTORY_PRINT);

    // No through-fault and no restraint record: each says so, and the other sections still print, each from a
    // new sheet.
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("No Through Fault Records ", "No Harmonic Restraint Records "));
    EXPECT_EQ(m_printers.m_log.m_strDocName, "Quorel Settings");
    EXPECT_THAT(PrintedTitles(), ElementsAre("# Operations Record    ", "# Operations Summary    ",
                                             "# VYR Differential Fault Records    "));
    EXPECT_TRUE(m_printers.m_log.m_bDocEnded);
    const auto& diffSheet = m_printers.m_log.m_sheets[2];
    EXPECT_EQ(diffSheet[12].m_strText, "# Data Loaded From:    Box  ");
    EXPECT_EQ(m_printers.m_log.m_sheets[0][15].m_strText, "Record# 1  ");
    // A three-winding unit's summary lists the third winding's sums.
    EXPECT_EQ(m_printers.m_log.m_sheets[1].back().m_strText.substr(0, 32), "Through Fault Summation kAmp C-3");

    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(wnd.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/vyr-history-print.png"));
}

TEST_F(VyrHistoryPrintTest, PrintOnTheOperationsPageWithoutRecordsSaysSoAndPrintsNothing)
{
    CHistoryManagerWnd& wnd = Open();
    ASSERT_TRUE(wnd.Sheet().SetActivePage(kHistoryOperations));
    ASSERT_TRUE(Enabled(wnd, IDC_VYR_HISTORY_PRINT));
    Click(wnd, IDC_VYR_HISTORY_PRINT);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("No OPERATION Records "));
    EXPECT_EQ(m_printers.m_nAsked, 0) << "no printer is asked for";
}

// Mended: Save File proposed no file name; before a settings file named the document it proposes "Untitled".
TEST_F(VyrHistoryPrintTest, SaveFileProposesTheDocumentsTitle)
{
    CHistoryManagerWnd& wnd = Open();
    ASSERT_TRUE(wnd.Sheet().SetActivePage(kHistoryOperations));
    m_chooser.Answer(std::nullopt);
    Click(wnd, IDC_VYR_HISTORY_SAVE);
    ASSERT_EQ(m_chooser.Asked().size(), 1u);
    EXPECT_FALSE(m_chooser.Asked()[0].m_bOpen);
    EXPECT_EQ(m_chooser.Asked()[0].m_strFileName, "Untitled");
}

// The VYR printer is the program's: a page that fills its sheet exactly leaves no empty sheet behind it, and a
// document that could not be completed is not reported as printed.
TEST_F(VyrHistoryPrintTest, AnExactlyFullSheetAndAnIncompleteDocument)
{
    CVyrHistoryRecords records;
    std::array<int, kHistoryTabCount> states{20, 20, 20, 20, 20, 20};
    CVyrReportSource source;
    source.m_nRelayType = 3;
    CSettingRangeTable table;
    // The summary of a three-winding unit: the header's 14 rows and ten counters; 24 rows of 100 fill a sheet
    // whose rows may start down to 2350.
    m_printers.m_metrics = {100, 600, 600, 2650};
    {
        CVyrHistoryReport report(records, states, {kHistorySummary}, source, table);
        EXPECT_EQ(PrintVyrHistoryReport(report, nullptr), 1);
    }
    ASSERT_EQ(m_printers.m_log.m_sheets.size(), 1u);
    EXPECT_EQ(m_printers.m_log.m_sheets[0].size(), 24u);
    EXPECT_EQ(m_printers.m_log.m_nSheetsEnded, 1);

    m_printers.m_bFailEndDoc = true;
    CVyrHistoryReport report(records, states, {kHistorySummary}, source, table);
    EXPECT_EQ(PrintVyrHistoryReport(report, nullptr), 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("ERROR: Print Complete Failed"));
}
} // namespace
