/*
 * Follows an input or output map from the record to its grid and back, and from the program's
 * numbering to the relay's. A map takes in a record on Open, hands out cells to be clicked, and
 * puts numbers, names and masks into a record on WriteBack; feedback edits go to the map first and
 * reach the record through it. The earlier tests fix the tables, bit orders and chooser lists that
 * these steps rely on. The last ones pass whole records over a scripted link and check what they
 * hold after success and after failure.
 */
#include "vyrpad/settings/model/VyrFunctionChoices.h"
#include "vyrpad/settings/model/VyrPgmInputsMap.h"
#include "vyrpad/settings/model/VyrPgmIoTransfers.h"
#include "vyrpad/settings/model/VyrPgmOutputsMap.h"

#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/OutputElementNames.h"
#include "vyrpad/records/VyrInputMasks.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"

#include "tests/support/FakeVyrRecordContext.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The programmable inputs and outputs maps of the VYR settings sheet: the element tables and their numbering, the
// choosers' lists, the maps' rules and the Programmable I/O page's transfers.

namespace
{
using namespace vyr;

// A relay type, not a winding count like the two below. The map classes also fall back to this
// model when they are given an unknown type.
constexpr int kPgmTest6100 = 0;
constexpr int kPgmTestTwoWindings = 2;
constexpr int kPgmTestThreeWindings = 3;

CVyrPgmInputs PgmTestInputs(int relayType)
{
    CVyrPgmInputs record;
    record.Initialize(CFakeVyrRecordContext(relayType, 3.0f, ""));
    return record;
}

// Outputs take a second step after Initialize. Both calls get the same context, so that relay type
// and firmware agree between them.
CVyrPgmOutputs PgmTestOutputs(int relayType)
{
    CVyrPgmOutputs record;
    const CFakeVyrRecordContext context(relayType, 3.0f, "");
    record.Initialize(context);
    record.SetIndex(context);
    return record;
}

TEST(VyrPgmNumbering, ProgramAndRelayNumbersOfTheLogicalInputs)
{
    struct
    {
        int32_t m_nProgram;
        int32_t m_nRelay;
    } const cases[] = {{0, 0}, {34, 34}, {35, 39}, {40, 44}, {44, 48}, {255, 255}};
    // Each pair is checked in both directions, so the two functions must undo each other. Program
    // numbers 35 to 44 move up by 4 to 39 to 48, while 0, 34 and 255 keep their value.
    for (const auto& c : cases)
    {
        EXPECT_EQ(InputRelayNumber(c.m_nProgram), c.m_nRelay) << c.m_nProgram;
        EXPECT_EQ(InputProgramNumber(c.m_nRelay), c.m_nProgram) << c.m_nRelay;
    }
    // The relay numbers 35 to 38 name nothing and pass unchanged, as does anything outside both tables.
    for (int32_t nRelay : {35, 36, 38, 49, -1})
        EXPECT_EQ(InputProgramNumber(nRelay), nRelay);
    // 45 is one past the last shifted number. Adding 4 to it would give 49, a number the relay's
    // table does not hold either.
    EXPECT_EQ(InputRelayNumber(45), 45);
}

// Single bits are followed to pin the bit order. For type 0, relay bit 0 becomes program bit 5
// (0x0001 to 0x0020) and nine bits come through (0xFFFF to 0x01FF). For type 2 a cleared bit is
// followed through a full word: 0xFFFE lacks bit 0 and gives 0xFFDF, which lacks bit 5. The last
// row sends that word back the other way.
TEST(VyrPgmNumbering, RemapVyrInputMasksCases)
{
    struct
    {
        int m_nModel;
        int m_nDirection;
        uint32_t m_dwIn;
        uint32_t m_dwOut;
    } const cases[] = {
        {0, kRelayToProgram, 0x0001, 0x0020}, {0, kRelayToProgram, 0xFFFF, 0x01FF},
        {0, kProgramToRelay, 0x0001, 0x0100}, {2, kRelayToProgram, 0xFFFE, 0xFFDF},
        {2, kRelayToProgram, 0xFFFD, 0xFFBF}, {2, kProgramToRelay, 0xFFDF, 0xFFFE},
    };
    for (const auto& c : cases)
    {
        // Preset to a pattern, so that a remap which added bits to the old content instead of
        // replacing it would give a wrong word.
        uint32_t out = 0xDEAD;
        RemapVyrInputMasks(&out, &c.m_dwIn, 1, c.m_nModel, c.m_nDirection);
        EXPECT_EQ(out, c.m_dwOut) << std::hex << c.m_dwIn << " model " << c.m_nModel;
    }
}

TEST(VyrElementTables, ShortNamesAndNumbers)
{
    EXPECT_EQ(ElementShortName(InputElementNames2W, 255), "----");
    EXPECT_EQ(ElementShortName(InputElementNames2W, 5), "51G-2");
    EXPECT_EQ(ElementShortName(InputElementNames3W, 5), "51N-2");
    // A number from a relay or a file that the table does not hold is shown as "?", never used as an index.
    EXPECT_EQ(ElementShortName(InputElementNames2W, 40), "?");
    EXPECT_EQ(ElementShortName(InputElementNames2W, -3), "?");
    EXPECT_EQ(ElementNumberOf(InputElementNames2W, "----"), 255);
    // A name the table lacks gets the same 255 as the none entry, so the number alone does not
    // tell the caller which of the two it was.
    EXPECT_EQ(ElementNumberOf(InputElementNames2W, "51P-3"), 255);
    EXPECT_EQ(ElementNumberOf(InputElementNames3W, "51P-3"), 35);
    EXPECT_EQ(ElementNumberOf(InputElementNames3W, "150G"), 44);
    EXPECT_EQ(ElementNumberOf(OutputElementNames2W, "46-2D"), 38);

    EXPECT_EQ(GetOutputElementNames(kPgmTestTwoWindings, 3.25f).size(), 99u);
    // An output number cannot be named without the firmware: 110 is "51N-3D" at 3.2 and "50P-3D"
    // from 3.25 on. The std::string makes this a comparison of text, where two char pointers would
    // be compared by address.
    EXPECT_EQ(GetOutputElementNames(kPgmTestThreeWindings, 3.2f)[110], std::string("51N-3D"));
    EXPECT_EQ(GetOutputElementNames(kPgmTestThreeWindings, 3.25f)[110], std::string("50P-3D"));
    // The later table differs in indexes 110 to 113 only, and each table names every element once.
    for (size_t i = 0; i < 135; ++i)
    {
        if (i < 110 || i > 113)
        {
            EXPECT_STREQ(OutputElementNames3W[i], OutputElementNames3W325[i]) << i;
        }
    }
    // A set drops repeats, so equal sizes prove that no name occurs twice. Lookups by name need
    // this: of two numbers sharing a name, a search could give back only one.
    for (std::span<const char* const> table :
         {std::span<const char* const>(OutputElementNames2W), std::span<const char* const>(OutputElementNames3W),
          std::span<const char* const>(OutputElementNames3W325)})
        EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), table.size());
}

TEST(VyrFunctionChoices, EachListHoldsOneEntryPerElementAndTheNoneEntry)
{
    struct
    {
        std::vector<std::string> m_entries;
        std::span<const char* const> m_table;
    } const cases[] = {
        {InputFunctionChoices(kPgmTestTwoWindings), InputElementNames2W},
        {InputFunctionChoices(kPgmTestThreeWindings), InputElementNames3W},
        {OutputFunctionChoices(kPgmTestTwoWindings), OutputElementNames2W},
        {OutputFunctionChoices(kPgmTestThreeWindings), OutputElementNames3W},
    };
    for (const auto& c : cases)
    {
        // A multiset ignores the order of the list but counts repeats, so a doubled entry cannot
        // hide a missing one.
        std::multiset<std::string> shortNames;
        for (const std::string& entry : c.m_entries)
            shortNames.insert(ChoiceShortName(entry));
        std::multiset<std::string> expected(c.m_table.begin(), c.m_table.end());
        // The none entry stands in the choosers but not in the element tables, which makes a list
        // one longer than its table: 45 elements give 46 entries and 99 give 100.
        expected.insert("----");
        EXPECT_EQ(shortNames, expected) << c.m_entries.size();
    }
    EXPECT_EQ(InputFunctionChoices(kPgmTest6100).size(), 36u);
    EXPECT_EQ(InputFunctionChoices(kPgmTestThreeWindings).size(), 46u);
    EXPECT_EQ(OutputFunctionChoices(kPgmTestTwoWindings).size(), 100u);
    const std::vector<std::string> outputs3W = OutputFunctionChoices(kPgmTestThreeWindings);
    EXPECT_EQ(outputs3W.size(), 136u);
    EXPECT_EQ(std::count(outputs3W.begin(), outputs3W.end(), "50N-3: 1st Wdg3 Neutral Inst OC Trip"), 1);
}

TEST(VyrFunctionChoices, TheOrderIsTheWrittenOne)
{
    const std::vector<std::string> inputs = InputFunctionChoices(kPgmTestTwoWindings);
    EXPECT_TRUE(std::is_sorted(inputs.begin(), inputs.end(), ChoiceTextBefore));
    EXPECT_EQ(inputs.front(), "----: Entry not used");
    EXPECT_EQ(inputs[1], "150G-2: 2nd Wdg2 Ground Inst OC Trip");
    // These pairs pin the comparison: "*" comes before ":", and ":" before a letter. Case is
    // ignored, since by character code "pa" would follow "PB".
    EXPECT_TRUE(ChoiceTextBefore("50P-1*: x", "50P-1: x"));
    EXPECT_TRUE(ChoiceTextBefore("50P-1: x", "50P-1D: x"));
    EXPECT_TRUE(ChoiceTextBefore("PVArA: x", "PWatt1: x"));
    EXPECT_TRUE(ChoiceTextBefore("pa", "PB"));
    // A three-winding replacement keeps the place of the entry it replaces.
    const std::vector<std::string> inputs3W = InputFunctionChoices(kPgmTestThreeWindings);
    const auto at2W = std::find(inputs.begin(), inputs.end(), "51G-2: Wdg2 Ground Time OC Trip") - inputs.begin();
    const auto at3W = std::find(inputs3W.begin(), inputs3W.end(), "51N-2: Wdg2 Ground Time OC Trip") - inputs3W.begin();
    // Counts the additions of the three-winding list that stand before "51N-2": the names ending
    // in -3 and the plain 51G, 50G and 150G. Taking them off the position leaves the place the
    // entry has among the shared ones, which must be that of "51G-2" in the shorter list.
    const auto before = std::count_if(inputs3W.begin(), inputs3W.begin() + at3W,
                                      [](const std::string& e)
                                      {
                                          // rfind with position 0 is a test for a prefix. The
                                          // colon belongs to it, so "51G:" does not match an entry
                                          // such as "51G-2:".
                                          return e.find("-3:") != std::string::npos || e.rfind("51G:", 0) == 0 ||
                                                 e.rfind("50G:", 0) == 0 || e.rfind("150G:", 0) == 0;
                                      });
    EXPECT_EQ(at3W - before, at2W);
}

TEST(VyrFunctionChoices, TheChooserPreselectsByPrefixAndTellsAChange)
{
    CVyrFunctionChoice inputs(InputFunctionChoices(kPgmTestTwoWindings));
    inputs.Open("----");
    EXPECT_EQ(inputs.SelectedText(), "----: Entry not used");
    // OK gives 2 as long as the selection is the one Open made, and 1 after a different entry was
    // selected. The caller can thus leave the record alone when nothing changed.
    EXPECT_EQ(inputs.ResultOfOk(), 2);
    const auto& entries = inputs.Entries();
    inputs.Select(
        static_cast<int>(std::find(entries.begin(), entries.end(), "87T: Restrained Diff. Trip") - entries.begin()));
    EXPECT_EQ(inputs.ResultOfOk(), 1);
    EXPECT_EQ(ChoiceShortName(inputs.SelectedText()), "87T");
    // Letters compare without regard to case; a text that begins no entry selects nothing.
    inputs.Open("uli3");
    EXPECT_EQ(inputs.SelectedText(), "ULI3: User Logical Input 3");
    inputs.Open("?");
    EXPECT_EQ(inputs.Current(), -1);
    // Nothing is selected, and OK still reports no change. A number shown as "?" is therefore not
    // replaced just because the chooser was opened and closed.
    EXPECT_EQ(inputs.ResultOfOk(), 2);

    // "87T" begins three output entries: the first in the order shown is selected, and OK untouched gives 2.
    CVyrFunctionChoice outputs(OutputFunctionChoices(kPgmTestTwoWindings));
    outputs.Open("87T");
    EXPECT_EQ(outputs.SelectedText(), "87T*:  Percentage Diff Sealed In Alarm");
    EXPECT_EQ(outputs.ResultOfOk(), 2);
    outputs.Open("46-2D");
    // The way from a selection to a stored number: the entry's text is cut to its short name, and
    // that is looked up in the table of the same winding count.
    EXPECT_EQ(ElementNumberOf(OutputElementNames2W, ChoiceShortName(outputs.SelectedText())), 38);
}

TEST(VyrPgmInputsMap, ColumnsAndNamesFollowTheModel)
{
    CVyrPgmInputs record = PgmTestInputs(kPgmTest6100);
    CVyrPgmInputsMap map6100(kPgmTest6100);
    map6100.Open(record);
    // The VYR6100 has nine inputs and no feedbacks. The other models have eight inputs, and their
    // feedbacks take program bits 8 to 15, so bit 8 means I9 on one model and FB1 on the others.
    EXPECT_EQ(map6100.InputColumns(), 9);
    EXPECT_FALSE(map6100.FeedbacksShown());
    EXPECT_EQ(map6100.NameText(5), "51G-2");
    EXPECT_EQ(map6100.LogicText(0), "AND"); // the default logic word is all ones

    CVyrPgmInputsMap map3W(kPgmTestThreeWindings);
    // The record is a temporary that is gone after this statement. The map must have copied what
    // it shows, since the lines below still read and change it.
    map3W.Open(PgmTestInputs(kPgmTestThreeWindings));
    EXPECT_EQ(map3W.InputColumns(), 8);
    EXPECT_TRUE(map3W.FeedbacksShown());
    EXPECT_EQ(map3W.NameText(5), "51N-2");
    // Choose takes a short name and looks it up in the table of the map's own model; the same text
    // in a two-winding map would find no element.
    map3W.Choose(3, "51P-3");
    EXPECT_EQ(map3W.Number(3), 35);
    map3W.Choose(4, "----");
    EXPECT_EQ(map3W.NameText(4), "----");
    EXPECT_EQ(map3W.Number(4), 255);

    // A model not known yet is mapped as the VYR6100.
    EXPECT_EQ(CVyrPgmInputsMap(-1).InputColumns(), 9);
}

TEST(VyrPgmInputsMap, CellsReadAndWriteTheMasks)
{
    CVyrPgmInputs record = PgmTestInputs(kPgmTest6100);
    // A set bit in mask A, m_adwInputMask, makes a cell state 0, not mapped, even though mask B,
    // m_adwSecondMask, is set as well.
    std::fill(std::begin(record.m_adwInputMask), std::end(record.m_adwInputMask), 0xFFFFu);
    std::fill(std::begin(record.m_adwSecondMask), std::end(record.m_adwSecondMask), 0xFFFFu);
    CVyrPgmInputsMap map(kPgmTest6100);
    map.Open(record);
    // The cells are a working copy. Clicks change them alone, and the map and the record learn of
    // it when WriteBack is given these cells.
    CMapGridCells cells = map.InputCells();
    for (int r = 0; r < CVyrPgmInputsMap::kRows; ++r)
        for (int c = 0; c < 9; ++c)
            ASSERT_EQ(cells.State(r, c), 0) << r << "," << c;

    // Row 2, I1: enabled closed (mask B); I2 enabled opened (neither); three clicks bring I3 back to not mapped.
    cells.Click(2, 0);
    cells.Click(2, 1);
    cells.Click(2, 1);
    // A click steps through not mapped, enabled closed and enabled opened, so the third one is
    // back at the start.
    for (int n = 0; n < 3; ++n)
        cells.Click(2, 2);
    map.WriteBack(record, cells);
    EXPECT_TRUE(map.IsChanged());
    // I1 (program bit 0) is relay bit 8, I2 relay bit 3; the VYR6100's masks carry nine bits.
    EXPECT_EQ(record.m_adwInputMask[2], 0x01FFu & ~((1u << 8) | (1u << 3)));
    // Mask B was full before; WriteBack leaves only the input that is enabled closed, relay bit 8.
    // Mask A of the same row is 0x01FF without 0x0100 and 0x0008, which is 0x00F7.
    EXPECT_EQ(record.m_adwSecondMask[2], 1u << 8);
    // Rows without a click are rewritten as well: the 0xFFFF of row 0 comes back cut to nine bits.
    EXPECT_EQ(record.m_adwInputMask[0], 0x01FFu);
}

TEST(VyrPgmInputsMap, FeedbackBitsSurviveAndOnlyChangesCount)
{
    CVyrPgmInputs record = PgmTestInputs(kPgmTestTwoWindings);
    // In the program's order: every input unmapped, every feedback mapped, FB1, FB3, FB5 and FB7 enabled closed.
    const uint32_t adwProgram[] = {0x00FF, 0x5500};
    // The record holds the masks in the relay's bit order, so words written in the program's order
    // are remapped on their way in. The count of 1 converts just the word of row 7.
    RemapVyrInputMasks(&record.m_adwInputMask[7], &adwProgram[0], 1, kPgmTestTwoWindings, kProgramToRelay);
    RemapVyrInputMasks(&record.m_adwSecondMask[7], &adwProgram[1], 1, kPgmTestTwoWindings, kProgramToRelay);
    const CVyrPgmInputs before = record;
    CVyrPgmInputsMap map(kPgmTestTwoWindings);
    map.Open(record);
    map.WriteBack(record, map.InputCells());
    // InputCells covers the inputs only, so the feedback bits have to be carried by the map
    // itself. If WriteBack built the masks from the cells alone, bits 8 to 15 would be lost.
    EXPECT_FALSE(map.IsChanged());
    EXPECT_EQ(record.m_adwInputMask[7], before.m_adwInputMask[7]);
    EXPECT_EQ(record.m_adwSecondMask[7], before.m_adwSecondMask[7]);

    // The feedbacks dialog's OK writes program bits 8 to 15; a not-mapped feedback sets mask A.
    CVyrPgmInputsMap edited(kPgmTestTwoWindings);
    edited.Open(record);
    CMapGridCells feedbacks = edited.FeedbackCells();
    // Feedback column c is program bit 8 + c. Mask A, 0x00FF, has neither bit 8 nor bit 9. Mask B,
    // 0x5500, has bit 8 but not bit 9, so FB1 is state 1, enabled closed, and FB2 is state 2,
    // enabled opened.
    EXPECT_EQ(feedbacks.State(7, 0), 1);
    EXPECT_EQ(feedbacks.State(7, 1), 2);
    feedbacks.Click(7, 1); // enabled opened -> not mapped
    // This changes the map and not the record. No WriteBack follows, so the next map opens the
    // record with its earlier masks.
    edited.TakeFeedbackCells(feedbacks);
    EXPECT_TRUE(edited.IsChanged());
    EXPECT_EQ(edited.MaskA(7) & 0xFF00u, 1u << 9);

    // Only the name of I8, the last one shown, changed: the map counts as changed.
    CVyrPgmInputsMap renamed(kPgmTestTwoWindings);
    renamed.Open(record);
    // Eleven characters are given and eight are kept. The map compares names as well as masks and
    // numbers when it decides whether it changed.
    renamed.SetName(7, "FEEDER12345");
    renamed.WriteBack(record, renamed.InputCells());
    EXPECT_TRUE(renamed.IsChanged());
    EXPECT_STREQ(record.m_aszInputName[7], "FEEDER12");
}

TEST(VyrPgmInputsMap, ANumberTheTableDoesNotHoldIsKeptUnlessChosen)
{
    CVyrPgmInputs record = PgmTestInputs(kPgmTestTwoWindings);
    record.m_anFunction[0] = 40; // a three-winding element in a two-winding relay's map
    record.m_anFunction[1] = 255;
    CVyrPgmInputsMap map(kPgmTestTwoWindings);
    map.Open(record);
    EXPECT_EQ(map.NameText(0), "?");
    EXPECT_EQ(map.NameText(1), "----");
    // WriteBack must keep the number itself and not look up the text shown. The lookup of "?"
    // would give 255, and the 40 would be lost.
    map.WriteBack(record, map.InputCells());
    EXPECT_EQ(record.m_anFunction[0], 40);
    EXPECT_EQ(record.m_anFunction[1], 255);
}

TEST(VyrPgmOutputsMap, LogicBitsOfOutputsAndFeedbacks)
{
    CVyrPgmOutputs record = PgmTestOutputs(kPgmTestTwoWindings);
    record.m_nStatusWord = 0;
    CVyrPgmOutputsMap map(kPgmTestTwoWindings, 3.0f);
    map.Open(record);
    map.ToggleLogic(3); // OUT4 AND
    // The dialog is built from the map and keeps its edits to itself until Commit. Commit has to
    // come before WriteBack, or the feedback's AND would not reach the record.
    CVyrOutputFeedbacks feedbacks(map);
    feedbacks.ToggleLogic(2); // FB03 AND
    feedbacks.Commit(feedbacks.Cells(), map);
    map.WriteBack(record, map.OutputCells());
    // Outputs and feedbacks share the status word, where a set bit stands for AND. The word began
    // at 0, so the two toggles account for both bits.
    EXPECT_EQ(record.m_nStatusWord, (1 << 3) | (1 << 9));
    EXPECT_TRUE(map.IsChanged());

    // OUT1 from AND to OR without opening the feedbacks dialog clears bit 7 (and keeps the feedbacks' bits).
    record.m_nStatusWord = (1 << 7) | (1 << 2) | (1 << 14);
    CVyrPgmOutputsMap again(kPgmTestTwoWindings, 3.0f);
    again.Open(record);
    EXPECT_EQ(again.LogicText(0), "AND");
    again.ToggleLogic(0);
    again.WriteBack(record, again.OutputCells());
    EXPECT_EQ(record.m_nStatusWord, (1 << 2) | (1 << 14));

    // The VYR6100: OUT7 owns bit 2 and no feedback bit is carried.
    CVyrPgmOutputs record6100 = PgmTestOutputs(kPgmTest6100);
    record6100.m_nStatusWord = 1 << 14;
    CVyrPgmOutputsMap map6100(kPgmTest6100, 3.0f);
    map6100.Open(record6100);
    map6100.ToggleLogic(6);
    map6100.WriteBack(record6100, map6100.OutputCells());
    // Bit 14 is gone although nothing toggled it, because this model's word is put together from
    // the outputs' bits alone.
    EXPECT_EQ(record6100.m_nStatusWord, 1 << 2);
}

TEST(VyrPgmOutputsMap, GridNamesAndTimers)
{
    CVyrPgmOutputs record = PgmTestOutputs(kPgmTestTwoWindings);
    // A set bit means that the row does not drive the output, so full words give an empty grid.
    // Word 6 gets a value of its own to show that a word without a column is left as it was.
    std::fill(std::begin(record.m_adwOutputMask), std::end(record.m_adwOutputMask), 0xFFFFFFFFu);
    record.m_adwOutputMask[6] = 0x1234;
    CVyrPgmOutputsMap map(kPgmTestTwoWindings, 3.0f);
    map.Open(record);
    EXPECT_EQ(map.OutputColumns(), 6);
    EXPECT_TRUE(map.FeedbacksShown());
    CMapGridCells cells = map.OutputCells();
    for (int r = 0; r < CVyrPgmOutputsMap::kRows; ++r)
        ASSERT_EQ(cells.State(r, 1), 0);
    cells.Click(3, 1);      // row 3 drives OUT2
    map.Choose(0, "ALARM"); // the first row cannot be changed in the map
    map.Choose(2, "46-2D");
    EXPECT_EQ(map.TimerText(0), "0.00  ");
    map.SetTimer(0, 25000);
    // Clicks live in the cells, while chosen elements and timers live in the map; WriteBack brings
    // both into the record.
    map.WriteBack(record, cells);
    // There is one word for an output and one bit for a row: row 3 in the OUT2 column clears bit 3
    // of word 1.
    EXPECT_EQ(record.m_adwOutputMask[1], ~(1u << 3));
    EXPECT_EQ(record.m_adwOutputMask[6], 0x1234u); // no column: kept
    EXPECT_EQ(record.m_anFunction[0], 0);
    EXPECT_EQ(record.m_anFunction[2], 38);
    EXPECT_EQ(record.m_alOutputTimer[0], 25000);
    EXPECT_STREQ(record.m_aszOutputName[0], "PRI Trip");
    EXPECT_STREQ(record.m_aszOutputName[6], ""); // the VYR6100X's hidden seventh name
    EXPECT_EQ(CVyrPgmOutputsMap::TimerLabel(6), "Out-7 Timer (sec)");

    // The three-winding tables by firmware.
    CVyrPgmOutputs record3W = PgmTestOutputs(kPgmTestThreeWindings);
    record3W.m_anFunction[5] = 110;
    record3W.m_anFunction[6] = 200;
    // One record is opened by two maps that differ only in firmware. The stored 110 changes its
    // name with the table, while 200 lies past the 135 entries and is shown as "?".
    CVyrPgmOutputsMap before325(kPgmTestThreeWindings, 3.2f);
    before325.Open(record3W);
    EXPECT_EQ(before325.RowText(5), "51N-3D");
    EXPECT_EQ(before325.RowText(6), "?");
    CVyrPgmOutputsMap from325(kPgmTestThreeWindings, 3.25f);
    from325.Open(record3W);
    EXPECT_EQ(from325.RowText(5), "50P-3D");
}

TEST(VyrPgmOutputsMap, TheFeedbacksDialogChangesNothingUntilItsOk)
{
    CVyrPgmOutputs record = PgmTestOutputs(kPgmTestTwoWindings);
    const CVyrPgmOutputs before = record;
    CVyrPgmOutputsMap map(kPgmTestTwoWindings, 3.0f);
    map.Open(record);
    {
        // The dialog goes out of scope without a Commit, which is all that Cancel amounts to.
        // Neither the clicked cell nor the toggled logic may be found in the map afterwards.
        CVyrOutputFeedbacks cancelled(map);
        CMapGridCells cells = cancelled.Cells();
        cells.Click(0, 0);
        cancelled.ToggleLogic(0);
    }
    map.WriteBack(record, map.OutputCells());
    EXPECT_FALSE(map.IsChanged());
    EXPECT_EQ(record.m_dwEighthMask, before.m_dwEighthMask);

    CVyrOutputFeedbacks feedbacks(map);
    CMapGridCells cells = feedbacks.Cells();
    cells.Click(31, 7); // row 31 drives FB08
    // The clicks are in the cells object and not in the dialog, so Commit has to be given it.
    // Passing feedbacks.Cells() here would hand over a grid without the click.
    feedbacks.Commit(cells, map);
    EXPECT_TRUE(feedbacks.IsChanged());
    map.WriteBack(record, map.OutputCells());
    // Column 7 is kept in word 6 of m_adwLogicWord, and row 31 is its top bit. Clearing that bit
    // is what maps the row.
    EXPECT_EQ(record.m_adwLogicWord[6], before.m_adwLogicWord[6] & ~(1u << 31));
}

// The relay calls of the page's transfers, with the element numbers each send carried.
class CPgmIoScriptedLink : public CScriptedSettingsLink
{
public:
    int SendVyrPgmInputs(CVyrPgmInputs* pRecord) override
    {
        // Copied before the base class call, so the numbers are kept even when that call reports a
        // failure. A look at the record after the transfer would come too late, as it then holds
        // the program's numbers again.
        m_anSent.assign(std::begin(pRecord->m_anFunction), std::end(pRecord->m_anFunction));
        return CScriptedSettingsLink::SendVyrPgmInputs(pRecord);
    }
    int SendVyrPgmOutputs(CVyrPgmOutputs* pRecord) override
    {
        m_nSentType = pRecord->m_nTransferFlag;
        return CScriptedSettingsLink::SendVyrPgmOutputs(pRecord);
    }
    std::vector<int32_t> m_anSent;
    // Not a relay type used here, so the value stays recognizable when no outputs record was sent.
    int32_t m_nSentType = -9;
};

TEST(VyrPgmIoTransfers, SendsRelayNumbersAndKeepsTheProgramOnes)
{
    struct
    {
        const char* m_szFailing;
        bool m_bDone;
        std::vector<std::string> m_calls;
    } const cases[] = {
        {"", true, {"SendVyrPgmInputs ABCD", "SendVyrPgmOutputs ABCD"}},
        {"SendVyrPgmInputs", false, {"SendVyrPgmInputs ABCD"}},
        // Either send failing fails the page.
        {"SendVyrPgmOutputs", false, {"SendVyrPgmInputs ABCD", "SendVyrPgmOutputs ABCD"}},
    };
    for (const auto& c : cases)
    {
        CVyrPgmInputs inputs = PgmTestInputs(kPgmTestThreeWindings);
        inputs.m_anFunction[0] = 40;
        inputs.m_anFunction[1] = 36;
        inputs.m_anFunction[2] = 255;
        CVyrPgmOutputs outputs = PgmTestOutputs(kPgmTestThreeWindings);
        CPgmIoScriptedLink link;
        if (*c.m_szFailing)
            link.m_failing.insert(c.m_szFailing);
        EXPECT_EQ(SendPgmInputsOutputs(link, inputs, outputs, "ABCD", kPgmTestThreeWindings), c.m_bDone)
            << c.m_szFailing;
        EXPECT_EQ(link.m_calls, c.m_calls);
        // The inputs are sent first in each case, so a full set of 32 numbers is there even when
        // that send is the failing one. The assertion also guards the indexing below.
        ASSERT_EQ(link.m_anSent.size(), 32u);
        // 40 goes out as 44 and 36 as 40, while 255 is not shifted. The record must be back at 40
        // and 36 afterwards, also when a send failed; otherwise the next send would shift them a
        // second time.
        EXPECT_EQ(link.m_anSent[0], 44);
        EXPECT_EQ(link.m_anSent[1], 40);
        EXPECT_EQ(link.m_anSent[2], 255);
        EXPECT_EQ(inputs.m_anFunction[0], 40);
        EXPECT_EQ(inputs.m_anFunction[1], 36);
        if (c.m_calls.size() == 2)
        {
            // The relay type given to SendPgmInputsOutputs travels in the outputs record's
            // m_nTransferFlag. It can be checked only where the second send was reached.
            EXPECT_EQ(link.m_nSentType, kPgmTestThreeWindings);
        }
    }
}

TEST(VyrPgmIoTransfers, ReadsProgramNumbersOnlyWhenBothMapsCame)
{
    for (const char* szFailing : {"", "ReceiveVyrPgmInputs", "ReceiveVyrPgmOutputs"})
    {
        CVyrPgmInputs inputs = PgmTestInputs(kPgmTestThreeWindings);
        CVyrPgmOutputs outputs = PgmTestOutputs(kPgmTestThreeWindings);
        const CVyrPgmInputs before = inputs;
        CScriptedSettingsLink link;
        if (*szFailing)
            link.m_failing.insert(szFailing);
        link.m_fnOnRead = [](const std::string& name, void* pRecord)
        {
            if (name == "ReceiveVyrPgmInputs")
            {
                auto* p = static_cast<CVyrPgmInputs*>(pRecord);
                // 44 is the relay's number for the program's 40. 36 falls in the gap of 35 to 38
                // and 255 means no element, so both must come through unchanged.
                p->m_anFunction[0] = 44;
                p->m_anFunction[1] = 36;
                p->m_anFunction[2] = 255;
            }
            else
                static_cast<CVyrPgmOutputs*>(pRecord)->m_nStatusWord = 0x55;
        };
        const bool bDone = ReceivePgmInputsOutputs(link, inputs, outputs);
        EXPECT_EQ(bDone, !*szFailing);
        if (bDone)
        {
            EXPECT_EQ(inputs.m_anFunction[0], 40);
            EXPECT_EQ(inputs.m_anFunction[1], 36);
            EXPECT_EQ(inputs.m_anFunction[2], 255);
            EXPECT_EQ(outputs.m_nStatusWord, 0x55);
        }
        else
        {
            // Whichever read fails, both records must stay as they were. Keeping the half that
            // arrived would pair inputs and outputs from two different settings.
            EXPECT_TRUE(std::equal(std::begin(inputs.m_anFunction), std::end(inputs.m_anFunction),
                                   std::begin(before.m_anFunction)));
            // 0x55 is the mark the scripted read leaves in the outputs record, so finding it here
            // would mean that a partial read had been taken over.
            EXPECT_NE(outputs.m_nStatusWord, 0x55);
        }
    }
}
} // namespace
