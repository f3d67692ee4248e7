/*
 * Checks the reclosing rules without a window: settings go straight into a group, a rules object
 * is opened on it, and texts, enabled states and click requests are read back by control ID. Edits
 * to CRecloserRules enter a working copy through Accept or AcceptShot and reach the group with
 * WriteBack. CRecloseShotRules works on one 16-bit mask instead, filled in before Open, altered by
 * Select and settled by Ok, which leaves the result in m_nMask and returns whether it changed.
 */
#include "quorel/elements/model/RecloserRules.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/elements/model/RecloseShotRules.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using V = CSettings::EValue;

// The recloser rules on the document's Primary group.
class RecloserRulesTest : public testing::Test
{
protected:
    RecloserRulesTest()
    {
        doc.ResetToDefaults();
        // The rules read the context while SetIndex is handed the document, so both must describe
        // the same relay, and must do so before SetIndex fills the range rows that the tests look
        // up in m_index.
        doc.m_model.m_nRelayType = context.m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = context.m_fFirmware = 5.41f;
        group().SetIndex(doc);
    }
    CSettings& group() { return doc.m_aGroups[0]; }
    template <class T> T Open()
    {
        // WriteBack later changes the group without being passed it, so the returned object stays
        // tied to the fixture's group.
        T rules(group(), doc.GetRangeTable(), context);
        rules.Open();
        return rules;
    }

    CQuorelDoc doc;
    CElementContext context;
};

TEST_F(RecloserRulesTest, AnOpenTimeOnLockoutGreysEveryLaterShot)
{
    // One raw step above the row's maximum cannot be a real open time, which is what lets this
    // value stand for lockout.
    const int32_t lLockout = doc.GetRangeTable().GetSettingMax(group().m_index.m_anRow[22]) + 1;
    group().m_alValue[V::k79Shot1OpenTime] = 10;
    group().m_alValue[V::k79Shot2OpenTime] = 10;
    group().m_alValue[V::k79Shot3OpenTime] = lLockout;
    CRecloserRules rules = Open<CRecloserRules>();
    EXPECT_EQ(rules.Text(IDC_79_OPEN_TIME3), "Lockout");
    EXPECT_EQ(rules.Text(IDC_79_OPEN_TIME5), "Lockout");
    for (int nID : {IDC_79_SHOT3_SELECT, IDC_79_OPEN_TIME3, IDC_79_OPEN_TIME3_CAPTION})
        EXPECT_TRUE(rules.Enabled(nID)) << nID;
    for (int nID : {IDC_79_SHOT4_SELECT, IDC_79_SHOT4_CAPTION, IDC_79_OPEN_TIME4, IDC_79_OPEN_TIME4_CAPTION,
                    IDC_79_SHOT5_SELECT, IDC_79_OPEN_TIME5_CAPTION})
        EXPECT_FALSE(rules.Enabled(nID)) << nID;
    EXPECT_FALSE(rules.ShotClick(IDC_79_SHOT4_SELECT));

    const auto request = rules.Click(IDC_79_OPEN_TIME1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_nKind, CSettingValueEditor::kKindLockout);
    EXPECT_EQ(request->m_bCoarseStep, 1);
    // Accept recomputes the greying from the open times in order: the first lockout cuts off what
    // follows. With lockout, 10, lockout the cut falls after shot 1; with 20, 10, lockout it moves
    // back to after shot 3.
    rules.Accept(IDC_79_OPEN_TIME1, lLockout, "Lockout");
    EXPECT_TRUE(rules.Enabled(IDC_79_OPEN_TIME1)) << "the shot itself stays";
    EXPECT_FALSE(rules.Enabled(IDC_79_SHOT2_SELECT));
    rules.Accept(IDC_79_OPEN_TIME1, 20, "2.0");
    EXPECT_TRUE(rules.Enabled(IDC_79_SHOT2_SELECT));
    EXPECT_FALSE(rules.Enabled(IDC_79_SHOT4_SELECT)) << "open time 3 still locks out";

    EXPECT_FALSE(rules.Click(IDC_79_OPEN_TIME5)) << "open time 5 is never edited";
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k79Shot3OpenTime], lLockout) << "a greyed shot keeps its values";
}

TEST_F(RecloserRulesTest, Cutout79VAndTheShotDialogsInputs)
{
    const int nCutoutRow = group().m_index.m_anRow[27];
    group().m_alValue[V::k79CutoutTime] = doc.GetRangeTable().GetSettingMax(nCutoutRow) + 1;
    group().m_alValue[V::k79VSelect] = 0;
    group().m_alValue[V::k51NCurve] = 7; // "Disable" among the recloser curves, "Long Time Inv" otherwise
    group().m_alValue[V::k50P2Select] = 1;
    group().m_alValue[V::k79Shot2Elements] = 0x1234;
    // Shot 1 needs a real open time, or the lockout rule would grey shot 2 and ShotClick would
    // return nothing.
    group().m_alValue[V::k79Shot1OpenTime] = 10;
    CRecloserRules rules = Open<CRecloserRules>();
    EXPECT_EQ(rules.Text(IDC_CUTOUT_DELAY), "Disable");
    EXPECT_FALSE(rules.Enabled(IDC_79V_PICKUP));
    EXPECT_FALSE(rules.Enabled(IDC_79V_DELAY));
    EXPECT_TRUE(rules.Enabled(IDC_79V_PICKUP_CAPTION)) << "on opening the captions stay";
    // Ends on the value it opened with; only the passage through Accept makes the captions differ.
    rules.Accept(IDC_79V_SELECT, 1, "Enable");
    rules.Accept(IDC_79V_SELECT, 0, "Disable");
    EXPECT_FALSE(rules.Enabled(IDC_79V_DELAY_CAPTION)) << "once chosen, the captions follow";

    auto shot = rules.ShotClick(IDC_79_SHOT2_SELECT);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->m_strTitle, "79 (O->I) #2 Pickup");
    EXPECT_EQ(shot->m_nMask, 0x1234);
    EXPECT_EQ(shot->m_b51NEnabled, 1);
    EXPECT_EQ(shot->m_b50P2Enabled, 1);
    EXPECT_EQ(shot->m_b50P3Enabled, 0);
    EXPECT_EQ(shot->m_choices, (std::vector<std::string>{"Disable", "Enable", "Lockout"}));
    // With this option curve 7 belongs to the recloser curves and means "Disable", so a newly
    // opened rules object reports 51N as off for the same stored value.
    context.m_flags.m_bCatalog11OptionB = 1;
    EXPECT_EQ(Open<CRecloserRules>().ShotClick(IDC_79_SHOT2_SELECT)->m_b51NEnabled, 0);

    rules.AcceptShot(IDC_79_SHOT2_SELECT, 0x2020);
    rules.WriteBack();
    EXPECT_EQ(group().m_alValue[V::k79Shot2Elements], 0x2020);
}

class RecloseShotRulesTest : public testing::Test
{
protected:
    // The inputs have to be in place before Open; elements not named here keep the flag they are
    // constructed with.
    CRecloseShotRules Shot(int32_t nMask, bool bSpecial)
    {
        CRecloseShotRules shot;
        shot.m_nMask = nMask;
        shot.m_bSpecialFirmware = bSpecial ? 1 : 0;
        shot.m_b51NEnabled = shot.m_b50N1Enabled = shot.m_b50P2Enabled = 1;
        shot.m_choices = {"Disable", "Enable", "Lockout"};
        shot.Open();
        return shot;
    }
};

TEST_F(RecloseShotRulesTest, EachChoiceSetsItsElementsTwoBitsAndNoOther)
{
    struct CCase
    {
        int32_t m_nMask;
        int m_nCombo;
        int m_nPosition;
        int32_t m_nResult;
    };
    // The low byte holds enable bits and the high byte the matching lockout bits, so Lockout on
    // 50P2 gives 0x0020 + 0x2000 = 0x2020. 51P differs: 0x0080 stays set either way and 0x8000
    // alone carries the choice.
    const CCase cases[] = {
        {0x0000, IDC_SHOT_50P2, 2, 0x2020}, {0x2020, IDC_SHOT_50P2, 0, 0x0000}, {0x0100, IDC_SHOT_50N1, 1, 0x0001},
        {0x0808, IDC_SHOT_51N, 1, 0x0008},  {0x0080, IDC_SHOT_51P, 1, 0x8080},  {0x8080, IDC_SHOT_51P, 0, 0x0080},
        {0x00FF, IDC_SHOT_50N3, 0, 0x00FB},
    };
    for (const CCase& c : cases)
    {
        CRecloseShotRules shot = Shot(c.m_nMask, false);
        shot.Select(c.m_nCombo, c.m_nPosition);
        EXPECT_TRUE(shot.Ok());
        EXPECT_EQ(shot.m_nMask, c.m_nResult) << std::hex << c.m_nMask << " " << std::dec << c.m_nCombo;
    }
    // A lockout bit without its enable bit reads as "Disable".
    EXPECT_EQ(Shot(0x0100, false).Position(IDC_SHOT_50N1), CRecloseShotRules::kDisable);
    EXPECT_EQ(Shot(0x0101, false).Position(IDC_SHOT_50N1), CRecloseShotRules::kLockout);
    EXPECT_EQ(Shot(0x8080, false).Position(IDC_SHOT_51P), 1);
}

// The special firmware's 51P bit used to reach the group without the recloser hearing of a change.
TEST_F(RecloseShotRulesTest, TheSpecialFirmwareForces51PAndThatIsAChange)
{
    CRecloseShotRules plain = Shot(0x0000, false);
    EXPECT_EQ(plain.Position(IDC_SHOT_51P), 0);
    EXPECT_FALSE(plain.Enabled(IDC_SHOT_51P));
    EXPECT_FALSE(plain.Ok());
    EXPECT_EQ(plain.m_nMask, 0x0000);

    CRecloseShotRules special = Shot(0x0000, true);
    EXPECT_TRUE(special.Enabled(IDC_SHOT_51P_CAPTION));
    EXPECT_TRUE(special.Ok());
    EXPECT_EQ(special.m_nMask, 0x0080);
    EXPECT_FALSE(Shot(0x0080, true).Ok()) << "a mask already in form is no change";
    EXPECT_TRUE(Shot(0x10000, false).Ok()) << "bits above 16 are dropped";
}

TEST_F(RecloseShotRulesTest, ElementsOffInTheGroupCannotBeChosen)
{
    CRecloseShotRules shot = Shot(0x0F0F, false);
    EXPECT_TRUE(shot.Enabled(IDC_SHOT_50N1));
    EXPECT_FALSE(shot.Enabled(IDC_SHOT_50N2_CAPTION));
    EXPECT_FALSE(shot.Enabled(IDC_SHOT_50P1));
    EXPECT_TRUE(shot.Enabled(IDC_SHOT_50P2));

    // Changed after Open and still effective, so Enabled looks at the flag when asked. 51N governs
    // the 50N elements too: 50N1 turns grey although its own flag is still 1.
    shot.m_b51NEnabled = 0;
    for (int nID : {IDC_SHOT_51N, IDC_SHOT_51N_CAPTION, IDC_SHOT_50N1, IDC_SHOT_50N3_CAPTION})
        EXPECT_FALSE(shot.Enabled(nID)) << nID;
    EXPECT_FALSE(shot.Ok());
    EXPECT_EQ(shot.m_nMask, 0x0F0F) << "the neutral bits come back unchanged";
}
} // namespace
