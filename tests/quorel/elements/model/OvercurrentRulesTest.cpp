/*
 * Checks how the overcurrent rules choose lists, ranges, labels and enabled states from the relay
 * type, firmware, options and range table. Each test stores values in the group and calls the
 * fixture's Open with a relay description; that refills the index and returns opened rules.
 * ListOf, ShownValue, Text and Enabled then tell what the dialog would present, while Click and
 * Accept play the user's part. Several tests also look at the group's index, because a choice in
 * one control can move another value to a different range row.
 */
#include "quorel/elements/model/OvercurrentRules.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using V = CSettings::EValue;

// A group of one relay: type, firmware and options as a case sets them, the index filled for them as the document
// fills it.
class OvercurrentRulesTest : public testing::Test
{
protected:
    OvercurrentRulesTest() { doc.ResetToDefaults(); }

    // Describes the relay a case runs on. A case names only the fields that differ from these
    // defaults, and designated initializers must keep the order of declaration, so reordering the
    // fields breaks the cases.
    struct CRelay
    {
        int m_nType = 2;
        float m_fFirmware = 5.41f;
        bool m_bSecondTable = false;
        bool m_bUserCurves = false;
        bool m_bRecloserCurves = false;
        bool m_bSpecial = false;
    };

    // Type, firmware, table and options are written to the group and the model before SetIndex,
    // which fills the rows for them; set later, they would leave rows of the previous relay. The
    // context then receives the same type, firmware and flags so that rules and index agree. Each
    // call refills the index of the one shared group but leaves its stored values alone, so tests
    // store those beforehand.
    COvercurrentRules Open(const CRelay& relay)
    {
        CSettings& group = doc.m_aGroups[0];
        group.m_nRelayType = relay.m_nType;
        group.m_fFirmware = relay.m_fFirmware;
        group.m_bIecTable = relay.m_bSecondTable ? 1 : 0;
        group.m_bSpecialFirmware = relay.m_bSpecial ? 1 : 0;
        doc.m_model.m_bIecTable = group.m_bIecTable;
        doc.m_model.m_flags.m_bCatalog11OptionA = relay.m_bUserCurves ? 1 : 0;
        doc.m_model.m_flags.m_bCatalog11OptionB = relay.m_bRecloserCurves ? 1 : 0;
        group.SetIndex(doc);
        CElementContext context;
        context.m_nRelayType = relay.m_nType;
        context.m_fFirmware = relay.m_fFirmware;
        context.m_bSpecialFirmware = relay.m_bSpecial ? 1 : 0;
        context.m_flags = doc.m_model.m_flags;
        COvercurrentRules rules(group, doc.GetRangeTable(), context);
        rules.Open();
        return rules;
    }
    CSettings& group() { return doc.m_aGroups[0]; }

    CQuorelDoc doc;
};

TEST_F(OvercurrentRulesTest, EachListFollowsTheRelayTypeTheOptionsAndTheRangeTable)
{
    struct CCase
    {
        CRelay m_relay;
        int m_nControl;
        std::vector<std::string> m_offered; // the first texts and how many
        int m_nOffered;
        // Position of the text that is left out of the choice, or -1 when none is. The text itself
        // stays in the list: the last case skips position 0 and still finds "Disable" there.
        int m_nSkipped = -1;
    };
    // User curves add three entries to the 51P list: 9 become 12 under the first table and 5
    // become 8 under the second. The recloser option instead replaces the curve names, so the 51P
    // count stays 9.
    const CCase cases[] = {
        {{}, IDC_51P_CURVE, {"Extremely Inv", "Very Inverse"}, 9},
        {{.m_bUserCurves = true}, IDC_51P_CURVE, {"Extremely Inv"}, 12},
        {{.m_nType = 6}, IDC_51P_CURVE, {"Extremely Inv"}, 12},
        {{.m_nType = 6, .m_bUserCurves = true}, IDC_51N_CURVE, {"Extremely Inv"}, 17},
        {{.m_bRecloserCurves = true}, IDC_51P_CURVE, {"A", "B"}, 9},
        {{.m_bRecloserCurves = true}, IDC_50P1_CURVE, {"Disable", "A"}, 10},
        {{.m_bRecloserCurves = true}, IDC_51N_CURVE, {"2", "3"}, 8},
        {{.m_bRecloserCurves = true}, IDC_50N1_CURVE, {"Disable", "2"}, 8},
        {{}, IDC_50P1_CURVE, {"Disable", "Standard", "Inverse"}, 6},
        {{}, IDC_46A_CURVE, {"Disable", "Extremely Inv"}, 10},
        {{}, IDC_46_SELECT, {"Disable", "Enable", "Lockout"}, 3},
        {{.m_nType = 1}, IDC_50N2_SELECT, {"Disable", "Enable"}, 2},
        {{.m_nType = 3}, IDC_50N2_SELECT, {"Disable", "Standard", "SEF"}, 3},
        {{.m_nType = 4}, IDC_50N2_SELECT, {"Disable", "Standard", "SEF", "Directional SEF"}, 4},
        {{.m_nType = 7}, IDC_50N2_SELECT, {"Disable", "Standard", "SEF"}, 3},
        {{.m_nType = 8}, IDC_50N2_SELECT, {"Disable", "Standard", "SEF", "Directional SEF"}, 4},
        {{.m_bSpecial = true}, IDC_46_CURVE, {"Extremely Inv"}, 10, 9},
        // The second range table: lists of its own, the recloser-curve option unused.
        {{.m_bSecondTable = true, .m_bRecloserCurves = true}, IDC_51P_CURVE, {"Extremely Inv", "Very Inverse"}, 5},
        {{.m_bSecondTable = true, .m_bUserCurves = true}, IDC_51P_CURVE, {"Extremely Inv"}, 8},
        {{.m_bSecondTable = true}, IDC_50N1_CURVE, {"Disable", "Standard", "Definite T."}, 3},
        {{.m_bSecondTable = true}, IDC_46A_CURVE, {"Disable", "Extremely Inv"}, 6},
        {{.m_nType = 4, .m_bSecondTable = true}, IDC_50N2_SELECT, {"Disable", "IN", "IO", "IO->"}, 4},
        {{.m_nType = 3, .m_bSecondTable = true}, IDC_50N2_SELECT, {"Disable", "IN", "IO"}, 3},
        {{.m_nType = 7, .m_bSecondTable = true}, IDC_50N2_SELECT, {"Disable", "Enable"}, 2},
        {{.m_bSecondTable = true, .m_bSpecial = true}, IDC_46_CURVE, {"Disable"}, 6, 0},
    };
    for (const CCase& c : cases)
    {
        const COvercurrentRules rules = Open(c.m_relay);
        const COvercurrentRules::CList list = rules.ListOf(c.m_nControl);
        SCOPED_TRACE(testing::Message() << "control " << c.m_nControl << " type " << c.m_relay.m_nType);
        EXPECT_EQ(list.m_nOffered, c.m_nOffered);
        // A case names only the leading texts, so this loop follows the case's own length; at()
        // throws if the list turns out shorter, rather than reading past its end.
        for (size_t n = 0; n < c.m_offered.size(); ++n)
            EXPECT_EQ(list.m_texts.at(n), c.m_offered[n]);
        EXPECT_EQ(list.m_nSkipped, c.m_nSkipped);
    }

    // The editor is given the offered texts only.
    const auto request = Open({}).Click(IDC_51P_CURVE);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->m_bList);
    EXPECT_EQ(request->m_choices.size(), 9u);
    EXPECT_EQ(request->m_strCaption, "Select Curve");
    EXPECT_EQ(request->m_strLabel, "51P (3I>) Curve");
}

TEST_F(OvercurrentRulesTest, Disabling51NGreysTheNeutralElementsAndACurveBringsBackTheirOwnStates)
{
    // Curve 1 and select 1 leave 50N-1 and 50N-2 each partly greyed, so that the states coming
    // back after 51N is disabled can be told from a plain "enable everything".
    group().m_alValue[V::k50N1Curve] = 1; // "Standard": no time
    group().m_alValue[V::k50N2Select] = 1;
    COvercurrentRules rules = Open({});
    EXPECT_TRUE(rules.Enabled(IDC_50N1_PICKUP));
    EXPECT_FALSE(rules.Enabled(IDC_50N1_TIME));
    EXPECT_FALSE(rules.Enabled(IDC_50N1_TIME_CAPTION));

    // Position 9 is "Disable" in this relay's 51N list. It greys the 50N elements as well as the
    // 51N values, but the curve control stays enabled, as it is the only way back.
    rules.Accept(IDC_51N_CURVE, 9, "Disable");
    EXPECT_EQ(rules.Text(IDC_51N_CURVE), "Disable");
    for (int nControl :
         {IDC_51N_PICKUP, IDC_51N_TIME, IDC_51N_PICKUP_CAPTION, IDC_50N1_CURVE, IDC_50N1_PICKUP, IDC_50N2_SELECT,
          IDC_50N2_PICKUP, IDC_50N2_DELAY, IDC_50N3_SELECT, IDC_50N3_PICKUP, IDC_50N3_SELECT_CAPTION})
        EXPECT_FALSE(rules.Enabled(nControl)) << nControl;
    EXPECT_TRUE(rules.Enabled(IDC_51N_CURVE));

    // Leaving "Disable" must evaluate each neutral element again from its own stored choice.
    rules.Accept(IDC_51N_CURVE, 2, "Inverse");
    EXPECT_TRUE(rules.Enabled(IDC_51N_PICKUP));
    EXPECT_TRUE(rules.Enabled(IDC_50N1_PICKUP));
    EXPECT_FALSE(rules.Enabled(IDC_50N1_TIME)) << "50N-1 \"Standard\" keeps its time greyed";
    EXPECT_TRUE(rules.Enabled(IDC_50N2_PICKUP));
    EXPECT_FALSE(rules.Enabled(IDC_50N2_TORQUE_ANGLE)) << "a 50N-2 select of 1 keeps the torque angle greyed";

    rules.Accept(IDC_50P2_SELECT, 0, "Disable");
    EXPECT_FALSE(rules.Enabled(IDC_50P2_PICKUP));
    EXPECT_FALSE(rules.Enabled(IDC_50P2_DELAY_CAPTION));
    rules.Accept(IDC_50P2_SELECT, 1, "Enable");
    EXPECT_TRUE(rules.Enabled(IDC_50P2_DELAY));
}

TEST_F(OvercurrentRulesTest, TimeDialsUseTheIecTimeMultiplierForIecCurvesAndTheSecondTable)
{
    struct CCase
    {
        CRelay m_relay;
        int32_t m_n51PCurve;
        int32_t m_lMin, m_lMax, m_lStep, m_lScale;
    };
    // The limits are raw numbers and the scale divides them: 10 / 200 is 0.05 and 200 / 200 is
    // 1.00, while 20 / 20 is 1.00 and 200 / 20 is 10.00.
    const CCase cases[] = {
        {{.m_nType = 6}, 11, 10, 200, 10, 200},          // "IEC Inverse": 0.05 to 1.00
        {{.m_nType = 6}, 2, 20, 200, 2, 20},             // "Inverse": 1.00 to 10.00
        {{.m_nType = 2}, 2, 20, 200, 2, 20},             // other types have no IEC curves
        {{.m_bSecondTable = true}, 2, 10, 200, 10, 200}, // the second table's row 61
    };
    for (const CCase& c : cases)
    {
        group().m_alValue[V::k51PCurve] = c.m_n51PCurve;
        group().m_alValue[V::k51PTimeDial] = 100;
        COvercurrentRules rules = Open(c.m_relay);
        const auto request = rules.Click(IDC_51P_TIME);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->m_range.m_lMin, c.m_lMin) << c.m_n51PCurve;
        EXPECT_EQ(request->m_range.m_lMax, c.m_lMax);
        EXPECT_EQ(request->m_range.m_lStep, c.m_lStep);
        EXPECT_EQ(request->m_range.m_lScale, c.m_lScale);
    }

    // Choosing an IEC curve on a KZR4300X moves the time dial onto the multiplier at once.
    group().m_alValue[V::k51PCurve] = 2;
    COvercurrentRules rules = Open({.m_nType = 6});
    EXPECT_EQ(rules.Text(IDC_51P_TIME), "5.00  ");
    // The stored 100 is not converted, only read through another row: 100 / 20 shows 5.00 before
    // the choice and 100 / 200 shows 0.50 after it.
    rules.Accept(IDC_51P_CURVE, 11, "IEC Inverse");
    EXPECT_EQ(rules.Text(IDC_51P_TIME), "0.50  ");
    // Accept has changed the row in the group's own index, so the index follows the choice without
    // waiting for WriteBack.
    EXPECT_EQ(group().m_index.m_anRow[CSettings::IndexEntryOf(V::k51PTimeDial)], 61);
}

TEST_F(OvercurrentRulesTest, ADefiniteTimeCurveShowsAndEditsTheDelay)
{
    group().m_alValue[V::k51PCurve] = 4; // "Definite T."
    group().m_alValue[V::k51PTimeDial] = 100;
    group().m_alValue[V::k51PTimeDelay] = 250;
    COvercurrentRules rules = Open({});
    // One control serves two values and the curve decides which. With "Definite T." the accepted
    // 300 goes to the delay and the dial keeps its 100, ready to be shown again once the curve
    // changes back.
    EXPECT_EQ(rules.ShownValue(IDC_51P_TIME), V::k51PTimeDelay);
    rules.Accept(IDC_51P_TIME, 300, "3.00");
    EXPECT_EQ(rules.Working(V::k51PTimeDelay), 300);
    EXPECT_EQ(rules.Working(V::k51PTimeDial), 100);
    rules.Accept(IDC_51P_CURVE, 2, "Inverse");
    EXPECT_EQ(rules.ShownValue(IDC_51P_TIME), V::k51PTimeDial);
}

TEST_F(OvercurrentRulesTest, RaisingThe51PPickupRaisesA46PickupBelowItsNewRow)
{
    group().m_alValue[V::k51PPickup] = 60;
    group().m_alValue[V::k46Pickup] = 5;
    COvercurrentRules rules = Open({.m_fFirmware = 5.2f});
    EXPECT_EQ(rules.Working(V::k46Pickup), 5);
    // Pickups count in tenths, so this goes from 6.0 to 6.1 and crosses the point where the 46
    // pickup moves to row 11. The old 5 lies below that row and is raised to 10, shown as 1.0.
    rules.Accept(IDC_51P_PICKUP, 61, "6.1");
    EXPECT_EQ(group().m_index.m_anRow[CSettings::IndexEntryOf(V::k46Pickup)], 11);
    EXPECT_EQ(rules.Working(V::k46Pickup), 10);
    EXPECT_EQ(rules.Text(IDC_46_PICKUP), " 1.0  ");

    // Below 5.2 the row stays and the pickup with it.
    group().m_alValue[V::k51PPickup] = 60;
    // The raise above reached only the working copy. The group still holds 5 for the 46 pickup, so
    // these older rules start from the same value as the first ones.
    COvercurrentRules older = Open({.m_fFirmware = 5.1f});
    older.Accept(IDC_51P_PICKUP, 61, "6.1");
    EXPECT_EQ(older.Working(V::k46Pickup), 5);
}

TEST_F(OvercurrentRulesTest, TheSecondTableRaisesA46PickupBelowItsRowOnOpening)
{
    group().m_alValue[V::k51PPickup] = 60;
    group().m_alValue[V::k46Pickup] = 1;
    // Here the raise comes from opening alone, without an Accept. The expected pickup is read from
    // row 79 of the table, so the test holds whatever minimum that row has.
    COvercurrentRules rules = Open({.m_bSecondTable = true, .m_bSpecial = true});
    EXPECT_EQ(group().m_index.m_anRow[CSettings::IndexEntryOf(V::k51PPickup)], 11);
    EXPECT_EQ(group().m_index.m_anRow[CSettings::IndexEntryOf(V::k46Pickup)], 79);
    EXPECT_EQ(rules.Working(V::k46Pickup), doc.GetRangeTable().GetSettingMin(79));
    EXPECT_EQ(rules.m_bModified, 1) << "a raised value counts as a change";
}

TEST_F(OvercurrentRulesTest, SensitiveEarthPickupsAreInMilliamperesOnTheSeTypes)
{
    struct CCase
    {
        CRelay m_relay;
        int32_t m_nSelect;
        int m_nPickup;
        int m_nDelay;
        const char* m_szLabel;
    };
    // The select decides which pair of values the two controls stand for: 2 and 3 use the
    // sensitive pair with a label in mA, 1 uses the ordinary pair in PickupX. The second table
    // changes the names of the choices but not this split.
    const CCase cases[] = {
        {{.m_nType = 3}, 2, V::k50N2SefPickup, V::k50N2SefTimeDelay, "50N-2 (IN>>2) mA"},
        {{.m_nType = 8}, 3, V::k50N2SefPickup, V::k50N2SefTimeDelay, "50N-2 (IN>>2) mA"},
        {{.m_nType = 3}, 1, V::k50N2Pickup, V::k50N2TimeDelay, "50N-2 (IN>>2) PickupX"},
        {{.m_nType = 2}, 1, V::k50N2Pickup, V::k50N2TimeDelay, "50N-2 (IN>>2) PickupX"},
        {{.m_nType = 4, .m_bSecondTable = true}, 2, V::k50N2SefPickup, V::k50N2SefTimeDelay, "50N-2 (IN>>2) mA"},
        {{.m_nType = 4, .m_bSecondTable = true}, 1, V::k50N2Pickup, V::k50N2TimeDelay, "50N-2 (IN>>2) PickupX"},
    };
    // A disabled 51N would grey 50N-2, and Click would then return no request to read the label
    // from.
    group().m_alValue[V::k51NCurve] = 1; // a neutral curve in both layouts
    for (const CCase& c : cases)
    {
        group().m_alValue[V::k50N2Select] = c.m_nSelect;
        COvercurrentRules rules = Open(c.m_relay);
        SCOPED_TRACE(testing::Message() << "type " << c.m_relay.m_nType << " select " << c.m_nSelect);
        EXPECT_EQ(rules.ShownValue(IDC_50N2_PICKUP), c.m_nPickup);
        EXPECT_EQ(rules.ShownValue(IDC_50N2_DELAY), c.m_nDelay);
        const auto request = rules.Click(IDC_50N2_PICKUP);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->m_strLabel, c.m_szLabel);
    }
    // Row 131: 5.0 to 400.0 mA.
    group().m_alValue[V::k50N2Select] = 2;
    group().m_alValue[V::k50N2SefPickup] = 50;
    // The row holds two units per milliampere, so the stored 50 shows as 25.0.
    EXPECT_EQ(Open({.m_nType = 3}).Text(IDC_50N2_PICKUP), "25.0  ");
}

TEST_F(OvercurrentRulesTest, StoredValuesOutOfTheirListsOrRowsOpenAsTheyShould)
{
    // Two different fallbacks are expected: the selects and the cold load time read "Disable" when
    // their stored number has no entry, while the 51P curve shows the placeholder. Type 3 offers
    // three 50N-2 choices, so 5 is past the end.
    group().m_alValue[V::k50N2Select] = 5;
    group().m_alValue[V::kColdLoadTime] = 255;
    // Two settings share this number: the low six bits hold the curve and the bits above them the
    // 46 select. 9 | (3 << 6) is 201, and the 46 select list ends at 2.
    group().m_alValue[V::k46Curve] = 9 | (3 << 6); // "Disable", select bits beyond the list
    group().m_alValue[V::k51PCurve] = 40;
    COvercurrentRules rules = Open({.m_nType = 3});
    EXPECT_EQ(rules.Text(IDC_50N2_SELECT), "Disable");
    EXPECT_EQ(rules.Text(IDC_COLD_LOAD_TIME), "Disable");
    EXPECT_EQ(rules.Text(IDC_46_SELECT), "Disable");
    EXPECT_EQ(rules.Text(IDC_51P_CURVE), "----");
    EXPECT_FALSE(rules.Enabled(IDC_46_PICKUP));
    EXPECT_FALSE(rules.Enabled(IDC_46_SELECT)) << "the 46 select belongs to the special firmware";

    // The 46 select keeps the curve bits, the curve keeps the select bits.
    rules.Accept(IDC_46_CURVE, 2, "Inverse");
    // 201 becomes 194: the curve goes from 9 to 2 and the 192 of the select bits stays.
    EXPECT_EQ(rules.Working(V::k46Curve), 2 | (3 << 6));
}

TEST_F(OvercurrentRulesTest, TheSpecialFirmwaresSelectControlsThe46Element)
{
    // The curve itself is a usable one, so what greys it below is the select of 0 and not the
    // curve.
    group().m_alValue[V::k46Curve] = 10 | (0 << 6); // "User 1" with the 46 select "Disable"
    COvercurrentRules rules = Open({.m_bUserCurves = true, .m_bSpecial = true});
    EXPECT_TRUE(rules.Enabled(IDC_46_SELECT));
    EXPECT_FALSE(rules.Enabled(IDC_46_CURVE));
    rules.Accept(IDC_46_SELECT, 1, "Enable");
    EXPECT_TRUE(rules.Enabled(IDC_46_CURVE));
    EXPECT_TRUE(rules.Enabled(IDC_46_PICKUP));
    // 10 | (1 << 6) is 74: accepting the select sets its own bits and leaves curve 10 as it was.
    EXPECT_EQ(rules.Working(V::k46Curve), 10 | (1 << 6));
    EXPECT_FALSE(rules.Enabled(IDC_46A_CURVE));

    // The list leaves "Disable" out: positions after it count one lower.
    const auto request = rules.Click(IDC_46_CURVE);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_nSelected, 9);
    // Accept takes the position in the shown list, not the stored number. "Disable" at 9 is
    // skipped, so position 9 stands for curve 10, while positions below 9 equal their curve. The
    // mask drops the select bits before comparing.
    rules.Accept(IDC_46_CURVE, 9, "User 1");
    EXPECT_EQ(rules.Working(V::k46Curve) & 0x3F, 10);
}
} // namespace
