/*
 * Exercises CVoltageRules for the voltage elements 27, 59, 59G and 47 on relays of different type
 * and firmware. Open adapts the working copy to what the relay offers, which can by itself count
 * as a change; clicks and Accept edit that copy, and Commit followed by WriteBack moves it to the
 * group. Range rows matter as much as values here: the 59 choice decides which row limits its
 * pickup, and the value is brought into that row.
 */
#include "quorel/elements/model/VoltageRules.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using V = CSettings::EValue;

// A group of default values with its range rows; the relay as each test sets it.
class VoltageRulesTest : public testing::Test
{
protected:
    VoltageRulesTest()
    {
        doc.ResetToDefaults();
        group().SetIndex(doc);
        // Type 2 at firmware 5.2 has both 59G and 47, so the tests start with nothing to switch
        // off.
        context.m_nRelayType = 2;
        context.m_fFirmware = 5.2f;
    }
    CSettings& group() { return doc.m_aGroups[0]; }
    CVoltageRules Open(CVoltageRules::ELayout nLayout = CVoltageRules::kAllElements)
    {
        CVoltageRules rules(group(), doc.GetRangeTable(), context, nLayout);
        rules.Open();
        return rules;
    }
    // Plays an editor that was opened by a click and closed with a new value: the modified flag
    // goes up first, then Accept takes the raw value with its text.
    static void Choose(CVoltageRules& rules, int nControl, int32_t nResult, const std::string& text)
    {
        ASSERT_TRUE(rules.Click(nControl).has_value()) << nControl;
        rules.m_bModified = 1;
        rules.Accept(nControl, nResult, text);
    }

    CQuorelDoc doc;
    CElementContext context;
};

TEST_F(VoltageRulesTest, FiftyNineGAndFortySevenFollowTheRelay)
{
    // 59G needs relay type 2 from firmware 4.1 and 47 the same type from 5.0; 4.0, 4.1 and 5.0 sit
    // on those edges. The special firmware flag does not bring them to type 3.
    const struct
    {
        int m_nRelayType;
        float m_fFirmware;
        int m_bSpecial;
        bool m_b59G;
        bool m_b47;
    } cases[] = {
        {2, 4.0f, 0, false, false}, {2, 4.1f, 0, true, false},  {2, 5.0f, 0, true, true},
        {1, 5.2f, 0, false, false}, {3, 5.2f, 1, false, false},
    };
    for (const auto& c : cases)
    {
        context.m_nRelayType = c.m_nRelayType;
        context.m_fFirmware = c.m_fFirmware;
        context.m_bSpecialFirmware = c.m_bSpecial;
        const CVoltageRules rules = Open();
        const std::string what = std::to_string(c.m_nRelayType) + " " + std::to_string(c.m_fFirmware);
        EXPECT_EQ(rules.Enabled(IDC_59G_SELECT), c.m_b59G) << what;
        EXPECT_EQ(rules.Enabled(2050), c.m_b59G) << what;
        EXPECT_EQ(rules.Enabled(IDC_47_SELECT), c.m_b47) << what;
        EXPECT_EQ(rules.Enabled(2053), c.m_b47) << what;
        // An element the relay lacks has empty values, while one that is merely off still shows
        // them.
        EXPECT_EQ(rules.Text(IDC_59G_PICKUP).empty(), !c.m_b59G) << what;
        EXPECT_EQ(rules.Text(IDC_47_DELAY).empty(), !c.m_b47) << what;
        EXPECT_FALSE(rules.Enabled(IDC_47_PICKUP)) << "47 is \"Disable\" or missing";
        EXPECT_TRUE(rules.Enabled(2044));
        EXPECT_TRUE(rules.Enabled(2047));
    }
}

// Opening the dialog used to switch off 59G and 47 in the group itself, even when the dialog was cancelled: now
// only the working copy changes and OK reports it as a change.
TEST_F(VoltageRulesTest, AnElementTheRelayLacksIsSwitchedOffInTheCopyAndReportedAsAChange)
{
    context.m_fFirmware = 4.0f;
    group().m_alValue[V::k59GSelect] = 1;
    group().m_alValue[V::k59GPickup] = 250;
    group().m_alValue[V::k47Select] = 1;
    CVoltageRules rules = Open();
    EXPECT_EQ(group().m_alValue[V::k59GSelect], 1) << "the group is untouched until OK";
    EXPECT_EQ(rules.Working(V::k59GSelect), 0);
    EXPECT_EQ(rules.Working(V::k47Select), 0);
    // Set by Open itself, with no edit made; Commit and WriteBack then carry the two zeros into
    // the group, and the pickup of 250 is left alone.
    EXPECT_EQ(rules.m_bModified, 1);
    rules.Commit();
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k59GSelect], 0);
    EXPECT_EQ(group().m_alValue[V::k47Select], 0);
    EXPECT_EQ(group().m_alValue[V::k59GPickup], 250);

    context.m_fFirmware = 5.0f;
    EXPECT_EQ(Open().m_bModified, 0) << "nothing to switch off";
}

TEST_F(VoltageRulesTest, EnableV2TakesTheSmallPickupRowAndTheOtherChoicesTheLargeOne)
{
    context.m_bSpecialFirmware = 1;
    context.m_nRelayType = 1;
    CVoltageRules rules = Open();
    EXPECT_EQ(rules.m_bModified, 0);
    Choose(rules, IDC_59_SELECT, 3, "Enable V2");
    // "Enable V2" moves the pickup to a row of 2 to 20, and the value follows to its upper end,
    // 20. Going back to the other row, which starts at 70, lifts that 20 to 70.
    EXPECT_EQ(rules.Working(V::k59Pickup), 20);
    EXPECT_EQ(rules.Text(IDC_59_PICKUP), "  20  ");
    const std::optional<CEditorRequest> request = rules.Click(IDC_59_PICKUP);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_range.m_lMin, 2);
    EXPECT_EQ(request->m_range.m_lMax, 20);
    rules.Commit();
    // The group's row index has already changed after Commit, before WriteBack.
    EXPECT_EQ(group().m_index.m_anRow[47], 82);

    Choose(rules, IDC_59_SELECT, 0, "Disable");
    EXPECT_EQ(rules.Working(V::k59Pickup), 70);
    EXPECT_FALSE(rules.Enabled(IDC_59_PICKUP));
    EXPECT_FALSE(rules.Enabled(2048));
    rules.Commit();
    rules.WriteBack();
    EXPECT_EQ(group().m_index.m_anRow[47], 28);
    EXPECT_EQ(group().m_alValue[V::k59Pickup], 70);
}

TEST_F(VoltageRulesTest, StoredValuesOutsideTheirListOrRowAreBroughtInAsChanges)
{
    // A pickup below row 28 is raised on opening, and OK keeps it as a change.
    group().m_alValue[V::k59Pickup] = 50;
    CVoltageRules raised = Open();
    EXPECT_EQ(raised.Text(IDC_59_PICKUP), "  70  ");
    EXPECT_EQ(raised.m_bModified, 1);

    // Without the special firmware 59 offers two choices: a stored 3 opens the list on "Enable".
    group().m_alValue[V::k59Pickup] = 140;
    group().m_alValue[V::k59Select] = 3;
    CVoltageRules lowered = Open();
    EXPECT_EQ(lowered.Text(IDC_59_SELECT), "----");
    EXPECT_EQ(lowered.m_bModified, 0);
    // The click, not the opening, brings the 3 down to the last choice, 1, and marks a change; the
    // text reads "----" until then.
    const std::optional<CEditorRequest> request = lowered.Click(IDC_59_SELECT);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_choices, (std::vector<std::string>{"Disable", "Enable"}));
    EXPECT_EQ(request->m_nSelected, 1);
    EXPECT_EQ(lowered.Text(IDC_59_SELECT), "Enable");
    EXPECT_EQ(lowered.m_bModified, 1);
    lowered.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k59Select], 1);
}

TEST_F(VoltageRulesTest, TheTwentySevenOnlyLayoutEditsTwentySevenAlone)
{
    group().m_alValue[V::k59Select] = 1;
    context.m_nRelayType = 7;
    CVoltageRules rules = Open(CVoltageRules::k27Only);
    // Only the three 27 values are in this layout, so a click on 59 gives no request and its
    // stored 1 survives the write back.
    EXPECT_EQ(rules.Values().size(), 3u);
    EXPECT_EQ(rules.Text(IDC_27_SELECT), "Disable");
    EXPECT_EQ(rules.Text(IDC_27_PICKUP), " 100  ");
    EXPECT_FALSE(rules.Enabled(IDC_27_PICKUP));
    EXPECT_FALSE(rules.Enabled(2046));
    Choose(rules, IDC_27_SELECT, 1, "Enable");
    EXPECT_TRUE(rules.Enabled(IDC_27_DELAY));
    EXPECT_TRUE(rules.Enabled(2045));
    EXPECT_FALSE(rules.Click(IDC_59_SELECT).has_value());
    rules.Commit();
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k27Select], 1);
    EXPECT_EQ(group().m_alValue[V::k59Select], 1);
}
} // namespace
