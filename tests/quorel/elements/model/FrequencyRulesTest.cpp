/*
 * Checks how the frequency element's select, pickups and delays steer each other's texts and
 * enabled states. Each test stores raw values in the group, then opens rules over the group, the
 * range table and a context holding the catalog string and option flags. Click yields the editor
 * request for a control and Accept feeds a result back into the rules. Edits stay in a working
 * copy until WriteBack, so the tests look at the group and at the rules separately.
 */
#include "quorel/elements/model/FrequencyRules.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include <gtest/gtest.h>

#include <vector>

// The element dialogs' texts are partly the program's string table's (registered once for every test here).
[[maybe_unused]] static const CResourceModule& g_resources = QuorelResources();

namespace
{
using V = CSettings::EValue;

// A 60 Hz group (catalog position 9 '6') with the pickup rows of 60 Hz, the short 81R delay row and the RKV option
// as the test sets it.
class FrequencyRulesTest : public testing::Test
{
protected:
    FrequencyRulesTest()
    {
        doc.ResetToDefaults();
        // The rows are written straight into the index instead of being derived by SetIndex, so
        // the tests know which row serves which value. A test that needs another row overwrites
        // the entry before it calls Open.
        group().m_index.m_anRow[37] = group().m_index.m_anRow[39] = 23;
        group().m_index.m_anRow[57] = group().m_index.m_anRow[59] = 23;
        group().m_index.m_anRow[38] = group().m_index.m_anRow[58] = 94;
        group().m_index.m_anRow[40] = group().m_index.m_anRow[60] = 48;
        group().m_index.m_anRow[42] = 25;
        context.m_strCatalog = "0012345676000000";
    }
    CSettings& group() { return doc.m_aGroups[0]; }
    CFrequencyRules Open()
    {
        CFrequencyRules rules(group(), doc.GetRangeTable(), context);
        rules.Open();
        return rules;
    }

    CQuorelDoc doc;
    CElementContext context;
};

// The first case below passes this array as a pointer pair, which selects the vector's
// iterator-range constructor rather than a list of two elements. The 9 used there has to match the
// number of entries here.
constexpr int kAllNumbers[] = {IDC_81S1_PICKUP, IDC_81S1_DELAY,  IDC_81R1_PICKUP, IDC_81R1_DELAY, IDC_81S2_PICKUP,
                               IDC_81S2_DELAY,  IDC_81R2_PICKUP, IDC_81R2_DELAY,  IDC_81V_PICKUP};

TEST_F(FrequencyRulesTest, TheSelectEnablesItsStagesWithTheirCaptions)
{
    struct CCase
    {
        int32_t m_nSelect;
        const char* m_szText;
        std::vector<int> m_disabled;
    };
    // Each case lists the greyed controls only; whatever else Values() returns must be enabled,
    // and its caption with it. RKV differs from select 1 in one control: the 81R2 delay stays
    // usable while the 81R2 pickup is greyed.
    const CCase cases[] = {
        {0, "Disable", {kAllNumbers, kAllNumbers + 9}},
        {1, "81 - 1 (f - 1)", {IDC_81S2_PICKUP, IDC_81S2_DELAY, IDC_81R2_PICKUP, IDC_81R2_DELAY}},
        {2, "81 - 1  &  81 - 2 (f - 1 & f - 2)", {}},
        {3, "RKV", {IDC_81S2_PICKUP, IDC_81S2_DELAY, IDC_81R2_PICKUP}},
        // A select the relay or a file left out of range shows the placeholder and runs every stage.
        {7, "----", {}},
    };
    for (const CCase& c : cases)
    {
        group().m_alValue[V::k81Select] = c.m_nSelect;
        const CFrequencyRules rules = Open();
        EXPECT_EQ(rules.Text(IDC_81_SELECT), c.m_szText) << c.m_nSelect;
        EXPECT_TRUE(rules.Enabled(IDC_81_SELECT));
        for (const CElementValue& value : rules.Values())
        {
            const bool bDisabled =
                std::find(c.m_disabled.begin(), c.m_disabled.end(), value.m_nControl) != c.m_disabled.end();
            EXPECT_EQ(rules.Enabled(value.m_nControl), !bDisabled) << c.m_nSelect << " " << value.m_nControl;
            EXPECT_EQ(rules.Enabled(value.m_nCaption), !bDisabled) << c.m_nSelect << " " << value.m_nCaption;
        }
    }
}

TEST_F(FrequencyRulesTest, ASwitchedOffPickupOfTheNominalFrequencyShowsDisableAndGreysItsDelay)
{
    struct CCase
    {
        const char* m_szCatalog;
        int32_t m_lPickup;
        const char* m_szText;
    };
    // Pickups are stored in hundredths of a hertz, so 6401 would read 64.01. Which number means
    // switched off depends on catalog position 9, counted from 0: '6' makes it 6401 and '5' makes
    // it 5401.
    const CCase cases[] = {
        {"0012345676000000", 6401, "Disable"},
        {"0012345675000000", 5401, "Disable"},
        {"0012345675000000", 6401, "64.01  "}, // a 50 Hz relay knows only 5401 as switched off
        {"0012345676000000", 6000, "60.00  "},
    };
    // Select 2 runs both stages, so the state of the 81R2 delay depends on its pickup alone.
    group().m_alValue[V::k81Select] = 2;
    for (const CCase& c : cases)
    {
        context.m_strCatalog = c.m_szCatalog;
        group().m_alValue[V::k81R2Pickup] = c.m_lPickup;
        const CFrequencyRules rules = Open();
        EXPECT_EQ(rules.Text(IDC_81R2_PICKUP), c.m_szText) << c.m_szCatalog << " " << c.m_lPickup;
        const bool bOff = std::string(c.m_szText) == "Disable";
        EXPECT_EQ(rules.Enabled(IDC_81R2_DELAY), !bOff);
        EXPECT_EQ(rules.Enabled(IDC_81R2_DELAY_CAPTION), !bOff);
        EXPECT_TRUE(rules.Enabled(IDC_81R2_PICKUP));
    }
}

TEST_F(FrequencyRulesTest, PickupsOpenTheEditorWithDisableAndTheirDelaysFollowTheChoice)
{
    group().m_alValue[V::k81Select] = 2;
    CFrequencyRules rules = Open();
    const auto request = rules.Click(IDC_81S1_PICKUP);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->m_bList);
    EXPECT_EQ(request->m_strCaption, "Select Pickup Frequency");
    EXPECT_EQ(request->m_strLabel, "81S (f<) #1 Pickup");
    EXPECT_EQ(request->m_nKind, CSettingValueEditor::kKindDisable);
    EXPECT_EQ(request->m_range.m_lMax, 6400);

    // 6401 is one above the 6400 the editor was given as maximum, which is how the "Disable"
    // choice comes back as a number. The delay is greyed at once, without reopening the rules.
    rules.Accept(IDC_81S1_PICKUP, 6401, "Disable");
    EXPECT_FALSE(rules.Enabled(IDC_81S1_DELAY));
    EXPECT_FALSE(rules.Enabled(IDC_81S1_DELAY_CAPTION));
    EXPECT_FALSE(rules.Click(IDC_81S1_DELAY)) << "a greyed value opens nothing";
    rules.Accept(IDC_81S1_PICKUP, 5900, "59.00  ");
    EXPECT_TRUE(rules.Enabled(IDC_81S1_DELAY));

    // The 81V pickup is edited without a "Disable" choice, unlike the 81S1 pickup above.
    const auto delay = rules.Click(IDC_81V_PICKUP);
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->m_strCaption, "Select Pickup Volts");
    EXPECT_EQ(delay->m_nKind, CSettingValueEditor::kKindPlain);
}

TEST_F(FrequencyRulesTest, TheRkvChoiceIsOfferedOnlyWithTheRkvOptionAndIecGroupsShowTheirTexts)
{
    group().m_alValue[V::k81Select] = 1;
    auto select = Open().Click(IDC_81_SELECT);
    ASSERT_TRUE(select);
    EXPECT_TRUE(select->m_bList);
    EXPECT_EQ(select->m_strLabel, "81 (f) Select");
    EXPECT_EQ(select->m_strCaption, "Select");
    EXPECT_EQ(select->m_choices,
              (std::vector<std::string>{"Disable", "81 - 1 (f - 1)", "81 - 1  &  81 - 2 (f - 1 & f - 2)"}));
    EXPECT_EQ(select->m_nSelected, 1);

    // Both changes are made before a new Open: the option adds the fourth choice and the IEC flag
    // shortens the texts.
    context.m_flags.m_bFrequencyOption = 1;
    group().m_bIecTable = 1;
    CFrequencyRules rules = Open();
    EXPECT_EQ(rules.Text(IDC_81_SELECT), "f - 1");
    select = rules.Click(IDC_81_SELECT);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->m_choices, (std::vector<std::string>{"Disable", "f - 1", "f - 1  &  f - 2", "RKV"}));

    rules.Accept(IDC_81_SELECT, 3, "RKV");
    EXPECT_EQ(rules.Text(IDC_81_SELECT), "RKV");
    EXPECT_TRUE(rules.Enabled(IDC_81R2_DELAY));
    EXPECT_FALSE(rules.Enabled(IDC_81R2_PICKUP));
}

TEST_F(FrequencyRulesTest, AStoredSelectOutOfRangeIsKeptUntilTheUserChoosesOne)
{
    group().m_alValue[V::k81Select] = 9;
    CFrequencyRules rules = Open();
    const auto select = rules.Click(IDC_81_SELECT);
    ASSERT_TRUE(select);
    // 9 matches no position in the list, so the request carries -1. Because nothing is accepted
    // before WriteBack, the stored 9 has to survive it.
    EXPECT_EQ(select->m_nSelected, -1) << "nothing chosen in the list";
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k81Select], 9);
}

// An 81R delay above the short row used to be rewritten in the group itself on opening, even on Cancel.
TEST_F(FrequencyRulesTest, An81RDelayAboveTheShortRowIsClampedInTheCopyAndCountsAsAChange)
{
    // Both delays are too large for the short row 48, but the 81R2 delay is moved to row 89 below.
    // Only the 81R1 delay is therefore brought down, from 1200 to 10.
    group().m_alValue[V::k81R1TimeDelay] = 1200;
    group().m_alValue[V::k81R2TimeDelay] = 1500;
    group().m_index.m_anRow[60] = 89; // the long row shows 1500 as it is
    CFrequencyRules rules = Open();
    EXPECT_EQ(rules.Working(V::k81R1TimeDelay), 10);
    EXPECT_EQ(rules.Text(IDC_81R1_DELAY), "  10  ");
    EXPECT_EQ(rules.Working(V::k81R2TimeDelay), 1500);
    EXPECT_EQ(rules.m_bModified, 1);
    EXPECT_EQ(group().m_alValue[V::k81R1TimeDelay], 1200) << "the group changes only on OK";
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k81R1TimeDelay], 10);
    EXPECT_EQ(group().m_alValue[V::k81R2TimeDelay], 1500);

    // Clamping counts as a change, so an unmodified result shows that 999 is left as stored. The
    // limit for the short row thus lies between 999 and 1200, not at the 10 that a clamped value
    // receives.
    group().m_alValue[V::k81R1TimeDelay] = 999;
    EXPECT_EQ(Open().m_bModified, 0);
}
} // namespace
