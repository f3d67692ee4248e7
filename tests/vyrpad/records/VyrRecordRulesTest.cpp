/*
 * Checks the rules that derive option flags, range rows, default values and names from the relay's
 * model, firmware and catalog number, which a fake context supplies. For settings the order
 * matters: Initialize clears the range flags, SetFlags reads the catalog number into them, and
 * SetIndex turns them into row numbers. The configuration record goes straight from the context to
 * its rows. Many cases start from marker values such as 7, -1 or 123, which tell an entry that is
 * left alone from one that is written. The last test looks up record classes by name and creates
 * records from them.
 */
#include "vyrpad/records/CommonRecordRows.h"
#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrRecordClasses.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include "tests/quorel/records/RecordBytes.h"
#include "tests/support/FakeVyrRecordContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A catalog number with the given model prefix character, voltage character (position 3), current range
// (position 4) and programmable-curves option (position 11).
std::string Catalog(char range, char userCurves = '0', char first = '8', char voltage = 'V')
{
    // The template already has 'V' at position 3 and '0' at positions 4 and 11, so Catalog('0',
    // '1') gives "831V0402-61110".
    std::string catalog = "831V0402-61010";
    catalog[0] = first;
    catalog[3] = voltage;
    catalog[4] = range;
    catalog[11] = userCurves;
    return catalog;
}

// The option flags after SetFlags, in the order W1 LR, W2 LR, code, W1 1A, W2 1A, W3 1A, W1 N1A, W2 N1A,
// W3 second, ground 1A.
std::array<int32_t, 10> RangeFlags(const CVyrSettings& s)
{
    // The order must match the columns of the expected arrays below; swapping two flags here would
    // make the cases check the wrong ones.
    return {s.m_bWdg1LowRange, s.m_bWdg2LowRange,      s.m_nLowRangeCode,      s.m_bWdg1OneAmp,     s.m_bWdg2OneAmp,
            s.m_bWdg3OneAmp,   s.m_bWdg1NeutralOneAmp, s.m_bWdg2NeutralOneAmp, s.m_bWdg3SecondFlag, s.m_bGroundOneAmp};
}

// Gives the ten flags a value that SetFlags does not write, so a flag that keeps it was not
// touched.
void SetAllRangeFlags(CVyrSettings& s, int32_t value)
{
    for (int32_t* flag :
         {&s.m_bWdg1LowRange, &s.m_bWdg2LowRange, &s.m_nLowRangeCode, &s.m_bWdg1OneAmp, &s.m_bWdg2OneAmp,
          &s.m_bWdg3OneAmp, &s.m_bWdg1NeutralOneAmp, &s.m_bWdg2NeutralOneAmp, &s.m_bWdg3SecondFlag, &s.m_bGroundOneAmp})
        *flag = value;
}

TEST(VyrSettingsFlags, TheCurrentRangeCharacterSetsItsFlagsAndLeavesTheOthers)
{
    struct Case
    {
        char m_cRange;
        std::array<int32_t, 10> m_fromClear; // after Initialize
        std::array<int32_t, 10> m_fromSet;   // with every flag 7 before: a 7 is a flag left alone
    };
    // Characters '0' to 'B' write both low-range flags, and from '5' on also the code: 1 for
    // winding 1, 2 for winding 2, 3 for both. The letters from 'C' to 'L', other than 'I', leave
    // those two flags alone, set the code to 0 and write the third winding's flags and the ground
    // flag. Most one-ampere flags are only raised, not lowered, so a record that goes from '2' to
    // '0' keeps them unless Initialize runs in between.
    const Case cases[] = {
        {'0', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 7, 7, 7, 7, 7, 7, 7, 7}},
        {'1', {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 7, 7, 7, 7, 1, 1, 7, 7}},
        {'2', {0, 0, 0, 1, 1, 0, 1, 1, 0, 0}, {0, 0, 7, 1, 1, 7, 1, 1, 7, 7}},
        {'3', {0, 0, 0, 0, 1, 0, 0, 1, 0, 0}, {0, 0, 7, 7, 1, 7, 7, 1, 7, 7}},
        {'4', {0, 0, 0, 1, 0, 0, 1, 0, 0, 0}, {0, 0, 7, 1, 7, 7, 1, 7, 7, 7}},
        {'5', {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 7, 7, 7, 7, 7, 7, 7}},
        {'6', {1, 0, 1, 0, 0, 0, 0, 1, 0, 0}, {1, 0, 1, 7, 7, 7, 7, 1, 7, 7}},
        {'7', {1, 0, 1, 0, 1, 0, 0, 1, 0, 0}, {1, 0, 1, 7, 1, 7, 7, 1, 7, 7}},
        {'8', {0, 1, 2, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 7, 7, 7, 7, 7, 7, 7}},
        {'9', {0, 1, 2, 0, 0, 0, 1, 0, 0, 0}, {0, 1, 2, 0, 7, 7, 1, 7, 7, 7}},
        {'A', {0, 1, 2, 1, 0, 0, 1, 0, 0, 0}, {0, 1, 2, 1, 7, 7, 1, 7, 7, 7}},
        {'B', {1, 1, 3, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 3, 7, 7, 7, 7, 7, 7, 7}},
        {'C', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 7, 0, 7, 7, 0, 7, 7, 0, 0}},
        {'D', {0, 0, 0, 0, 0, 1, 0, 0, 1, 0}, {7, 7, 0, 7, 7, 1, 7, 7, 1, 0}},
        {'E', {0, 0, 0, 0, 1, 1, 0, 1, 1, 0}, {7, 7, 0, 7, 1, 1, 7, 1, 1, 0}},
        {'F', {0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, {7, 7, 0, 1, 1, 1, 1, 1, 1, 0}},
        {'G', {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {7, 7, 0, 7, 7, 0, 7, 7, 0, 1}},
        {'H', {0, 0, 0, 0, 0, 1, 0, 0, 1, 1}, {7, 7, 0, 7, 7, 1, 7, 7, 1, 1}},
        {'J', {0, 0, 0, 0, 1, 1, 0, 1, 1, 1}, {7, 7, 0, 7, 1, 1, 7, 1, 1, 1}},
        {'K', {0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {7, 7, 0, 1, 1, 1, 1, 1, 1, 1}},
        {'L', {0, 0, 0, 1, 0, 0, 1, 0, 0, 1}, {7, 7, 0, 1, 7, 0, 1, 7, 0, 1}},
        {'I', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 7, 7, 0, 0, 7, 0, 0, 0, 0}}, // any other character
    };
    for (const Case& c : cases)
    {
        // The model and firmware stay the same for all cases, so the catalog character alone makes
        // the difference.
        const CFakeVyrRecordContext context(kModel6100XTwoWindings, 2.4f, Catalog(c.m_cRange));
        CVyrSettings clear;
        clear.Initialize(CVyrSettings::kGroupPrimary);
        clear.SetFlags(context);
        EXPECT_EQ(RangeFlags(clear), c.m_fromClear) << c.m_cRange;
        // Initialize is left out here because it would clear the marks set on the next line.
        CVyrSettings set;
        SetAllRangeFlags(set, 7);
        set.SetFlags(context);
        EXPECT_EQ(RangeFlags(set), c.m_fromSet) << c.m_cRange;
    }

    // A catalog number too short to hold a range character counts as any other character.
    CVyrSettings shortCatalog;
    SetAllRangeFlags(shortCatalog, 7);
    // "831" ends before positions 4 and 11. The low-range flags, their code and the winding 3
    // one-ampere flag keep their 7, and the missing curve option leaves user curves off.
    shortCatalog.SetFlags(CFakeVyrRecordContext(kModelUnknown, 2.4f, "831"));
    EXPECT_EQ(RangeFlags(shortCatalog), (std::array<int32_t, 10>{7, 7, 7, 0, 0, 7, 0, 0, 0, 0}));
    EXPECT_EQ(shortCatalog.m_bUserCurves, 0);
}

TEST(VyrSettingsFlags, UserCurvesAreSetByPosition11AndOnlyConstructionClearsThem)
{
    CVyrSettings settings;
    EXPECT_EQ(settings.m_bUserCurves, 0);
    settings.SetFlags(CFakeVyrRecordContext(kModel6100XTwoWindings, 2.4f, Catalog('0', '1')));
    EXPECT_EQ(settings.m_bUserCurves, 1);
    // A '0' at position 11 does not take the option back; a record that must lose it has to be
    // constructed anew.
    settings.SetFlags(CFakeVyrRecordContext(kModel6100XTwoWindings, 2.4f, Catalog('0', '0')));
    EXPECT_EQ(settings.m_bUserCurves, 1);
    settings.m_bWdg1OneAmp = 1;
    // Initialize stores the group and clears the range flags but spares the user curves flag, so
    // the two kinds of option have different lifetimes.
    settings.Initialize(CVyrSettings::kGroupAlternate1);
    EXPECT_EQ(settings.m_bUserCurves, 1);
    EXPECT_EQ(settings.m_bWdg1OneAmp, 0);
    EXPECT_EQ(settings.m_nGroup, CVyrSettings::kGroupAlternate1);
}

TEST(VyrSettingsIndex, DefaultRangeGivesEveryRowAndLeavesTheChoiceEntries)
{
    CVyrSettings settings;
    // The marks are set before Initialize as well as SetIndex, so they show that neither call
    // touches these entries. A mark other than 0 also tells an untouched entry from one written
    // with 0.
    settings.m_index.m_anRow[35] = -1; // choice entries are never written
    settings.m_index.m_anRow[89] = -1;
    settings.Initialize(CVyrSettings::kGroupPrimary);
    settings.SetFlags(CFakeVyrRecordContext(kModel6100XThreeWindings, 3.2f, Catalog('0')));
    settings.SetIndex();
    // One row number for each of the 92 index entries with no range flag set. Position matters:
    // entry 6 is the winding 1 tap with row 42, and entry 7 the 51P-1 pickup with row 11.
    const int32_t expected[92] = {
        48, 40, 38, 73, 39, 41, 42,                 // 0-6: 87T, 87H, 87T-1 tap
        11, 31, 32, 13, 12, 14, 13, 14,             // 7-14: 51P-1, 50P-1, 150P-1
        11, 31, 32, 11, 31, 32, 13, 12, 14, 13, 14, // 15-25: 46-1, 51N-1, 50N-1, 150N-1
        42, 11, 31, 32, 13, 12, 14, 13, 34, -1,     // 26-35: 87T-2 tap, 51P-2, 50P-2, 150P-2, choice
        11, 31, 32, 11, 31, 32, 13, 12, 14, 13, 14, // 36-46: 46-2, 51N-2, 50N-2, 150N-2
        43, 0,  62, 62, 42, 42, 0,                  // 47-53: Disturb-2, choice, LD-1, LD-2, 87T-3 tap twice
        11, 31, 32, 0,  13, 12, 14, 0,  13, 14, 0,  // 54-64: 51P-3, 50P-3, 150P-3
        11, 31, 32, 0,  11, 31, 32, 0,  13, 12, 14, // 65-75: 46-3, 51N-3, 50N-3
        0,  13, 14, 43, 62, 0,                      // 76-81: 150N-3, Disturb-3, LD-3
        11, 31, 32, 0,  13, 12, 34, -1, 13, 34,     // 82-91: 51G, 50G, 150G
    };
    EXPECT_THAT(settings.m_index.m_anRow, ElementsAreArray(expected));
}

TEST(VyrSettingsIndex, TapAndPickupRowsFollowTheRangeFlags)
{
    struct Case
    {
        char m_cRange;
        // Rows of the W1, W2, W3 taps and of the 51P, 46, 51N pickups of each winding, then the 51G pickup.
        std::vector<int32_t> m_rows;
    };
    // A tap has row 42 normally, 49 for one ampere and 56 for low range; a pickup has 11, 50 and
    // 55. The phase flag of a winding decides its tap and its 51P and 46 pickups, the neutral flag
    // its 51N pickup. So '6', low range on winding 1 and one ampere on the neutral of winding 2,
    // gives 56, 55, 55, 55 and then 42, 11, 11, 50.
    const Case cases[] = {
        // One ampere on both windings: taps 49 and pickups 50.
        {'2', {49, 50, 50, 50, 49, 50, 50, 50, 42, 11, 11, 11, 11}},
        // Low range on winding 1 whatever else is set; only the neutral of winding 2 one ampere.
        {'6', {56, 55, 55, 55, 42, 11, 11, 50, 42, 11, 11, 11, 11}},
        {'9', {42, 11, 11, 50, 56, 55, 55, 55, 42, 11, 11, 11, 11}},
        {'K', {49, 50, 50, 50, 49, 50, 50, 50, 49, 50, 50, 50, 50}},
        {'D', {42, 11, 11, 11, 42, 11, 11, 11, 49, 50, 50, 50, 11}},
    };
    for (const Case& c : cases)
    {
        CVyrSettings s;
        s.Initialize(CVyrSettings::kGroupPrimary);
        s.SetFlags(CFakeVyrRecordContext(kModel6100XThreeWindings, 3.2f, Catalog(c.m_cRange)));
        s.SetIndex();
        const int32_t* r = s.m_index.m_anRow;
        // Picks the entries by number in the order of the expected rows: four for each winding
        // (tap, 51P, 46, 51N), then entry 82 for the 51G pickup.
        EXPECT_EQ((std::vector<int32_t>{r[6], r[7], r[15], r[18], r[26], r[27], r[36], r[39], r[51], r[54], r[65],
                                        r[69], r[82]}),
                  c.m_rows)
            << c.m_cRange;
        // The winding 3 tap fills two neighbouring entries, which must stay equal.
        EXPECT_EQ(r[52], r[51]) << c.m_cRange;
    }

    // Low range on winding 1 overrides the one-ampere flags.
    CVyrSettings s;
    // SetFlags can leave this combination behind: '2' and then '5' on the same record adds low
    // range on winding 1 but keeps its one-ampere flags. SetIndex reads only the flags, so no
    // context is needed here.
    s.m_bWdg1LowRange = 1;
    s.m_bWdg1OneAmp = 1;
    s.m_bWdg1NeutralOneAmp = 1;
    s.SetIndex();
    EXPECT_EQ(s.m_index.m_anRow[CVyrSettings::kIx87TTapW1], 56);
    EXPECT_EQ(s.m_index.m_anRow[CVyrSettings::kIx51PPickupW1], 55);
    EXPECT_EQ(s.m_index.m_anRow[CVyrSettings::kIx51NPickupW1], 55);
}

TEST(VyrSettingsCopy, CopiesTheValuesAndFlagsButNotTheGroupsOwnFields)
{
    CVyrSettings source;
    source.Initialize(CVyrSettings::kGroupAlternate1);
    // Range '2' and curve option '1' make the source's flags differ from the copy's cleared ones,
    // so copying them can be seen.
    source.SetFlags(CFakeVyrRecordContext(kModel6100XTwoWindings, 2.4f, Catalog('2', '1')));
    source.m_alWinding2[CVyrSettings::k51PPickup] = 77;
    source.m_lLevelDetect2PickupX = 99;
    source.m_l150GTimeDelay = 5;
    source.m_strPassword = "SRC1";
    source.m_nRelayType = 3;
    source.m_nRelayStatus = 0x10;
    source.m_nRelayByte2 = 4;
    source.m_astrShortCurveName[0] = "changed";

    CVyrSettings copy;
    copy.Initialize(CVyrSettings::kGroupPrimary);
    copy.m_strPassword = "DST1";
    // A row that SetIndex would not give; it is still there after the copy only if CopySettings
    // leaves the index alone.
    copy.m_index.m_anRow[7] = 123;
    copy.CopySettings(source);
    // The stored bytes are equal although group, password, relay type and status differ, as the
    // checks below show, so those fields are not part of the stream.
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));
    EXPECT_EQ(copy.m_bUserCurves, 1);
    EXPECT_EQ(RangeFlags(copy), RangeFlags(source));
    EXPECT_EQ(copy.m_nGroup, CVyrSettings::kGroupPrimary);
    EXPECT_EQ(copy.m_strPassword, "DST1");
    EXPECT_EQ(copy.m_nRelayType, 0);
    EXPECT_EQ(copy.m_nRelayStatus, 0);
    EXPECT_EQ(copy.m_nRelayByte2, 0);
    EXPECT_EQ(copy.m_index.m_anRow[7], 123);
    EXPECT_EQ(copy.m_astrShortCurveName[0], "Extremely Inv");
    // The copy shows the source's rows once its index is refreshed.
    copy.SetIndex();
    // The copied flags say one ampere for winding 2, so the pickup row becomes 50 where an
    // unflagged winding has 11.
    EXPECT_EQ(copy.m_index.m_anRow[CVyrSettings::kIx51PPickupW2], 50);
}

TEST(VyrSettingsChoices, ListsCarryTheUserCurvesOnlyWhenAsked)
{
    // Asking for user curves adds three entries to each curve list. The differential list has 7
    // without them, so "User Curve 1" is at index 7. The blanks after "Disable" belong to the text
    // and are compared too.
    EXPECT_EQ(CVyrSettings::GetTimeOvercurrentCurves(false).size(), 10u);
    EXPECT_EQ(CVyrSettings::GetTimeOvercurrentCurves(true).size(), 13u);
    EXPECT_STREQ(CVyrSettings::GetTimeOvercurrentCurves(false)[9], "Disable  ");
    EXPECT_STREQ(CVyrSettings::GetTimeOvercurrentCurves(true)[12], "User Curve 3");
    EXPECT_EQ(CVyrSettings::GetInstantaneousCurves(false).size(), 6u);
    EXPECT_EQ(CVyrSettings::GetInstantaneousCurves(true).size(), 9u);
    EXPECT_STREQ(CVyrSettings::GetInstantaneousCurves(false)[5], "Short Time Extremely Inverse");
    EXPECT_EQ(CVyrSettings::GetDifferentialCurves(false).size(), 7u);
    EXPECT_EQ(CVyrSettings::GetDifferentialCurves(true).size(), 10u);
    EXPECT_STREQ(CVyrSettings::GetDifferentialCurves(true)[7], "User Curve 1");
    EXPECT_THAT(CVyrSettings::GetRestraintModes(),
                ElementsAre(testing::StrEq("Disable  "), testing::StrEq("2nd Harmonics"),
                            testing::StrEq("2nd & 5th Harmonics"), testing::StrEq("All  ")));
    EXPECT_THAT(CVyrSettings::GetEnableChoices(), ElementsAre(testing::StrEq("Disable  "), testing::StrEq("Enable  ")));
}

// Config rows in index order: Wdg1 phase, second Wdg1, Wdg2 phase, two-winding ground, Wdg3 phase, three-winding
// ground, then the VT ratio.
std::vector<int32_t> ConfigRows(const CVyrConfig& config)
{
    // The rows are copied out by named index in the order of the expected columns, so a case reads
    // from winding 1 to the VT ratio.
    const int32_t* r = config.m_index.m_anRow;
    return {r[CVyrConfig::kIxWdg1PhaseCtRatio], r[CVyrConfig::kIxWdg1Second],       r[CVyrConfig::kIxWdg2PhaseCtRatio],
            r[CVyrConfig::kIxGroundCtRatio2W],  r[CVyrConfig::kIxWdg3PhaseCtRatio], r[CVyrConfig::kIxGroundCtRatio3W],
            r[CVyrConfig::kIxVtRatio]};
}

TEST(VyrConfigIndex, CtAndVtRowsFollowTheRangeTheFirmwareAndTheModel)
{
    struct Case
    {
        std::string m_strCatalog;
        float m_fFirmware;
        int m_nRelayType;
        std::vector<int32_t> m_rows;
    };
    // In the CT columns 3 is the ordinary row, 59 the one-ampere row and 57 the low-range row; 60
    // in the last column is the VT row. Neighbouring cases stand on either side of a firmware
    // limit: '2' on type 4 changes between 2.29 and 2.3, '1' on type 2 between 2.27 and 2.28. From
    // 2.32 a two-winding range has no 3 left in its first four columns: 'A' gives 59, 59, 57, 57
    // where 2.3 gave 59, 59, 3, 3.
    const Case cases[] = {
        // Below 2.32.
        {Catalog('2'), 2.29f, 4, {3, 3, 3, 3, 3, 3, 3}},
        {Catalog('2'), 2.3f, 4, {59, 59, 59, 59, 3, 3, 60}},
        {Catalog('1'), 2.27f, 2, {3, 3, 3, 3, 3, 3, 3}},
        {Catalog('1'), 2.28f, 2, {3, 59, 3, 59, 3, 3, 3}},
        {Catalog('3'), 2.3f, 2, {3, 3, 59, 59, 3, 3, 60}},
        {Catalog('A'), 2.3f, 2, {59, 59, 3, 3, 3, 3, 60}},
        {Catalog('B'), 2.31f, 2, {57, 57, 3, 3, 3, 3, 60}},
        {Catalog('6'), 2.29f, 2, {57, 57, 3, 3, 3, 3, 3}},
        {Catalog('6'), 2.3f, 2, {57, 57, 3, 59, 3, 3, 60}},
        {Catalog('7'), 2.3f, 2, {57, 57, 59, 59, 3, 3, 60}},
        {Catalog('9'), 2.3f, 2, {3, 59, 3, 3, 3, 3, 60}},
        {Catalog('8'), 2.3f, 2, {3, 3, 3, 3, 3, 3, 60}},
        {Catalog('Z'), 2.0f, 2, {59, 59, 3, 3, 3, 3, 3}},
        // 2.32 and above, two-winding ranges.
        {Catalog('4'), 2.32f, 2, {59, 59, 59, 59, 3, 3, 60}},
        {Catalog('5'), 2.32f, 2, {57, 57, 59, 59, 3, 3, 60}},
        {Catalog('A'), 2.32f, 2, {59, 59, 57, 57, 3, 3, 60}},
        {Catalog('B'), 2.32f, 2, {57, 57, 57, 57, 3, 3, 60}},
        {Catalog('I', '0', '8', 'T'), 3.0f, 3, {59, 59, 59, 59, 3, 3, 3}},
        // 2.32 and above, three-winding ranges (the second Wdg1 row keeps the 0 of a new companion).
        {Catalog('C', '0', '8', 'T'), 2.32f, 3, {3, 0, 3, 3, 3, 3, 3}},
        {Catalog('C', '0', '8', 'T'), 3.11f, 3, {59, 0, 59, 3, 59, 59, 3}},
        {Catalog('E', '0', '8', 'T'), 3.0f, 3, {3, 0, 59, 3, 59, 3, 3}},
        {Catalog('G', '0', '8', 'T'), 3.0f, 3, {3, 0, 3, 3, 3, 59, 3}},
        {Catalog('K', '0', '8', 'T'), 3.0f, 3, {59, 0, 59, 3, 59, 59, 3}},
        {Catalog('L', '0', '8', 'Q'), 3.0f, 5, {59, 0, 3, 3, 3, 59, 60}},
        // The VT ratio row: the three-winding model code from 3.1, others from 2.3; only "8..V" and "8..Q".
        {Catalog('C', '0', '8', 'Q'), 3.0f, 3, {3, 0, 3, 3, 3, 3, 3}},
        {Catalog('C', '0', '8', 'Q'), 3.1f, 3, {3, 0, 3, 3, 3, 3, 60}},
        {Catalog('2', '0', '7', 'V'), 2.4f, 0, {59, 59, 59, 59, 3, 3, 3}},
        {Catalog('2', '0', '8', 'R'), 2.4f, 2, {59, 59, 59, 59, 3, 3, 3}},
        // No catalog number: any other range, no VT row.
        {"", 2.4f, kModelUnknown, {59, 59, 59, 59, 3, 3, 3}},
    };
    for (const Case& c : cases)
    {
        // A new record for each case, since a three-winding range does not write the second
        // winding 1 row and would show the row of the case before.
        CVyrConfig config;
        config.SetIndex(CFakeVyrRecordContext(c.m_nRelayType, c.m_fFirmware, c.m_strCatalog));
        EXPECT_EQ(ConfigRows(config), c.m_rows) << c.m_strCatalog << " firmware " << c.m_fFirmware;
        const int32_t* r = config.m_index.m_anRow;
        // These five rows do not depend on range, firmware or model, so the same numbers are
        // expected in every case.
        EXPECT_EQ((std::vector<int32_t>{r[CVyrConfig::kIxPhaseCompWdg1Wdg2], r[CVyrConfig::kIxPhaseCompWdg1Wdg3],
                                        r[CVyrConfig::kIxTripFailureTime], r[CVyrConfig::kIxTripFailureDropout],
                                        r[CVyrConfig::kIxLcdContrast]}),
                  (std::vector<int32_t>{46, 46, 6, 47, 8}));
    }

    // A three-winding range leaves the second Wdg1 row as an earlier SetIndex left it.
    CVyrConfig config;
    // Range '5' writes 57 into the second winding 1 row, a value that cannot be mistaken for the 0
    // of a new record.
    config.SetIndex(CFakeVyrRecordContext(kModel6100XThreeWindings, 2.31f, Catalog('5')));
    EXPECT_EQ(config.m_index.m_anRow[CVyrConfig::kIxWdg1Second], 57);
    config.SetIndex(CFakeVyrRecordContext(kModel6100XThreeWindings, 3.0f, Catalog('D', '0', '8', 'T')));
    EXPECT_EQ(config.m_index.m_anRow[CVyrConfig::kIxWdg1Second], 57);
    // The first winding 1 row is written by the second call, so after one record has served two
    // ranges the two winding 1 rows can disagree.
    EXPECT_EQ(config.m_index.m_anRow[CVyrConfig::kIxWdg1PhaseCtRatio], 3);
}

TEST(VyrConfigDefaults, InitializeSetsTheValuesAndTheChoiceTexts)
{
    CVyrConfig config;
    config.Initialize();
    EXPECT_EQ(config.m_dwModeSwitches, 0xB1u);
    EXPECT_STREQ(config.m_szUnitName, "VYR6100");
    EXPECT_STREQ(config.m_szNewPassword, "****");
    EXPECT_STREQ(config.m_szTestPassword, "****");
    EXPECT_EQ(config.m_nPasswordChangeState, 0);
    EXPECT_EQ(config.m_nChangeTestPassword, 0);
    // The texts are compared whole, so their blanks count: " 5  " has one in front to line up with
    // "15  ".
    EXPECT_THAT(config.m_astrConnection2W,
                ElementsAre("Wye1 - Wye2 ", "Wye1 - Delta2 ", "Delta1 - Wye2 ", "Delta1 - Delta2 "));
    EXPECT_EQ(config.m_astrConnection3W[6], "Delta1 - Delta2- Delta3");
    EXPECT_THAT(config.m_astrTripFailureMode, ElementsAre("Differential Trip ", "OC Alarm ", "Diff & OC "));
    EXPECT_THAT(config.m_astrVoltageDisplayMode, ElementsAre("Line-Neutral  ", "Line-Line  "));
    EXPECT_THAT(config.m_astrDemandTimeConstant, ElementsAre(" 5  ", "15  ", "30  ", "60  "));
    EXPECT_THAT(config.m_astrVtConnection, ElementsAre("69V Wye  ", "120V Wye  ", "120V Delta  ", "208V Delta  "));
    EXPECT_THAT(config.m_astrMeterWinding, ElementsAre("Wdg1 ", "Wdg2 ", "Wdg3 "));
    EXPECT_THAT(config.m_astrChangeTestPassword, ElementsAre("No  ", "Yes  "));
}

TEST(VyrRecordIndex, AlarmCounterOutputsAndCaptureRows)
{
    CVyrAlarm alarm;
    alarm.SetIndex();
    // Entry 15 is 0, and the page rows below have 0 for the same alarm.
    EXPECT_THAT(alarm.m_index.m_anRow,
                ElementsAreArray({9, 9, 44, 9, 9, 30, 30, 30, 36, 10, 10, 36, 36, 30, 30, 0, 30, 9}));
    std::vector<int32_t> pageRows;
    // Runs one step past both ends on purpose: -1 and kAlarms must give 0 instead of reading
    // outside the table. The 20 results are those two and the 18 alarms.
    for (int n = -1; n <= CVyrAlarm::kAlarms; ++n)
        pageRows.push_back(CVyrAlarm::GetPageRow(n));
    // The page rows are a separate numbering that mostly follows the index rows: 9 goes with 67,
    // 44 with 68, 30 with 69, 36 with 70 and 10 with 71. The last alarm is the exception, with row
    // 9 but page row 72.
    EXPECT_THAT(pageRows,
                ElementsAreArray({0, 67, 67, 68, 67, 67, 69, 69, 69, 70, 71, 71, 70, 70, 69, 69, 0, 69, 72, 0}));

    CVyrCounter counter;
    counter.SetIndex();
    EXPECT_THAT(counter.m_index.m_anRow, ElementsAre(9, 9, 9, 9, 44, 9, 9, 9, 9, 9));

    CVyrPgmOutputs outputs;
    outputs.SetIndex(CFakeVyrRecordContext(kModel6100, 2.4f, Catalog('0', '0', '7')));
    // The same output record gets row 58 on the VYR6100 and is then rewritten to 45 for the other
    // model, so SetIndex may be repeated when the relay changes.
    EXPECT_EQ(outputs.m_index.m_anRow[0], 58);
    outputs.SetIndex(CFakeVyrRecordContext(kModel6100XVoltsThreeWindings, 3.2f, Catalog('C')));
    EXPECT_EQ(outputs.m_index.m_anRow[0], 45);

    CVyrWaveCapture capture;
    capture.Initialize();
    capture.SetIndex();
    EXPECT_EQ(capture.m_index.m_anRow[0], 54);
    capture.m_lTriggerPosition = 20;
    for (int32_t type : {1, 2, 3})
    {
        // The other two mode bits are set as well, to prove that only the type part of the word
        // selects the row: types 1, 2 and 3 give 53, 52 and 51.
        capture.m_nModeWord = CVyrWaveCapture::kSingleShot | CVyrWaveCapture::kAppendedRecords | type;
        capture.SetIndex();
        EXPECT_EQ(capture.m_index.m_anRow[0], 54 - type);
        // Choosing another row must not change the stored trigger position.
        EXPECT_EQ(capture.m_lTriggerPosition, 20);
    }
}

TEST(VyrRecordIndex, CommonRecordsUseThePluginsRows)
{
    CGlobRegMapping globReg;
    SetVyrIndex(globReg);
    // The records share rows: 63 is the second row here and in CUserReg, and 65 serves both
    // CUserDisplayMsgs and CUserReg.
    EXPECT_THAT(globReg.m_index.m_anRow, ElementsAre(64, 63));
    CUserDisplayMsgs messages;
    SetVyrIndex(messages);
    EXPECT_THAT(messages.m_index.m_anRow, ElementsAre(65));
    CUserReg userReg;
    SetVyrIndex(userReg);
    EXPECT_THAT(userReg.m_index.m_anRow, ElementsAre(65, 63));
}

TEST(VyrRecordDefaults, ProgrammableInputsAndOutputsFollowTheModel)
{
    CVyrPgmInputs twoWindings;
    twoWindings.Initialize(CFakeVyrRecordContext(kModel6100XVoltsTwoWindings, 2.4f, Catalog('0')));
    // Entries 16 and 17 each have one bit cleared, and the bit depends on the model: bits 0 and 1
    // with two windings, bits 8 and 3 with three.
    EXPECT_EQ(twoWindings.m_adwInputMask[16], 0xFFFEu);
    EXPECT_EQ(twoWindings.m_adwInputMask[17], 0xFFFDu);
    CVyrPgmInputs threeWindings;
    threeWindings.Initialize(CFakeVyrRecordContext(kModel6100XVoltsThreeWindings, 3.2f, Catalog('C')));
    for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
    {
        EXPECT_EQ(threeWindings.m_adwInputMask[i], i == 16 ? 0xFEFFu : i == 17 ? 0xFFF7u : 0xFFFFu) << i;
        // Each entry starts with its own number as its function.
        EXPECT_EQ(threeWindings.m_anFunction[i], i);
    }
    EXPECT_STREQ(threeWindings.m_aszInputName[8], "        ");
    EXPECT_STREQ(threeWindings.m_aszInputName[9], ""); // the relay's extra names have no default

    CVyrPgmOutputs vyr6100;
    vyr6100.Initialize(CFakeVyrRecordContext(kModel6100, 2.4f, Catalog('0', '0', '7')));
    // Entry 6 gets a default on the VYR6100 only. The next record puts 0x11 there first, to show
    // that the other model leaves it as it was.
    EXPECT_EQ(vyr6100.m_adwOutputMask[6], 0xFFF0C3FFu);
    CVyrPgmOutputs vyr6100X;
    vyr6100X.m_adwOutputMask[6] = 0x11;
    vyr6100X.Initialize(CFakeVyrRecordContext(kModel6100XTwoWindings, 2.4f, Catalog('0')));
    EXPECT_EQ(vyr6100X.m_adwOutputMask[5], 0x3FFFFFFFu);
    EXPECT_EQ(vyr6100X.m_adwOutputMask[6], 0x11u);
    EXPECT_STREQ(vyr6100X.m_aszOutputName[5], "PICKUP  ");
    // Entry 7 has no default name and stays empty, which is not the same as a name made of blanks.
    EXPECT_STREQ(vyr6100X.m_aszOutputName[7], "");
}

TEST(VyrRecordDefaults, ForcedLogicalInputNamesComeFromTheModelsElementTable)
{
    CVyrFli twoWindings;
    twoWindings.Initialize(CFakeVyrRecordContext(kModel6100XTwoWindings, 2.4f, Catalog('0')));
    CVyrFli threeWindings;
    threeWindings.Initialize(CFakeVyrRecordContext(kModel6100XThreeWindings, 3.2f, Catalog('C')));
    // The same slot has a different name on each model, 51G-2 against 51N-2, so names must be set
    // up again when the model changes.
    EXPECT_STREQ(twoWindings.m_aszUserName[5], "51G-2               ");
    EXPECT_STREQ(threeWindings.m_aszUserName[5], "51N-2               ");
    EXPECT_STREQ(threeWindings.m_aszDefaultName[31], "ULI8                ");
    for (int i = 0; i < CVyrFli::kSlots; ++i)
    {
        EXPECT_EQ(twoWindings.m_anIndex[i], i);
        // The user's name starts as a copy of the default name in each slot.
        EXPECT_STREQ(twoWindings.m_aszDefaultName[i], twoWindings.m_aszUserName[i]);
    }
    EXPECT_EQ(GetInputElementNames(kModel6100XVoltsThreeWindings).size(), 45u);
    EXPECT_EQ(GetInputElementNames(kModel6100).size(), 35u);
    // The table holds bare names; the blanks that fill up a name in the record are added when
    // Initialize copies it.
    EXPECT_STREQ(InputElementNames3W[44], "150G");
    EXPECT_STREQ(InputElementNames2W[34], "UDI");
}

TEST(VyrRecordDefaults, NamesAndCaptureTexts)
{
    CVyrOutNames outNames;
    outNames.Initialize();
    // An unset name is eight blanks, not an empty string, so a test for an empty name would not
    // find it.
    EXPECT_THAT(outNames.m_aszName, Each(testing::StrEq("        ")));
    CVyrInNames inNames;
    inNames.Initialize();
    EXPECT_THAT(inNames.m_aszName, Each(testing::StrEq("        ")));

    CUserLogicalIO userLogicalIO;
    userLogicalIO.m_nConfigWord = 5;
    userLogicalIO.Initialize();
    EXPECT_EQ(userLogicalIO.m_nConfigWord, 0);
    // The names count from 1 while the arrays count from 0, so index 8 holds "ULO9".
    EXPECT_STREQ(userLogicalIO.m_aszUliName[0], "ULI1");
    EXPECT_STREQ(userLogicalIO.m_aszUloName[8], "ULO9");

    CVyrWaveCapture capture;
    capture.Initialize();
    // The position in the list is the number each text starts with, and the two numbers in
    // brackets always multiply to 64, as in 4 * 16.
    EXPECT_THAT(capture.m_astrRecordType, ElementsAre("0 (8/8)", "1 (4/16)", "2 (2/32)", "3 (1/64)"));
    EXPECT_THAT(capture.m_astrSingleShot, ElementsAre("OFF", "ON"));
    EXPECT_THAT(capture.m_astrAppendedRecords, ElementsAre("OFF", "ON"));
}

TEST(VyrRecordClasses, RecordsAreCreatedByClassNameThePluginsOwnFirst)
{
    for (const char* name : {"CVyrSettings", "CVyrConfig", "CVyrPgmOutputs", "CVyrWcapDataRecd", "CUserLogicalIO"})
    {
        const CRuntimeClass* runtimeClass = vyr::FindRecordClass(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        // The caller owns the new object through the unique_ptr. Its runtime class must report the
        // same name it was looked up by, which would fail if a table entry pointed to another
        // class.
        const std::unique_ptr<CObject> record = runtimeClass->CreateObject();
        ASSERT_NE(record, nullptr) << name;
        EXPECT_STREQ(record->GetRuntimeClass()->m_lpszClassName, name);
    }
    // The cast tells the plug-in's type from another class of the same name. The created object
    // lives only to the end of this statement, so the pointer is compared at once and not kept.
    EXPECT_NE(dynamic_cast<CUserLogicalIO*>(vyr::FindRecordClass("CUserLogicalIO")->CreateObject().get()), nullptr);
    // The records common to both families come from the main table.
    EXPECT_NE(vyr::FindRecordClass("CGlobRegMapping"), nullptr);
    // An unknown name gives null and no exception, so a caller has to check the result before
    // creating a record.
    EXPECT_EQ(vyr::FindRecordClass("CVyrNoSuchRecord"), nullptr);
}
} // namespace
