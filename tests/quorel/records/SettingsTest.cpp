/*
 * Exercises the relay settings group from its defaults to its display rows, with fake contexts
 * standing in for the document. Initialize fills the values and choice texts, and the record
 * stream and CopyValues then move the values between groups. SetFlags copies the relay facts into
 * a group and exchanges the option flags, which live in the context and are kept as bits in slot
 * 205. SetIndex reads those facts and flags to choose a row for each index entry, so it needs both
 * in place beforehand. Slots 203 and 204 are derived from the phase range, and neither the stream
 * nor CopyValues carries them.
 */
#include "RecordBytes.h"
#include "SettingsStream.h"

#include "quorel/records/Settings.h"
#include "quorel/records/Settings_Old.h"

#include "tests/support/FakeRecordContext.h"
#include "tests/support/FakeSettingsGroupContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// Builds the expected stream from the table in SettingsStream.h plus the slots a flag changes,
// then compares it with what a freshly initialized group stores.
TEST(Settings, DefaultStreamFollowsTheTableAndTheDocumentFlags)
{
    const Slots base = DefaultSlots();
    // Slots 102 to 236 make 135 values. The table is positional, so one number too many or too few
    // would shift the slots after it; the assertion stops the test before such a table is
    // compared.
    ASSERT_EQ(base.size(), 135u);
    struct Case
    {
        const char* m_pszName;
        bool m_bIec;
        int m_bNeutralLow;
        int m_bPhaseLow;
        Slots m_changes;
    };
    // Each case lists just the slots that differ from the base. The low phase range touches the
    // second and fifth value of the four zones: zone 1 starts at 183, which gives 184 and 187, and
    // zone 4 starts at 198, which gives 199 and 202.
    const Case cases[] = {
        {"ANSI", false, 0, 0, {}},
        {"IEC", true, 0, 0, {{115, 0}, {123, 1}}},
        {"neutral low range", false, 1, 0, {{124, 12}}},
        {"phase low range",
         false,
         0,
         1,
         {{184, 200}, {189, 200}, {194, 200}, {199, 200}, {187, 20}, {192, 20}, {197, 20}, {202, 20}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CFakeRecordContext context;
        context.m_bIecTable = c.m_bIec;
        context.m_flags.m_bNeutralRangeLow = c.m_bNeutralLow;
        context.m_flags.m_bPhaseRangeLow = c.m_bPhaseLow;
        CSettings group;
        group.Initialize(context, CSettings::kGroupAlternate1);
        EXPECT_EQ(group.m_nGroupId, 9);
        const Bytes stream = StoreRecord(group);
        // The 135 slots less the derived 203 and 204 leave 133 values of four bytes, 532 bytes in
        // all.
        EXPECT_EQ(stream.size(), 133u * 4);
        // Comparing decoded values first makes a failure point at an element. ValuesOf drops an
        // incomplete tail, so the byte comparison that follows is the stricter one.
        EXPECT_THAT(ValuesOf(stream), ElementsAreArray(ValuesOf(StreamOf(Patched(base, c.m_changes)))));
        EXPECT_EQ(stream, StreamOf(Patched(base, c.m_changes)));
        // The derived slots follow the phase range too, although no stream carries them.
        EXPECT_EQ(Slot(group, 203), c.m_bPhaseLow ? 200 : 40);
        // With the low phase range the derived pair takes 200 and 20, the same numbers the zones
        // get for their second and fifth values.
        EXPECT_EQ(Slot(group, 204), c.m_bPhaseLow ? 20 : 10);
    }
}

// Position matters as much as wording here, because a text's place in its list is the number that
// selects it, so the lists are checked in order.
TEST(Settings, InitializeLoadsTheChoiceTexts)
{
    CFakeRecordContext context;
    CSettings group;
    group.Initialize(context, CSettings::kGroupPrimary);
    EXPECT_EQ(group.m_astrChoice[CSettings::kChoiceCurve].size(), 12u);
    EXPECT_EQ(group.m_astrChoice[CSettings::kChoice51NCurve][9], "Disable");
    EXPECT_EQ(group.m_astrChoice[CSettings::kChoice51NCurve][12], "User 3");
    EXPECT_THAT(group.m_astrChoice[CSettings::kChoice81Select],
                ElementsAre("Disable", "81 - 1 (f - 1)", "81 - 1  &  81 - 2 (f - 1 & f - 2)", "RKV"));
    // The empty text holds position 3, which puts the second Disable at 4 and the zero sequence
    // choices at 5 and 6. Dropping it would move those three down by one.
    EXPECT_THAT(group.m_astrChoice[CSettings::kChoice67NNegZero],
                ElementsAre("Disable", "Enable - Neg Seq", "Lockout - Neg Seq", "", "Disable", "Enable - Zero Seq",
                            "Lockout - Zero Seq"));
    EXPECT_THAT(group.m_astrChoice[CSettings::kChoice59GSelect], ElementsAre("Disable", "Enable", "", ""));
    EXPECT_THAT(group.m_astrChoice[CSettings::kChoice50N2SelectIec], ElementsAre("Disable", "IN", "IO", "IO->"));
    EXPECT_THAT(group.m_astrChoice[CSettings::kChoice51NCurveShort],
                ElementsAre("Disable", "Extremely Inv", "Very Inverse", "Inverse", "Long Time Inv", "Definite T.",
                            "User 1", "User 2", "User 3"));
    EXPECT_THAT(group.m_astrChoice[CSettings::kChoice81SelectShort],
                ElementsAre("Disable", "f - 1", "f - 1  &  f - 2", "RKV"));
    // Relies on the choice numbers from kChoice47Select to kChoicePage3 being consecutive; a list
    // with other texts inserted between them would fail here.
    for (int n = CSettings::kChoice47Select; n <= CSettings::kChoicePage3; ++n)
        EXPECT_THAT(group.m_astrChoice[n], ElementsAre("Disable", "Enable")) << n;
}

// Loads a stored group into one that already holds other data, to show both which values arrive
// and which members a load must not touch.
TEST(Settings, StreamRoundTripsTheStoredValuesAndLeavesTheRestAlone)
{
    CSettings source;
    // The values start at -70000 and rise by 1000, reaching 0 at v = 70. Being distinct, they
    // expose two swapped slots, and the negative ones show that the sign survives the 32-bit
    // encoding.
    for (int v = 0; v < CSettings::kValues; ++v)
        source.m_alValue[v] = v * 1000 - 70000; // distinct, some negative
    const Bytes stream = StoreRecord(source);

    CSettings target;
    target.m_strPassword = "AB12";
    target.m_index.m_anRow[5] = 77;
    // These two slots get values of their own before the load, so that an overwrite from the
    // stream would show.
    Slot(target, 203) = 200;
    Slot(target, 204) = 20;
    ASSERT_FALSE(LoadRecordThrows(target, stream));
    for (int v = 0; v < CSettings::kValues; ++v)
    {
        const int slot = CSettings::kFirstValueSlot + v;
        // The derived slots are absent from the stream, so source and target legitimately differ
        // there; they are checked separately after the loop.
        if (slot == 203 || slot == 204)
            continue;
        EXPECT_EQ(target.m_alValue[v], source.m_alValue[v]) << "slot " << slot;
    }
    EXPECT_EQ(Slot(target, 203), 200);
    EXPECT_EQ(Slot(target, 204), 20);
    EXPECT_EQ(target.m_strPassword, "AB12");
    EXPECT_EQ(target.m_index.m_anRow[5], 77);
    // Storing the loaded group again must give the same bytes, which ties the reading order to the
    // writing order.
    EXPECT_EQ(StoreRecord(target), stream);
}

// A load that fails must be all or nothing: the group keeps its earlier values even though most of
// the stream could be read.
TEST(Settings, ShortStreamThrowsAndLeavesTheGroupAsItWas)
{
    CFakeRecordContext context;
    CSettings group;
    group.Initialize(context, CSettings::kGroupPrimary);
    const Bytes before = StoreRecord(group);

    // Begins with a full stream of 133 sevens and drops the last byte, leaving 531. The first 132
    // values are complete, so a load that wrote each value as it read it would leave sevens behind
    // and change the stored bytes.
    Bytes stream = Le32(std::vector<int64_t>(133, 7));
    stream.pop_back();
    EXPECT_TRUE(LoadRecordThrows(group, stream));
    EXPECT_EQ(StoreRecord(group), before);
}

// CopyValues is called on the receiving group. It brings over the settings but leaves the
// receiver's identity, password, relay type and index rows alone.
TEST(Settings, CopyValuesTakesEveryValueButTheDerivedOnes)
{
    CSettings alternate1;
    for (int v = 0; v < CSettings::kValues; ++v)
        alternate1.m_alValue[v] = 5000 + v;
    alternate1.m_nGroupId = CSettings::kGroupAlternate1;

    CSettings alternate2;
    alternate2.m_nGroupId = CSettings::kGroupAlternate2;
    alternate2.m_strPassword = "ZZ99";
    alternate2.m_nRelayType = 3;
    alternate2.m_index.m_anRow[0] = 81;
    // Differs from what the source holds in these slots, since the source values all start at
    // 5000, so a copied derived value would be noticed.
    Slot(alternate2, 203) = 200;
    Slot(alternate2, 204) = 20;
    alternate2.CopyValues(alternate1);

    for (int slot = 102; slot <= 236; ++slot)
    {
        if (slot == 203 || slot == 204)
            continue;
        EXPECT_EQ(Slot(alternate2, slot), Slot(alternate1, slot)) << "slot " << slot;
    }
    EXPECT_EQ(Slot(alternate2, 203), 200);
    EXPECT_EQ(Slot(alternate2, 204), 20);
    // The receiver stays group 10, kGroupAlternate2, although the source was marked as
    // kGroupAlternate1.
    EXPECT_EQ(alternate2.m_nGroupId, 10);
    EXPECT_EQ(alternate2.m_strPassword, "ZZ99");
    EXPECT_EQ(alternate2.m_nRelayType, 3);
    EXPECT_EQ(alternate2.m_index.m_anRow[0], 81);
}

// A group with its defaults, ready for SetFlags.
CSettings DefaultGroup(bool bIec = false)
{
    CFakeRecordContext context;
    context.m_bIecTable = bIec;
    CSettings group;
    group.Initialize(context, CSettings::kGroupPrimary);
    return group;
}

std::string CatalogWith(std::initializer_list<std::pair<size_t, char>> chars)
{
    // Positions count from 0 and include the dash at 8, so {4, '1'} gives 830R1000-00000 and {9,
    // '5'} changes the first character after the dash. A position must stay below 14, because the
    // index is not checked.
    std::string catalog = "830R0000-00000";
    for (const auto& [position, c] : chars)
        catalog[position] = c;
    return catalog;
}

// Without a file, the catalog text decides the options. SetFlags writes them twice: as flags in
// the context and as bits in slot 205, from which a group opened from a file restores them later.
TEST(SettingsFlags, CatalogDecodesIntoTheDocumentFlagsAndTheGroupsOptionBits)
{
    struct Case
    {
        std::string m_strCatalog;
        // Expected: option A, option B, neutral low, phase low, neutral alt, phase alt, 50 Hz, frequency option.
        int m_anFlags[8];
        int32_t m_lBits;
    };
    // In slot 205, bit 0x80 changes how the low bits read. Alone, 0x02 goes with the low phase
    // range, but 0x82 means both alternative ranges, and 0x83 means neutral low with phase
    // alternative. The frequency option has no bit, so catalogs with '2' or '3' at position 12
    // still store 0x00.
    const Case cases[] = {
        {CatalogWith({}), {0, 0, 0, 0, 0, 0, 0, 0}, 0x00},
        {CatalogWith({{11, '1'}}), {1, 0, 0, 0, 0, 0, 0, 0}, 0x10},
        {CatalogWith({{11, '2'}}), {0, 1, 0, 0, 0, 0, 0, 0}, 0x20},
        {CatalogWith({{11, '3'}}), {1, 1, 0, 0, 0, 0, 0, 0}, 0x30},
        {CatalogWith({{4, '1'}}), {0, 0, 1, 0, 0, 0, 0, 0}, 0x01},
        {CatalogWith({{4, '5'}}), {0, 0, 1, 0, 0, 0, 0, 0}, 0x01},
        {CatalogWith({{4, '2'}}), {0, 0, 1, 1, 0, 0, 0, 0}, 0x03},
        {CatalogWith({{4, '6'}}), {0, 0, 1, 1, 0, 0, 0, 0}, 0x03},
        {CatalogWith({{4, '8'}}), {0, 0, 0, 0, 1, 0, 0, 0}, 0x80},
        {CatalogWith({{4, 'C'}}), {0, 0, 0, 0, 1, 0, 0, 0}, 0x80},
        {CatalogWith({{4, '9'}}), {0, 0, 0, 0, 1, 1, 0, 0}, 0x82},
        {CatalogWith({{4, 'D'}}), {0, 0, 0, 0, 1, 1, 0, 0}, 0x82},
        {CatalogWith({{4, 'A'}}), {0, 0, 1, 0, 0, 1, 0, 0}, 0x83},
        {CatalogWith({{4, 'E'}}), {0, 0, 1, 0, 0, 1, 0, 0}, 0x83},
        {CatalogWith({{4, '3'}}), {0, 0, 0, 0, 0, 0, 0, 0}, 0x00},
        {CatalogWith({{9, '5'}}), {0, 0, 0, 0, 0, 0, 1, 0}, 0x04},
        {CatalogWith({{12, '2'}}), {0, 0, 0, 0, 0, 0, 0, 1}, 0x00},
        {CatalogWith({{12, '3'}}), {0, 0, 0, 0, 0, 0, 0, 1}, 0x00},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}, 0x00},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_strCatalog);
        CFakeSettingsGroupContext context;
        context.m_strCatalog = c.m_strCatalog;
        // Starts set, because SetFlags must clear it when the options come from the catalog and
        // not from a group.
        context.m_flags.m_bOptionsFromGroup = 1;
        CSettings group = DefaultGroup();
        // All low bits are set beforehand, so the decoded bits must replace the old ones; merging
        // them would leave 0xFF.
        Slot(group, 205) = 0xFF;
        group.SetFlags(context);
        const CCatalogFlags& f = context.m_flags;
        EXPECT_THAT(
            (std::vector<int>{f.m_bCatalog11OptionA, f.m_bCatalog11OptionB, f.m_bNeutralRangeLow, f.m_bPhaseRangeLow,
                              f.m_bNeutralRangeAlt, f.m_bPhaseRangeAlt, f.m_b50Hz, f.m_bFrequencyOption}),
            ElementsAreArray(c.m_anFlags));
        EXPECT_EQ(Slot(group, 205), c.m_lBits);
        EXPECT_EQ(f.m_bOptionsFromGroup, 0);
    }
}

// Every flag starts set and the catalog asks for no option, which separates the flags SetFlags
// clears before decoding from those it leaves standing.
TEST(SettingsFlags, CatalogStartClearsTheRangeFlagsButKeepsTheFrequencyOption)
{
    CFakeSettingsGroupContext context;
    CCatalogFlags& f = context.m_flags;
    f.m_bCatalog11OptionA = f.m_bCatalog11OptionB = f.m_bNeutralRangeAlt = f.m_bPhaseRangeAlt = 1;
    f.m_bNeutralRangeLow = f.m_bPhaseRangeLow = f.m_b50Hz = f.m_bFrequencyOption = f.m_bUcaOption = 1;
    context.m_strCatalog = CatalogWith({});
    CSettings group = DefaultGroup();
    group.SetFlags(context);
    // The flags hold 0 or 1, so a sum of 0 means that each of them was cleared.
    EXPECT_EQ(f.m_bCatalog11OptionA + f.m_bCatalog11OptionB + f.m_bNeutralRangeAlt + f.m_bPhaseRangeAlt, 0);
    EXPECT_EQ(f.m_bNeutralRangeLow + f.m_bPhaseRangeLow + f.m_b50Hz, 0);
    // Position 12 is '0' here, yet the flag stays 1: decoding can set the frequency option but
    // does not take it back.
    EXPECT_EQ(f.m_bFrequencyOption, 1);
    EXPECT_EQ(f.m_bUcaOption, 1); // not the groups' business
}

// SetIndex later works from the group's own copies of the type, firmware and table, so SetFlags
// has to bring them over from the context.
TEST(SettingsFlags, CopiesTheRelayFactsIntoTheGroup)
{
    CFakeSettingsGroupContext context;
    context.m_strCatalog = "930E0212-61110";
    context.m_nRelayType = 3;
    context.m_fFirmware = 103.03f;
    context.m_bIecTable = true;
    context.m_bSpecialFirmware = true;
    CSettings group = DefaultGroup(true);
    group.SetFlags(context);
    EXPECT_STREQ(group.m_szCatalog, "930E0212-61110");
    EXPECT_EQ(group.m_nRelayType, 3);
    EXPECT_EQ(group.m_fFirmware, 103.03f);
    EXPECT_EQ(group.m_bIecTable, 1);
    EXPECT_EQ(group.m_bSpecialFirmware, 1);

    // A catalog text longer than the field is cut and stays terminated inside it.
    context.m_strCatalog = std::string(40, '8');
    group.SetFlags(context);
    EXPECT_EQ(std::string(group.m_szCatalog), std::string(19, '8'));
}

// When no file was opened, SetFlags puts the zones back to their defaults and picks the curves for
// slots 115, 119 and 123 from the table and the special firmware.
TEST(SettingsFlags, CatalogStartResetsTheZonesAndTheNegativeSequenceCurves)
{
    struct Case
    {
        bool m_bIec;
        bool m_bSpecial;
        int32_t m_l46;
        int32_t m_l46A;
        int32_t m_l51N;
    };
    // Special firmware moves the slot 115 curve up by one in both tables, 9 to 10 and 0 to 1. Slot
    // 119 drops to 0 in the plain IEC case, while slot 123 depends on the table alone.
    const Case cases[] = {
        {false, false, 9, 2, 0},
        {false, true, 10, 2, 0},
        {true, false, 0, 0, 1},
        {true, true, 1, 2, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_bIec ? "IEC" : "ANSI") + (c.m_bSpecial ? " special" : ""));
        CFakeSettingsGroupContext context;
        context.m_bIecTable = c.m_bIec;
        context.m_bSpecialFirmware = c.m_bSpecial;
        // The group is built with the ANSI defaults even for the IEC cases, so the IEC results
        // must come from the context given to SetFlags.
        CSettings group = DefaultGroup();
        Slot(group, 115) = 5;
        Slot(group, 119) = 2;
        Slot(group, 123) = 7;
        // Covers slots 183 to 202, five per zone, with a value that differs from all five
        // defaults.
        for (int zone = 0; zone < 4; ++zone)
            for (int n = 0; n < 5; ++n)
                Slot(group, 183 + 5 * zone + n) = 1;
        group.SetFlags(context);
        EXPECT_EQ(Slot(group, 115), c.m_l46);
        EXPECT_EQ(Slot(group, 119), c.m_l46A);
        EXPECT_EQ(Slot(group, 123), c.m_l51N);
        for (int zone = 0; zone < 4; ++zone)
        {
            const int first = 183 + 5 * zone;
            EXPECT_THAT((std::vector<int32_t>{Slot(group, first), Slot(group, first + 1), Slot(group, first + 2),
                                              Slot(group, first + 3), Slot(group, first + 4)}),
                        ElementsAre(0, 40, 750, 0, 10))
                << "zone " << zone + 1;
        }
    }
}

TEST(SettingsFlags, ShotOpenTimesOfTheSeModels)
{
    struct Case
    {
        int m_nType;
        bool m_bFromFile;
        int32_t m_lOpenTimeBefore;
        int32_t m_lOpenTimeAfter;
        int32_t m_lShot5After;
    };
    // Without a file, types 3, 4, 7 and 8 go from 2001 to 18001 and slot 146 becomes 1, while
    // types 2 and 6 stay put. From a file, type 7 turns 18001 back into 2001, but type 3 keeps
    // 18001, type 8 keeps its own 1500, and slot 146 stays 0.
    const Case cases[] = {
        {2, false, 2001, 2001, 0},  {3, false, 2001, 18001, 1}, {4, false, 2001, 18001, 1},
        {7, false, 2001, 18001, 1}, {8, false, 2001, 18001, 1}, {6, false, 2001, 2001, 0},
        {7, true, 18001, 2001, 0},  {8, true, 1500, 1500, 0},   {3, true, 18001, 18001, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.m_nType) + (c.m_bFromFile ? " from a file" : ""));
        CFakeSettingsGroupContext context;
        context.m_nRelayType = c.m_nType;
        context.m_bOpenedFromFile = c.m_bFromFile;
        CSettings group = DefaultGroup();
        for (int slot : {138, 140, 142, 144})
            Slot(group, slot) = c.m_lOpenTimeBefore;
        group.SetFlags(context);
        for (int slot : {138, 140, 142, 144})
            EXPECT_EQ(Slot(group, slot), c.m_lOpenTimeAfter) << "slot " << slot;
        EXPECT_EQ(Slot(group, 146), c.m_lShot5After);
    }
}

// One context serves three groups in turn, as the flags belong to the document and the groups add
// to them. The order of the SetFlags calls therefore affects the result.
TEST(SettingsFlags, GroupsFromAFileRestoreAndAccumulateTheOptionFlags)
{
    CFakeSettingsGroupContext context;
    context.m_bOpenedFromFile = true;
    context.m_strCatalog = CatalogWith({{4, '1'}, {11, '1'}}); // not decoded with a file
    CSettings primary = DefaultGroup();
    Slot(primary, 205) = 0x83;
    primary.SetFlags(context);
    CCatalogFlags& f = context.m_flags;
    EXPECT_EQ(f.m_bNeutralRangeLow, 1);
    EXPECT_EQ(f.m_bPhaseRangeAlt, 1);
    EXPECT_EQ(f.m_bNeutralRangeAlt, 0);
    EXPECT_EQ(f.m_bPhaseRangeLow, 0);
    // The catalog has '1' at position 11, which would have set option A had it been decoded.
    EXPECT_EQ(f.m_bCatalog11OptionA, 0);
    EXPECT_EQ(f.m_bOptionsFromGroup, 1);
    EXPECT_EQ(Slot(primary, 205), 0x83); // the bits stay in the group

    CSettings alternate1 = DefaultGroup();
    // The bits make 0x36. With 0x80 absent, 0x02 now means the low phase range, so this flag joins
    // the alternative phase flag left by the primary group and both are set at once.
    Slot(alternate1, 205) = 0x02 | 0x04 | 0x30;
    alternate1.SetFlags(context);
    EXPECT_EQ(f.m_bNeutralRangeLow, 1); // nothing clears what an earlier group set
    EXPECT_EQ(f.m_bPhaseRangeAlt, 1);
    EXPECT_EQ(f.m_bPhaseRangeLow, 1);
    EXPECT_EQ(f.m_bCatalog11OptionA, 1);
    EXPECT_EQ(f.m_bCatalog11OptionB, 1);
    EXPECT_EQ(f.m_b50Hz, 1);

    CSettings alternate2 = DefaultGroup();
    Slot(alternate2, 205) = 0x80;
    alternate2.SetFlags(context);
    EXPECT_EQ(f.m_bNeutralRangeAlt, 1);
    // Unlike the range flags, this one is assigned from each group's 0x04 bit: the second group
    // set it and the third, without the bit, clears it.
    EXPECT_EQ(f.m_b50Hz, 0); // follows the last group
}

// For a group from a file, SetFlags derives slots 210 to 213 by comparing four pickups with a
// limit that depends on the 50 Hz bit in slot 205.
TEST(SettingsFlags, FrequencyStageFlagsFromAFileFollowTheSystemFrequency)
{
    struct Case
    {
        int32_t m_lBits;
        int32_t m_lPickups[4];
        int32_t m_lFlags[4];
    };
    // The limit itself does not count as above. With bit 0x04 it lies at 5400, so 5401 gives 1 and
    // 5400 gives 0; without the bit it lies at 6400, so 5401 gives 0 and 6401 gives 1.
    const Case cases[] = {
        {0x04, {5401, 5400, 6000, 4600}, {1, 0, 1, 0}},
        {0x00, {6401, 6400, 5401, 6500}, {1, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        CFakeSettingsGroupContext context;
        context.m_bOpenedFromFile = true;
        CSettings group = DefaultGroup();
        Slot(group, 162) = 1; // 81 enabled: the pickups stay as they are
        Slot(group, 205) = c.m_lBits;
        // Listed in the order of the flags they drive: 163 goes with 210, 165 with 211, 206 with
        // 212 and 208 with 213.
        const int pickups[] = {163, 165, 206, 208};
        for (int n = 0; n < 4; ++n)
            Slot(group, pickups[n]) = c.m_lPickups[n];
        // A value that is neither 0 nor 1 shows that the flag is written and not merely left over.
        Slot(group, 210) = 7;
        group.SetFlags(context);
        EXPECT_THAT((std::vector<int32_t>{Slot(group, 210), Slot(group, 211), Slot(group, 212), Slot(group, 213)}),
                    ElementsAreArray(c.m_lFlags))
            << "bits " << c.m_lBits;
    }
}

TEST(SettingsFlags, FrequencyElementFollowsTheCatalog)
{
    struct Case
    {
        const char* m_pszName;
        std::string m_strCatalog;
        int32_t m_l81Before;
        int32_t m_l81After;
        int32_t m_lPickup;
    };
    // Value 3 of slot 162 is the RKV choice and falls back to 0 without the frequency option. That
    // happens before the pickups are chosen: in the 50 Hz case 3 becomes 0 first, and the now
    // disabled element then gets 4600. An enabled element keeps its 5600.
    const Case cases[] = {
        {"50 Hz, 81 disabled", CatalogWith({{9, '5'}}), 0, 0, 4600},
        {"50 Hz, 81 enabled", CatalogWith({{9, '5'}}), 1, 1, 5600},
        {"60 Hz, 81 disabled", CatalogWith({}), 0, 0, 5600},
        {"RKV without the frequency option", CatalogWith({}), 3, 0, 5600},
        {"RKV without the option at 50 Hz", CatalogWith({{9, '5'}}), 3, 0, 4600},
        {"RKV with the frequency option", CatalogWith({{12, '3'}}), 3, 3, 5600},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CFakeSettingsGroupContext context;
        context.m_strCatalog = c.m_strCatalog;
        CSettings group = DefaultGroup();
        Slot(group, 162) = c.m_l81Before;
        group.SetFlags(context);
        EXPECT_EQ(Slot(group, 162), c.m_l81After);
        for (int slot : {163, 165, 206, 208})
            EXPECT_EQ(Slot(group, slot), c.m_lPickup) << "slot " << slot;
    }
}

// Runs SetIndex on a group whose relay facts are set directly.
CSettings Indexed(int nType, float fFirmware, bool bSpecial, const CCatalogFlags& flags, Slots values = {},
                  bool bIec = false)
{
    // Skips SetFlags, which would overwrite the type, firmware and table from its context, so a
    // test can combine facts freely. The option flags still go through the context, where SetIndex
    // reads them.
    CSettings group = DefaultGroup(bIec);
    group.m_nRelayType = nType;
    group.m_fFirmware = fFirmware;
    group.m_bSpecialFirmware = bSpecial;
    group.m_bIecTable = bIec;
    for (const auto& [slot, value] : values)
        Slot(group, slot) = int32_t(value);
    CFakeSettingsGroupContext context;
    context.m_flags = flags;
    group.SetIndex(context);
    return group;
}

TEST(SettingsIndex, AnsiRowsOfAKzr6100XOnCurrentFirmware)
{
    const CSettings group = Indexed(2, 5.41f, false, {});
    // The position in this array is the entry number and the number stored there is the row, so
    // entry 0 uses row 81 and entry 40 uses row 89. The match also fails if the index does not
    // have exactly 88 entries.
    const int32_t expected[88] = {
        81,  31,  32,  129, 33, 34, 129, 34, 129, 81, 31, 32, 81, 31, 32, 129, 33,  34, // 0-17
        129, 34,  129, 16,  17, 17, 17,  17, 17,  18, 19, 81, 31, 32, 21, 81,  31,  32, // 18-35
        21,  23,  94,  23,  89, 26, 25,  50, 26,  50, 27, 28, 26, 92, 93, 96,  97,  98, // 36-53
        99,  100, 101, 23,  94, 23, 89,  0,  0,   0,  0,  26, 26, 26, 26, 21,  131, 55, // 54-71
        19,  21,  0,   21,  0,  76, 69,  75, 71,  74, 0,  70, 70, 72, 73, 130,          // 72-87
    };
    EXPECT_THAT(group.m_index.m_anRow, ElementsAreArray(expected));
}

// Samples fourteen entries that react to the ranges, firmware, model or a setting, and changes one
// influence at a time against the standard case.
TEST(SettingsIndex, AnsiRowsFollowRangesFirmwareAndModel)
{
    CCatalogFlags none;
    CCatalogFlags low;
    low.m_bPhaseRangeLow = low.m_bNeutralRangeLow = 1;
    CCatalogFlags alt;
    alt.m_bPhaseRangeAlt = alt.m_bNeutralRangeAlt = 1;
    CCatalogFlags hz50;
    hz50.m_b50Hz = 1;
    struct Case
    {
        const char* m_pszName;
        int m_nType;
        float m_fFirmware;
        bool m_bSpecial;
        CCatalogFlags m_flags;
        Slots m_values;
        // Entries 0, 9, 29, 12, 33, 3, 70, 22, 37, 38, 40, 47, 53, 56.
        std::vector<int32_t> m_rows;
    };
    // Firmware 5.2 separates rows 81 and 11 for the pickups. Values above 60 also need row 11, but
    // entries 0 and 12 ignore them. In the low range case just slot 103 is 61: entries 9 and 29
    // move to 46 while entry 33 stays at 80, since it follows slot 124. Entry 47 takes row 82 when
    // slot 174 is 3 and the firmware is later than 3.02.
    const Case cases[] = {
        {"standard", 2, 5.41f, false, none, {}, {81, 81, 81, 81, 81, 129, 131, 17, 23, 94, 89, 28, 98, 101}},
        {"pickups above 60",
         2,
         5.41f,
         false,
         none,
         {{103, 61}, {124, 61}},
         {81, 11, 11, 81, 11, 129, 131, 17, 23, 94, 89, 28, 98, 101}},
        {"low ranges", 2, 5.41f, false, low, {{103, 61}}, {80, 46, 46, 80, 80, 129, 131, 17, 23, 94, 89, 28, 102, 103}},
        {"low ranges before 5.2", 2, 5.1f, false, low, {}, {46, 46, 46, 46, 46, 13, 54, 17, 23, 94, 89, 28, 102, 103}},
        {"alternative ranges", 2, 5.41f, false, alt, {}, {61, 61, 61, 61, 61, 129, 131, 17, 23, 94, 89, 28, 98, 101}},
        {"before 5.2", 2, 5.19f, false, none, {}, {11, 11, 11, 11, 11, 13, 54, 17, 23, 94, 89, 28, 98, 101}},
        {"special firmware", 3, 103.03f, true, none, {}, {81, 81, 81, 81, 81, 13, 54, 57, 23, 24, 48, 28, 98, 101}},
        {"KZR6100", 1, 5.41f, false, none, {}, {81, 81, 81, 81, 81, 129, 131, 17, 23, 24, 48, 28, 98, 101}},
        {"KZR4300XSE", 7, 5.41f, false, none, {}, {81, 81, 81, 81, 81, 129, 131, 57, 23, 94, 89, 28, 98, 101}},
        {"50 Hz", 2, 5.41f, false, hz50, {}, {81, 81, 81, 81, 81, 129, 131, 17, 47, 94, 89, 28, 98, 101}},
        {"59 V2 after 3.02",
         2,
         3.03f,
         false,
         none,
         {{174, 3}},
         {11, 11, 11, 11, 11, 13, 54, 17, 23, 24, 48, 82, 98, 101}},
        {"59 V2 at 3.02", 2, 3.02f, false, none, {{174, 3}}, {11, 11, 11, 11, 11, 13, 54, 17, 23, 24, 48, 28, 98, 101}},
        {"59 V1", 2, 5.41f, false, none, {{174, 2}}, {81, 81, 81, 81, 81, 129, 131, 17, 23, 94, 89, 28, 98, 101}},
        {"81S from 4.1", 2, 4.1f, false, none, {}, {11, 11, 11, 11, 11, 13, 54, 17, 23, 94, 89, 28, 98, 101}},
        {"81S before 4.1", 2, 4.09f, false, none, {}, {11, 11, 11, 11, 11, 13, 54, 17, 23, 24, 89, 28, 98, 101}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        const CSettings group = Indexed(c.m_nType, c.m_fFirmware, c.m_bSpecial, c.m_flags, c.m_values);
        // Points into the named group above. Taking it straight from the value Indexed returns
        // would leave it dangling after the statement.
        const int32_t* row = group.m_index.m_anRow;
        EXPECT_THAT((std::vector<int32_t>{row[0], row[9], row[29], row[12], row[33], row[3], row[70], row[22], row[37],
                                          row[38], row[40], row[47], row[53], row[56]}),
                    ElementsAreArray(c.m_rows));
    }
}

TEST(SettingsIndex, LongerThe81RTimeDelayOnlyInItsFirmwareBands)
{
    // The pairs sit on the edges of two bands with row 89: above 2.0 and below 3.0, then from 3.4
    // and below 10.0. So 3.39 still gives 48 and 3.4 gives 89. Entries 40 and 60 must agree.
    const std::pair<float, int32_t> cases[] = {
        {2.0f, 48}, {2.01f, 89}, {2.99f, 89}, {3.0f, 48},    {3.39f, 48},
        {3.4f, 89}, {9.99f, 89}, {10.0f, 48}, {101.92f, 48},
    };
    for (const auto& [firmware, row] : cases)
    {
        EXPECT_EQ(Indexed(2, firmware, false, {}).m_index.m_anRow[40], row) << firmware;
        EXPECT_EQ(Indexed(2, firmware, false, {}).m_index.m_anRow[60], row) << firmware;
    }
    // Firmware 5.41 lies inside the second band, but type 1 keeps row 48 all the same.
    EXPECT_EQ(Indexed(1, 5.41f, false, {}).m_index.m_anRow[40], 48);
}

// SetIndex refreshes the derived slots 203 and 204 in both runs, but spreads them over the four
// zones just when no file was opened, since zones from a file hold the user's settings.
TEST(SettingsIndex, ZoneDefaultsFollowThePhaseRangeAndReachTheZonesOnlyWithoutAFile)
{
    CCatalogFlags low;
    low.m_bPhaseRangeLow = 1;
    for (bool bFromFile : {false, true})
    {
        SCOPED_TRACE(bFromFile ? "from a file" : "catalog start");
        CSettings group = DefaultGroup();
        group.m_nRelayType = 2;
        group.m_fFirmware = 5.41f;
        // Hand-set values for zone 1, different from both the standard and the low defaults, show
        // whether the zone was overwritten. Zone 4, checked through slots 199 and 202, keeps its
        // initial 40 and 10 instead.
        Slot(group, 184) = 123;
        Slot(group, 187) = 45;
        CFakeSettingsGroupContext context;
        context.m_flags = low;
        context.m_bOpenedFromFile = bFromFile;
        group.SetIndex(context);
        EXPECT_EQ(Slot(group, 203), 200);
        EXPECT_EQ(Slot(group, 204), 20);
        EXPECT_EQ(Slot(group, 184), bFromFile ? 123 : 200);
        EXPECT_EQ(Slot(group, 187), bFromFile ? 45 : 20);
        EXPECT_EQ(Slot(group, 199), bFromFile ? 40 : 200);
        EXPECT_EQ(Slot(group, 202), bFromFile ? 10 : 20);
    }
}

TEST(SettingsIndex, IecPickupRowsByRangeAndFirmware)
{
    CCatalogFlags none;
    CCatalogFlags low;
    low.m_bPhaseRangeLow = low.m_bNeutralRangeLow = 1;
    CCatalogFlags alt;
    alt.m_bPhaseRangeAlt = alt.m_bNeutralRangeAlt = 1;
    struct Case
    {
        const char* m_pszName;
        int m_nType;
        float m_fFirmware;
        CCatalogFlags m_flags;
        Slots m_values;
        // Entries 0, 9, 29, 12, 33.
        std::vector<int32_t> m_rows;
    };
    // Entries 9, 29 and 33 fall back to row 46 or 11 above 60, whereas entries 0 and 12 stay.
    // Special firmware adds rows 78 and 79 for values up to 60, and under the alternative ranges
    // entry 29 alone takes 61 where the others take 62.
    const Case cases[] = {
        {"special, low ranges", 3, 103.03f, low, {}, {46, 78, 78, 80, 80}},
        {"special, low ranges above 60", 3, 103.03f, low, {{103, 61}, {124, 61}}, {46, 46, 46, 80, 46}},
        {"special", 3, 101.92f, none, {}, {11, 79, 79, 81, 81}},
        {"special above 60", 3, 101.92f, none, {{103, 61}, {124, 61}}, {11, 11, 11, 81, 11}},
        {"low ranges", 2, 5.41f, low, {}, {80, 80, 80, 80, 80}},
        {"low ranges above 60", 2, 5.41f, low, {{103, 61}, {124, 61}}, {80, 46, 46, 80, 46}},
        {"low ranges on a KZR6100", 1, 5.41f, low, {}, {46, 46, 46, 46, 46}},
        {"low ranges before 5.2", 2, 5.1f, low, {}, {46, 46, 46, 46, 46}},
        {"alternative ranges", 2, 5.41f, alt, {}, {62, 62, 61, 62, 62}},
        {"standard", 2, 5.41f, none, {}, {81, 81, 81, 81, 81}},
        {"standard above 60", 2, 5.41f, none, {{103, 61}, {124, 61}}, {81, 11, 11, 81, 11}},
        {"standard before 5.2", 2, 5.19f, none, {}, {11, 11, 11, 11, 11}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        // This limit merely sorts the firmware numbers in this table. Indexed receives false for
        // the special flag, so the 1 expected below must have been set by SetIndex from the
        // firmware.
        const bool bSpecialBand = c.m_fFirmware > 100.0f;
        const CSettings group = Indexed(c.m_nType, c.m_fFirmware, false, c.m_flags, c.m_values, true);
        EXPECT_EQ(group.m_bSpecialFirmware, bSpecialBand ? 1 : 0);
        const int32_t* row = group.m_index.m_anRow;
        EXPECT_THAT((std::vector<int32_t>{row[0], row[9], row[29], row[12], row[33]}), ElementsAreArray(c.m_rows));
    }
}

TEST(SettingsIndex, IecRowsOutsideThePickupsDifferInTheirOwnEntriesOnly)
{
    // Value 3 in slot 174 makes the ANSI index use row 82 at entry 47, without which the two
    // tables would not differ there.
    const Slots values = {{174, 3}};
    const CSettings ansi = Indexed(2, 5.41f, false, {}, values, false);
    const CSettings iec = Indexed(2, 5.41f, false, {}, values, true);
    // Takes the ANSI index as the expectation and replaces eight entries, so a change elsewhere
    // that affects one table alone is caught.
    for (int entry = 0; entry < 88; ++entry)
    {
        int32_t expected = ansi.m_index.m_anRow[entry];
        if (entry == 1 || entry == 4 || entry == 10 || entry == 13 || entry == 16 || entry == 30 || entry == 34)
            expected = 61;
        else if (entry == 47)
            expected = 28; // the 59 V2 row is never used with the IEC table
        EXPECT_EQ(iec.m_index.m_anRow[entry], expected) << "entry " << entry;
    }
    EXPECT_EQ(ansi.m_index.m_anRow[47], 82);
}

TEST(SettingsIndex, IecIndexMarksSpecialFirmwareInTheDocument)
{
    // The special firmware is matched by exact number, not by range: 101.93 and 103.02 lie between
    // the two special ones and still count as ordinary.
    const std::pair<float, bool> cases[] = {
        {101.92f, true}, {103.03f, true}, {101.93f, false}, {103.02f, false}, {5.41f, false},
    };
    for (const auto& [firmware, special] : cases)
    {
        CSettings group = DefaultGroup(true);
        group.m_bIecTable = 1;
        group.m_nRelayType = 3;
        group.m_fFirmware = firmware;
        CFakeSettingsGroupContext context;
        group.SetIndex(context);
        EXPECT_EQ(context.m_bSpecialFirmware, special) << firmware;
        // The special firmware takes the older rows of the pickup multiples.
        EXPECT_EQ(group.m_index.m_anRow[3], special ? 13 : 129) << firmware;
    }
}

// IndexEntryOf links a value to the entry holding its row. Values may share an entry, and -1
// stands for a value without one or a number outside 0 to kValues - 1.
TEST(Settings, ValuesNameTheirIndexEntries)
{
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::k51PPickup), 0);
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::k46ATimeDial), 10); // shares the 46 entries
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::k46APickup), 87);
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::k81VPickup), 42);
    // Zones count from 0, so 3 is the fourth zone. Its entry 56 is one that moves to row 103 under
    // the low phase range.
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::ZoneValue(3, CSettings::kZoneI1Supervision)), 56);
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::k79_25SupervisionFailTime), 86);
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::kCatalogOptionBits), -1);
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::k51PCurve), -1);
    EXPECT_EQ(CSettings::IndexEntryOf(-1), -1);
    EXPECT_EQ(CSettings::IndexEntryOf(CSettings::kValues), -1);
    // The fourth zone begins at 183 + 3 * 5 = 198, and its fifth value is slot 202.
    EXPECT_EQ(CSettings::kFirstValueSlot + CSettings::ZoneValue(3, CSettings::kZoneI1Supervision), 202);
    EXPECT_EQ(CSettings::kFirstValueSlot + CSettings::k81S2Pickup, 206);
}

// The older class must stay loadable from zero bytes and store none, as reading or writing
// anything would shift whatever follows it in a stream.
TEST(Settings, TheOlderGroupClassMovesNothing)
{
    CSettings_Old old;
    EXPECT_TRUE(StoreRecord(old).empty());
    EXPECT_FALSE(LoadRecordThrows(old, {}));
}
} // namespace
