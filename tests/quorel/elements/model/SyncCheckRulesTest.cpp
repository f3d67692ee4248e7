/*
 * Exercises CSyncCheckRules through control numbers, without a dialog. Open takes a group's
 * settings into working values; a click on an enabled label yields an editor request, and Accept
 * takes the answer and switches dependent labels at once. Commit settles the working values and
 * WriteBack puts them into the group, in that order. Several choices share one flag word, so the
 * tests read both the texts and the bits of k25Select.
 */
#include "quorel/elements/model/SyncCheckRules.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using V = CSettings::EValue;

// These follow the select label 1270 alone. 1283 and 3650 are left out because each has a second
// condition: 1283 the supervision choice, 3650 the firmware.
constexpr int kDependentValues[] = {1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282};

// A group of default values with its range rows, on a relay at firmware 5.0.
class SyncCheckRulesTest : public testing::Test
{
protected:
    SyncCheckRulesTest()
    {
        doc.ResetToDefaults();
        group().SetIndex(doc);
        context.m_fFirmware = 5.0f;
        context.m_nRelayType = 5;
    }
    CSettings& group() { return doc.m_aGroups[0]; }
    CSyncCheckRules Open()
    {
        CSyncCheckRules rules(group(), doc.GetRangeTable(), context);
        rules.Open();
        return rules;
    }
    // The editor answers a click with a changed value.
    static void Choose(CSyncCheckRules& rules, int nControl, int32_t nResult, const std::string& text)
    {
        // A fatal assertion leaves only this helper, so after a refused click the calling test
        // goes on with the value unchanged.
        ASSERT_TRUE(rules.Click(nControl).has_value()) << nControl;
        // Commit acts on this flag: with it clear, stored values stay as they were.
        rules.m_bModified = 1;
        rules.Accept(nControl, nResult, text);
    }

    CQuorelDoc doc;
    CElementContext context;
};

TEST_F(SyncCheckRulesTest, DefaultsShowDisableAndGreyEverythingButTheSelectAndTheCaptions)
{
    CSyncCheckRules rules = Open();
    for (int nControl : {1270, 1271, 1272, 1273, 1282, 3650})
        EXPECT_EQ(rules.Text(nControl), "Disable") << nControl;
    EXPECT_EQ(rules.Text(1274), "  10  ");
    EXPECT_EQ(rules.Text(1277), "0.100  ");
    EXPECT_EQ(rules.Text(1278), "Va-n");
    EXPECT_TRUE(rules.Enabled(1270));
    for (int nControl : kDependentValues)
        EXPECT_FALSE(rules.Enabled(nControl)) << nControl;
    EXPECT_FALSE(rules.Enabled(1283));
    EXPECT_FALSE(rules.Enabled(3650));
    for (int nCaption = 2030; nCaption <= 2043; ++nCaption)
        EXPECT_TRUE(rules.Enabled(nCaption)) << nCaption;
    EXPECT_TRUE(rules.Enabled(3646));
    EXPECT_FALSE(rules.Click(1271).has_value()) << "a greyed label opens nothing";
}

TEST_F(SyncCheckRulesTest, SelectAndSupervisionSwitchTheirLabelsAtOnce)
{
    CSyncCheckRules rules = Open();
    Choose(rules, 1270, 1, "Enable");
    for (int nControl : kDependentValues)
        EXPECT_TRUE(rules.Enabled(nControl)) << nControl;
    EXPECT_TRUE(rules.Enabled(3650));
    EXPECT_FALSE(rules.Enabled(1283)) << "79/25 Supv still Disable";
    Choose(rules, 1282, 1, "Enable");
    EXPECT_TRUE(rules.Enabled(1283));
    Choose(rules, 1270, 0, "Disable");
    EXPECT_FALSE(rules.Enabled(1283));
    EXPECT_FALSE(rules.Enabled(3650));
    // Switching the element off clears only bit 0x01; the supervision bit stays: 0x01, then 0x11,
    // then 0x10.
    EXPECT_EQ(rules.Working(V::k25Select), 0x10);
}

// The breaker close time used to be enabled on opening at firmware 4.0 but disabled again by re-enabling the
// element; one rule (from 4.0) now holds everywhere.
TEST_F(SyncCheckRulesTest, TheBreakerCloseTimeNeedsFirmwareFourOnOpeningAndAfterReEnabling)
{
    group().m_alValue[V::k25Select] = 1;
    const struct
    {
        float m_fFirmware;
        bool m_bEnabled;
    } cases[] = {{3.9f, false}, {4.0f, true}, {4.1f, true}};
    for (const auto& c : cases)
    {
        context.m_fFirmware = c.m_fFirmware;
        // Nothing is written back, so each round opens again with the select at 1 despite the
        // choices made in the previous one.
        CSyncCheckRules rules = Open();
        EXPECT_EQ(rules.Enabled(3650), c.m_bEnabled) << c.m_fFirmware;
        EXPECT_EQ(rules.Enabled(3646), c.m_bEnabled) << c.m_fFirmware;
        Choose(rules, 1270, 0, "Disable");
        EXPECT_FALSE(rules.Enabled(3650));
        EXPECT_EQ(rules.Enabled(3646), c.m_bEnabled) << "the caption keeps its state";
        Choose(rules, 1270, 1, "Enable");
        EXPECT_EQ(rules.Enabled(3650), c.m_bEnabled) << c.m_fFirmware;
        EXPECT_EQ(rules.Enabled(3646), c.m_bEnabled) << c.m_fFirmware;
    }
}

TEST_F(SyncCheckRulesTest, ABreakerCloseTimeOutsideItsRowOpensAsDisableAndIsStoredOneStepAboveOnAChange)
{
    group().m_alValue[V::k25Select] = 1;
    CSyncCheckRules rules = Open();
    // The stored default of 10 lies outside the row, so the request carries 155 instead, one step
    // above the row's maximum of 154.
    const std::optional<CEditorRequest> request = rules.Click(3650);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_nValue, 155) << "the editor opens on \"Disable\"";
    EXPECT_EQ(request->m_nKind, CSettingValueEditor::kKindDisable);
    EXPECT_EQ(request->m_strLabel, "Breaker Close Time");

    // OK without a change leaves the stored value as it is.
    rules.Commit();
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k25BreakerCloseTime], 10);

    // Changing a different value is enough: once modified, Commit puts 155 in place of the close
    // time's 10 as well.
    Choose(rules, 1274, 20, "  20  ");
    rules.Commit();
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k25BreakerCloseTime], 155);
    EXPECT_EQ(group().m_alValue[V::k25VoltageDifference], 20);
}

TEST_F(SyncCheckRulesTest, FlagChoicesSetAndClearBitsOfTheSixteenBitWord)
{
    // Setting a flag leaves the higher bits alone, while clearing one also cuts the word to 16
    // bits: 0x7FFF0003 without 0x02 gives 0x0001.
    EXPECT_EQ(CSyncCheckRules::WithFlag(0x10001, 0x02, true), 0x10003);
    EXPECT_EQ(CSyncCheckRules::WithFlag(0x7FFF0003, 0x02, false), 0x0001) << "bits above 15 go";
    EXPECT_EQ(CSyncCheckRules::WithFlag(0x13, 0x10, false), 0x03);

    group().m_alValue[V::k25Select] = 0x01;
    CSyncCheckRules rules = Open();
    // 1273 is bit 0x08 of the select word: 0x01 | 0x08 = 0x09.
    Choose(rules, 1273, 1, "Enable");
    EXPECT_EQ(rules.Text(1273), "Enable");
    EXPECT_EQ(rules.Working(V::k25Select), 0x09);
}

TEST_F(SyncCheckRulesTest, PhaseNamesFollowTheRangeTableAndAnUnknownIndexReadsNothingOutside)
{
    const struct
    {
        int32_t m_bSecondTable;
        int32_t m_nPhase;
        const char* m_szText;
    } cases[] = {{0, 3, "Va-b"}, {1, 3, "U1-2"}, {0, 5, "Vc-a"}, {1, 6, "----"}, {0, -1, "----"}};
    for (const auto& c : cases)
    {
        group().m_bIecTable = c.m_bSecondTable;
        group().m_alValue[V::k25PhaseSelect] = c.m_nPhase;
        EXPECT_EQ(Open().Text(1278), c.m_szText) << c.m_nPhase;
    }
    group().m_bIecTable = 1;
    group().m_alValue[V::k25Select] = 1;
    CSyncCheckRules rules = Open();
    // The last case left the phase index at -1 in the group; the six names cover 0 to 5, so none
    // is preselected.
    const std::optional<CEditorRequest> request = rules.Click(1278);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_choices, (std::vector<std::string>{"U1-N", "U2-N", "U3-N", "U1-2", "U2-3", "U3-1"}));
    EXPECT_EQ(request->m_nSelected, -1) << "an index without a name opens with nothing chosen";
}
} // namespace
