/*
 * Checks the rules behind the directional dialog without a window. Opening the rules picks range
 * rows for the pickups, corrects values the relay cannot hold and notes whether that was a change.
 * After that a click on a control gives a request with the choices or the number to edit, an
 * accepted answer goes into the working values, and WriteBack stores those in the group. Relay
 * type and firmware come from the context and the table layout from the group, so a test sets both
 * before it opens the rules.
 */
#include "quorel/elements/model/DirectionalRules.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using V = CSettings::EValue;

// Index entries of the 67P and 67N pickups.
constexpr int k67PPickupEntry = 29, k67NPickupEntry = 33;

// A group of a relay as a case describes it, opened in the rules.
class DirectionalRulesTest : public testing::Test
{
protected:
    // The defaults are loaded first, as they would overwrite what follows. Document and context
    // start with the same relay, and the index is built for it. Most cases then change just the
    // context, so the index starts from the rows of this relay.
    DirectionalRulesTest()
    {
        doc.ResetToDefaults();
        doc.m_model.m_nRelayType = context.m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = context.m_fFirmware = 5.41f;
        group().SetIndex(doc);
    }
    CSettings& group() { return doc.m_aGroups[0]; }
    // Builds new rules from the present state of group and context, so a later change to either
    // needs another call. Opening already writes to the group's index, even when the returned
    // rules are dropped.
    CDirectionalRules Open()
    {
        CDirectionalRules rules(group(), doc.GetRangeTable(), context);
        rules.Open();
        return rules;
    }

    CQuorelDoc doc;
    CElementContext context;
};

TEST_F(DirectionalRulesTest, PickupRowsFollowThe51PickupsTheLowRangeFlagsAndTheFirmware)
{
    struct CCase
    {
        bool m_bSecondTable;
        float m_fFirmware;
        bool m_bSpecial;
        bool m_bPhaseLow;
        int32_t m_l51Pickup; // 51P and 51N alike
        int m_n67PRow;       // 0: the entry stays as it was
        int m_n67NRow;
    };
    // The 51 pickup decides between two rows: up to 60 gives 81 and 61 gives 11, or 80 and 46 for
    // a phase pickup with the low range flag. In the first table firmware 5.19 changes nothing and
    // 5.2 sets both entries. In the second table one entry is set: the phase entry without the
    // special firmware and the neutral entry with it, there even at firmware 4.0.
    const CCase cases[] = {
        {false, 5.2f, false, false, 60, 81, 81}, {false, 5.2f, false, false, 61, 11, 11},
        {false, 5.2f, false, true, 60, 80, 81}, // the neutral row follows the neutral flag only
        {false, 5.2f, false, true, 61, 46, 11},  {false, 5.19f, false, false, 60, 0, 0},
        {true, 5.2f, false, false, 60, 81, 0},   {true, 5.2f, true, false, 61, 0, 11},
        {true, 4.0f, true, true, 40, 0, 81},
    };
    for (const CCase& c : cases)
    {
        group().m_bIecTable = c.m_bSecondTable ? 1 : 0;
        context.m_fFirmware = c.m_fFirmware;
        context.m_bSpecialFirmware = c.m_bSpecial ? 1 : 0;
        context.m_flags.m_bPhaseRangeLow = c.m_bPhaseLow ? 1 : 0;
        group().m_alValue[V::k51PPickup] = group().m_alValue[V::k51NPickup] = c.m_l51Pickup;
        // Row 0 marks an entry that was not touched. Without this reset the row of the case before
        // would still be there.
        group().m_index.m_anRow[k67PPickupEntry] = group().m_index.m_anRow[k67NPickupEntry] = 0;
        // The rules themselves are not needed here, since the rows are read from the group's
        // index.
        Open();
        EXPECT_EQ(group().m_index.m_anRow[k67PPickupEntry], c.m_n67PRow) << c.m_fFirmware << " " << c.m_l51Pickup;
        EXPECT_EQ(group().m_index.m_anRow[k67NPickupEntry], c.m_n67NRow) << c.m_fFirmware << " " << c.m_l51Pickup;
    }
}

// Raising a pickup to its row's minimum used to reach the group on OK while the dialog reported no change.
TEST_F(DirectionalRulesTest, APickupBelowItsRowIsRaisedAndCountsAsAChange)
{
    group().m_alValue[V::k51PPickup] = 100; // row 11: 1.0 to 12.0
    // A stored 5 is 0.5, below the row's minimum of 1.0, so opening raises it to 10.
    group().m_alValue[V::k67PPickup] = 5;
    CDirectionalRules rules = Open();
    EXPECT_EQ(rules.Text(IDC_67P_PICKUP), " 1.0  ");
    // The change is noted at opening, before the user has done anything. The group gets the new
    // pickup with WriteBack.
    EXPECT_EQ(rules.m_bModified, 1);
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k67PPickup], 10);

    // A stored 50 is 5.0 and lies between 1.0 and 12.0.
    group().m_alValue[V::k67PPickup] = 50;
    EXPECT_EQ(Open().m_bModified, 0) << "a pickup inside its row is left alone";
}

// The stored select has seven positions but is edited in a list of five, so it is converted both
// ways. Stored 5 is list position 1. Stored 4 has no position of its own and comes back as 0.
TEST_F(DirectionalRulesTest, Relay4BeforeFirmware41EditsTheSevenPositionSelectInThePolarisationList)
{
    context.m_nRelayType = kKzr6100XSEV;
    context.m_fFirmware = 4.0f;
    group().m_alValue[V::k67NSelect] = 5;
    CDirectionalRules rules = Open();
    EXPECT_EQ(rules.Text(IDC_67N_SELECT), "Enable - Zero Seq");
    const auto request = rules.Click(IDC_67N_SELECT);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_choices, (std::vector<std::string>{"Disable", "Enable - Zero Seq", "Lockout - Zero Seq",
                                                            "Enable - Neg Seq", "Lockout - Neg Seq"}));
    EXPECT_EQ(request->m_nSelected, 1);
    // Accept takes the position in the offered list, not the stored value, so position 4 has to
    // become a stored 2.
    rules.Accept(IDC_67N_SELECT, 4, "Lockout - Neg Seq");
    EXPECT_EQ(rules.Working(V::k67NSelect), 2);

    // Every polarisation position comes back to the seven-position value it was made from.
    for (int32_t nStored : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(CDirectionalRules::FromPolarisation(CDirectionalRules::ToPolarisation(nStored)),
                  nStored == 4 ? 0 : nStored);
}

TEST_F(DirectionalRulesTest, The67NSelectListFollowsFirmwareRelayTypeAndLayout)
{
    struct CCase
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSecondTable;
        bool m_bSpecial;
        const char* m_szCatalog;
        std::vector<std::string> m_offered;
    };
    const std::vector<std::string> function = {"Disable", "Enable", "Lockout"};
    const std::vector<std::string> polarisation = {"Disable", "Enable - Zero Seq", "Lockout - Zero Seq",
                                                   "Enable - Neg Seq", "Lockout - Neg Seq"};
    // The seven-position select offers just three choices when it is not edited through the
    // polarisation list.
    const std::vector<std::string> seven = {"Disable", "Enable - Neg Seq", "Lockout - Neg Seq"};
    // In the standard layout the kKzr6100 changes from the function list to the polarisation list
    // at firmware 4.1. In the second layout the kKzr6100XSE has the polarisation list, or the
    // short one with the special firmware, while the kKzr4300X and kKzr6100X keep the function
    // list.
    const CCase cases[] = {
        {kKzr6100, 4.1f, false, false, "", polarisation},    {kKzr6100, 4.0f, false, false, "", function},
        {kKzr6100XSE, 4.0f, false, false, "", seven},        {kKzr4300X, 5.41f, true, false, "", function},
        {kKzr6100XSE, 5.41f, true, false, "", polarisation}, {kKzr6100XSE, 5.41f, true, true, "", seven},
        {kKzr6100X, 5.41f, true, true, "", function},
    };
    for (const CCase& c : cases)
    {
        context.m_nRelayType = c.m_nType;
        context.m_fFirmware = c.m_fFirmware;
        context.m_bSpecialFirmware = c.m_bSpecial ? 1 : 0;
        group().m_bIecTable = c.m_bSecondTable ? 1 : 0;
        const auto request = Open().Click(IDC_67N_SELECT);
        // A greyed control gives no request, so this must hold before the choices are read.
        ASSERT_TRUE(request);
        EXPECT_EQ(request->m_choices, c.m_offered) << c.m_nType << " " << c.m_fFirmware;
    }
}

TEST_F(DirectionalRulesTest, TheUnusedSevenPositionValueOpensAsDisableAndIsAChange)
{
    for (int nType : {kKzr6100XSE, kKzr6100XSEV})
    {
        context.m_nRelayType = nType;
        context.m_fFirmware = 3.5f;
        // Set again on each pass, because WriteBack at the end of the pass before has stored 0.
        group().m_alValue[V::k67NSelect] = 3;
        CDirectionalRules rules = Open();
        EXPECT_EQ(rules.Text(IDC_67N_SELECT), "Disable");
        EXPECT_FALSE(rules.Enabled(IDC_67N_PICKUP));
        EXPECT_EQ(rules.m_bModified, 1);
        rules.WriteBack();
        EXPECT_EQ(group().m_alValue[V::k67NSelect], 0);
    }
}

TEST_F(DirectionalRulesTest, The32ElementsNeedFirmwareAbove179AndNotTheKzr6100InTheStandardLayout)
{
    struct CCase
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSecondTable;
        bool m_bEnabled;
    };
    // Firmware 1.79 is too old in both layouts and 1.80 is enough. The kKzr6100 has the 32
    // elements in the second layout but not in the standard one.
    const CCase cases[] = {
        {kKzr6100X, 1.79f, false, false}, {kKzr6100X, 1.80f, false, true}, {kKzr6100, 1.80f, false, false},
        {kKzr6100, 1.80f, true, true},    {kKzr6100X, 1.79f, true, false},
    };
    // Both 32 selects are on, so a greyed control comes from the relay and not from its select.
    // 67P is on for comparison and has to stay enabled in each case.
    group().m_alValue[V::k32P2Select] = group().m_alValue[V::k32N2Select] = 1;
    group().m_alValue[V::k67PSelect] = 1;
    for (const CCase& c : cases)
    {
        context.m_nRelayType = c.m_nType;
        context.m_fFirmware = c.m_fFirmware;
        group().m_bIecTable = c.m_bSecondTable ? 1 : 0;
        const CDirectionalRules rules = Open();
        for (int nID : {IDC_32P2_SELECT, IDC_32P2_SELECT_CAPTION, IDC_32P2_TORQUE_ANGLE, IDC_32N2_SELECT,
                        IDC_32N2_TORQUE_ANGLE_CAPTION})
            EXPECT_EQ(rules.Enabled(nID), c.m_bEnabled) << c.m_nType << " " << c.m_fFirmware << " " << nID;
        EXPECT_TRUE(rules.Enabled(IDC_67P_PICKUP));
    }
}

TEST_F(DirectionalRulesTest, SelectsGreyTheirElementAndTheCurveChoosesTheTimeValue)
{
    // Delay and dial share one time control, and curve 4 makes it show the delay. The steps are
    // 0.05 for the times and 5 for the angle, so 50 reads 2.50, 120 reads 6.00 and 36 reads 180.
    group().m_alValue[V::k67PSelect] = 1;
    group().m_alValue[V::k67PCurve] = 4; // "Definite T."
    group().m_alValue[V::k67PTimeDelay] = 50;
    group().m_alValue[V::k67PTimeDial] = 120;
    group().m_alValue[V::k67PTorqueAngle] = 36;
    CDirectionalRules rules = Open();
    EXPECT_EQ(rules.Text(IDC_67P_TIME), "2.50  ");
    EXPECT_EQ(rules.Text(IDC_67P_TORQUE_ANGLE), "180  ");
    const auto torque = rules.Click(IDC_67P_TORQUE_ANGLE);
    ASSERT_TRUE(torque);
    EXPECT_EQ(torque->m_bMultiply, 1);

    // Leaving the definite time curve switches the time control to the dial, whose stored 120 was
    // kept all along.
    rules.Accept(IDC_67P_CURVE, 2, "Inverse");
    EXPECT_EQ(rules.Text(IDC_67P_TIME), "6.00  ");
    const auto dial = rules.Click(IDC_67P_TIME);
    ASSERT_TRUE(dial);
    // The request carries the stored number, not the 6.00 on display.
    EXPECT_EQ(dial->m_nValue, 120);
    // The answer goes to the dial because the curve is now Inverse. The number 140 is what reaches
    // the group.
    rules.Accept(IDC_67P_TIME, 140, "1.40");
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k67PTimeDial], 140);
    EXPECT_EQ(group().m_alValue[V::k67PTimeDelay], 50) << "the delay stays and is written back";

    rules.Accept(IDC_67P_SELECT, 0, "Disable");
    for (int nID : {IDC_67P_CURVE, IDC_67P_PICKUP_CAPTION, IDC_67P_TIME, IDC_67P_TORQUE_ANGLE_CAPTION})
        EXPECT_FALSE(rules.Enabled(nID)) << nID;
    // A greyed control gives an empty request, so no editor can open for it.
    EXPECT_FALSE(rules.Click(IDC_67P_PICKUP));
    // Lockout counts as switched on, so the controls come back just as with Enable.
    rules.Accept(IDC_67P_SELECT, 2, "Lockout");
    EXPECT_TRUE(rules.Enabled(IDC_67P_PICKUP));
}
} // namespace
