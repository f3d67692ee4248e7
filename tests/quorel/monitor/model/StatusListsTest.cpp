/*
 * Checks the rules that decide which status rows a relay gets: entries, names, states, greyed rows
 * and column widths of the logical lists, and labels and lamps of the physical contacts. A logical
 * list is built from relay type, firmware and a special flag, and the cases pin how these change
 * its length. Logical states come from a CPgmLogIO record in which helpers set single flags, while
 * lamps come from the words of a CInputContacts. Entry numbers are places in the shown list, so on
 * some lists they differ from the relay's output numbers or the full table's entries.
 */
#include "quorel/monitor/model/LogicalInputList.h"
#include "quorel/monitor/model/LogicalOutputList.h"
#include "quorel/monitor/model/PhysicalIoRules.h"
#include "quorel/monitor/model/StatusColumns.h"
#include "quorel/records/InNames.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/PgmLogIO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
// Gathers the greyed entries below nEntries into a set, so one comparison catches a missing entry
// as well as an extra one. The rule is asked without a list, so the caller gives the length to
// search.
std::set<int> UnavailableInputs(int nRelayType, int nEntries)
{
    std::set<int> entries;
    for (int e = 0; e < nEntries; ++e)
        if (CLogicalInputList::IsUnavailable(nRelayType, e))
            entries.insert(e);
    return entries;
}

// Takes the firmware as well, because the greyed outputs can change with it: type 5 greys 108 and
// 109 at 3.10 but not at 3.20.
std::set<int> UnavailableOutputs(int nRelayType, float fFirmware, int nEntries)
{
    std::set<int> entries;
    for (int i = 0; i < nEntries; ++i)
        if (CLogicalOutputList::IsUnavailable(nRelayType, fFirmware, i))
            entries.insert(i);
    return entries;
}

// The relay's logical input flags and output flags as the status read leaves them in the record.
void SetInput(CPgmLogIO& status, int nInput)
{
    // Inputs and outputs share one status array and differ in the base they count from.
    status.m_alStatus[CPgmLogIO::kGroup2Flags + nInput] = 1;
}
void SetOutput(CPgmLogIO& status, int nOutput)
{
    status.m_alStatus[CPgmLogIO::kGroup1Flags + nOutput] = 1;
}

struct CInputCountCase
{
    int m_nRelayType;
    float m_fFirmware;
    bool m_bSpecial;
    int m_nEntries;
    // Null skips the name check, so the row pins the length alone.
    const char* m_pszLast;
};

TEST(LogicalInputListTest, EntriesByRelayTypeAndFirmware)
{
    // On types 2 to 4 the length grows with firmware: 44 at 4.05, 62 at 4.14 and 5.0, 70 at 5.2,
    // 73 at 5.39. Type 1 has 44 even at 5.41, and so has the special relay, whose 101.92 must not
    // count as a newer firmware.
    const CInputCountCase cases[] = {
        {2, 5.41f, false, 73, "SHIFT_B"}, {2, 5.39f, false, 73, "SHIFT_B"}, {3, 5.2f, false, 70, nullptr},
        {2, 5.0f, false, 62, nullptr},    {4, 4.14f, false, 62, nullptr},   {2, 4.05f, false, 44, "SIA"},
        {1, 5.41f, false, 44, "SIA"},     {3, 101.92f, true, 44, "SIA"},    {6, 5.41f, false, 29, "SIA"},
        {8, 1.0f, false, 29, "SIA"},
    };
    for (const CInputCountCase& c : cases)
    {
        const CLogicalInputList list(c.m_nRelayType, c.m_fFirmware, c.m_bSpecial);
        EXPECT_EQ(list.Entries(), c.m_nEntries) << c.m_nRelayType << " " << c.m_fFirmware;
        EXPECT_EQ(list.Names().size(), static_cast<size_t>(c.m_nEntries));
        if (c.m_pszLast)
            EXPECT_EQ(list.Name(c.m_nEntries - 1), c.m_pszLast) << c.m_nRelayType << " " << c.m_fFirmware;
    }
    EXPECT_EQ(CLogicalInputList(1, 5.41f, false).Name(0), "52A");
}

TEST(LogicalInputListTest, TheKzr4300XFamilyShowsItsInputsUnderTheNamesItHasAndTheirOwnStates)
{
    const CLogicalInputList list(6, 5.41f, false);
    // Entry 20 still matches the full list. From 21 on the short list leaves table entries out, so
    // a name's place no longer equals its table entry.
    EXPECT_EQ(list.Name(20), CLogicalInputList(2, 5.41f, false).Name(20));
    EXPECT_EQ(list.Name(21), "CRI");
    EXPECT_EQ(list.Name(22), "ARCI");
    EXPECT_EQ(list.Name(24), "SEF (IO>)") << "table entry 35, greyed on type 6 only";
    EXPECT_EQ(list.Name(28), "SIA");

    CPgmLogIO status;
    SetInput(status, 21);
    SetInput(status, 32); // table entry 32 ("CRI") is not what the relay reports under entry 21
    const std::vector<uint32_t> states = list.States(status);
    ASSERT_EQ(states.size(), 29u);
    EXPECT_EQ(states[21], 1u);
    EXPECT_EQ(std::count(states.begin(), states.end(), 1u), 1);
}

TEST(LogicalInputListTest, UnavailableEntriesByRelayType)
{
    EXPECT_EQ(UnavailableInputs(2, 73), (std::set<int>{35, 39, 40}));
    EXPECT_EQ(UnavailableInputs(1, 44), (std::set<int>{33, 34, 35, 36, 37, 39, 40}));
    EXPECT_EQ(UnavailableInputs(3, 73), (std::set<int>{39, 40}));
    EXPECT_EQ(UnavailableInputs(5, 73), (std::set<int>{35}));
    // The rule counts by place in the type's own list: 24 here is the same SEF (IO>) that types 2
    // and 5 grey at 35.
    EXPECT_EQ(UnavailableInputs(6, 29), (std::set<int>{24}));
    EXPECT_EQ(UnavailableInputs(7, 29), (std::set<int>{}));
}

TEST(LogicalInputListTest, ColumnWidthsByList)
{
    EXPECT_EQ(CLogicalInputList(7, 5.41f, false).Columns(), (CStatusColumns{750, 90, 40}));
    // Type 2 appears twice because firmware alone moves the widths: 407, 64, 35 at 5.2 but 385,
    // 90, 35 at 4.14.
    EXPECT_EQ(CLogicalInputList(2, 5.2f, false).Columns(), (CStatusColumns{407, 64, 35}));
    EXPECT_EQ(CLogicalInputList(2, 4.14f, false).Columns(), (CStatusColumns{385, 90, 35}));
    EXPECT_EQ(CLogicalInputList(1, 5.41f, false).Columns(), (CStatusColumns{500, 90, 35}));
    EXPECT_EQ(CStatusColumns::Pixels(64, 703), 89) << "truncated";
}

struct COutputCountCase
{
    int m_nRelayType;
    float m_fFirmware;
    bool m_bSpecial;
    // Can exceed the entries shown: type 6 at 5.41 has 177 outputs and lists 71.
    int m_nOutputs; // N
    int m_nEntries; // M
    const char* m_pszLast;
};

TEST(LogicalOutputListTest, OutputsAndEntriesByRelayTypeAndFirmware)
{
    // A firmware step of 0.01 can matter: type 4 has 123 entries at 4.13 and 124 at 4.14.
    const COutputCountCase cases[] = {
        {2, 5.41f, false, 177, 177, "SHIFTB_4"}, {2, 5.36f, false, 166, 166, nullptr},
        {3, 5.29f, false, 166, 166, nullptr},    {2, 5.2f, false, 165, 165, nullptr},
        {2, 5.0f, false, 152, 152, nullptr},     {4, 4.14f, false, 124, 124, "REMOTE-D"},
        {4, 4.13f, false, 123, 123, nullptr},    {2, 4.1f, false, 123, 123, nullptr},
        {2, 4.05f, false, 110, 110, "RClin"},    {1, 5.41f, false, 110, 110, "RClin"},
        {3, 101.92f, true, 110, 110, "RClin"},   {6, 5.41f, false, 177, 71, "RClin"},
        {7, 1.0f, false, 110, 71, "RClin"},
    };
    for (const COutputCountCase& c : cases)
    {
        const CLogicalOutputList list(c.m_nRelayType, c.m_fFirmware, c.m_bSpecial);
        EXPECT_EQ(list.Outputs(), c.m_nOutputs) << c.m_nRelayType << " " << c.m_fFirmware;
        EXPECT_EQ(list.Entries(), c.m_nEntries) << c.m_nRelayType << " " << c.m_fFirmware;
        if (c.m_pszLast)
            EXPECT_EQ(list.Name(c.m_nEntries - 1), c.m_pszLast) << c.m_nRelayType << " " << c.m_fFirmware;
    }
}

TEST(LogicalOutputListTest, Firmware414ShowsRemoteDFromItsOwnStatusByte)
{
    const CLogicalOutputList list(4, 4.14f, false);
    EXPECT_EQ(list.OutputOf(122), 122);
    // The last entry breaks the run of equal numbers: 122 is output 122, but 123 is output 165,
    // past the 124 that Outputs() reports. Code that reads a flag must therefore go through
    // OutputOf and not index by entry.
    EXPECT_EQ(list.OutputOf(123), 165);
    EXPECT_EQ(list.Name(123), "REMOTE-D");
    CPgmLogIO status;
    SetOutput(status, 165);
    const std::vector<uint32_t> states = list.States(status);
    ASSERT_EQ(states.size(), 124u);
    EXPECT_EQ(states[123], 1u);
    EXPECT_EQ(std::count(states.begin(), states.end(), 1u), 1);
}

// Mended: at exactly 4.15 the status read does not fill output 165, so the list does not show it.
TEST(LogicalOutputListTest, AtFirmware415NoEntryShowsAnOutputTheStatusReadLeavesUnfilled)
{
    const CLogicalOutputList list(4, 4.15f, false);
    EXPECT_FALSE(list.IsFirmware414());
    // The same length as at 4.13: the extra entry of 4.14 is dropped again just above it.
    EXPECT_EQ(list.Entries(), 123);
    for (int i = 0; i < list.Entries(); ++i)
        EXPECT_LT(list.OutputOf(i), 128) << i; // the first read's outputs
}

TEST(LogicalOutputListTest, TheKzr4300XFamilyShowsItsSeventyOneOutputsByOutputNumber)
{
    const CLogicalOutputList list(6, 5.41f, false);
    EXPECT_EQ(list.OutputOf(12), 12);
    // Outputs 13 to 17 are left out, so entry 13 is output 18. Outputs 105 and 106 are skipped in
    // the same way between entries 67 and 68.
    EXPECT_EQ(list.OutputOf(13), 18);
    EXPECT_EQ(list.Name(13), "PATA (L1TA)");
    EXPECT_EQ(list.Name(64), "SEF* (IO>*)");
    EXPECT_EQ(list.Name(65), "SEF (IO>)");
    EXPECT_EQ(list.OutputOf(67), 104);
    EXPECT_EQ(list.OutputOf(68), 107);
    EXPECT_EQ(list.Name(70), "RClin");
    // Entries run from 0 to 70, and the place just past the end gives -1 instead of an output.
    EXPECT_EQ(list.OutputOf(71), -1);
}

TEST(LogicalOutputListTest, UnavailableEntriesByRelayTypeAndFirmware)
{
    EXPECT_EQ(UnavailableOutputs(2, 5.41f, 177), (std::set<int>{93, 94, 105, 106}));
    // Output 104 is absent from this run: it stays available on type 1 between the greyed 103 and
    // 105.
    EXPECT_EQ(UnavailableOutputs(1, 5.41f, 110),
              (std::set<int>{93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 105, 106}));
    EXPECT_EQ(UnavailableOutputs(4, 5.41f, 177), (std::set<int>{105, 106}));
    // Places in the 71-entry list again: 64 and 65 are its two SEF names.
    EXPECT_EQ(UnavailableOutputs(6, 5.41f, 71), (std::set<int>{64, 65}));
    EXPECT_EQ(UnavailableOutputs(7, 5.41f, 71), (std::set<int>{}));
    EXPECT_EQ(UnavailableOutputs(5, 3.10f, 110), (std::set<int>{93, 94, 108, 109}));
    EXPECT_EQ(UnavailableOutputs(5, 3.20f, 110), (std::set<int>{93, 94}));
}

TEST(LogicalOutputListTest, TheFrontPanelSelectionsGreyOnlyTheirNamesWithoutTheOption)
{
    // Without the option the name cell of 136 to 141 is greyed while the entry itself stays
    // available. The third argument of IsNameUnavailable tells whether the option is there.
    for (int i = 136; i <= 141; ++i)
    {
        EXPECT_FALSE(CLogicalOutputList::IsUnavailable(2, 5.41f, i)) << i;
        EXPECT_TRUE(CLogicalOutputList::IsNameUnavailable(2, 5.41f, false, i)) << i;
        EXPECT_FALSE(CLogicalOutputList::IsNameUnavailable(2, 5.41f, true, i)) << i;
    }
    EXPECT_EQ(CLogicalOutputList(2, 5.41f, false).Name(136), "C1 Selected");
    // Bounds the range: just past 141 the missing option has no effect.
    EXPECT_FALSE(CLogicalOutputList::IsNameUnavailable(2, 5.41f, false, 142));
    EXPECT_TRUE(CLogicalOutputList::IsNameUnavailable(2, 5.41f, true, 93)) << "both cells of an unavailable entry";
}

TEST(LogicalOutputListTest, ColumnWidthsByListAndRows)
{
    struct CCase
    {
        int m_nRelayType;
        float m_fFirmware;
        bool m_bSpecial;
        // The row count can alter the first width alone: type 2 at 5.41 has 515 with 31 rows and
        // 500 with 40.
        int m_nRows;
        CStatusColumns m_columns;
    } cases[] = {
        {6, 4.05f, false, 20, {680, 100, 40}}, {7, 5.41f, false, 20, {680, 64, 30}},
        {2, 5.41f, false, 40, {500, 64, 30}},  {2, 5.41f, false, 31, {515, 64, 30}},
        {2, 5.0f, false, 40, {500, 75, 35}},   {4, 4.14f, false, 40, {570, 75, 35}},
        {2, 4.9f, false, 40, {600, 85, 35}},   {2, 4.7f, false, 40, {570, 85, 35}},
        {1, 5.41f, false, 40, {500, 85, 35}},  {3, 101.92f, true, 20, {585, 85, 35}},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(CLogicalOutputList(c.m_nRelayType, c.m_fFirmware, c.m_bSpecial).Columns(c.m_nRows), c.m_columns)
            << c.m_nRelayType << " " << c.m_fFirmware << " " << c.m_nRows;
}

TEST(StatusColumnsTest, ASmallScreenShowsOneRowLess)
{
    // Both sides must be small for the row to go: 999 by 699 gives 19, while 1000 by 600 and 800
    // by 700 keep all 20.
    EXPECT_EQ(StatusRowsPerPage(20, 800, 600), 19);
    EXPECT_EQ(StatusRowsPerPage(20, 999, 699), 19);
    EXPECT_EQ(StatusRowsPerPage(20, 1000, 600), 20);
    EXPECT_EQ(StatusRowsPerPage(20, 800, 700), 20);
    EXPECT_EQ(StatusRowsPerPage(20, 1920, 1080), 20);
}

TEST(PhysicalIoRulesTest, RowsAndNamesByWindow)
{
    // The flag picks the six-input window, which lists fewer contacts and has no feedback rows.
    const CPhysicalIoRules large(false), small(true);
    EXPECT_EQ(CPhysicalIoRules::TemplateFor(2), 252);
    EXPECT_EQ(CPhysicalIoRules::TemplateFor(6), 288);
    EXPECT_EQ(CPhysicalIoRules::TemplateFor(8), 288);
    EXPECT_EQ(large.InputLabels().size(), 16u);
    // Three rows come before IN1, so input n sits at row n + 2 and IN13 at row 15. Outputs have
    // two rows ahead of OUT1, which puts OUT8 at row 9.
    EXPECT_EQ(large.InputLabels()[15], "IN13 : ");
    EXPECT_EQ(large.FeedbackLabels()[0], "FB1  : ");
    EXPECT_EQ(large.OutputLabels()[9], "OUT8 : ");
    EXPECT_EQ(small.InputLabels().back(), "IN6  : ");
    EXPECT_EQ(small.OutputLabels().back(), "OUT6 : ");
    EXPECT_EQ(small.FeedbackRows(), 0);

    CInNames in;
    COutNames out;
    // Names count from 1 and slots from 0, so a label taken from a neighbouring slot would show
    // the wrong number.
    for (int k = 0; k < CInNames::kNames; ++k)
        std::snprintf(in.m_aszName[k], CInNames::kNameSize, "INPUT%02d", k + 1);
    for (int k = 0; k < COutNames::kNames; ++k)
        std::snprintf(out.m_aszName[k], COutNames::kNameSize, "OUTPT%02d", k + 1);
    // Nine bytes copy the terminator along with the eight characters.
    std::memcpy(in.m_aszName[0], "BREAKER1", 9); // eight characters fill the field
    const std::vector<std::string> type1 = large.InputLabels(in, 1);
    EXPECT_EQ(type1[0], "52a");
    EXPECT_EQ(type1[3], "IN1  : BREAKER1");
    EXPECT_EQ(type1[15], "IN13 : INPUT13");
    // Past the names a type reads, a label keeps its bare prefix even though the record holds a
    // name. Outputs on type 3 stop after six, so OUT7 is bare as well.
    const std::vector<std::string> type3 = large.InputLabels(in, 3);
    EXPECT_EQ(type3[10], "IN8  : INPUT08");
    EXPECT_EQ(type3[11], "IN9  : ") << "types 2 to 5 read eight names";
    EXPECT_EQ(large.OutputLabels(out, 1)[9], "OUT8 : OUTPT08");
    EXPECT_EQ(large.OutputLabels(out, 3)[7], "OUT6 : OUTPT06");
    EXPECT_EQ(large.OutputLabels(out, 3)[8], "OUT7 : ");
    EXPECT_EQ(small.InputLabels(in, 6).back(), "IN6  : INPUT06");
    EXPECT_EQ(small.OutputLabels(out, 6)[1], "CLOSE");
}

TEST(PhysicalIoRulesTest, LampsShowTheirMaskedBitsAndInputSixOfTheSixInputWindowShowsBitTen)
{
    const CPhysicalIoRules large(false), small(true);
    CInputContacts contacts;
    // Sets bits 0 and 3, which light rows 0 and 3. A state is the masked bit and not 1, so row 3
    // gives 0x0008 and a lamp has to be tested against zero.
    contacts.m_InputWord = 0x0009;
    contacts.m_OutputWord = 0x0201;
    contacts.m_FeedbackWord = 0x80;
    const std::vector<uint32_t> inputs = large.InputStates(contacts, 2);
    EXPECT_EQ(inputs[0], 0x0001u) << "52a";
    EXPECT_EQ(inputs[3], 0x0008u) << "IN1";
    EXPECT_EQ(large.OutputStates(contacts)[9], 0x0200u);
    EXPECT_EQ(large.FeedbackStates(contacts)[7], 0x80u);

    // Row 8 is IN6, which bit 8 (0x0100) lights. On type 6 this window lights it from bit 10
    // (0x0400) too, so either bit is enough, alone or together.
    for (int32_t nWord : {0x0400, 0x0500, 0x0100})
    {
        contacts.m_InputWord = nWord;
        EXPECT_NE(small.InputStates(contacts, 6)[8], 0u) << nWord;
    }
    contacts.m_InputWord = 0x0400;
    EXPECT_EQ(small.InputStates(contacts, 1)[8], 0u) << "only on relay types 6 to 8";
    EXPECT_EQ(large.InputStates(contacts, 6)[8], 0u) << "only the six-input window";
}

TEST(PhysicalIoRulesTest, UnavailableRowsByRelayType)
{
    // Asks about the 16 input rows of the large window, whatever the relay type.
    const auto inputs = [](int nRelayType)
    {
        std::set<int> rows;
        for (int i = 0; i < 16; ++i)
            if (CPhysicalIoRules::IsInputUnavailable(nRelayType, i))
                rows.insert(i);
        return rows;
    };
    const auto outputs = [](int nRelayType)
    {
        std::set<int> rows;
        for (int i = 0; i < 10; ++i)
            if (CPhysicalIoRules::IsOutputUnavailable(nRelayType, i))
                rows.insert(i);
        return rows;
    };
    EXPECT_EQ(inputs(1), (std::set<int>{}));
    // Rows 11 to 15 are IN9 to IN13, the inputs for which type 3 reads no name. Type 6 greys rows
    // 9 to 15 and so keeps IN1 to IN6.
    EXPECT_EQ(inputs(3), (std::set<int>{0, 1, 2, 11, 12, 13, 14, 15}));
    EXPECT_EQ(inputs(6), (std::set<int>{0, 1, 2, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(outputs(1), (std::set<int>{}));
    // Rows 8 and 9 are OUT7 and OUT8, so OUT1 to OUT6 stay available on type 4.
    EXPECT_EQ(outputs(4), (std::set<int>{1, 8, 9}));
    // Feedback rows hang on a flag and not on the relay type: false greys them.
    EXPECT_TRUE(CPhysicalIoRules::IsFeedbackUnavailable(false));
    EXPECT_FALSE(CPhysicalIoRules::IsFeedbackUnavailable(true));
}
} // namespace
