/*
 * Tests the editor that turns typed text into a raw integer and back. The range holds minimum,
 * maximum and step in raw units; the raw value is the shown number times the scale, or divided by
 * it when m_bMultiplyScale is set. The fields are filled in first, Open follows, and
 * ValidateValue, Spin and Ok then work on m_nValue. The Disable and Lockout kinds use the raw
 * value one step above the maximum for their text.
 */
#include "quorel/common/SettingValueEditor.h"
#include "quorel/shell/SettingRangeTable.h"

#include <gtest/gtest.h>

namespace
{
using Editor = CSettingValueEditor;

Editor::CRange Row(int nRow)
{
    const CSettingRange& row = CSettingRangeTable::Ansi().Row(nRow);
    return {row.m_lMin, row.m_lMax, row.m_lStep, row.m_lScale, row.m_szFormat};
}

// In shown numbers this is 0.10 to 12.00 in steps of 0.02.
const Editor::CRange kScale100Step2{10, 1200, 2, 100, "%4.2f"};

Editor MakeEditor(const Editor::CRange& range, int nKind = Editor::kKindPlain, int bMultiply = 0, int32_t nValue = 0)
{
    Editor editor;
    editor.m_range = range;
    editor.m_nKind = nKind;
    editor.m_bMultiplyScale = bMultiply;
    editor.m_nValue = nValue;
    editor.Open();
    return editor;
}

struct CTypedCase
{
    const char* m_szName;
    Editor::CRange m_range;
    int m_nKind;
    int m_bMultiply;
    const char* m_szTyped;
    // kAtLimit also means that the value was taken; it adds that the value equals the minimum or
    // the maximum.
    Editor::EResult m_nResult;
    Editor::EMessage m_nMessage;
    int32_t m_nRaw; // the stored raw value when accepted
    const char* m_szShown;
};

// Typed text is scaled, then checked. At scale 100, 0.55 is 55, no multiple of 2, so it is off
// step; 12.003 is 1200.3, beyond 1200 and refused; 12.02 is 1202, the maximum plus one step, so
// Disable. With a multiplied scale the value is rounded instead: 13 at scale 5 is 2.6, stored as 3
// and shown as 15. The maximum 99 is taken although it is odd, but 7 is not, since the step counts
// from 0.
const CTypedCase kTypedCases[] = {
    {"power factor beyond Disable", Row(10), Editor::kKindDisable, 0, "1.02", Editor::kRefused, Editor::kOutOfRange, 0,
     ""},
    {"power factor at its minimum", Row(10), Editor::kKindDisable, 0, "0.5", Editor::kAtLimit, Editor::kNoMessage, 50,
     "0.50"},
    // Read literally, a whole typed value beyond the maximum gained a unit and missed the "Disable" value.
    {"one step above the maximum is Disable", Row(10), Editor::kKindDisable, 0, "1.01", Editor::kAccepted,
     Editor::kNoMessage, 101, "Disable"},
    {"step 25 refuses 0.30", Row(59), Editor::kKindPlain, 0, "0.30", Editor::kRefused, Editor::kOffStep, 0, ""},
    {"step 25 takes 0.25", Row(59), Editor::kKindPlain, 0, "0.25", Editor::kAccepted, Editor::kNoMessage, 25, "0.25"},
    {"frequency 60.01", Row(23), Editor::kKindPlain, 0, "60.01", Editor::kAccepted, Editor::kNoMessage, 6001, "60.01"},
    {"frequency off the 0.01 grid", Row(23), Editor::kKindPlain, 0, "60.005", Editor::kRefused, Editor::kOffStep, 0,
     ""},
    {"multiplied scale rounds half up", Row(36), Editor::kKindPlain, 1, "505", Editor::kAccepted, Editor::kNoMessage,
     51, "510"},
    {"scale 100 step 2 takes 0.5", kScale100Step2, Editor::kKindPlain, 0, "0.5", Editor::kAccepted, Editor::kNoMessage,
     50, "0.50"},
    {"scale 100 step 2 refuses 0.55", kScale100Step2, Editor::kKindPlain, 0, "0.55", Editor::kRefused, Editor::kOffStep,
     0, ""},
    {"beyond the maximum is never rounded onto it", kScale100Step2, Editor::kKindPlain, 0, "12.003", Editor::kRefused,
     Editor::kOutOfRange, 0, ""},
    {"step 2: Disable one step above the maximum", kScale100Step2, Editor::kKindDisable, 0, "12.02", Editor::kAccepted,
     Editor::kNoMessage, 1202, "Disable"},
    {"the maximum off the step grid",
     {5, 99, 2, 1, "%4.0f"},
     Editor::kKindPlain,
     0,
     "99",
     Editor::kAtLimit,
     Editor::kNoMessage,
     99,
     "  99"},
    {"the step counts from 0, not the minimum",
     {5, 99, 2, 1, "%4.0f"},
     Editor::kKindPlain,
     0,
     "7",
     Editor::kRefused,
     Editor::kOffStep,
     0,
     ""},
    {"integer multiplied by 5",
     {0, 71, 1, 5, "%ld"},
     Editor::kKindPlain,
     1,
     "13",
     Editor::kAccepted,
     Editor::kNoMessage,
     3,
     "15"},
    {"blanks around a number", Row(23), Editor::kKindPlain, 0, "  60.01 ", Editor::kAccepted, Editor::kNoMessage, 6001,
     "60.01"},
    // Bad input is refused with the range message instead of being read as 0 or overflowing.
    {"letters", Row(59), Editor::kKindPlain, 0, "abc", Editor::kRefused, Editor::kOutOfRange, 0, ""},
    {"trailing text", Row(23), Editor::kKindPlain, 0, "60.01x", Editor::kRefused, Editor::kOutOfRange, 0, ""},
    {"an exponent", Row(59), Editor::kKindPlain, 0, "1e1", Editor::kRefused, Editor::kOutOfRange, 0, ""},
    {"empty", Row(59), Editor::kKindPlain, 0, "", Editor::kRefused, Editor::kOutOfRange, 0, ""},
    {"huge float", Row(59), Editor::kKindDisable, 0, "99999999999999999999", Editor::kRefused, Editor::kOutOfRange, 0,
     ""},
    {"huge integer", Row(36), Editor::kKindPlain, 0, "99999999999999999999", Editor::kRefused, Editor::kOutOfRange, 0,
     ""},
    {"a point with an integer format", Row(36), Editor::kKindPlain, 0, "5.5", Editor::kRefused, Editor::kOutOfRange, 0,
     ""},
    {"negative", Row(59), Editor::kKindPlain, 0, "-0.25", Editor::kRefused, Editor::kOutOfRange, 0, ""},
    {"Disable is taken as it is", Row(59), Editor::kKindDisable, 0, "Disable", Editor::kAccepted, Editor::kNoMessage, 7,
     "Disable"},
};

TEST(SettingValueEditorTest, TypedValuesAreCheckedAgainstTheRangeAndTheStep)
{
    for (const CTypedCase& row : kTypedCases)
    {
        // The 7 is a marker: no case expects it as a newly stored value, so it shows whether
        // ValidateValue wrote to m_nValue.
        Editor editor = MakeEditor(row.m_range, row.m_nKind, row.m_bMultiply, 7);
        const Editor::CCheck check = editor.ValidateValue(row.m_szTyped);
        EXPECT_EQ(check.m_nResult, row.m_nResult) << row.m_szName;
        EXPECT_EQ(check.m_nMessage, row.m_nMessage) << row.m_szName;
        if (row.m_nResult == Editor::kRefused)
            EXPECT_EQ(editor.m_nValue, 7) << row.m_szName << ": a refused value changes nothing";
        else
        {
            // For the typed word Disable the check accepts but leaves the marker in place; storing
            // the maximum plus a step is left to Ok.
            EXPECT_EQ(editor.m_nValue, row.m_nRaw) << row.m_szName;
            EXPECT_EQ(check.m_strShown, row.m_szShown) << row.m_szName;
        }
    }
}

TEST(SettingValueEditorTest, TheRangeLineShowsTheLimitsAndTheStepInForce)
{
    // The limits are raw 5600 and 6400 at scale 100, printed in the row's own format.
    Editor editor = MakeEditor(Row(23), Editor::kKindPlain, 0, 6000);
    EXPECT_EQ(editor.RangeText("Range: %s - %s; Step: %s"), "Range: 56.00 - 64.00; Step: 0.01");
    Editor fixed = MakeEditor({5, 5, 1, 1, "%4.0f"});
    EXPECT_EQ(fixed.RangeText("Range: %s - %s; Step: %s"), "") << "minimum equals maximum";
}

// The special text is reached from both ends of 1 to 30: one step below the minimum is raw 0, one
// step above the maximum is raw 31.
TEST(SettingValueEditorTest, TheSpinReachesDisableAndLockoutOneStepOutside)
{
    for (int nKind : {int(Editor::kKindDisable), int(Editor::kKindLockout)})
    {
        const std::string special = nKind == Editor::kKindDisable ? "Disable" : "Lockout";
        Editor editor = MakeEditor({1, 30, 1, 1, "%4.0f"}, nKind, 0, 1);
        Editor::CSpin down = editor.Spin(-1, "   1");
        EXPECT_EQ(down.m_strShown, special);
        EXPECT_EQ(editor.m_nValue, 0);
        Editor::CSpin up = editor.Spin(+1, down.m_strShown);
        EXPECT_EQ(up.m_strShown, "   1") << "one click up from below the range returns to the minimum";

        editor.Spin(-1, up.m_strShown);
        // The raw value is 0 at this point. Ok turns it into 31, so that the text is stored in one
        // form whichever end it was reached from.
        editor.Ok(special);
        EXPECT_EQ(editor.m_nValue, 31) << "OK stores maximum + step";

        Editor top = MakeEditor({1, 30, 1, 1, "%4.0f"}, nKind, 0, 30);
        EXPECT_EQ(top.Spin(+1, "  30").m_strShown, special);
        EXPECT_EQ(top.m_nValue, 31);
    }
    Editor plain = MakeEditor({1, 30, 1, 1, "%4.0f"}, Editor::kKindPlain, 0, 30);
    Editor::CSpin stop = plain.Spin(+1, "  30");
    EXPECT_FALSE(stop.m_bMoved);
    EXPECT_EQ(stop.m_strShown, "  30") << "a plain value stops at its maximum";
    EXPECT_EQ(plain.m_nValue, 30);
}

// The way back: with limits 1 to 30 and step 1, a raw 31 is shown as text and not as a number. The
// editor is built by hand because MakeEditor drops the text Open returns.
TEST(SettingValueEditorTest, AStoredDisableOpensAsDisable)
{
    Editor editor;
    editor.m_range = {1, 30, 1, 1, "%4.0f"};
    editor.m_nKind = Editor::kKindDisable;
    editor.m_bAllowDisable = 1;
    editor.m_nValue = 31;
    EXPECT_EQ(editor.Open(), "Disable");
    editor.Ok("Disable");
    EXPECT_EQ(editor.m_nValue, 31) << "OK without a change keeps the value";
}

// The step depends on the value: at scale 100, raw 1000 is 10.00, and from there up one step is 10
// raw units instead of 1.
TEST(SettingValueEditorTest, TheDecadeStepIsTenTimesTheStepFromTenUp)
{
    Editor editor;
    editor.m_range = {1, 9999, 1, 100, "%4.2f"};
    editor.m_bDecadeStep = 1;
    editor.m_nValue = 999;
    editor.Open();
    EXPECT_EQ(editor.RangeText("%s %s %s"), "0.01 99.99 0.01");

    editor.m_nValue = 1000;
    EXPECT_EQ(editor.Spin(+1, "10.00").m_strShown, "10.10");
    EXPECT_EQ(editor.RangeText("%s %s %s"), "0.01 99.99 0.10");
    editor.m_nValue = 1000;
    // At the boundary the direction counts. Up from 1000 adds 10 and shows 10.10, but down takes
    // the small step to 999; a large step would land on 990 and skip 9.91 to 9.99.
    EXPECT_EQ(editor.Spin(-1, "10.00").m_strShown, "9.99");
    EXPECT_EQ(editor.RangeText("%s %s %s"), "0.01 99.99 0.01");

    editor.m_nValue = 2000;
    // Typed values follow the same step: 2005 is no multiple of 10, while 2010 is.
    EXPECT_EQ(editor.ValidateValue("20.05").m_nMessage, Editor::kOffStep) << "0.10 steps above 10";
    EXPECT_EQ(editor.ValidateValue("20.10").m_nResult, Editor::kAccepted);
}

// The result is the zero-based position of the first bad character, or -1 for none. In 60.0.1 the
// second point is at 4; with an integer format the first point is already wrong, at 1 in 5.5.
TEST(SettingValueEditorTest, TypingMarksTheFirstCharacterThatCannotBelongToANumber)
{
    Editor floating = MakeEditor(Row(23));
    Editor integer = MakeEditor(Row(36));
    EXPECT_EQ(floating.FindTypingError("  60.01"), -1);
    EXPECT_EQ(floating.FindTypingError(".5"), -1);
    EXPECT_EQ(floating.FindTypingError("60.0.1"), 4);
    EXPECT_EQ(floating.FindTypingError("-5"), 0) << "a minus sign is always an error";
    // This check is looser than ValidateValue, which refuses text after a number, as in 60.01x.
    // Here the scan stops at the blank, and the word Disable passes even for the plain kind.
    EXPECT_EQ(floating.FindTypingError("6 x"), -1) << "a blank ends the number";
    EXPECT_EQ(floating.FindTypingError("Disable"), -1);
    EXPECT_EQ(integer.FindTypingError("5.5"), 1);
}
} // namespace
