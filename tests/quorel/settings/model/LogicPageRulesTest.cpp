/*
 * Pins the bit arithmetic, texts and value limits behind the master trip mask, the breaker fail
 * record and the ULI/ULO pairs. The mask and pair functions take a word and return the changed
 * one, while the starters are toggled inside the record passed in. Breaker fail values are checked
 * through the range table, using the row numbers held in the record's index. Many expectations
 * also cover the neighbouring bits, because one word holds settings that the page does not show.
 */
#include "quorel/common/UlioPairs.h"
#include "quorel/settings/model/BreakerFailRules.h"
#include "quorel/settings/model/MasterTripMask.h"

#include "quorel/common/SettingValueEditor.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/SettingRangeTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
using namespace MasterTripMask;
using namespace BreakerFailRules;

// ---- Master trip output ----------------------------------------------------------------------------------

TEST(MasterTripMask, SelectAllAndRemoveAllTouchOnlyTheBitsThatApply)
{
    // Type 3 at 5.0 is the base case in which neither optional box applies. Select All then sets
    // bits 16 to 18 and 24 to 31, which gives 0xFF070000.
    const CRelay plain = RelayOf(3, 5.0f, false);
    EXPECT_FALSE(plain.m_bRetripApplies);
    EXPECT_FALSE(plain.m_b46AApplies);
    EXPECT_EQ(SelectAll(0, plain), 0xFF070000u);
    EXPECT_EQ(RemoveAll(0xFFFFFFFF, plain), 0x00F0FFFFu) << "ReTrip's bit goes whether it applies or not";

    // ReTrip is bit 19 and 46A is bit 22. At 5.2 the selected 0x07 becomes 0x47 and the remaining
    // 0xF0 becomes 0xB0; with the special firmware 0x07 becomes 0x0F instead. The 5.19 row shows
    // that 46A starts at 5.2.
    const struct
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSpecial;
        uint32_t m_dwSelected; // Select All on 0
        uint32_t m_dwRemoved;  // Remove All on every bit
    } cases[] = {
        {3, 5.2f, false, 0xFF470000, 0x00B0FFFF},   // 46A applies
        {3, 101.92f, true, 0xFF0F0000, 0x00F0FFFF}, // ReTrip applies, 46A not
        {7, 5.41f, false, 0xFF470000, 0x00B0FFFF},  // hidden 67P and 67N are set and cleared all the same
        {3, 5.19f, false, 0xFF070000, 0x00F0FFFF},
    };
    for (const auto& c : cases)
    {
        const CRelay relay = RelayOf(c.m_nType, c.m_fFirmware, c.m_bSpecial);
        EXPECT_EQ(SelectAll(0, relay), c.m_dwSelected) << c.m_fFirmware;
        EXPECT_EQ(RemoveAll(0xFFFFFFFF, relay), c.m_dwRemoved) << c.m_fFirmware;
        // The bits of no box survive both.
        EXPECT_EQ(SelectAll(0x00B0FFFF, relay) & 0x00B0FFFF, 0x00B0FFFFu);
        // 0x00B0FFFF is bits 0 to 15, 20, 21 and 23, which belong to no box and so have to come
        // through untouched.
        EXPECT_EQ(RemoveAll(0x00B0FFFF, relay) & 0x00B0FFFF, 0x00B0FFFFu);
    }
    EXPECT_TRUE(RelayOf(7, 5.0f, false).m_bKzr4300X);
    EXPECT_FALSE(RelayOf(5, 5.0f, false).m_bKzr4300X);
    // Ordered comparisons with NaN are false. A rule written as "not below 5.2" would let this
    // firmware through, so the condition has to be a positive one.
    EXPECT_FALSE(RelayOf(3, std::numeric_limits<float>::quiet_NaN(), false).m_b46AApplies);
}

TEST(MasterTripMask, BoxesShowTheirBitsAndAClickChangesOnlyItsOwn)
{
    const CRelay plain = RelayOf(3, 5.0f, false);
    const CRelay special = RelayOf(3, 101.92f, true);
    // FindBox returns null for an unknown control, as the 2801 check below shows, so dereferencing
    // depends on both ids being in the table.
    const CBox& retrip = *FindBox(kRetripBox);
    const CBox& a46 = *FindBox(k46ABox);
    // The last argument is the tick shown so far. ReTrip ignores it and answers 0 when it does not
    // apply, whereas a 46A that does not apply returns it unchanged.
    EXPECT_EQ(CheckOf(kRetripBit, retrip, plain, 1), 0) << "ReTrip shows unticked unless it applies";
    EXPECT_EQ(CheckOf(kRetripBit, retrip, special, 0), 1);
    EXPECT_EQ(CheckOf(0, a46, plain, 1), 1) << "a hidden 46A keeps what it showed";
    EXPECT_EQ(CheckOf(k46ABit, a46, RelayOf(3, 5.2f, false), 0), 1);
    for (const CBox& box : kBoxes)
    {
        // SetBox is given no relay, so it changes the bit whether or not the box applies.
        // Applicability matters only to CheckOf and to the two "all" functions.
        EXPECT_EQ(SetBox(0x0000ABCD, box, true), 0x0000ABCDu | box.m_dwBit) << box.m_szText;
        EXPECT_EQ(SetBox(0xFFFFFFFF, box, false), ~box.m_dwBit) << box.m_szText;
        // On the special relay 46A does not apply and keeps the 0 passed in, while the other boxes
        // show their own set bit.
        EXPECT_EQ(CheckOf(box.m_dwBit, box, special, 0), box.m_nControl == k46ABox ? 0 : 1) << box.m_szText;
    }
    EXPECT_EQ(FindBox(2801), nullptr);
    // Opening on a relay with ReTrip sets bit 19 on its own, turning 0x07 into 0x0F. The plain
    // relay gets its word back unchanged.
    EXPECT_EQ(AtOpening(0xFF070000, special), 0xFF0F0000u);
    EXPECT_EQ(AtOpening(0xFF070000, plain), 0xFF070000u);
}

// ---- Breaker fail ----------------------------------------------------------------------------------------

TEST(BreakerFailRules, TheUnitTextAndTheStartersToggleOnlyTheirOwnBits)
{
    // Just the value 1 reads as enabled. A test for non-zero would wrongly accept 2, -1 and 7.
    EXPECT_EQ(UnitText(1), "Enabled");
    for (int32_t lOther : {0, 2, -1, 7})
        EXPECT_EQ(UnitText(lOther), "Disabled") << lOther;
    // The toggle starts from the text on display and returns the new value to store.
    EXPECT_EQ(ToggleUnit("Disabled"), 1);
    EXPECT_EQ(ToggleUnit("Enabled"), 0);

    CBftData data;
    data.Initialize();
    // 0x70 | 4 is 0x74. Toggling bit value 1 gives 0x75 and a second toggle returns to 0x74, so
    // the starter is flipped and not merely set.
    data.m_alBft[CBftData::kBftStarters] = 0x70 | 4;
    data.m_alBft[CBftData::kRetripStarters] = 2;
    const CStarter& bftExternal = *FindStarter(2897);
    ToggleStarter(data, bftExternal);
    EXPECT_EQ(data.m_alBft[CBftData::kBftStarters], 0x75) << "bits 1 and 2 and the unshown bits are kept";
    EXPECT_EQ(data.m_alBft[CBftData::kRetripStarters], 2) << "the ReTrip starters are not touched";
    EXPECT_EQ(StarterCheck(data, bftExternal), 1);
    ToggleStarter(data, bftExternal);
    EXPECT_EQ(data.m_alBft[CBftData::kBftStarters], 0x74);

    // m_nValue is the index of the starter word, 3 or 6, and both words use the bits 1, 2 and 4. A
    // fresh record for each row shows that a click lands in one word and leaves the other at 0.
    const struct
    {
        int m_nControl;
        int m_nValue;
        int32_t m_lBit;
    } starters[] = {{2897, 3, 1}, {2895, 3, 2}, {2898, 3, 4}, {2899, 6, 1}, {2896, 6, 2}, {2900, 6, 4}};
    for (const auto& s : starters)
    {
        CBftData fresh;
        fresh.Initialize();
        ToggleStarter(fresh, *FindStarter(s.m_nControl));
        EXPECT_EQ(fresh.m_alBft[s.m_nValue], s.m_lBit) << s.m_nControl;
        EXPECT_EQ(fresh.m_alBft[s.m_nValue == 3 ? 6 : 3], 0) << s.m_nControl;
    }
}

TEST(BreakerFailRules, TheValuesTakeTheirRowsFromTheRecordsIndexDropoutsInQuarterCycles)
{
    CBftData data;
    data.Initialize();
    // The index has to be set before rows are looked up, since the editor and the formatter below
    // both find their table row through m_index.
    data.SetIndex();
    const CSettingRangeTable& table = CSettingRangeTable::Ansi();
    // Builds a new editor on each call, so a value accepted in one row cannot carry over into the
    // next.
    auto EditorOf = [&](int nControl)
    {
        const CValue& value = *FindValue(nControl);
        const CSettingRange row = table.GetSettingRange(data.m_index.m_anRow[value.m_nIndexEntry]);
        CSettingValueEditor editor;
        editor.m_range = {row.m_lMin, row.m_lMax, row.m_lStep, row.m_lScale, row.m_szFormat};
        return editor;
    };
    // What a fresh record shows: delays 0.00, pickups 10, each with its two trailing blanks.
    const struct
    {
        int m_nControl;
        const char* m_szShown;
    } shown[] = {{2132, "0.00  "}, {2133, "0.00  "}, {2134, "0.00  "},
                 {2135, "0.00  "}, {2901, "  10  "}, {2902, "  10  "}};
    for (const auto& s : shown)
    {
        const CValue& value = *FindValue(s.m_nControl);
        EXPECT_EQ(table.FormatSettingValue(data.m_alBft[value.m_nValue], data.m_index.m_anRow[value.m_nIndexEntry]),
                  s.m_szShown)
            << s.m_nControl;
    }
    // Delays are stored in hundredths, so 0.25 becomes 25. For 2133 and 2135 the step is 25, which
    // refuses 0.30 and 2.10; 2132 steps by 1 and takes 0.01. A value exactly on the limit, such as
    // 10.00, is still stored but reported as kAtLimit, and 10.01 is refused.
    const struct
    {
        int m_nControl;
        const char* m_szTyped;
        int m_nResult;
        int32_t m_lValue;
    } typed[] = {
        {2133, "0.25", CSettingValueEditor::kAccepted, 25},   {2133, "0.30", CSettingValueEditor::kRefused, 0},
        {2135, "9.75", CSettingValueEditor::kAccepted, 975},  {2135, "2.10", CSettingValueEditor::kRefused, 0},
        {2132, "0.01", CSettingValueEditor::kAccepted, 1},    {2132, "10.01", CSettingValueEditor::kRefused, 0},
        {2134, "10.00", CSettingValueEditor::kAtLimit, 1000}, {2901, "7", CSettingValueEditor::kRefused, 0},
        {2902, "100", CSettingValueEditor::kAtLimit, 100},
    };
    for (const auto& t : typed)
    {
        CSettingValueEditor editor = EditorOf(t.m_nControl);
        const CSettingValueEditor::CCheck check = editor.ValidateValue(t.m_szTyped);
        EXPECT_EQ(check.m_nResult, t.m_nResult) << t.m_nControl << " " << t.m_szTyped;
        // A refused text has no defined result here, so the 0 in those rows is a filler and is not
        // compared.
        if (t.m_nResult != CSettingValueEditor::kRefused)
        {
            EXPECT_EQ(editor.m_nValue, t.m_lValue) << t.m_nControl << " " << t.m_szTyped;
        }
    }
}

// ---- ULI/ULO pairs ---------------------------------------------------------------------------------------

const UlioPairs::CConnectionTexts kConnectionTexts{"CONNECTION", "NO CONNECTION"};

TEST(UlioPairs, PrefixesAndConnectionTexts)
{
    // Pair numbers count from 0 and the text from 1. Single digits get a blank in front, so "ULI
    // 9" and "ULI10" have the same width.
    EXPECT_EQ(UlioPairs::UliPrefix(0), "ULI 1:  ");
    EXPECT_EQ(UlioPairs::UliPrefix(8), "ULI 9:  ");
    EXPECT_EQ(UlioPairs::UliPrefix(9), "ULI10:  ");
    EXPECT_EQ(UlioPairs::UloPrefix(0), "  ULO 1:  ");
    EXPECT_EQ(UlioPairs::UloPrefix(15), "  ULO16:  ");
    // A set bit means not connected: 0x200 is bit 9, so pair 9 is open while pair 8 is connected.
    EXPECT_EQ(UlioPairs::ConnectionText(0x200, 9, kConnectionTexts), "NO CONNECTION");
    EXPECT_EQ(UlioPairs::ConnectionText(0x200, 8, kConnectionTexts), "CONNECTION");
    // With all bits set, a pair inside the table would read as not connected; 99 must therefore be
    // caught before the word is shifted.
    EXPECT_EQ(UlioPairs::ConnectionText(-1, 99, kConnectionTexts), "CONNECTION")
        << "a pair outside the table reads nothing";
}

TEST(UlioPairs, Pair10TogglesBit9AndKeepsTheUpperHalf)
{
    std::string shown = "CONNECTION";
    int32_t nConfig = static_cast<int32_t>(0xABCD0000);
    // Control 2126 belongs to pair index 9, hence bit 0x200. TogglePair returns the new word and
    // also rewrites the shown text, which the next toggle starts from.
    nConfig = UlioPairs::TogglePair(nConfig, UlioPairs::PairOfConnection(2126), shown, kConnectionTexts);
    EXPECT_EQ(static_cast<uint32_t>(nConfig), 0xABCD0200u);
    EXPECT_EQ(shown, "NO CONNECTION");
    nConfig = UlioPairs::TogglePair(nConfig, 9, shown, kConnectionTexts);
    EXPECT_EQ(static_cast<uint32_t>(nConfig), 0xABCD0000u);
    EXPECT_EQ(shown, "CONNECTION");
    // The click goes by the text: any text but "CONNECTION" connects the pair and clears its bit.
    shown = "garbled";
    EXPECT_EQ(UlioPairs::TogglePair(0x0001, 0, shown, kConnectionTexts), 0);
    EXPECT_EQ(shown, "CONNECTION");
    EXPECT_EQ(UlioPairs::PairOfConnection(2125), -1) << "2125 is pair 10's ULO text, not a connection";
    EXPECT_EQ(UlioPairs::PairOfNameBox(2125), 9);
    EXPECT_EQ(UlioPairs::PairOfNameBox(2131), 15);
}

TEST(UlioPairs, NamesAreReadWithinTheirSlotAndStoredWithAZero)
{
    char slot[9];
    // The slot is full to its last byte, so reading must stop at the given size and not look for a
    // terminator.
    std::memcpy(slot, "ABCDEFGHI", 9); // no zero byte
    EXPECT_EQ(UlioPairs::SlotText(slot, sizeof slot), "ABCDEFGHI");
    // The bytes after the zero are leftovers and are ignored. Trailing blanks survive in SlotText
    // and are removed by TrimmedSlotText.
    std::memcpy(slot, "AB  \0XYZW", 9);
    EXPECT_EQ(UlioPairs::SlotText(slot, sizeof slot), "AB  ");
    EXPECT_EQ(UlioPairs::TrimmedSlotText(slot, sizeof slot), "AB");
    std::memcpy(slot, "    \0XYZW", 9);
    EXPECT_EQ(UlioPairs::TrimmedSlotText(slot, sizeof slot), "");
    // A slot of 9 holds 8 characters and the closing zero, so the name is cut to TOOLONGN.
    UlioPairs::StoreName(slot, sizeof slot, "TOOLONGNAME");
    EXPECT_EQ(std::string(slot), "TOOLONGN");
    UlioPairs::StoreName(slot, sizeof slot, "");
    // The whole slot is compared to show that an empty name clears the old characters too, not
    // just the first byte.
    EXPECT_EQ(std::string(slot, 9), std::string(9, '\0'));
}

TEST(UlioPairs, SixteenRowsFrom52UpToAndIncluding100)
{
    // Both ends belong to the range: 5.2 and 100.0 give sixteen rows, 5.19 and 100.01 do not.
    // 101.92 lies above the range and fails as well.
    const struct
    {
        float m_fFirmware;
        bool m_bAll;
    } cases[] = {{5.0f, false}, {5.19f, false}, {5.2f, true}, {100.0f, true}, {100.01f, false}, {101.92f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HasSixteenUlioRows(c.m_fFirmware), c.m_bAll) << c.m_fFirmware;
}
} // namespace
