/*
 * Checks how the distance zones grey their controls and word their texts from the values stored in
 * a settings group. The fixture fills the group's index rows through SetIndex, so the relay type
 * and firmware have to be set before that call. The test stores zone values, opens rules over
 * them, then drives one rules object through Click and Accept as a dialog would.
 */
#include "quorel/elements/model/DistanceRules.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class DistanceRulesTest : public testing::Test
{
protected:
    DistanceRulesTest()
    {
        doc.ResetToDefaults();
        doc.m_model.m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = 5.41f;
        group().SetIndex(doc);
    }
    CSettings& group() { return doc.m_aGroups[0]; }
    CDistanceRules Open()
    {
        CDistanceRules rules(group(), doc.GetRangeTable(), CElementContext{});
        rules.Open();
        return rules;
    }

    CQuorelDoc doc;
};

TEST_F(DistanceRulesTest, DistanceZonesGreyWithTheirSelectAndI1OutsideItsRowIsDisable)
{
    // ZoneValue counts zones from 0, so 2 here belongs to the 21P3 controls and 3 to the 21P4
    // ones.
    const int zone3 = CSettings::ZoneValue(2, CSettings::kZoneSelect);
    const int i1 = CSettings::ZoneValue(2, CSettings::kZoneI1Supervision);
    const int nRow = group().m_index.m_anRow[CSettings::IndexEntryOf(i1)];
    const CSettingRangeTable& table = doc.GetRangeTable();
    group().m_alValue[zone3] = 0;
    group().m_alValue[CSettings::ZoneValue(3, CSettings::kZoneSelect)] = 1;
    // One step above the row's maximum and 1 below its minimum: an I1 value off either end of the
    // row reads as switched off.
    for (int32_t lI1 : {table.GetSettingMax(nRow) + table.GetSettingStep(nRow), table.GetSettingMin(nRow) - 1})
    {
        group().m_alValue[i1] = lI1;
        const CDistanceRules rules = Open();
        EXPECT_EQ(rules.Text(IDC_21P3_I1), "Disable") << lI1;
    }
    // With I1 back inside its row, what is still greyed below comes from the zone select alone.
    // Zone 4 stays selected to show that greying zone 3 does not spread.
    group().m_alValue[i1] = table.GetSettingMin(nRow);
    CDistanceRules rules = Open();
    EXPECT_NE(rules.Text(IDC_21P3_I1), "Disable");
    EXPECT_EQ(rules.Text(IDC_21P3_SELECT), "Disable");
    for (int nID : {IDC_21P3_REACH, IDC_21P3_ANGLE_CAPTION, IDC_21P3_DELAY, IDC_21P3_I1_CAPTION, IDC_21P3_REVERSE_NOTE})
        EXPECT_FALSE(rules.Enabled(nID)) << nID;
    EXPECT_TRUE(rules.Enabled(IDC_21P3_SELECT));
    EXPECT_TRUE(rules.Enabled(IDC_21P4_REVERSE_NOTE));

    const auto select = rules.Click(IDC_21P3_SELECT);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->m_choices, (std::vector<std::string>{"Disable", "Enable"}));
    rules.Accept(IDC_21P3_SELECT, 1, "Enable");
    EXPECT_TRUE(rules.Enabled(IDC_21P3_REVERSE_NOTE));
    const auto request = rules.Click(IDC_21P3_I1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_nKind, CSettingValueEditor::kKindDisable);
    EXPECT_EQ(request->m_bOutOfRangeIsDisable, 1);
    EXPECT_EQ(request->m_strLabel, "21P-3 (Ph Dist-3) I1 Supervision");
}
} // namespace
