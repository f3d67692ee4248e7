/*
 * Tests the models behind the programmable input and output grids, where a clear map bit connects
 * a source to a row. CPgmInputsMap opens a record, hands out cells for its grids, takes the edited
 * cells back and writes them together with the logical inputs column. COutputSubMap goes through
 * Load, Open, Commit and Store: Commit moves a grid into working words and Store puts those into
 * the record, but names and timers reach the record at Commit. Much of the checking concerns bits
 * a grid does not own, which must survive the round trip.
 */
#include "quorel/records/BitHelpers.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/settings/model/LogicalInputsColumn.h"
#include "quorel/settings/model/PgmInputsMap.h"
#include "quorel/settings/model/PgmOutputSubMap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{
using EBreakerCheck = CPgmInputsMap::EBreakerCheck;

// The defaults meet the conditions for the control grid, so a test can break one of them at a
// time.
CLogicalProfile MapsRelay(int type, float firmware = 5.41f, bool special = false, bool oci = true)
{
    return {type, "800E000000000", firmware, special, oci};
}

// A record whose row 0 holds the given map and sense words in display order, in the relay's order for the type.
CPgmInputs RecordWithRow0(int type, uint32_t dwMap, uint32_t dwSense)
{
    CPgmInputs record;
    for (int i = 0; i < CPgmInputs::kEntries; ++i)
    {
        // All sixteen bits set means no source, and 255 is an unused function, so the rows start
        // out empty and only row 0 is filled below.
        record.m_adwInputMaskA[i] = 0xFFFF;
        record.m_adwInputMaskB[i] = 255;
        record.m_adwInputMaskE[i] = 0xFFFF;
    }
    // Map and sense go through the same reordering. If only one did, a sense bit would end up
    // describing a different input than its map bit.
    std::array<uint32_t, 1> in{dwMap}, out{};
    RemapInputMasks(out, in, 1, type, 0);
    record.m_adwInputMaskA[0] = out[0];
    in[0] = dwSense;
    RemapInputMasks(out, in, 1, type, 0);
    record.m_adwInputMaskC[0] = out[0];
    return record;
}

TEST(PgmInputsMap, TheRelayOrderIsShownInDisplayOrder)
{
    CPgmInputs record = RecordWithRow0(3, 0xFFFF, 0);
    record.m_adwInputMaskA[0] = 0x0109; // relay bits 8, 3 and 0: I1, I2 and I3 on types 2 to 5
    CPgmInputsMap map(MapsRelay(3));
    map.Open(record);
    // The three scattered relay bits gather in bits 0 to 2. They are set, so in this record I1, I2
    // and I3 are the inputs that are not mapped.
    EXPECT_EQ(map.InputMap()[0], 0x0007u);
    // Hands the cells back without a click, so the write below has to undo the reordering and
    // arrive at 0x0109 again.
    map.TakeInputCells(map.InputCells());
    CLogicalInputsColumn column(MapsRelay(3));
    column.Open(record);
    map.WriteBack(record, column);
    EXPECT_EQ(record.m_adwInputMaskA[0], 0x0109u);
}

// Each of the three windows leaves its own sense bit for a source that is not mapped: the inputs grid sets it,
// the feedback grid clears it, the control grid keeps it. Mapped sources go back as they came.
TEST(PgmInputsMap, TheThreeGridsRoundTripUnderTheirSenseRules)
{
    // I1 mapped closed, I2 mapped opened, I3 to I8 not mapped with their sense clear; FB1 mapped closed, FB2 to
    // FB8 not mapped with their sense set.
    CPgmInputs record = RecordWithRow0(4, 0xFEFC, 0xFF01);
    // C1 is bit 8 and C6 is bit 13. 0x3E00 sets bits 9 to 13, which leaves only C1 mapped.
    record.m_adwInputMaskE[0] = 0x3E00; // C1 mapped, C2 to C6 not
    record.m_adwInputMaskD[0] = 0x0300; // C1 closed, C2's sense set
    record.m_adwInputMaskE[1] = 0x0000; // C1 to C6 mapped, bits 14 and 15 clear
    record.m_adwInputMaskD[1] = 0x0000;
    CPgmInputsMap map(MapsRelay(4));
    map.Open(record);

    const CMapGridCells inputs = map.InputCells();
    // State 0 is not mapped, 1 is mapped closed and 2 is mapped opened. A mapped source reads as
    // closed when its sense bit is set.
    EXPECT_EQ(inputs.State(0, 0), 1);
    EXPECT_EQ(inputs.State(0, 1), 2);
    EXPECT_EQ(inputs.State(0, 2), 0);
    const CMapGridCells feedbacks = map.FeedbackCells();
    EXPECT_EQ(feedbacks.State(0, 0), 1);
    EXPECT_EQ(feedbacks.State(0, 1), 0);
    const CMapGridCells controls = map.ControlCells();
    EXPECT_EQ(controls.State(0, 0), 1);
    EXPECT_EQ(controls.State(0, 1), 0);
    EXPECT_EQ(controls.State(1, 5), 2);

    // Inputs and feedbacks share one word, the inputs in the low byte and the feedbacks in the
    // high one. Each take must therefore leave the other half alone, whichever comes first.
    map.TakeFeedbackCells(feedbacks);
    map.TakeControlCells(controls);
    map.TakeInputCells(inputs);
    EXPECT_FALSE(map.IsChanged()) << "grids without a click are no change";
    EXPECT_EQ(map.InputMap()[0], 0xFEFCu);
    // In the low byte 0xFD, I1 is closed, I2 is opened and the unmapped I3 to I8 are set. In the
    // high byte only FB1's bit remains, because the unmapped feedbacks were cleared.
    EXPECT_EQ(map.InputSense()[0], 0x01FDu) << "inputs: sense set when not mapped; feedbacks: clear";
    EXPECT_EQ(map.ControlMap()[0], 0xFE00u) << "bits 14 and 15 are always set";
    EXPECT_EQ(map.ControlSense()[0], 0x0300u) << "an unmapped control keeps its sense";
    EXPECT_EQ(map.ControlMap()[1], 0xC000u);

    CMapGridCells clicked = map.InputCells();
    clicked.Click(0, 1); // opened -> not mapped
    clicked.Click(0, 2); // not mapped -> closed
    clicked.Click(0, 2); // closed -> opened
    map.TakeInputCells(clicked);
    EXPECT_TRUE(map.IsChanged());
    // I2 sets bit 1 and I3 clears bit 2, so 0xFC becomes 0xFA. The sense goes from 0xFD to 0xFB:
    // unmapping I2 sets its bit and I3, now opened, clears its own.
    EXPECT_EQ(map.InputMap()[0], 0xFEFAu);
    EXPECT_EQ(map.InputSense()[0], 0x01FBu);

    CLogicalInputsColumn column(MapsRelay(4));
    column.Open(record);
    map.WriteBack(record, column);
    // A second map opened on the written record shows that the values come back in display order
    // from the record itself and not from the first map's memory.
    CPgmInputsMap reread(MapsRelay(4));
    reread.Open(record);
    EXPECT_EQ(reread.InputMap()[0], 0xFEFAu);
    EXPECT_EQ(reread.InputSense()[0], 0x01FBu);
    EXPECT_EQ(record.m_adwInputMaskE[0], 0xFE00u);
    EXPECT_EQ(record.m_adwInputMaskD[0], 0x0300u);
}

TEST(PgmInputsMap, HiddenInputsOfTheLaterModelsGoBackUnchanged)
{
    // I7 not mapped with its sense clear, I8 mapped opened: neither is shown on relay types 6 to 8.
    CPgmInputs record = RecordWithRow0(7, 0xFF7F, 0x0000);
    CPgmInputsMap map(MapsRelay(7));
    map.Open(record);
    CMapGridCells cells = map.InputCells();
    EXPECT_TRUE(cells.IsColumnHidden(6));
    EXPECT_TRUE(cells.IsColumnHidden(7));
    // A click on a hidden column is refused, so the cells go back just as they were handed out.
    EXPECT_FALSE(cells.Click(0, 7));
    map.TakeInputCells(cells);
    // Bits 6 and 7 of 0x7F are 1 and 0, which leaves 0x40: I7 not mapped and I8 mapped. A shown
    // input in I7's place would have had its sense bit set, as in the round trip above.
    EXPECT_EQ(map.InputMap()[0] & 0xC0u, 0x40u);
    EXPECT_EQ(map.InputSense()[0] & 0xC0u, 0x00u) << "the hidden I7 keeps its clear sense bit";
    EXPECT_FALSE(map.HasInputs7And8());
    EXPECT_FALSE(map.FeedbacksShown());
}

TEST(PgmInputsMap, TheBreakerContactCheckScansEveryRow)
{
    // kI1 clears bit 0 and kFeedbackOnly clears bit 8. The last value has no clear bit in its low
    // half either, so it maps nothing, but comparing the whole word with 0xFFFF would take it for
    // a mapped row.
    constexpr uint32_t kNone = 0xFFFF, kI1 = 0xFFFE, kFeedbackOnly = 0xFEFF, kUpperHalfOnly = 0xFFFFFFFF;
    // Code 0 is 52A and code 1 is 52B; 5, 6 and 7 merely fill rows. Both contacts must be present
    // before their sources are considered, so one alone gives kOneIncluded even when it is mapped.
    struct Row
    {
        const char* m_pszCase;
        std::array<std::pair<uint32_t, uint32_t>, 3> m_rows; // code and display map of rows 0 to 2
        EBreakerCheck m_expected;
    } rows[] = {
        {"neither included", {{{5, kI1}, {6, kI1}, {7, kI1}}}, EBreakerCheck::kNeitherIncluded},
        {"only 52B", {{{1, kI1}, {6, kI1}, {7, kI1}}}, EBreakerCheck::kOneIncluded},
        {"only 52A", {{{0, kI1}, {6, kI1}, {7, kI1}}}, EBreakerCheck::kOneIncluded},
        {"both mapped", {{{0, kI1}, {1, kI1}, {7, kI1}}}, EBreakerCheck::kFine},
        {"a feedback counts as mapped", {{{0, kFeedbackOnly}, {1, kI1}, {7, kI1}}}, EBreakerCheck::kFine},
        {"52B without a source", {{{0, kI1}, {1, kNone}, {7, kI1}}}, EBreakerCheck::kNotMapped},
        {"bits above 16 map nothing", {{{0, kUpperHalfOnly}, {1, kI1}, {7, kI1}}}, EBreakerCheck::kNotMapped},
        // A second 52A row after the 52B row is looked at: its source counts.
        {"a later mapped 52A", {{{0, kNone}, {1, kI1}, {0, kI1}}}, EBreakerCheck::kFine},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        uint32_t anCode[CPgmInputsMap::kRows], adwMap[CPgmInputsMap::kRows];
        for (int i = 0; i < CPgmInputsMap::kRows; ++i)
        {
            // Rows beyond the three under test are unused and without a source, so they cannot
            // influence the result.
            anCode[i] = 255;
            adwMap[i] = kNone;
        }
        for (size_t i = 0; i < row.m_rows.size(); ++i)
        {
            anCode[i] = row.m_rows[i].first;
            adwMap[i] = row.m_rows[i].second;
        }
        EXPECT_EQ(CPgmInputsMap::CheckBreakerContacts(anCode, adwMap), row.m_expected);
    }
    // The messages are compared to the character, including line breaks and double blanks. kFine
    // has an empty text.
    EXPECT_EQ(CPgmInputsMap::BreakerCheckMessage(EBreakerCheck::kNeitherIncluded),
              "WARNING!  52A and 52B were not included as\nselected logical inputs. With this configuration,\n"
              "MDT mode must be set to ENABLE to avoid a\nBREAKER INDETERMINATE condition.");
    EXPECT_EQ(CPgmInputsMap::BreakerCheckMessage(EBreakerCheck::kOneIncluded),
              "ERROR!   52A or 52B was not included\nas a selected logical input.  Include the\nmissing logical "
              "input to avoid a BREAKER\nINDETERMINATE condition, or remove\nthe included logical input.");
    EXPECT_EQ(CPgmInputsMap::BreakerCheckMessage(EBreakerCheck::kNotMapped),
              "ERROR!   52A and/or 52B were not mapped\nto a physical input. Please map the unmapped\nlogical "
              "input(s) to a physical input to avoid\na BREAKER INDETERMINATE condition.");
    EXPECT_EQ(CPgmInputsMap::BreakerCheckMessage(EBreakerCheck::kFine), "");
}

TEST(PgmInputsMap, WriteBackPutsNamesFunctionsAndLogicIntoTheRecord)
{
    CPgmInputs record = RecordWithRow0(4, 0xFFFE, 0x0001);
    record.m_dwInputSense = 0xFFFFFFFF;
    // Trailing blanks are dropped when the map opens and the trimmed name is stored later. That
    // alone must not mark the map as changed.
    std::strcpy(record.m_aszInputName[0], "IN1   ");
    std::strcpy(record.m_aszInputName[12], "I13");
    record.m_adwInputMaskB[0] = 0; // 52A mapped to I1
    record.m_adwInputMaskB[1] = 1; // 52B without a source
    CPgmInputsMap map(MapsRelay(4, 5.2f));
    map.Open(record);
    EXPECT_EQ(map.Name(0), "IN1");
    EXPECT_EQ(map.Name(12), "I13");

    CLogicalInputsColumn column(MapsRelay(4, 5.2f));
    column.Open(record);
    map.TakeInputCells(map.InputCells());
    // The check does not block the write: the record is updated, as the lines below show, although
    // kNotMapped is returned.
    EXPECT_EQ(map.WriteBack(record, column), EBreakerCheck::kNotMapped);
    EXPECT_FALSE(map.IsChanged()) << "trailing blanks removed are no change";
    EXPECT_EQ(record.m_dwInputSense, 0x1FFFFFFFu) << "the logic bits above the 29 inputs become 0";
    EXPECT_STREQ(record.m_aszInputName[0], "IN1");
    // The firmware is written into the record from the relay profile, which was created with 5.2.
    EXPECT_EQ(record.m_fFirmware, 5.2f);

    map.SetName(12, "ABCDEFGHIJ");
    // Clears bit 0 of the logic word, so 0x1FFFFFFF becomes 0x1FFFFFFE.
    column.ToggleLogic(0);
    column.Choose(2, "TCM (TCS):   Trip Coil Monitoring");
    EXPECT_EQ(map.WriteBack(record, column), EBreakerCheck::kNotMapped);
    EXPECT_TRUE(map.IsChanged());
    // Ten characters are cut to eight, and the ninth byte stays zero to end the name.
    EXPECT_EQ(std::string(record.m_aszInputName[12]), "ABCDEFGH");
    EXPECT_EQ(record.m_aszInputName[12][8], '\0');
    EXPECT_EQ(record.m_dwInputSense, 0x1FFFFFFEu);
    EXPECT_EQ(record.m_adwInputMaskB[2], 8u);

    // The KZR6100 has no breaker contact check.
    CPgmInputsMap kzr6100(MapsRelay(1));
    // Uses the same record, whose 52B has no source and which made the type 4 relay report
    // kNotMapped.
    kzr6100.Open(record);
    CLogicalInputsColumn column1(MapsRelay(1));
    column1.Open(record);
    EXPECT_EQ(kzr6100.WriteBack(record, column1), EBreakerCheck::kFine);
}

TEST(PgmInputsMap, WindowRulesFollowTheRelay)
{
    // The three type 3 rows each break one condition for the control grid: firmware 5.09 just
    // under 5.1, the special firmware, or the last flag being false. Type 8 is the reverse case,
    // with controls but no feedbacks, and type 1 shows other inputs in the feedback window.
    struct Row
    {
        CLogicalProfile m_relay;
        bool m_bControls;
        bool m_bFeedbacks;
        const char* m_pszButton;
        const char* m_pszCaption;
        const char* m_pszFirstLabel;
    } rows[] = {
        {MapsRelay(1, 5.1f), true, true, "Other Inputs", "Programmable Inputs - Other Inputs", "  I9"},
        {MapsRelay(3, 5.09f), false, true, "Feedbacks", "Programmable Inputs - Feedbacks", "FB1"},
        {MapsRelay(3, 5.1f, true), false, true, "Feedbacks", "Programmable Inputs - Feedbacks", "FB1"},
        {MapsRelay(3, 5.1f, false, false), false, true, "Feedbacks", "Programmable Inputs - Feedbacks", "FB1"},
        {MapsRelay(8, 5.41f), true, false, "Feedbacks", "Programmable Inputs - Feedbacks", "FB1"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_relay.m_nRelayType);
        CPgmInputsMap map(row.m_relay);
        EXPECT_EQ(map.ControlsEnabled(), row.m_bControls);
        EXPECT_EQ(map.FeedbacksShown(), row.m_bFeedbacks);
        EXPECT_EQ(map.FeedbacksButtonText(), row.m_pszButton);
        EXPECT_EQ(map.FeedbacksCaption(), row.m_pszCaption);
        EXPECT_EQ(map.FeedbackColumnLabel(0), row.m_pszFirstLabel);
    }
    // On type 1 the window's eight columns begin with I9 and end with 52B, so the legend also
    // speaks of inputs.
    EXPECT_EQ(CPgmInputsMap(MapsRelay(1)).FeedbackColumnLabel(7), "52B");
    EXPECT_EQ(CPgmInputsMap(MapsRelay(1)).FeedbacksLegend(), "=  Input not Mapped");
    EXPECT_EQ(CPgmInputsMap(MapsRelay(2)).FeedbacksLegend(), "=  Feedback not Mapped");
}

TEST(PgmInputsMap, ControlNamesAreTrimmedAndCut)
{
    CPgmInputs record;
    std::strcpy(record.m_aszBlockName[0], "CTL1  ");
    // Both functions are static and work on a plain array of names, so nothing reaches the record
    // until WriteControlNames is called.
    auto names = CPgmInputsMap::ControlNames(record);
    EXPECT_EQ(names[0], "CTL1");
    names[5] = "123456789";
    // All of the names are cut to eight characters and lose their trailing blanks in the record,
    // so the untouched CTL1 is rewritten as well.
    CPgmInputsMap::WriteControlNames(record, names);
    EXPECT_STREQ(record.m_aszBlockName[0], "CTL1");
    EXPECT_STREQ(record.m_aszBlockName[5], "12345678");
}

// Sets the output and user masks to kNoRow, so that no row drives a column and each click has to
// clear a bit.
CPgmOutputs OutputsRecord()
{
    CPgmOutputs record;
    for (uint32_t& dw : record.m_adwOutputOr)
        dw = CPgmOutputs::kNoRow;
    for (uint32_t& dw : record.m_adwUserMask)
        dw = CPgmOutputs::kNoRow;
    return record;
}

TEST(OutputSubMap, RowsOwnTheirBitsAndTargets2SkipsLed13)
{
    CPgmOutputs record = OutputsRecord();
    // The value is a marker for a column this map skips; it must be the same after Store.
    record.m_adwUserMask[12] = 0x12345678; // LED13
    COutputSubMap targets2(EOutputSubMap::kTargets2);
    EXPECT_EQ(targets2.Columns(), 8);
    EXPECT_EQ(targets2.ColumnLabel(2), "LED12");
    EXPECT_EQ(targets2.ColumnLabel(3), "LED14");
    targets2.Load(record);
    targets2.Open(record);
    CMapGridCells cells = targets2.Cells();
    // Grid column 3 is LED14, whose mask has index 13 because LED13 is left out. Row 0 owns bit 0
    // and row 1 owns bit 2, so both clicks together clear 0x5.
    cells.Click(1, 3); // row 1 owns bit 2
    cells.Click(0, 3);
    targets2.Commit(cells, record);
    EXPECT_TRUE(targets2.IsChanged());
    targets2.Store(record);
    EXPECT_EQ(record.m_adwUserMask[13], ~0x5u) << "row 1 clears bit 2; bit 1 belongs to no row";
    EXPECT_EQ(record.m_adwUserMask[12], 0x12345678u);

    // A grid opened again shows the working words.
    EXPECT_EQ(targets2.Cells().State(1, 3), 1);
    EXPECT_EQ(targets2.Cells().State(2, 3), 0);

    COutputSubMap targets3(EOutputSubMap::kTargets3);
    EXPECT_EQ(targets3.Columns(), 6);
    EXPECT_EQ(targets3.ColumnLabel(5), "LED24");
    EXPECT_EQ(COutputSubMap(EOutputSubMap::kFeedbacks).ColumnLabel(7), "FB08");
}

// Each map rebuilds only the AND/OR bits of its own columns: the outputs' bits 0 to 7 survive the feedbacks, the
// bits of LED1 and LED13 survive every target map.
TEST(OutputSubMap, LogicBitsChangeOnlyWhereTheMapOwnsThem)
{
    CPgmOutputs record = OutputsRecord();
    // 0xA5 fills only the low byte, which belongs to the outputs. The feedbacks use the high byte,
    // so FB03 is bit 10 and toggling it adds 0x0400 for 0x04A5.
    record.m_nOutputOption = 0x00A5;
    record.m_dwUserOption = (1u << 0) | (1u << 12) | (1u << 9); // LED1, LED13, LED10
    COutputSubMap feedbacks(EOutputSubMap::kFeedbacks);
    feedbacks.Load(record);
    feedbacks.Open(record);
    EXPECT_EQ(feedbacks.LogicText(2), "OR");
    feedbacks.ToggleLogic(2); // FB03
    EXPECT_EQ(feedbacks.LogicText(2), "AND");
    // Commit changes the map's own words only; the record follows when Store is called.
    feedbacks.Commit(feedbacks.Cells(), record);
    EXPECT_EQ(record.m_nOutputOption, 0x00A5) << "the record changes only through the editor";
    feedbacks.Store(record);
    EXPECT_EQ(record.m_nOutputOption, 0x04A5);

    // Passes each target map through a full cycle without an edit. A map that rebuilt the whole
    // word would lose LED1 and LED13, since none of the three would put them back.
    for (EOutputSubMap kind : {EOutputSubMap::kTargets1, EOutputSubMap::kTargets2, EOutputSubMap::kTargets3})
    {
        COutputSubMap targets(kind);
        targets.Load(record);
        targets.Open(record);
        targets.Commit(targets.Cells(), record);
        targets.Store(record);
    }
    EXPECT_EQ(record.m_dwUserOption, (1u << 0) | (1u << 12) | (1u << 9));

    // Cancel: the texts' changes are lost, the changed flag stays.
    COutputSubMap targets2(EOutputSubMap::kTargets2);
    targets2.Load(record);
    targets2.Open(record);
    // Column 0 is LED10, whose bit 9 was set in the record, so it starts as AND.
    EXPECT_EQ(targets2.LogicText(0), "AND");
    targets2.ToggleLogic(0);
    EXPECT_TRUE(targets2.IsChanged());
    // Opening again without a Commit is how a cancel works: the logic is read anew and the toggle
    // is dropped.
    targets2.Open(record);
    EXPECT_EQ(targets2.LogicText(0), "AND");
    // 0x3EE00 is bits 9 to 11 and 13 to 17, which are LED10 to LED12 and LED14 to LED18. The gap
    // at bit 12 is LED13.
    EXPECT_EQ(COutputSubMap(EOutputSubMap::kTargets2).OwnedLogicBits(), 0x3EE00u);
}

TEST(OutputSubMap, TimersAndNamesGoStraightToTheDocument)
{
    CPgmOutputs record = OutputsRecord();
    record.m_anTimerB[4] = 20;
    COutputSubMap timers(EOutputSubMap::kFeedbacksTimers);
    timers.Load(record);
    timers.Open(record);
    EXPECT_EQ(timers.Timer(4), 20);
    // The new time stays in the map until Commit, which writes it to the record without needing a
    // Store.
    timers.SetTimer(4, 150);
    EXPECT_EQ(record.m_anTimerB[4], 20);
    timers.Commit(timers.Cells(), record);
    EXPECT_EQ(record.m_anTimerB[4], 150);
    EXPECT_TRUE(timers.IsChanged());
    // Timers 0 to 7 are pickups and 8 to 15 are dropouts, so index 15 is the dropout of output 8.
    EXPECT_EQ(COutputSubMap::TimerLabel(4), "Pickup Timer Out-5 (sec)");
    EXPECT_EQ(COutputSubMap::TimerLabel(15), "Dropout Timer Out-8 (sec)");

    std::strcpy(record.m_aszUserName[1], "TRIP A  ");
    std::strcpy(record.m_aszUserName[0], "LED ONE");
    COutputSubMap targets1(EOutputSubMap::kTargets1);
    targets1.Load(record);
    targets1.Open(record);
    // Column 0 takes name index 1, because LED1 belongs to none of the maps. In the same way
    // column 7 below writes name index 8.
    EXPECT_EQ(targets1.Name(0), "TRIP A");
    targets1.Commit(targets1.Cells(), record);
    EXPECT_FALSE(targets1.IsChanged()) << "a name shown without its trailing blanks is no change";
    targets1.Open(record);
    // Nine characters are cut to eight when they are committed, and this real edit marks the map
    // as changed, unlike the trimming before it.
    targets1.SetName(7, "LONGNAME9");
    targets1.Commit(targets1.Cells(), record);
    EXPECT_TRUE(targets1.IsChanged());
    EXPECT_STREQ(record.m_aszUserName[8], "LONGNAME");
    EXPECT_STREQ(record.m_aszUserName[0], "LED ONE") << "LED1 is in no map";
}
} // namespace
