/*
 * Takes the output map through the steps of an editor: open a record, change cells, logic, names
 * or timers in memory, write back into the same record and compare its words. Selection is active
 * low, so a clear bit means a chosen row and a word of ones means none. Feedback and target maps
 * are edited on their own and reach the write-back by pointer, where each part may change just the
 * bits and words it owns.
 */
#include "quorel/settings/model/PgmOutputsMap.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/settings/model/LogicalOutputsColumn.h"
#include "quorel/settings/model/PgmOutputSubMap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
CLogicalProfile OutputsRelay(int type, float firmware = 5.41f, bool special = false, bool oci = true)
{
    return {type, "800E000000000", firmware, special, oci};
}

// A record with nothing selected. As a clear bit means selected, a word left at zero would open
// with its rows chosen, and a click would then deselect instead of select.
CPgmOutputs EditorOutputsRecord()
{
    CPgmOutputs record;
    for (uint32_t& dwWord : record.m_adwOutputAnd)
        dwWord = CPgmOutputs::kNoRow;
    for (uint32_t& dwWord : record.m_adwOutputOr)
        dwWord = CPgmOutputs::kNoRow;
    for (uint32_t& dwWord : record.m_adwUserMask)
        dwWord = CPgmOutputs::kNoRow;
    for (int r = 0; r < CPgmOutputs::kRows; ++r)
        record.m_anOutputIndex[r] = r;
    return record;
}

// The editor's OK with the grid as given, no sub-dialog opened.
void WriteOutputsBack(CPgmOutputsMap& map, CPgmOutputs& record, const CMapGridCells& cells,
                      const CPgmOutputsMap::CSubMaps& subMaps = {})
{
    // The column is built for type 3 whatever type the map has. It is loaded from the record
    // before the map writes, since the write-back takes it as an input.
    CLogicalOutputsColumn column(OutputsRelay(3));
    column.Open(record);
    map.WriteBack(record, cells, column, subMaps);
}

// Soft timers need three things together: firmware from 5.2, a type other than 1 (2, 3 and 7 are
// tried), and no special firmware. Each classic row below fails exactly one of them.
TEST(PgmOutputsMap, TheLayoutFollowsFirmwareTypeAndSpecialFirmware)
{
    struct CPgmOutputsLayoutCase
    {
        float m_fFirmware;
        int m_nType;
        bool m_bSpecial;
        EPgmOutputsLayout m_expected;
    };
    // The value 5.2f is a little below 5.2 as a double, so a comparison in double precision would
    // move the first row to the classic layout.
    const CPgmOutputsLayoutCase kCases[] = {
        {5.2f, 3, false, EPgmOutputsLayout::kSoftTimers}, // 5.2 itself counts
        {5.19f, 3, false, EPgmOutputsLayout::kClassic},   {5.41f, 2, false, EPgmOutputsLayout::kSoftTimers},
        {5.41f, 1, false, EPgmOutputsLayout::kClassic}, // the KZR6100 keeps one timer per output
        {5.41f, 3, true, EPgmOutputsLayout::kClassic},    {5.41f, 7, false, EPgmOutputsLayout::kSoftTimers},
    };
    for (const CPgmOutputsLayoutCase& c : kCases)
        EXPECT_EQ(CPgmOutputsMap::LayoutFor(c.m_fFirmware, c.m_nType, c.m_bSpecial), c.m_expected)
            << c.m_fFirmware << " type " << c.m_nType << " special " << c.m_bSpecial;
}

// Cell (1, 0) alone: row 1 owns bit 1 with 32 rows and bit 2 with 31; bit 1 of every word is set after OK.
TEST(PgmOutputsMap, MapWordsAreActiveLowByTheRowsOfTheType)
{
    struct CPgmOutputsWordCase
    {
        int m_nType;
        int m_nRows;
        int m_nOutputs;
        uint32_t m_dwOut1;
    };
    for (const CPgmOutputsWordCase& c :
         {CPgmOutputsWordCase{3, 31, 6, 0xFFFFFFFBu}, CPgmOutputsWordCase{1, 32, 8, 0xFFFFFFFDu}})
    {
        CPgmOutputs record = EditorOutputsRecord();
        record.m_adwOutputAnd[1] = 0xFFFFFFFD & ~1u; // Out-2 read with bit 1 clear and row 0 selected
        CPgmOutputsMap map(OutputsRelay(c.m_nType, 5.1f), EPgmOutputsLayout::kClassic);
        map.Open(record);
        CMapGridCells cells = map.Cells();
        ASSERT_EQ(cells.Rows(), c.m_nRows);
        ASSERT_EQ(cells.Columns(), c.m_nOutputs);
        EXPECT_EQ(cells.State(0, 1), 1);
        // The word read is 0xFFFFFFFC. With 32 rows its clear bit 1 is row 1, so the cell is on;
        // with 31 rows bit 1 belongs to no row and row 1 looks at bit 2, which is set.
        EXPECT_EQ(cells.State(1, 1), c.m_nRows == 32 ? 1 : 0);
        cells.Click(1, 1); // Out-2 row 1 toggled
        cells.Click(1, 0);
        WriteOutputsBack(map, record, cells);
        EXPECT_EQ(record.m_adwOutputAnd[0], c.m_dwOut1) << "type " << c.m_nType;
        // With 32 rows the click turned row 1 off, so bit 1 is set and bit 0 alone stays clear:
        // 0xFFFFFFFE. With 31 rows it turned row 1 on and cleared bit 2, while the unowned bit 1
        // came back set: 0xFFFFFFFA.
        EXPECT_EQ(record.m_adwOutputAnd[1], c.m_nRows == 32 ? 0xFFFFFFFEu : 0xFFFFFFFAu) << "type " << c.m_nType;
        EXPECT_TRUE(map.IsChanged());
    }
}

// The logic bit is not simply the output's index: with type 3, Out-1 uses bit 7 and Out-6 bit 2.
// For Out-1 the word goes from 0x70000 to 0x70080, so the toggle sets one bit and leaves bits 16
// to 18 alone.
TEST(PgmOutputsMap, EachOutputOwnsItsLogicBitAndKeepsTheOthers)
{
    struct CPgmOutputsLogicCase
    {
        int m_nType;
        int m_nOutput;
        unsigned m_nBit;
    };
    for (const CPgmOutputsLogicCase& c :
         {CPgmOutputsLogicCase{3, 3, 3}, CPgmOutputsLogicCase{3, 4, 4}, CPgmOutputsLogicCase{3, 0, 7},
          CPgmOutputsLogicCase{3, 5, 2}, CPgmOutputsLogicCase{1, 6, 8}, CPgmOutputsLogicCase{1, 7, 9}})
    {
        CPgmOutputs record = EditorOutputsRecord();
        record.m_nOutputOption = 0x70000; // bits no output owns
        CPgmOutputsMap map(OutputsRelay(c.m_nType, 5.1f), EPgmOutputsLayout::kClassic);
        map.Open(record);
        EXPECT_EQ(map.LogicText(c.m_nOutput), "OR");
        map.ToggleLogic(c.m_nOutput);
        EXPECT_EQ(map.LogicText(c.m_nOutput), "AND");
        WriteOutputsBack(map, record, map.Cells());
        EXPECT_EQ(static_cast<uint32_t>(record.m_nOutputOption), 0x70000u | (1u << c.m_nBit))
            << "type " << c.m_nType << " output " << c.m_nOutput;
    }
}

// The feedbacks own bits 8 to 15 and the outputs bits 2 to 7: an output turned to OR does not come back as AND
// through the feedbacks' copy of the word, and a feedback's AND survives the outputs' write-back.
TEST(PgmOutputsMap, TheFeedbacksAndTheOutputsShareTheLogicWordByOwnedBits)
{
    CPgmOutputs record = EditorOutputsRecord();
    record.m_nOutputOption = 0x00FC; // Out-1 to Out-6 AND, feedbacks OR
    CPgmOutputsMap map(OutputsRelay(3, 5.1f), EPgmOutputsLayout::kClassic);
    map.Open(record);
    // A sub map is loaded and opened from the record, edited, then committed with its own cells.
    // The write-back receives just a pointer to it, so the sub map has to outlive that call.
    COutputSubMap feedbacks(EOutputSubMap::kFeedbacks);
    feedbacks.Load(record);
    feedbacks.Open(record);
    feedbacks.ToggleLogic(0); // FB01 AND
    CMapGridCells fbCells = feedbacks.Cells();
    fbCells.Click(0, 2); // FB03 driven by row 0
    feedbacks.Commit(fbCells, record);
    map.ToggleLogic(3); // Out-4 OR
    CPgmOutputsMap::CSubMaps subMaps;
    subMaps.m_pFeedbacks = &feedbacks;
    WriteOutputsBack(map, record, map.Cells(), subMaps);
    // Clearing bit 3 for Out-4 turns 0x00FC into 0x00F4, and the AND of FB01 adds bit 8, which
    // makes 0x01F4.
    EXPECT_EQ(static_cast<uint32_t>(record.m_nOutputOption), 0x01F4u);
    EXPECT_EQ(record.m_adwOutputOr[2], 0xFFFFFFFEu);
}

// Relay type 7 has no feedbacks in the classic editor: every bit but 2 to 7 stays as it was.
TEST(PgmOutputsMap, TheKzr4300XKeepsEveryBitButTheOutputs)
{
    CPgmOutputs record = EditorOutputsRecord();
    record.m_nOutputOption = static_cast<int32_t>(0xABCD1200u);
    CPgmOutputsMap map(OutputsRelay(7, 5.1f), EPgmOutputsLayout::kClassic);
    map.Open(record);
    EXPECT_FALSE(map.FeedbacksShown());
    for (int c = 0; c < map.Outputs(); ++c)
        map.ToggleLogic(c);
    // This map is loaded but neither edited nor committed; handing it over must still leave bits 8
    // to 15, here 0x12, as they were.
    COutputSubMap feedbacks(EOutputSubMap::kFeedbacks);
    feedbacks.Load(record);
    CPgmOutputsMap::CSubMaps subMaps;
    subMaps.m_pFeedbacks = &feedbacks;
    WriteOutputsBack(map, record, map.Cells(), subMaps);
    EXPECT_EQ(static_cast<uint32_t>(record.m_nOutputOption), 0xABCD12FCu);
}

// The timers' editor labels are runs of the string table: each layout's first and last, and where a run starts.
TEST(PgmOutputsMap, TimerLabelsOfEveryLayout)
{
    // Neither map is opened, as a label needs no record. The soft layout has six pickup labels
    // before the dropouts, so index 6 is the first dropout; the sub map's own run has eight of
    // each and starts its dropouts at index 8.
    const CPgmOutputsMap classic(OutputsRelay(3, 5.1f), EPgmOutputsLayout::kClassic);
    const CPgmOutputsMap soft(OutputsRelay(3, 5.2f), EPgmOutputsLayout::kSoftTimers);
    const struct
    {
        std::string m_strLabel;
        std::string m_strExpected;
    } cases[] = {
        {classic.TimerLabel(0), "Out-1 Timer (sec)"},
        {classic.TimerLabel(1), "Out-2 Timer (sec)"},
        {classic.TimerLabel(7), "Out-8 Timer (sec)"},
        {soft.TimerLabel(5), "Pickup Timer Out-6 (sec)"},
        {soft.TimerLabel(6), "Dropout Timer Out-1 (sec)"},
        {COutputSubMap::TimerLabel(0), "Pickup Timer Out-1 (sec)"},
        {COutputSubMap::TimerLabel(7), "Pickup Timer Out-8 (sec)"},
        {COutputSubMap::TimerLabel(8), "Dropout Timer Out-1 (sec)"},
        {COutputSubMap::TimerLabel(15), "Dropout Timer Out-8 (sec)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.m_strLabel, c.m_strExpected);
}

TEST(PgmOutputsMap, NamesAndTimersByLayout)
{
    CPgmOutputs record = EditorOutputsRecord();
    std::strcpy(record.m_aszOutputName[0], "TRIP    ");
    // Each timer's value tells its index, so timer 8 holds 108 and an unwanted write to it shows
    // up at the end of the test.
    for (int i = 0; i < CPgmOutputs::kTimers; ++i)
        record.m_anTimer[i] = 100 + i;
    CPgmOutputsMap soft(OutputsRelay(3, 5.2f), EPgmOutputsLayout::kSoftTimers);
    soft.Open(record);
    EXPECT_EQ(soft.Name(0), "TRIP");
    EXPECT_EQ(soft.Timers(), 12);
    EXPECT_TRUE(soft.FeedbacksShown());
    EXPECT_EQ(soft.TimerLabel(0), "Pickup Timer Out-1 (sec)");
    EXPECT_EQ(soft.TimerLabel(11), "Dropout Timer Out-6 (sec)");
    soft.SetTimer(11, 25000);
    soft.SetName(5, "CLOSE-BREAKER");
    WriteOutputsBack(soft, record, soft.Cells());
    EXPECT_EQ(record.m_anTimer[11], 25000);
    EXPECT_STREQ(record.m_aszOutputName[5], "CLOSE-BR");
    EXPECT_TRUE(soft.IsChanged());

    CPgmOutputsMap classic(OutputsRelay(1, 5.1f), EPgmOutputsLayout::kClassic);
    classic.Open(record);
    EXPECT_EQ(classic.Timers(), 8);
    EXPECT_EQ(classic.TimerLabel(7), "Out-8 Timer (sec)");
    EXPECT_FALSE(classic.FeedbacksShown());
    classic.SetTimer(8, 1); // beyond the layout's timers: ignored
    WriteOutputsBack(classic, record, classic.Cells());
    EXPECT_EQ(record.m_anTimer[8], 108);
    EXPECT_FALSE(classic.IsChanged()); // nothing changed: the opener marks nothing
}

// The LED maps are written back only from firmware 5.1 with the front-panel option.
TEST(PgmOutputsMap, TargetsAreWrittenFromFirmware51WithTheFrontPanel)
{
    for (float fFirmware : {5.0f, 5.1f})
    {
        CPgmOutputs record = EditorOutputsRecord();
        CPgmOutputsMap map(OutputsRelay(3, fFirmware), EPgmOutputsLayout::kClassic);
        map.Open(record);
        EXPECT_EQ(map.TargetsEnabled(), fFirmware >= 5.1f);
        COutputSubMap targets(EOutputSubMap::kTargets1);
        targets.Load(record);
        targets.Open(record);
        targets.ToggleLogic(0); // LED2 AND
        CMapGridCells cells = targets.Cells();
        cells.Click(0, 0);
        targets.Commit(cells, record);
        CPgmOutputsMap::CSubMaps subMaps;
        subMaps.m_apTargets[0] = &targets;
        WriteOutputsBack(map, record, map.Cells(), subMaps);
        // The first target column is LED2, so it lands in mask word 1 and in option bit 1 (0x2),
        // not at index 0. With firmware 5.0 the same committed edit leaves both as they were.
        EXPECT_EQ(record.m_adwUserMask[1], fFirmware >= 5.1f ? 0xFFFFFFFEu : CPgmOutputs::kNoRow);
        EXPECT_EQ(record.m_dwUserOption, fFirmware >= 5.1f ? 0x2u : 0u);
        // The helper sets no firmware in the record, so the value found here comes from the relay
        // profile through the map.
        EXPECT_FLOAT_EQ(record.m_fFirmware, fFirmware);
    }
}
} // namespace
