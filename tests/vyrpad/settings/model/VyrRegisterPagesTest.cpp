/*
 * Checks how the register, message and ULI/ULO pages turn record fields into shown text and edited
 * values back into record fields. Each test gets a fresh fixture, whose model owns the records, so
 * a change made in one test does not reach the next. The usual path is to take a working copy or a
 * text from a record, change it with a rule function, store it, and then read the record's field
 * directly. Bits, labels and names are counted from zero in the code and from one in the text.
 */
#include "vyrpad/settings/model/VyrRegisterPages.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "tests/support/FakeVyrRecordContext.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The rules of the plug-in's register, message and ULI/ULO pages, over the sheet's records.

namespace
{
using namespace vyr;

class VyrRegisterPagesTest : public testing::Test
{
protected:
    // Gives a reference, not a copy: what a test writes through it is what the next call to
    // Records() sees.
    CVyrSettingsRecords& Records() { return m_model.Records(); }

    CFakeVyrRecordContext m_context{5, 3.0f, "831Q0407-61110"};
    CVyrPgmOutputs m_outputs;
    // Must stay below m_context and m_outputs. Members are built in the order of declaration, and
    // the model's constructor is handed both.
    CSettingsSheetModel m_model{m_context, m_outputs};
    CSettingRangeTable m_table;
};

TEST_F(VyrRegisterPagesTest, TheRegisterRecordsTakeThePluginsOwnScaleRows)
{
    struct CCase
    {
        const char* m_szWhat;
        int32_t m_nRow;
        int32_t m_lMin;
        int32_t m_lMax;
        const char* m_szShown; // of the record's default value
        int32_t m_lValue;
    };
    CVyrSettingsRecords& r = Records();
    // The row numbers are read from the records' own indexes, not written as literals, so a case
    // fails if a record points at the wrong row as well as if the row's limits are wrong. The
    // shown texts also tell the rows apart: 32 in a global register takes four places and two
    // blanks, while a communications setting of 0 takes five places and two blanks.
    const CCase cases[] = {
        {"globals to transmit", r.m_globReg.m_index.m_anRow[CGlobRegMapping::kIndexCount], 0, 32, "   0  ",
         r.m_globReg.m_nMapHeader2},
        {"global register", r.m_globReg.m_index.m_anRow[CGlobRegMapping::kIndexRegister], 1, 9999, "  32  ",
         r.m_globReg.m_alRegister[0]},
        {"communications setting", r.m_displayMsgs.m_index.m_anRow[0], 0, 65535, "    0  ",
         r.m_displayMsgs.m_alMessageValue[0]},
        {"register scale", r.m_userReg.m_index.m_anRow[CUserReg::kIndexScale], 0, 65535, "    1  ",
         r.m_userReg.m_aalRegister[CUserReg::kRowScale][0]},
        {"source register", r.m_userReg.m_index.m_anRow[CUserReg::kIndexSourceAddress], 1, 9999, "   1  ",
         r.m_userReg.m_aalRegister[CUserReg::kRowSourceAddress][0]},
    };
    for (const CCase& c : cases)
    {
        SettingRangeRow row{};
        m_table.GetSettingRange(row, c.m_nRow);
        EXPECT_EQ(row.m_lMin, c.m_lMin) << c.m_szWhat;
        EXPECT_EQ(row.m_lMax, c.m_lMax) << c.m_szWhat;
        EXPECT_EQ(m_table.FormatSettingValue(c.m_lValue, c.m_nRow), c.m_szShown) << c.m_szWhat;
    }
}

// A set bit means the group is off, so the default mask of 0 shows every toggled group as on.
// Turning off groups 0 and 15 sets bits 0 and 15: 0x0001 + 0x8000 = 0x8001.
TEST_F(VyrRegisterPagesTest, GroupsZeroAndFifteenOffGive8001InBothRecords)
{
    uint32_t dwMask = SecurityMaskOf(Records());
    ASSERT_EQ(dwMask, 0u);
    const GlobalRegisterRules::CMaskTexts texts{" Off", " On  "};
    for (int nGroup : {0, 15})
    {
        std::string shown = GlobalRegisterRules::GroupText(dwMask, nGroup, texts);
        EXPECT_EQ(shown, " On  ");
        // The new mask is the return value, while the shown text is changed in place. The caller
        // must keep both, or the next toggle starts from an old state.
        dwMask = GlobalRegisterRules::ToggleGroup(dwMask, nGroup, shown, texts);
        EXPECT_EQ(shown, " Off");
    }
    // One store writes the mask to two records, which have to agree. The result tells whether
    // anything changed, so it is true here and false for the repeated store below.
    EXPECT_TRUE(StoreVyrSecurityMask(Records(), dwMask));
    EXPECT_EQ(Records().m_displayMsgs.m_nMessageCount, 0x8001);
    EXPECT_EQ(Records().m_globReg.m_nMapHeader1, 0x8001);
    EXPECT_FALSE(StoreVyrSecurityMask(Records(), 0x8001)) << "the same mask again changes nothing";
}

TEST_F(VyrRegisterPagesTest, TheRegisterListsUses)
{
    const CRegisterListUse globals = GlobalRegistersUse(Records().m_globReg);
    EXPECT_EQ(LoadVyrString(globals.m_nCaption), "Global Register Mapping");
    EXPECT_EQ(LoadVyrString(globals.m_nHeading), "Global Registers");
    // The number is appended as given, so a caller with a zero-based index has to add one first.
    EXPECT_EQ(GlobalRegisterRules::RowLabel(LoadVyrString(globals.m_nRowLabel), 12), "Register 12");
    EXPECT_EQ(globals.m_nRow, kVyrRegisterRow);
    const CRegisterListUse settings = CommunicationsConfigUse(Records().m_displayMsgs);
    EXPECT_EQ(LoadVyrString(settings.m_nCaption), "Miscellaneous");
    EXPECT_EQ(LoadVyrString(settings.m_nHeading), "Communications Configurable Settings");
    EXPECT_EQ(GlobalRegisterRules::RowLabel(LoadVyrString(settings.m_nRowLabel), 32), "Setting 32");
    EXPECT_EQ(settings.m_nRow, kVyrSettingRow);

    // The array is a working copy: changing an element leaves the record alone until the store
    // call writes the values back. Element 31 gets 9999 and element 0 of the other list 65535, the
    // upper limits of their scale rows.
    std::array<int32_t, GlobalRegisterRules::kValues> values = GlobalRegisterValues(Records().m_globReg);
    values[31] = 9999;
    StoreGlobalRegisterValues(Records().m_globReg, values);
    EXPECT_EQ(Records().m_globReg.m_alRegister[31], 9999);
    values = CommunicationsConfigValues(Records().m_displayMsgs);
    values[0] = 65535;
    StoreCommunicationsConfigValues(Records().m_displayMsgs, values);
    EXPECT_EQ(Records().m_displayMsgs.m_alMessageValue[0], 65535);
}

// A clear bit in the configuration word means connected, so the default word 0 shows "CONNECTION".
// Pair n uses bit n: pair 8, the last one, gives 1 << 8 = 0x100.
TEST_F(VyrRegisterPagesTest, ConnectionsAndNamesOfTheNinePairs)
{
    CUserLogicalIO& io = Records().m_userLogicalIO;
    ASSERT_EQ(io.m_nConfigWord, 0);
    std::string shown = VyrConnectionText(io, 8);
    EXPECT_EQ(shown, "CONNECTION");
    // Flips the bit and the caller's text together. A second toggle brings both back, which the
    // next lines check.
    ToggleVyrConnection(io, 8, shown);
    EXPECT_EQ(io.m_nConfigWord, 0x100);
    EXPECT_EQ(shown, "NO CONNECTION");
    EXPECT_EQ(VyrConnectionText(io, 8), "NO CONNECTION");
    ToggleVyrConnection(io, 8, shown);
    EXPECT_EQ(io.m_nConfigWord, 0);
    EXPECT_EQ(shown, "CONNECTION");
    shown = "CONNECTION";
    // Pair 9 is one past the end. Both the word and the text must stay as they are, otherwise the
    // page would show a state the record does not hold.
    ToggleVyrConnection(io, 9, shown);
    EXPECT_EQ(io.m_nConfigWord, 0) << "a VYR relay has nine pairs";
    EXPECT_EQ(shown, "CONNECTION");

    struct CCase
    {
        int m_nPair;
        const char* m_szUli;
        const char* m_szUlo;
    };
    // The ULI name is written straight into the record and the ULO name through its store
    // function; the labels must pick up either. Pairs 2 and 3 each change one name only, which
    // shows that the two names of a pair are independent.
    std::strcpy(io.m_aszUliName[3], "FEEDER");
    StoreVyrUloName(io, 2, "TRIPBUS");
    const CCase cases[] = {
        {0, "ULI1:  ULI1", "  ULO1:  ULO1"},
        {2, "ULI3:  ULI3", "  ULO3:  TRIPBUS"},
        {3, "ULI4:  FEEDER", "  ULO4:  ULO4"},
        {8, "ULI9:  ULI9", "  ULO9:  ULO9"},
    };
    for (const CCase& c : cases)
    {
        EXPECT_EQ(VyrUliLabel(io, c.m_nPair), c.m_szUli);
        EXPECT_EQ(VyrUloLabel(io, c.m_nPair), c.m_szUlo);
    }
    // A pair outside the nine gives an empty label instead of reading beyond the names.
    EXPECT_EQ(VyrUliLabel(io, 9), "");

    StoreVyrUloName(io, 4, "LONGERNAME");
    EXPECT_EQ(VyrUloName(io, 4), "LONGERNA") << "eight characters at most";
    // Copied directly into the record so that the trailing blanks are certain to be there when the
    // two readers are compared.
    std::strcpy(io.m_aszUloName[5], "AB  ");
    EXPECT_EQ(VyrUloName(io, 5), "AB") << "the edit shows the name without trailing blanks";
    EXPECT_EQ(VyrUloLabel(io, 5), "  ULO6:  AB  ") << "the label shows the name as the record holds it";
}

TEST_F(VyrRegisterPagesTest, DisplayLinesTakeTwentyCharactersAndLoseTrailingBlanks)
{
    CUserDisplayMsgs& messages = Records().m_displayMsgs;
    std::array<std::string, MiscellaneousRules::kLines> lines = MiscellaneousRules::LoadLines(messages);
    EXPECT_EQ(lines[0], "Message 1") << "the default's trailing blank is not shown";
    // With the same lines in both places the result is 2, even though the first argument is true.
    EXPECT_EQ(MiscellaneousRules::MessagesResult(true, lines, lines), 2);
    // Loading and storing without an edit is not neutral: the loaded lines have lost their
    // trailing blanks, and these are what is written.
    MiscellaneousRules::StoreLines(messages, lines, MiscellaneousRules::kVyrTypedChars);
    EXPECT_STREQ(messages.m_aszMessage[0], "Message 1") << "written back without the blank";
    // 23 characters, of which the store keeps the first 20 and drops "XYZ".
    lines[3] = "12345678901234567890XYZ";
    MiscellaneousRules::StoreLines(messages, lines, MiscellaneousRules::kVyrTypedChars);
    EXPECT_STREQ(messages.m_aszMessage[3], "12345678901234567890");
}

// An edit works on a CRegisterConfig loaded from one column of the record. The store compares its
// values with the record, writes only on a difference and reports whether it wrote.
TEST_F(VyrRegisterPagesTest, ARegisterEditIsStoredOnlyWhenAValueDiffers)
{
    CUserReg& record = Records().m_userReg;
    CRegisterConfig config(m_table);
    ASSERT_TRUE(config.Load(record, 4));
    ASSERT_EQ(config.m_values[5], 3) << "\"Signed 32 Bit\" by default";
    EXPECT_FALSE(StoreRegisterEdit(record, 4, config));
    // Value 5 of the configuration belongs to the source data type row, as the check on the record
    // shows. Column 4 holds register number 5, which the store must leave alone.
    config.SetValue(5, 0);
    EXPECT_TRUE(StoreRegisterEdit(record, 4, config));
    EXPECT_EQ(record.m_aalRegister[CUserReg::kRowSourceDataType][4], 0);
    EXPECT_EQ(record.m_aalRegister[CUserReg::kRowRegisterNumber][4], 5) << "the register number stays";
    // The record now holds 0, so 3 followed by 0 ends at the stored value. The comparison is with
    // the record as it stands, not with the values first loaded or with a mark that something was
    // touched.
    config.SetValue(5, 3);
    config.SetValue(5, 0);
    EXPECT_FALSE(StoreRegisterEdit(record, 4, config)) << "changed and changed back: the record's values";
    EXPECT_EQ(VyrRegisterTitle(16), "Register 17");
}
} // namespace
