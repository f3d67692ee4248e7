#include "platform/MapGridCells.h"
#include "quorel/common/LampLayout.h"
#include "quorel/common/LampStates.h"
#include "quorel/controls/model/ControlListCells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

using EClick = CControlListCells::EClick;

const std::vector<int> kTenColumns(10, 40); // column c spans x = 40c to 40c + 40

struct CHitCase
{
    int m_nRemainder;
    int m_nModulus;
    int m_x;
    int m_nExpected;
};

TEST(ControlListCells, EditableColumnsFollowTheRemainderRule)
{
    const CHitCase cases[] = {
        {4, 5, 4 * 40 + 10, 4},
        {4, 5, 9 * 40 + 10, 9},
        {4, 5, 5 * 40 + 10, -1},
        {4, 5, 3 * 40 + 10, -1},
        {0, 1, 2 * 40 + 10, 2},
        {2, 3, 2 * 40 + 10, 2},
        {2, 3, 4 * 40 + 10, -1},
        {4, 5, 10 * 40 + 1, -1},
        {4, 5, -1, -1},
        // A point on the edge between a column that cannot be edited and the next lies in the next.
        {4, 5, 4 * 40, 4},
        // The right edge of an editable column is still in it.
        {4, 5, 5 * 40, 4},
        // A zero or negative modulus lets no column be edited (and divides nothing by zero).
        {0, 0, 10, -1},
        {0, -3, 10, -1},
    };
    for (const CHitCase& c : cases)
    {
        CControlListCells cells;
        cells.m_nEditRemainder = c.m_nRemainder;
        cells.m_nEditModulus = c.m_nModulus;
        EXPECT_EQ(cells.HitColumn(0, c.m_x, kTenColumns), c.m_nExpected)
            << c.m_nRemainder << " mod " << c.m_nModulus << " at x " << c.m_x;
    }
}

TEST(ControlListCells, LockedCellsNeverOpen)
{
    CControlListCells cells;
    cells.m_nEditRemainder = 2;
    cells.m_nEditModulus = 3;
    const std::vector<int> widths(6, 40);
    // Row-major over six columns: row 1, column 2 is locked; row 0 column 5 is not.
    cells.m_cellLocks = {0, 0, 0, 0, 0, 0, /**/ 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(cells.HitColumn(0, 2 * 40 + 5, widths), 2);
    EXPECT_EQ(cells.HitColumn(1, 2 * 40 + 5, widths), -1);
    EXPECT_EQ(cells.HitColumn(1, 5 * 40 + 5, widths), 5);
    // A locked cell on the left of a shared edge wins over the editable one on the right.
    cells.m_nEditRemainder = 0;
    cells.m_nEditModulus = 1;
    EXPECT_EQ(cells.HitColumn(1, 3 * 40, widths), -1);
    // Rows past the end of the lock array are not locked; nothing is read beyond it.
    EXPECT_EQ(cells.HitColumn(7, 2 * 40 + 5, widths), 2);
}

TEST(ControlListCells, FirstClickSelectsTheRowAndTheNextOpens)
{
    CControlListCells cells;
    EXPECT_EQ(cells.Click(3, 1, true), EClick::Nothing) << "editing is off";
    cells.m_bEditingEnabled = true;
    EXPECT_EQ(cells.Click(3, 1, false), EClick::SelectRow);
    EXPECT_EQ(cells.Click(3, 1, true), EClick::OpenCombo);
    EXPECT_EQ(cells.Click(3, -1, true), EClick::Nothing);
    EXPECT_EQ(cells.Click(-1, 1, true), EClick::Nothing);
}

TEST(ControlListCells, NarrowOrMissingColumnsOpenNothing)
{
    const std::vector<int> widths = {50, 9, 10};
    EXPECT_TRUE(CControlListCells::CanOpenOn(0, widths));
    EXPECT_FALSE(CControlListCells::CanOpenOn(1, widths));
    EXPECT_TRUE(CControlListCells::CanOpenOn(2, widths));
    EXPECT_FALSE(CControlListCells::CanOpenOn(3, widths));
    EXPECT_FALSE(CControlListCells::CanOpenOn(-1, widths));
    EXPECT_EQ(CControlListCells::ColumnOffset(2, widths), 59);
}

TEST(LampLayout, EntriesRunDownTheRowsAndOnToTheNextPair)
{
    const CLampLayout layout(73, 15);
    EXPECT_EQ(layout.PairCount(), 5);
    EXPECT_EQ(layout.ColumnCount(), 10);
    EXPECT_TRUE(CLampLayout::IsNameColumn(8));
    EXPECT_FALSE(CLampLayout::IsNameColumn(9));
    // Both columns of a pair show the same entry.
    EXPECT_EQ(layout.EntryAt(0, 0), 0);
    EXPECT_EQ(layout.EntryAt(14, 1), 14);
    EXPECT_EQ(layout.EntryAt(0, 2), 15);
    // The last pair shows entries 60 to 72 on rows 0 to 12; rows 13 and 14 show grid lines only.
    EXPECT_EQ(layout.EntryAt(0, 8), 60);
    EXPECT_EQ(layout.EntryAt(12, 9), 72);
    EXPECT_EQ(layout.EntryAt(13, 8), -1);
    EXPECT_EQ(layout.EntryAt(14, 9), -1);
    EXPECT_EQ(layout.EntryAt(0, 10), -1);
    EXPECT_EQ(layout.EntryAt(15, 0), -1);
    EXPECT_EQ(layout.RowOf(72), 12);
    EXPECT_EQ(layout.RowOf(73), -1);
}

TEST(LampLayout, PairCounts)
{
    struct
    {
        int m_nEntries, m_nRows, m_nPairs;
    } const cases[] = {{73, 15, 5}, {75, 15, 5}, {76, 15, 6}, {8, 15, 1}, {0, 15, 0}, {10, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CLampLayout(c.m_nEntries, c.m_nRows).PairCount(), c.m_nPairs) << c.m_nEntries << "/" << c.m_nRows;
    EXPECT_EQ(CLampLayout::RowsPerPage(229, 15), 15);
    EXPECT_EQ(CLampLayout::RowsPerPage(10, 15), 1);
}

TEST(LampStates, OnlyChangedEntriesAreReported)
{
    CLampStates states(4);
    EXPECT_FALSE(states.IsOn(2));
    EXPECT_THAT(states.Update({0, 0, 0, 0}), IsEmpty()) << "all entries start off";
    // A masked bit is on as much as 1 is.
    EXPECT_THAT(states.Update({0, 0x0400, 0, 1}), ElementsAre(1, 3));
    EXPECT_TRUE(states.IsOn(1));
    EXPECT_THAT(states.Update({0, 0x0400, 0, 1}), IsEmpty());
    // A new name alone is a change; a short read leaves the rest as shown; extra values are ignored.
    EXPECT_THAT(states.Update({0}, {"", "", "IN3"}), ElementsAre(2));
    EXPECT_THAT(states.Update({1, 0x0400, 0, 1, 1, 1}), ElementsAre(0));
    EXPECT_EQ(states.State(3), 1u);
    EXPECT_EQ(states.State(9), 0u);
    EXPECT_EQ(states.Name(2), "IN3");
}

TEST(LampStates, TheUnavailableRuleIsAskedAtEachDrawing)
{
    CLampStates states(3);
    EXPECT_FALSE(states.IsUnavailable(1));
    int nRelayType = 1;
    states.SetUnavailableRule([&nRelayType](int nEntry) { return nRelayType == 1 && nEntry == 1; });
    EXPECT_TRUE(states.IsUnavailable(1));
    EXPECT_FALSE(states.IsUnavailable(0));
    nRelayType = 6;
    EXPECT_FALSE(states.IsUnavailable(1));

    // A name-only rule greys the name and leaves the lamp; an unavailable entry greys both.
    states.SetNameUnavailableRule([](int nEntry) { return nEntry == 2; });
    EXPECT_TRUE(states.IsNameUnavailable(2));
    EXPECT_FALSE(states.IsUnavailable(2));
    nRelayType = 1;
    EXPECT_TRUE(states.IsNameUnavailable(1));
    EXPECT_FALSE(states.IsNameUnavailable(0));
}

TEST(MapGridCells, AClickAdvancesTheStateAndWrapsAround)
{
    CMapGridCells inputs(29, 8, 3);
    inputs.SetState(28, 7, 2);
    EXPECT_FALSE(inputs.IsChanged()) << "states read from a record are no change";
    for (int nNext : {0, 1, 2, 0}) // 2 wraps to 0, then 1, 2 and 0 again
    {
        EXPECT_TRUE(inputs.Click(28, 7));
        EXPECT_EQ(inputs.State(28, 7), nNext);
    }
    EXPECT_EQ(inputs.State(28, 6), 0) << "a click changes its own cell only";
    EXPECT_TRUE(inputs.IsChanged());

    CMapGridCells outputs(31, 6, 2);
    outputs.Click(30, 5);
    EXPECT_EQ(outputs.State(30, 5), 1);
    outputs.Click(30, 5);
    EXPECT_EQ(outputs.State(30, 5), 0);
}

TEST(MapGridCells, HiddenColumnsAndPlacesOutsideTakeNoClick)
{
    CMapGridCells cells(29, 8, 3);
    cells.SetState(0, 6, 1);
    cells.HideColumn(6);
    EXPECT_FALSE(cells.Click(0, 6));
    EXPECT_EQ(cells.State(0, 6), 1);
    for (auto [nRow, nColumn] : {std::pair{-1, 0}, {29, 0}, {0, -1}, {0, 8}})
    {
        EXPECT_FALSE(cells.Click(nRow, nColumn));
        EXPECT_EQ(cells.State(nRow, nColumn), 0);
        cells.SetState(nRow, nColumn, 1); // ignored
    }
    cells.SetState(1, 1, 3); // beyond the last state: ignored
    EXPECT_EQ(cells.State(1, 1), 0);
    EXPECT_FALSE(cells.IsChanged());
    cells.HideColumn(6, false);
    EXPECT_TRUE(cells.Click(0, 6));
    EXPECT_EQ(cells.State(0, 6), 2);
}

TEST(MapGridLayout, CellsSitOnTheirColumnsAndRows)
{
    const CMapGridLayout feedbacks{17, 44, 14};
    const auto cell = feedbacks.CellRect(1, 2);
    EXPECT_EQ(cell.m_nLeft, 17 + 88);
    EXPECT_EQ(cell.m_nRight, 31 + 88);
    EXPECT_EQ(cell.m_nTop, 20);
    EXPECT_EQ(cell.m_nBottom, 34);
    const auto last = CMapGridLayout{23, 49, 14}.CellRect(30, 5);
    EXPECT_EQ(last.m_nLeft, 23 + 245);
    EXPECT_EQ(last.m_nBottom, 20 + 14 * 30);
    EXPECT_EQ(CMapGridLayout::ContentHeight(29), 418);
}
} // namespace
