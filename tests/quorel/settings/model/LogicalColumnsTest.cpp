/*
 * Exercises the input and output columns in which a user picks a logical function for each row.
 * Open takes the codes from a record, Choose and ToggleLogic change the column's own copy, and
 * WriteBack puts the result into a record passed by the caller. The main rule is that rows left
 * alone return their original code, even if it has no name for that relay.
 */
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/settings/model/LogicalInputsColumn.h"
#include "quorel/settings/model/LogicalOutputsColumn.h"

#include <gtest/gtest.h>

namespace
{
// Fixes the catalog text and the last flag, so the tests differ only in type, firmware and special
// firmware.
CLogicalProfile ColumnsRelay(int type, float firmware, bool special = false)
{
    return {type, "800E000000000", firmware, special, false};
}

TEST(LogicalInputsColumn, ShowsTogglesAndChoosesRows)
{
    CPgmInputs record;
    // Each row's logic comes from the sense word: set bits read as AND, and the zero word opened
    // at the end reads as OR.
    record.m_dwInputSense = 0xFFFFFFFF;
    for (int i = 0; i < CLogicalInputsColumn::kRows; ++i)
        record.m_adwInputMaskB[i] = static_cast<uint32_t>(i);
    record.m_adwInputMaskB[0] = 255;
    record.m_adwInputMaskB[1] = 73;
    record.m_adwInputMaskB[2] = 120; // no name: shown as unknown and kept
    record.m_adwInputMaskB[25] = 23;

    CLogicalInputsColumn column(ColumnsRelay(6, 5.41f));
    column.Open(record);
    EXPECT_EQ(column.NameText(0), "----");
    EXPECT_EQ(column.NameText(1), "--------");
    EXPECT_EQ(column.NameText(2), "?");
    EXPECT_EQ(column.NameText(25), "ULI 1"); // every type shows the first table
    for (int i = 0; i < CLogicalInputsColumn::kRows; ++i)
        EXPECT_EQ(column.LogicText(i), "AND");
    EXPECT_FALSE(column.IsChanged());

    column.ToggleLogic(4);
    EXPECT_EQ(column.LogicText(4), "OR");
    column.ToggleLogic(4);
    EXPECT_EQ(column.LogicText(4), "AND");
    // The second toggle restores the text, yet the column still counts as changed: the flag
    // records that an edit happened and does not compare contents.
    EXPECT_TRUE(column.IsChanged());

    // Choose takes a whole list line and uses the part before the colon as the name. WriteBack
    // later turns these two into the codes 255 and 61.
    column.Choose(5, "----:   Entry not used");
    EXPECT_EQ(column.NameText(5), "----");
    column.Choose(6, "TR_RST: Hot Hold Reset");
    EXPECT_EQ(column.NameText(6), "TR_RST");

    // Writing into a copy leaves the original record as it was for the second Open below.
    CPgmInputs written = record;
    column.WriteBack(written);
    EXPECT_EQ(written.m_adwInputMaskB[5], 255u);
    EXPECT_EQ(written.m_adwInputMaskB[6], 61u);
    // Fault mended: rows the user left alone keep their codes, also those the lookup cannot name.
    EXPECT_EQ(written.m_adwInputMaskB[1], 73u);
    EXPECT_EQ(written.m_adwInputMaskB[2], 120u);
    EXPECT_EQ(written.m_adwInputMaskB[25], 23u);
    EXPECT_EQ(written.m_dwInputSense, 0xFFFFFFFFu);

    record.m_dwInputSense = 0;
    column.Open(record);
    EXPECT_EQ(column.LogicText(28), "OR");
}

TEST(LogicalOutputsColumn, RowsClickableRowsAndKeptCodes)
{
    CPgmOutputs record;
    for (int i = 0; i < CLogicalOutputsColumn::kMaxRows; ++i)
        record.m_anOutputIndex[i] = i;
    record.m_anOutputIndex[3] = 255;
    record.m_anOutputIndex[4] = 120; // TR_ON, which the special firmware's lookup does not reach
    record.m_anOutputIndex[5] = 200; // beyond the table
    record.m_anOutputIndex[31] = 77;

    // Type 1 has 32 rows, the first two of them fixed. The special type 3 has 31 rows and only its
    // first is fixed in these checks.
    CLogicalOutputsColumn type1(ColumnsRelay(1, 5.41f));
    EXPECT_EQ(type1.RowCount(), 32);
    EXPECT_FALSE(type1.IsClickable(0));
    EXPECT_FALSE(type1.IsClickable(1));
    EXPECT_TRUE(type1.IsClickable(31));

    CLogicalOutputsColumn special(ColumnsRelay(3, 5.41f, true));
    EXPECT_EQ(special.RowCount(), 31);
    EXPECT_FALSE(special.IsClickable(0));
    EXPECT_TRUE(special.IsClickable(1));
    special.Open(record);
    EXPECT_EQ(special.NameText(1), "CLOSE ");
    EXPECT_EQ(special.NameText(3), "----");
    EXPECT_EQ(special.NameText(4), "TR_ON");
    EXPECT_EQ(special.NameText(5), "?");
    special.Choose(6, "BFA* :   Breaker Failure Alarm");
    CPgmOutputs written = record;
    // Differs from the 77 that was opened, so a write to the 32nd entry would show up as 77
    // instead of 99.
    written.m_anOutputIndex[31] = 99;
    special.WriteBack(written);
    EXPECT_EQ(written.m_anOutputIndex[6], 104);
    // Fault mended: an unchanged row keeps its code (120 was stored as 255 before).
    EXPECT_EQ(written.m_anOutputIndex[4], 120);
    EXPECT_EQ(written.m_anOutputIndex[5], 200);
    EXPECT_EQ(written.m_anOutputIndex[31], 99); // the 32nd entry is not rewritten on 31 rows

    CLogicalOutputsColumn type7(ColumnsRelay(7, 5.41f));
    record.m_anOutputIndex[7] = 14; // a code the family lacks: blank-looking, kept
    type7.Open(record);
    // These two choices differ only by the star, yet they must give 26 and 104. Matching by the
    // beginning of the name would mix them up.
    type7.Choose(8, "BFA:   Breaker Failure Alarm");
    type7.Choose(9, "BFA* :   Breaker Failure Alarm");
    written = record;
    type7.WriteBack(written);
    EXPECT_EQ(written.m_anOutputIndex[8], 26);
    EXPECT_EQ(written.m_anOutputIndex[9], 104);
    EXPECT_EQ(written.m_anOutputIndex[7], 14);
}
} // namespace
