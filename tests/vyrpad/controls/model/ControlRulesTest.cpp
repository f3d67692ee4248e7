/*
 * Checks the rules behind several controls without opening a window: moving between tabs, hit
 * testing in list cells, number characters, baud and frame choices, unit information texts and the
 * working copy of a register. Each test builds its own objects, so no state passes from one to the
 * next. Results such as -1, N/A or a question mark stand for what a control cannot select or show.
 * The register test follows the whole path, from loading a record through changing the copy to
 * storing it again.
 */
#include "quorel/common/BaudFrameChoice.h"
#include "vyrpad/connect/model/UnitInfoTexts.h"
#include "vyrpad/controls/model/IconTabRules.h"
#include "vyrpad/controls/model/RegisterConfig.h"
#include "vyrpad/controls/model/VyrListCells.h"

#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserReg.h"
#include "vyrpad/records/CommonRecordRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using namespace vyr;
using testing::ElementsAre;

// Tabs 0 to 4 with 2 and 3 disabled.
CIconTabRules FiveTabsTwoAndThreeDisabled()
{
    CIconTabRules rules;
    // The count comes first, because an index at or past it does not count as an enabled tab.
    rules.SetTabCount(5);
    rules.Disable(2);
    rules.Disable(3);
    return rules;
}

TEST(IconTabRules, ArrowsSkipDisabledTabsAndWrap)
{
    const CIconTabRules rules = FiveTabsTwoAndThreeDisabled();
    struct
    {
        int m_nCurrent;
        bool m_bForward;
        int m_nSelected;
    } const cases[] = {{1, true, 4}, {4, false, 1}, {4, true, 0}, {0, false, 4}, {0, true, 1}};
    // Arrow target and redirection are checked as a pair. Right from 1 passes 2 and 3 and lands on
    // 4, left from 4 takes the same way back to 1, and both ends wrap around.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.m_nCurrent << (c.m_bForward ? " right" : " left"));
        EXPECT_EQ(rules.RedirectSelection(rules.ArrowTarget(c.m_nCurrent, c.m_bForward), c.m_nCurrent), c.m_nSelected);
    }
}

TEST(IconTabRules, RequestForADisabledTabIsRedirectedOnlyFromANeighbour)
{
    CIconTabRules rules;
    rules.SetTabCount(6);
    rules.Disable(3);
    rules.Disable(4);
    EXPECT_EQ(rules.RedirectSelection(3, 1), -1); // two away, and neither end: refused
    EXPECT_EQ(rules.RedirectSelection(4, 2), 2);  // distance 2 equals the current index: backward from 4
    EXPECT_EQ(rules.RedirectSelection(3, 2), 5);  // a step right: forward from 3
    EXPECT_EQ(rules.RedirectSelection(5, 2), 5);  // an enabled tab is taken as it is
    // With six tabs the last index is 5, so 7 is refused with the same -1 as a redirection that
    // fails.
    EXPECT_EQ(rules.RedirectSelection(7, 2), -1);
}

TEST(IconTabRules, DisabledListKeepsItsOrderAndTheOnlyEnabledTabHasNoSuccessor)
{
    CIconTabRules rules;
    rules.SetTabCount(3);
    rules.Disable(2);
    rules.Disable(0);
    // Starts at a value that is no list position, so the 1 below must have been written by the
    // call.
    int nPosition = -1;
    EXPECT_FALSE(rules.IsTabEnabled(0, &nPosition));
    // The position is that in the disabled list, which keeps the order of the calls, 2 and then 0.
    // Sorting the list would make it 0.
    EXPECT_EQ(nPosition, 1);
    EXPECT_FALSE(rules.IsTabEnabled(3));
    EXPECT_EQ(rules.Successor(1), -1);
    rules.Enable(2);
    EXPECT_THAT(rules.DisabledTabs(), ElementsAre(0));
    EXPECT_EQ(rules.Successor(1), 2);
    EXPECT_EQ(rules.Successor(2), 1); // from the last tab the search starts at tab 0
    // Searching backward from the disabled tab 0 wraps to the end and finds tab 2.
    EXPECT_EQ(rules.FindEnabledTab(0, false), 2);
}

TEST(VyrListCells, LockedCellsAndColumnsOutsideThePatternNeverOpen)
{
    CVyrListCells cells;
    cells.m_bEditingEnabled = true;
    // With a step of 5 the editable column repeats: 4 and 9 can open in a list of ten columns.
    cells.m_nColumnStep = 5;
    cells.m_nEditableColumn = 4;
    const std::vector<int> widths(10, 20); // columns 0 to 9, 20 pixels each
    cells.m_cellLocks.assign(2 * 10, 0);
    // The lock map is stored row by row, so the index is row times column count plus column: 19 is
    // row 1, column 9. The map covers two rows, and row 5 further down lies past its end.
    cells.m_cellLocks[1 * 10 + 9] = 1;
    EXPECT_EQ(cells.HitColumn(0, 85, widths), 4);
    EXPECT_EQ(cells.HitColumn(0, 65, widths), -1); // column 3
    EXPECT_EQ(cells.HitColumn(0, 185, widths), 9);
    EXPECT_EQ(cells.HitColumn(1, 185, widths), -1); // locked
    EXPECT_EQ(cells.HitColumn(0, 100, widths), 4);  // the edge of 4 and 5 belongs to 4
    EXPECT_EQ(cells.HitColumn(0, 80, widths), -1);  // the edge of 3 and 4 belongs to 3
    EXPECT_EQ(cells.HitColumn(5, 185, widths), 9);  // rows past the map are not locked
    EXPECT_FALSE(CVyrListCells::CanOpenOn(1, {20, 9}));
    EXPECT_TRUE(CVyrListCells::CanOpenOn(1, {20, 10}));
}

TEST(VyrListCells, NumberEditTakesTheCharactersOfASignedDecimal)
{
    // Backspace must pass the filter as well, or the user could not delete a character.
    for (char32_t c : std::u32string(U"0123456789.-+\b"))
        EXPECT_TRUE(IsNumberEditChar(c)) << int(c);
    // Neither an exponent nor a decimal comma is taken.
    for (char32_t c : std::u32string(U"e ,xE/"))
        EXPECT_FALSE(IsNumberEditChar(c)) << int(c);
}

TEST(BaudFrameChoice, TheFrontPortsTwoFramesAreStoredAsTheirListPositions)
{
    CBaudFrameChoice choice{false, true};
    EXPECT_EQ(choice.BaudTexts().size(), 6u);
    // The same frame text is entry 6 of the full list but entry 1 of the short one, so a stored
    // position has a meaning only together with the list in use.
    EXPECT_EQ(choice.FrameTexts()[6], "None - 8 - 2");
    EXPECT_EQ(choice.FrameIndex(4), 4);
    choice.m_bTwoFrames = true;
    EXPECT_THAT(choice.BaudTexts(), ElementsAre("300", "1200", "2400", "4800", "9600"));
    EXPECT_THAT(choice.FrameTexts(), ElementsAre("None - 8 - 1", "None - 8 - 2"));
    EXPECT_EQ(choice.FrameEntry(1), 1);
    EXPECT_EQ(choice.FrameEntry(6), 0) << "a position beyond the short list shows its first entry";

    // The arguments after the OK flag are the old baud and frame, then the chosen ones. Here the
    // frame goes from 1 to 0 and the code is 1; without a change, or on cancel, it is 2 and the
    // old figures come back.
    const CBaudFrameChoice::CResult changed = choice.Close(true, 4, 1, 4, 0);
    EXPECT_EQ(changed.m_nCode, 1);
    EXPECT_EQ(changed.m_nFrame, 0);
    EXPECT_EQ(choice.Close(true, 4, 1, 4, 1).m_nCode, 2);  // nothing changed
    EXPECT_EQ(choice.Close(false, 4, 1, 1, 0).m_nCode, 2); // cancelled
    EXPECT_EQ(choice.Close(false, 4, 1, 1, 0).m_nBaud, 4);
    EXPECT_EQ(choice.Close(true, 3, 1, 3, 1).m_nFrame, 1) << "\"None - 8 - 2\" stays position 1";
}

TEST(UnitInfoTexts, BoardsReportingTwentyFivePointFiveAreNotFitted)
{
    CUnitInfo info;
    std::strcpy(info.m_szProduct, "VYR6100X");
    std::strcpy(info.m_szCatalog, "5210SP01-1100");
    info.m_fCpuVersion = 2.4f;
    info.m_fDspVersion = 1.05f;
    info.m_fFrontPanelVersion = 25.49f;
    // 25.5 is exact in binary, so it survives in a float. The neighbours 25.49 and 25.51 must
    // still be shown as versions.
    info.m_fRearCommVersion = 25.5f;
    info.m_dwSerialNumber = 123456;
    EXPECT_THAT(UnitInfoTexts(info),
                ElementsAre(" VYR6100X", " 5210SP01-1100", " 2.40", " 1.05", " 25.49", " N/A", " 123456"));
    info.m_fFrontPanelVersion = 25.5f;
    info.m_fRearCommVersion = 25.51f;
    EXPECT_EQ(UnitInfoTexts(info)[4], " N/A");
    EXPECT_EQ(UnitInfoTexts(info)[5], " 25.51");
    // A product text the relay left without its terminating zero is read no further than its field.
    std::memset(info.m_szProduct, 'A', sizeof info.m_szProduct);
    EXPECT_EQ(UnitInfoTexts(info)[0], " " + std::string(CUnitInfo::kTextSize, 'A'));
}

TEST(RegisterConfig, DefaultRegisterTextsAndWriteBack)
{
    CUserReg record;
    record.Initialize();
    SetVyrIndex(record);
    const CSettingRangeTable table;
    CRegisterConfig config(table);
    // The checks below have no meaning without a loaded register, so a failure stops the test
    // here.
    ASSERT_TRUE(config.Load(record, 0));
    EXPECT_EQ(config.Text(0), "    1  ");
    EXPECT_EQ(config.Text(1), "   1  ");
    EXPECT_EQ(config.Text(2), " Bipolar (LSB)");
    EXPECT_EQ(config.Text(3), " 8 Bit");
    EXPECT_EQ(config.Text(4), " Voltage");
    EXPECT_EQ(config.Text(5), " Signed 32 Bit");
    EXPECT_FALSE(config.Differs(record, 0));

    // Takes the stored figure, not the list position: 4 is the 16 Bit entry. Only the copy
    // changes, and the record stays as it was until Store.
    config.SetValue(3, 4);
    EXPECT_EQ(config.Text(3), " 16 Bit");
    config.SetValue(5, 9); // an index the list does not hold
    EXPECT_EQ(config.Text(5), " ?");
    EXPECT_TRUE(config.Differs(record, 0));
    config.Store(record, 0);
    EXPECT_EQ(record.m_aalRegister[CUserReg::kRowDestinationSize][0], 4);
    // An index past the registers is refused by the result, not read.
    EXPECT_FALSE(config.Load(record, 32));
}
} // namespace
