/*
 * Checks how a function picked from a list becomes the index stored in a CFli row, how a row's
 * index and name turn back into text, and how the chooser decides whether OK changed anything. The
 * offered list depends on relay type, firmware and the special flag, so tests that use it build a
 * profile first. A pick runs from the entry text through the chooser to a name, and from there to
 * a code.
 */
#include "quorel/settings/model/FliIndexNames.h"
#include "quorel/records/Fli.h"
#include "quorel/settings/model/LogicalChooser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
CLogicalProfile Relay(int type, float firmware, bool special = false)
{
    return {type, "800E000000000", firmware, special, false};
}

struct CStoreCase
{
    int m_nType;
    float m_fFirmware;
    bool m_bSpecial;
    const char* m_szEntry; // the chooser entry picked
    int m_nCode;           // what the row stores
};

// The index a chosen function is stored as follows N (62, 70 or 73) through the offered list; "----" is 255.
TEST(FliIndexNames, AChosenFunctionIsStoredAsItsIndex)
{
    // The cases sit on the list limits. Codes start at 0, so ULI10 at 62 is the first one beyond a
    // list of 62, 46A at 69 closes the list of 70, and SHIFT_B at 72 closes the list of 73.
    const CStoreCase cases[] = {
        {2, 5.1f, false, "TCM (TCS):   Trip Coil Monitoring", 8},
        {2, 5.1f, false, "ULI 1:   User Logical Input 1", 23},
        {2, 5.2f, false, "ULI10:   User Logical Input 10", 62},
        {2, 5.2f, false, "46A (Insc>A): Enables 46 Neg Seq Function", 69},
        {2, 5.39f, false, "SWSET: Switch Active Settings Input", 70},
        {2, 5.39f, false, "SHIFT_B:Barrel Shifter B Input", 72},
        {2, 5.41f, true, "SHIFT_A:Barrel Shifter A Input", 71},
        {6, 5.2f, false, "ULI10:   User Logical Input 10", 62},
        {3, 5.41f, false, "----:   Entry not used", 255},
    };
    for (const CStoreCase& c : cases)
    {
        const CFliIndexNames rules(Relay(c.m_nType, c.m_fFirmware, c.m_bSpecial));
        CLogicalChooser chooser(rules.Functions());
        // With no matching entry as the starting point, whichever entry is selected next counts as
        // a change and ResultOfOk gives 1.
        chooser.Open("--------"); // nothing selected
        const auto& choices = rules.Functions().Choices();
        int n = 0;
        while (n < static_cast<int>(choices.size()) && choices[static_cast<size_t>(n)].m_strText != c.m_szEntry)
            ++n;
        // Must abort the test here, because an unfound text leaves n one past the last entry and
        // Select would receive it.
        ASSERT_LT(n, static_cast<int>(choices.size())) << "not offered: " << c.m_szEntry;
        chooser.Select(n);
        EXPECT_EQ(chooser.ResultOfOk(), 1);
        // Position n only drives the chooser; the stored code is looked up from the name cut out
        // of the entry text.
        EXPECT_EQ(rules.CodeOfChoice(CLogicalFunctionList::NameOfChoice(chooser.SelectedText())), c.m_nCode)
            << c.m_szEntry;
    }
    // Below 5.2, or with the special firmware below 5.39, the later inputs are not offered at all.
    EXPECT_EQ(CFliIndexNames(Relay(2, 5.1f)).CodeOfChoice("ULI10"), 255);
    // 255 is therefore the answer for a name that is not offered as well as for the unused entry.
    EXPECT_EQ(CFliIndexNames(Relay(2, 5.38f, true)).CodeOfChoice("ULI10"), 255);
    EXPECT_EQ(CFliIndexNames(Relay(2, 5.1f)).Functions().SearchLength(), 62);
    // Firmware 5.2 lengthens the list for type 2 but not for type 1, which still has 62 here and
    // reaches 73 at 5.39.
    EXPECT_EQ(CFliIndexNames(Relay(2, 5.2f)).Functions().SearchLength(), 70);
    EXPECT_EQ(CFliIndexNames(Relay(1, 5.2f)).Functions().SearchLength(), 62);
    EXPECT_EQ(CFliIndexNames(Relay(1, 5.39f)).Functions().SearchLength(), 73);
}

TEST(FliIndexNames, RowsShowFunctionsAndNamesCutAtTheParenthesis)
{
    CFli fli;
    fli.m_alIndex[0] = 255;
    fli.m_alIndex[1] = 2;
    // One past the highest code, 72. It shows as dashes, while 100 shows as a question mark.
    fli.m_alIndex[2] = 73;
    fli.m_alIndex[3] = 100; // from a damaged file or a newer relay: shown, never looked up, kept
    std::strcpy(fli.m_aszName[0], "43A (AR)");
    std::strcpy(fli.m_aszName[1], "AB      ");
    std::strcpy(fli.m_aszName[2], "(hidden)");
    // Fills the whole field, so NameText has to stop at kNameSize.
    std::memset(fli.m_aszName[3], 'x', CFli::kNameSize); // no terminator

    const CFliIndexNames rules(Relay(3, 5.41f));
    EXPECT_EQ(rules.FunctionText(fli, 0), "----");
    EXPECT_EQ(rules.FunctionText(fli, 1), "43A (AR)");
    EXPECT_EQ(rules.FunctionText(fli, 2), "--------");
    EXPECT_EQ(rules.FunctionText(fli, 3), "?");
    // The space before the parenthesis goes too, and a name that starts with one becomes empty.
    EXPECT_EQ(CFliIndexNames::NameText(fli, 0), "43A");
    EXPECT_EQ(CFliIndexNames::NameText(fli, 1), "AB");
    EXPECT_EQ(CFliIndexNames::NameText(fli, 2), "");
    EXPECT_EQ(CFliIndexNames::NameText(fli, 3), std::string(CFli::kNameSize, 'x'));
    EXPECT_EQ(fli.m_alIndex[3], 100);

    // Rows count from 0, so having row 28 but not 29 gives type 6 a total of 29 rows.
    EXPECT_TRUE(CFliIndexNames(Relay(6, 5.41f)).HasRow(28));
    EXPECT_FALSE(CFliIndexNames(Relay(6, 5.41f)).HasRow(29));
    EXPECT_TRUE(CFliIndexNames(Relay(5, 5.41f)).HasRow(31));
}

TEST(FliIndexNames, ATypedNameKeepsTwentyCharactersAndATerminator)
{
    CFli fli;
    std::strcpy(fli.m_aszName[4], "previous name here");
    CFliIndexNames::StoreName(fli, 4, "NEW");
    EXPECT_STREQ(fli.m_aszName[4], "NEW");
    CFliIndexNames::StoreName(fli, 4, std::string(30, 'z'));
    // Reading the field as a C string gives exactly 20 characters only if a terminator follows
    // them.
    EXPECT_EQ(std::string(fli.m_aszName[4]), std::string(20, 'z'));
}

TEST(LogicalChooser, OkCountsOnlyAnotherEntry)
{
    CLogicalChooser chooser(CLogicalFunctionList::Inputs(Relay(3, 5.41f), ELogicalInputUse::kForcedInputs));
    chooser.Open("TCM (TCS)");
    ASSERT_GE(chooser.Current(), 0);
    EXPECT_EQ(chooser.SelectedText(), "TCM (TCS):   Trip Coil Monitoring");
    EXPECT_EQ(chooser.ResultOfOk(), 2);
    // Kept so the test can return to it: the result compares the selection with the opened entry,
    // so moving away and back gives 2 again.
    const int initial = chooser.Current();
    chooser.Select(initial == 0 ? 1 : 0);
    EXPECT_EQ(chooser.ResultOfOk(), 1);
    chooser.Select(initial);
    EXPECT_EQ(chooser.ResultOfOk(), 2);

    chooser.Open("--------");
    EXPECT_EQ(chooser.Current(), -1);
    EXPECT_EQ(chooser.ResultOfOk(), 2); // OK with nothing selected changes nothing
    chooser.Select(3);
    EXPECT_EQ(chooser.ResultOfOk(), 1);
}
} // namespace
