/*
 * Opens status windows through the monitor manager on a fake relay whose fields the tests set
 * directly, then advances the polling by hand with PollNextMonitor. The results are read from the
 * windows' screens and lamp lists, from the relay's record of calls and from the manager's failure
 * flag. Redrawing is measured by a paint count per row: a test lets the list settle, takes a
 * snapshot, changes the relay, polls and compares. One tick serves one window, so with two windows
 * open it takes two ticks to reach both.
 */
#include "vyrpad/monitor/MonitorManager.h"
#include "vyrpad/monitor/VyrLogicalOutputStatus.h"
#include "vyrpad/monitor/VyrPhysicalIODlg.h"
#include "vyrpad/monitor/model/MonitorIds.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "vyrpad/controls/VyrLampList.h"

#include "tests/support/FakeVyrMonitorRelay.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

// The plug-in's input/output status windows opened and polled through their manager, offscreen, on a fake relay.

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// A failed ASSERT leaves only this helper, so the calling test carries on without its picture.
void IoStatusGrab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

std::vector<int> IoStatusRowPaints(const CVyrLampList& list)
{
    std::vector<int> paints;
    for (int nRow = 0; nRow < list.rowCount(); ++nRow)
        paints.push_back(list.GetRowPaintCount(nRow));
    return paints;
}

// Lets a list draw what it has to until a while passes without a drawing.
void IoStatusWaitUntilDrawn(const CVyrLampList& list)
{
    // No sum of paint counts is -1, so at least two readings are taken: totals of 0, 9 and 9 end
    // the wait at the third.
    int nTotal = -1;
    // At most 50 waits of 20 ms, about a second; after that it returns without reporting anything.
    for (int i = 0; i < 50; ++i)
    {
        const std::vector<int> paints = IoStatusRowPaints(list);
        const int nNow = std::accumulate(paints.begin(), paints.end(), 0);
        if (nNow == nTotal)
            return;
        nTotal = nNow;
        QTest::qWait(20);
    }
}

// The snapshot must have at least as many rows as the list has now. A row painted several times is
// listed once: {1, 1, 2} followed by {1, 3, 2} gives {1}.
std::vector<int> IoStatusRepaintedRows(const std::vector<int>& before, const CVyrLampList& list)
{
    const std::vector<int> after = IoStatusRowPaints(list);
    std::vector<int> rows;
    for (size_t n = 0; n < after.size(); ++n)
        if (after[n] != before[n])
            rows.push_back(static_cast<int>(n));
    return rows;
}

class VyrIoStatusDlgTest : public testing::Test
{
protected:
    CVyrLampList* ListOf(CMonitorManager::EKind kind, int nID)
    {
        // Looks only in the fixture's own manager; a window that is not open gives null, which
        // callers check before use.
        CVyrMonitorDlg* pWindow = m_manager.GetWindow(kind);
        return pWindow ? pWindow->GetDlgItemAs<CVyrLampList>(nID) : nullptr;
    }

    CScriptedMessageBoxes m_boxes;
    CFakeVyrMonitorRelay m_relay;
    CVyrRelayState m_state;
    // Built from the relay and the state above, so it stays last: it is then destroyed first,
    // while they still exist.
    CMonitorManager m_manager{m_relay, m_state};
};

TEST_F(VyrIoStatusDlgTest, PhysicalIOShowsTheRelaysNamesAndContactsAndRedrawsOnlyTheRowsThatChanged)
{
    m_relay.m_nRelayType = 2;
    m_relay.m_inNames.Initialize();
    m_relay.m_outNames.Initialize();
    // The names are eight characters padded with blanks; copying exactly 8 leaves out the
    // literal's terminating null.
    std::memcpy(m_relay.m_inNames.m_aszName[0], "52A     ", 8);
    std::memcpy(m_relay.m_outNames.m_aszName[1], "ALARM   ", 8);
    m_relay.m_contacts.m_nInputStatus = 0x01;
    // One bit per contact: 0x01 is bit 0, input entry 0, and 0x04 is bit 2, output entry 2. The
    // output name stored at index 1 belongs to that same entry 2, while input names keep their
    // index.
    m_relay.m_contacts.m_nOutputStatus = 0x04;
    m_manager.ShowPhysicalIO();
    auto* pWindow = static_cast<CVyrPhysicalIODlg*>(m_manager.GetWindow(CMonitorManager::kPhysicalIO));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->windowTitle().toStdString(), "Physical I/O");
    // The window enters the poll list when it is shown, which is what lets the ticks below reach
    // it.
    EXPECT_EQ(m_manager.PollList().GetId(0), IDD_VYR_PHYSICAL_IO);
    const CVyrPhysicalIoScreen& screen = pWindow->Screen();
    EXPECT_EQ(screen.Outputs().Name(2), "OUT2 : ALARM   ");
    EXPECT_TRUE(screen.Inputs().IsOn(0));
    EXPECT_TRUE(screen.Inputs().IsUnavailable(8)) << "IN9 greyed on the VYR6100X";
    CVyrLampList* inputs = ListOf(CMonitorManager::kPhysicalIO, IDC_VYR_PHYSICAL_INPUT_LIST);
    CVyrLampList* outputs = ListOf(CMonitorManager::kPhysicalIO, IDC_VYR_PHYSICAL_OUTPUT_LIST);
    ASSERT_TRUE(inputs && outputs);
    EXPECT_GE(inputs->RowsPerPage(), 9) << "every input on one page";
    // One column for the names and one for the lamps, as all the inputs fit on one page.
    EXPECT_EQ(inputs->columnCount(), 2);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pWindow));
    // The first drawing has to be over before the snapshot, or it would be counted as a redraw
    // caused by the poll.
    IoStatusWaitUntilDrawn(*inputs);
    IoStatusWaitUntilDrawn(*outputs);
    IoStatusGrab(*pWindow, "vyr-physical-io");

    // A renamed input and an output that dropped: only their rows.
    const std::vector<int> inputPaints = IoStatusRowPaints(*inputs);
    const std::vector<int> outputPaints = IoStatusRowPaints(*outputs);
    std::memcpy(m_relay.m_inNames.m_aszName[4], "TEMP    ", 8);
    // Bit 2 goes from 1 to 0, so only output row 2 should be painted again.
    m_relay.m_contacts.m_nOutputStatus = 0;
    // Emptied so that the list below holds the calls of this one tick, in their order.
    m_relay.m_calls.clear();
    m_manager.PollNextMonitor();
    EXPECT_THAT(m_relay.m_calls, ElementsAre("GetVyrInUserNames", "GetVyrUserNames", "GetVyrContactInputs"));
    EXPECT_EQ(IoStatusRepaintedRows(inputPaints, *inputs), std::vector<int>{4});
    EXPECT_EQ(IoStatusRepaintedRows(outputPaints, *outputs), std::vector<int>{2});
    EXPECT_EQ(m_relay.m_nHolds, 0) << "the link is released after the refresh";

    // Off line the poll reads nothing.
    m_relay.m_bConnected = false;
    m_relay.m_calls.clear();
    m_manager.PollNextMonitor();
    EXPECT_THAT(m_relay.m_calls, IsEmpty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

// Every logical output's lamp on the one page, without scrolling, on a screen of 800 x 600: the two-winding
// relays' 99 outputs have wider columns, the three-winding relays' 135 more of them.
TEST_F(VyrIoStatusDlgTest, LogicalOutputStatusShowsEveryOutputOnOnePage)
{
    for (int nRelayType : {kModel6100XTwoWindings, kModel6100XThreeWindings})
    {
        SCOPED_TRACE(nRelayType);
        m_relay.m_nRelayType = nRelayType;
        // Each model gets its own manager and so a new window; the fixture's ListOf would look in
        // the wrong manager here.
        CMonitorManager manager(m_relay, m_state);
        manager.ShowLogicalOutputStatus();
        CVyrMonitorDlg* pWindow = manager.GetWindow(CMonitorManager::kLogicalOutputStatus);
        ASSERT_NE(pWindow, nullptr);
        auto* list = pWindow->GetDlgItemAs<CVyrLampList>(IDC_VYR_LOGICAL_OUTPUT_LIST);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pWindow));
        const int nLast = (IsThreeWindingModel(nRelayType) ? 135 : 99) - 1;
        const int nRows = list->RowsPerPage();
        // Entries run down a page and go on in the next pair of columns, name then status, so
        // status columns are odd. With 27 rows, entry 134 is in pair 134 / 27 = 4, status column
        // 9, at row 134 % 27 = 26.
        const int nLastStatus = 2 * (nLast / nRows) + 1;
        EXPECT_EQ(list->EntryAt(nLast % nRows, nLastStatus), nLast);
        EXPECT_EQ(list->columnCount(), nLastStatus + 1);
        // The right edge of the last column must lie inside the visible area, which the scroll
        // bar's absence alone would not show.
        EXPECT_LE(list->columnViewportPosition(nLastStatus) + list->columnWidth(nLastStatus),
                  list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_LE(pWindow->width(), 800);
        EXPECT_LE(pWindow->height(), 600);
        IoStatusWaitUntilDrawn(*list);
        IoStatusGrab(*pWindow, IsThreeWindingModel(nRelayType) ? "vyr-logical-outputs-3w" : "vyr-logical-outputs-2w");
    }
}

TEST_F(VyrIoStatusDlgTest, LogicalOutputStatusReportsAFailedReadThroughTheFailureFlag)
{
    m_relay.m_nRelayType = 3;
    m_relay.m_fFirmware = 3.3f;
    // The first 99 outputs have their own array; the three-winding extras start again from index 0
    // in a second one.
    m_relay.m_logIo.m_anOutputFlag[0] = 1;
    m_relay.m_logIo.m_anOutputFlag3W[0] = 1; // entry 99
    // Shown first, so it is also the first to be polled below.
    m_manager.ShowLogicalInputStatus();
    m_manager.ShowLogicalOutputStatus();
    auto* pWindow = static_cast<CVyrLogicalOutputStatus*>(m_manager.GetWindow(CMonitorManager::kLogicalOutputStatus));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->windowTitle().toStdString(), "Logical Output Status");
    EXPECT_EQ(pWindow->Screen().Entries(), 135);
    EXPECT_TRUE(pWindow->Screen().States().IsOn(99));
    CVyrLampList* list = ListOf(CMonitorManager::kLogicalOutputStatus, IDC_VYR_LOGICAL_OUTPUT_LIST);
    ASSERT_NE(list, nullptr);
    const int nRows = list->RowsPerPage();
    // Rounds up to whole pairs of columns: 30 rows give (135 + 29) / 30 = 5 pairs, 10 columns.
    EXPECT_EQ(list->columnCount(), 2 * ((135 + nRows - 1) / nRows));
    // The top of the pair that holds entry 120: with 50 rows, 120 / 50 = 2, so column 4 starts at
    // entry 100. The division has to come before the multiplication.
    EXPECT_EQ(list->EntryAt(0, 2 * (120 / nRows)), 120 / nRows * nRows);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pWindow));
    IoStatusWaitUntilDrawn(*list);
    IoStatusGrab(*pWindow, "vyr-logical-outputs");
    if (CVyrMonitorDlg* pInputs = m_manager.GetWindow(CMonitorManager::kLogicalInputStatus))
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pInputs));
        IoStatusGrab(*pInputs, "vyr-logical-inputs");
    }

    // The first tick refreshes the input window, the second the output window.
    m_relay.m_results["GetVyrLogIoStatus"] = 0;
    // The forced result makes the read fail for both windows, so the flag shows which of them
    // reports it.
    m_manager.PollNextMonitor();
    EXPECT_EQ(m_manager.GetFailure(), 0) << "the input window does not report";
    m_manager.PollNextMonitor();
    EXPECT_EQ(m_manager.GetFailure(), 1);

    // The next successful read clears the flag and draws only the row of the entry that changed.
    IoStatusWaitUntilDrawn(*list);
    // Taken after the failed polls, so anything they drew is not counted against the next one.
    const std::vector<int> paints = IoStatusRowPaints(*list);
    m_relay.m_results.clear();
    // Entry nRows + 1 is in the second pair of columns at row 1; paint counts are per row across
    // all columns, hence the {1} below.
    m_relay.m_logIo.m_anOutputFlag[nRows + 1] = 1;
    m_manager.PollNextMonitor();
    m_manager.PollNextMonitor();
    EXPECT_EQ(m_manager.GetFailure(), 0);
    EXPECT_EQ(IoStatusRepaintedRows(paints, *list), std::vector<int>{1});

    // Off line the flag keeps its value.
    m_relay.m_results["GetVyrLogIoStatus"] = 0;
    m_relay.m_bConnected = false;
    m_manager.PollNextMonitor();
    m_manager.PollNextMonitor();
    // The result is still forced to fail, so a read attempted off line would have raised the flag
    // to 1.
    EXPECT_EQ(m_manager.GetFailure(), 0);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}
} // namespace
