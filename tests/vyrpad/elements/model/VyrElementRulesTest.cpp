// The rules of the VYR element dialogs, headless: which cells work after a curve or mode is shown, what each cell
// edits (value, row, texts of its editor), and what goes back into the group.
#include "vyrpad/elements/model/VyrDifferentialRules.h"
#include "vyrpad/elements/model/VyrGroundRules.h"
#include "vyrpad/elements/model/VyrWindingRules.h"
#include "vyrpad/settings/model/VyrGroupPageRules.h"

#include "vyrpad/controls/model/SettingCellRules.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace vyr;
using D = CVyrDifferentialRules;
using G = CVyrGroundRules;
using R = CVyrWindingRules;
using W = CVyrSettings;

// Returned by value, so each test changes a group of its own. The defaults matter to the tests:
// the 87T curve is 1, "Percent Slope", and the Level Detect values are at their disabled value.
CVyrSettings DefaultGroup()
{
    CVyrSettings group;
    group.Initialize(CVyrSettings::kGroupPrimary);
    group.SetIndex();
    return group;
}

// The enabled cells as a string, "1" enabled and "0" disabled, in cell order.
std::string EnabledCells(const CVyrElementModel& model)
{
    std::string cells;
    for (int nCell = 0; nCell < model.GetCellCount(); ++nCell)
        cells += model.IsCellEnabled(nCell) ? '1' : '0';
    return cells;
}

// What the user does in a cell's editor: the value goes into the dialog's copy and is shown anew.
void Choose(CVyrElementModel& model, int nCell, int32_t value)
{
    *model.Cell(nCell).Value() = value;
    // The write only changes a number; ShowValue is what applies the curve and mode rules to the
    // other cells. Tests that write through Value() alone therefore leave the enabled cells as
    // they were.
    model.ShowValue(nCell);
}

struct CDifferentialCase
{
    int32_t m_lCurve;
    int32_t m_lRestraint;
    bool m_bThreeWindings;
    const char* m_szEnabled; // cells 0 to 10
};

// Two rules overlap here. The curve decides about cells 1 and 2, and Disable turns off everything
// but itself. The mode decides about cells 4 to 6: mode 1 leaves just cell 4 on, mode 2 cells 4
// and 5, mode 3 just cell 6, and mode 0 none.
TEST(VyrDifferentialRules, TheCurveAndTheRestraintModeDecideWhichCellsWork)
{
    // For example, curve 2 with mode 3 on three windings gives "10010011111": cells 1 and 2 are
    // off by the curve, cells 4 and 5 by the mode. With two windings the last digit is 0 as well.
    const CDifferentialCase cases[] = {
        {0, 1, false, "10000000000"}, // "Disable  ": nine of the other ten cells of a two-winding relay
        {0, 1, true, "10000000000"},
        {1, 1, false, "11111001110"}, // "Percent Slope", "2nd Harmonics"; no 87T-3 tap on two windings
        {1, 1, true, "11111001111"},
        {1, 0, true, "11110001111"}, // restraint "Disable  "
        {1, 2, true, "11111101111"}, // "2nd & 5th Harmonics"
        {2, 3, true, "10010011111"}, // "Hu 30%" with "All  "
        {6, 3, false, "10010011110"},
        {1, 9, true, "11111111111"}, // a mode the list lacks leaves the harmonic cells as they were
    };
    for (const CDifferentialCase& c : cases)
    {
        CVyrSettings group = DefaultGroup();
        group.m_l87TCurve = c.m_lCurve;
        group.m_l87TRestraintMode = c.m_lRestraint;
        D rules(group, c.m_bThreeWindings);
        // Open applies the rules to the values the group came with; no value is chosen in this
        // test.
        rules.Open();
        EXPECT_EQ(EnabledCells(rules), c.m_szEnabled)
            << c.m_lCurve << "/" << c.m_lRestraint << "/" << c.m_bThreeWindings;
    }
}

TEST(VyrDifferentialRules, PercentSlopeAfterDisableEnablesAllAndTheHarmonicsFollowTheMode)
{
    CVyrSettings group = DefaultGroup();
    group.m_l87TCurve = 0;
    group.m_l87TRestraintMode = 3;
    D rules(group, true);
    rules.Open();
    ASSERT_EQ(EnabledCells(rules), "10000000000");
    // Mode 3 was kept while the curve was at Disable, so leaving Disable does not simply enable
    // everything: cells 4 and 5 stay off, as for a dialog opened with these values.
    Choose(rules, D::kCurve, 1);
    EXPECT_EQ(EnabledCells(rules), "11110011111");
    Choose(rules, D::kRestraintMode, 1);
    EXPECT_EQ(EnabledCells(rules), "11111001111");
    // Curve 3 turns off cells 1 and 2 and leaves the result of mode 1 in cells 4 to 6 unchanged.
    Choose(rules, D::kCurve, 3);
    EXPECT_EQ(EnabledCells(rules), "10011001111");
    EXPECT_FALSE(D(group, false).IsCellAttached(D::kTap3)) << "a two-winding relay has no 87T-3 tap to click";
}

TEST(VyrDifferentialRules, CellsDescribeTheirSettingsAndTheTapRowsFollowTheGroupsFlags)
{
    CVyrSettings group = DefaultGroup();
    D plain(group, true);
    plain.Open();
    EXPECT_EQ(plain.Cell(D::kCurve).m_nChoiceCount, 7);
    EXPECT_EQ(plain.Cell(D::kCurve).m_bNumeric, 0);
    EXPECT_EQ(plain.Cell(D::kRestraintMode).m_pChoiceTexts[3], "All  ");
    EXPECT_EQ(plain.Cell(D::k2ndHarmonic).Caption(), "Select 2nd Harm Rest");
    EXPECT_EQ(plain.Cell(D::k2ndHarmonic).Label(), "87T 2nd Harm Rest ( %) ");
    EXPECT_EQ(plain.Cell(D::k5thHarmonic).Row(), 73);
    EXPECT_EQ(plain.Cell(D::kTap3).m_nValueControl, 1170);
    EXPECT_EQ(plain.Cell(D::kTap3).m_nLabelControl, 1169);
    EXPECT_EQ(plain.Cell(D::kTap1).Row(), 42);

    // Changes the group after the first rules object was built; a second object picks the flags
    // up. The user curves lengthen the list from 7 to 10, the low range moves tap 1 from row 42 to
    // 56, and the one-ampere flags put taps 2 and 3 on row 49.
    group.m_bUserCurves = 1;
    group.m_bWdg1LowRange = 1;
    group.m_bWdg2OneAmp = 1;
    group.m_bWdg3OneAmp = 1;
    D flagged(group, true);
    flagged.Open();
    EXPECT_EQ(flagged.Cell(D::kCurve).m_nChoiceCount, 10);
    EXPECT_EQ(flagged.Cell(D::kCurve).m_pChoiceTexts[9], "User Curve 3");
    EXPECT_EQ(flagged.Cell(D::kTap1).Row(), 56);
    EXPECT_EQ(flagged.Cell(D::kTap2).Row(), 49);
    EXPECT_EQ(flagged.Cell(D::kTap3).Row(), 49);
}

TEST(VyrDifferentialRules, EditsStayInTheCopyUntilCopiedBackAndOnlyTheElevenValuesGo)
{
    CVyrSettings group = DefaultGroup();
    group.m_l87TCurve = 1;
    D rules(group, false);
    rules.Open();
    Choose(rules, D::kCurve, 0);
    *rules.Cell(D::kTap3).Value() = 77;
    // A disabled cell keeps its value and goes back with the others.
    *rules.Cell(D::k87HIOperate).Value() = 150;
    // Puts a winding value into the copy on purpose. The copy-back must pick the differential
    // fields one by one; assigning the whole group would carry this 999 along.
    rules.GetSettings().m_alWinding1[W::k51PPickup] = 999;
    EXPECT_EQ(group.m_l87TCurve, 1) << "the group is untouched before the copy-back";

    rules.CopyValuesTo(group);
    EXPECT_EQ(group.m_l87TCurve, 0);
    EXPECT_EQ(group.m_l87HIOperate, 150);
    // The tap goes back even though the relay has two windings and its cell is not attached to a
    // control.
    EXPECT_EQ(group.m_l87T3Tap, 77);
    EXPECT_NE(group.m_alWinding1[W::k51PPickup], 999) << "winding values are not the differential's";
}

class VyrWindingRulesTest : public testing::Test
{
protected:
    CVyrSettings m_group = DefaultGroup();
};

// The first nine cells are three groups of three: 51P, 50P and 150P. Curve 9 turns off all but the
// 51P curve and pickup, although 50P and 150P are set to working values. Those values are kept and
// decide again once 51P is back.
TEST_F(VyrWindingRulesTest, Disable51PKeepsThePickupAsTheOARatingAndDisablesThePhaseInstantaneous)
{
    m_group.m_alWinding1[W::k51PCurve] = 9;
    m_group.m_alWinding1[W::k50PCurve] = 2;
    m_group.m_alWinding1[W::k150PCurve] = 1;
    R rules(m_group, false, 1);
    rules.Open();
    EXPECT_EQ(EnabledCells(rules).substr(0, 9), "110000000");
    const SettingCellDescriptor& pickup = rules.Cell(R::k51PPickup);
    EXPECT_EQ(pickup.Caption(), "Select OA-1 Rating Amp");
    EXPECT_EQ(pickup.Label(), "OA-1 Rating Amp");
    EXPECT_EQ(pickup.Value(), &rules.GetSettings().m_alWinding1[W::k51PPickup]) << "the same value";
    EXPECT_EQ(rules.GetLabelTexts().at(1172), "OA-1 Rating Amp");

    // "Inverse" again: the 50P and 150P cells follow their own curves.
    Choose(rules, R::k51PCurve, 2);
    EXPECT_EQ(EnabledCells(rules).substr(0, 9), "111111111");
    EXPECT_EQ(rules.Cell(R::k51PPickup).Caption(), "Select Pickup Amp");
    EXPECT_EQ(rules.GetLabelTexts().at(1172), "Pickup Amp");
    Choose(rules, R::k50PCurve, 0);
    Choose(rules, R::k150PEnable, 0);
    Choose(rules, R::k51PCurve, 3);
    // 50P at 0 leaves its curve on and turns off its pickup and time dial; 150P at 0 does the same
    // to its last two cells. Choosing a 51P curve again must not enable them.
    EXPECT_EQ(EnabledCells(rules).substr(0, 9), "111100100");
}

struct CTimeDialCase
{
    int m_nCurveCell;
    int32_t m_lCurve;
    int m_nDialCell;
    int m_nRow;        // the row the time-dial cell edits
    bool m_bDialInUse; // the time-dial cell is enabled
    int m_nValue;      // the winding value the cell edits
};

// One cell serves two settings: for a definite time curve it edits the delay, otherwise the time
// dial, each with its own row. That curve is 4 for 51P, 46 and 51N, but 3 for the instantaneous
// elements.
TEST_F(VyrWindingRulesTest, TheCurveChoosesBetweenTimeDialAndDelay)
{
    const CTimeDialCase cases[] = {
        {R::k51PCurve, 4, R::k51PTimeDial, 32, true, W::k51PDelay}, // "Definite Time"
        {R::k51PCurve, 2, R::k51PTimeDial, 31, true, W::k51PTimeDial},
        {R::k50PCurve, 3, R::k50PTimeDial, 14, true, W::k50PDelay},     // instantaneous "Definite Time"
        {R::k50PCurve, 1, R::k50PTimeDial, 12, false, W::k50PTimeDial}, // "Standard": no time dial
        {R::k50PCurve, 5, R::k50PTimeDial, 12, true, W::k50PTimeDial},
        {R::k46Curve, 4, R::k46TimeDial, 32, true, W::k46Delay},
        {R::k46Curve, 9, R::k46TimeDial, 31, false, W::k46TimeDial},
        {R::k51NCurve, 4, R::k51NTimeDial, 32, true, W::k51NDelay},
        {R::k50NCurve, 3, R::k50NTimeDial, 14, true, W::k50NDelay},
    };
    for (const CTimeDialCase& c : cases)
    {
        // A new object for each case, so the curve chosen in one case has no effect on the next.
        R rules(m_group, false, 1);
        rules.Open();
        Choose(rules, c.m_nCurveCell, c.m_lCurve);
        const SettingCellDescriptor& dial = rules.Cell(c.m_nDialCell);
        EXPECT_EQ(dial.Row(), c.m_nRow) << c.m_nCurveCell << "/" << c.m_lCurve;
        EXPECT_EQ(rules.IsCellEnabled(c.m_nDialCell), c.m_bDialInUse) << c.m_nCurveCell << "/" << c.m_lCurve;
        // Compares addresses, not values, as the time dial and the delay could hold equal numbers
        // and hide a cell that edits the wrong one.
        EXPECT_EQ(dial.Value(), &rules.GetSettings().m_alWinding1[c.m_nValue]) << c.m_nCurveCell << "/" << c.m_lCurve;
    }
}

TEST_F(VyrWindingRulesTest, Disable51NDisablesEveryNeutralCellButTheCurve)
{
    R rules(m_group, false, 2);
    rules.Open();
    Choose(rules, R::k51NCurve, 9);
    // From cell 12 on there are nine neutral cells and then the two detector cells, so the
    // expected text has eleven digits.
    EXPECT_EQ(EnabledCells(rules).substr(12), "10000000011") << "Disturb and Level Detect have no rule";
    *rules.Cell(R::k150NEnable).Value() = 1;
    Choose(rules, R::k51NCurve, 0);
    // 150N was set to 1 while 51N was at Disable, and this shows once 51N works again. The one 0
    // is the 50N time dial, which "Standard" does not use.
    EXPECT_EQ(EnabledCells(rules).substr(12, 9), "111110111") << "50N \"Standard\", 150N enabled";
}

TEST_F(VyrWindingRulesTest, ListsRowsAndLabelsFollowTheWindingAndTheGroupsFlags)
{
    m_group.m_bUserCurves = 1;
    m_group.m_bWdg3OneAmp = 1;
    m_group.m_bWdg1LowRange = 1;
    // The flags are set after DefaultGroup has already called SetIndex, so it is called again for
    // the rows to match them.
    m_group.SetIndex();
    R w1(m_group, false, 1), w2(m_group, false, 2), w3(m_group, false, 3);
    // Each flag must reach its own winding only: the low range moves the winding 1 pickup to row
    // 55, the one-ampere flag moves all three pickups of winding 3 to row 50, and winding 2 stays
    // on row 11.
    for (R* rules : {&w1, &w2, &w3})
        rules->Open();
    EXPECT_EQ(w1.Cell(R::k51PCurve).m_nChoiceCount, 13);
    EXPECT_EQ(w1.Cell(R::k50PCurve).m_nChoiceCount, 9);
    EXPECT_EQ(w1.Cell(R::k51PPickup).Row(), 55);
    EXPECT_EQ(w2.Cell(R::k51PPickup).Row(), 11);
    for (int nCell : {R::k51PPickup, R::k46Pickup, R::k51NPickup})
        EXPECT_EQ(w3.Cell(nCell).Row(), 50) << nCell;
    EXPECT_EQ(w1.GetCellCount(), 22);
    EXPECT_EQ(w3.GetCellCount(), 23);
    EXPECT_EQ(w2.Cell(R::k51NPickup).Label(), "51G-2 Pickup Amp");
    EXPECT_EQ(w3.Cell(R::k51NPickup).Label(), "51N-3 Pickup Amp");
    EXPECT_EQ(w2.Cell(R::k150PDelay).Row(), 34);
    EXPECT_EQ(w1.Cell(R::k150PDelay).Caption(), "Select Time Delay");
    EXPECT_EQ(w2.Cell(R::kDetector1).Label(), "Disturb-2 PickupX");
    EXPECT_EQ(w3.Cell(R::kDetector2).Label(), "Level Detect-3 PickupX");
    EXPECT_EQ(w3.Cell(R::k51PCurve).m_nLabelControl, 0) << "no label id";
    EXPECT_EQ(w2.Cell(R::kDetector2).m_nValueControl, 1253);
}

TEST_F(VyrWindingRulesTest, OnlyTheLevelDetectorShowsItsMaximumAsDisable)
{
    CSettingRangeTable table;
    R rules(m_group, false, 2);
    rules.Open();
    CSettingCellRules levelDetect(table), disturb(table);
    // The cell rules get the descriptor once and read the value at each call, so the writes below
    // need no further SetSetting or ShowValue.
    levelDetect.SetSetting(&rules.Cell(R::kDetector2));
    disturb.SetSetting(&rules.Cell(R::kDetector1));
    *rules.Cell(R::kDetector2).Value() = 201;
    // The top of the range, 201, is shown as a word, while 200, one below it, is the number 20.0.
    EXPECT_EQ(levelDetect.GetValueText(), " Disable  ");
    *rules.Cell(R::kDetector2).Value() = 200;
    EXPECT_EQ(levelDetect.GetValueText(), " 20.0");
    *rules.Cell(R::kDetector1).Value() = 50;
    EXPECT_EQ(disturb.GetValueText(), " 5.0") << "the Disturb maximum is a number";
}

TEST_F(VyrWindingRulesTest, CopyBackTakesTheWindingsBlockAndItsDetectorsOnly)
{
    R rules(m_group, true, 3);
    rules.Open();
    CVyrSettings& copy = rules.GetSettings();
    // Gives each entry a value of its own, so an entry that is missed or lands in the wrong place
    // is found by the loop after the copy-back.
    for (int i = 0; i < W::kWindingValues; ++i)
        copy.m_alWinding3[i] = 1000 + i;
    copy.m_lDisturb3PickupX = 41;
    copy.m_lLevelDetect3PickupX = 42;
    // These two belong to other windings. They are changed in the copy to show that copying back
    // winding 3 leaves them alone in the group.
    copy.m_alWinding2[0] = 555;
    copy.m_lLevelDetect1PickupX = 43;
    rules.CopyValuesTo(m_group);
    for (int i = 0; i < W::kWindingValues; ++i)
        EXPECT_EQ(m_group.m_alWinding3[i], 1000 + i) << i;
    EXPECT_EQ(m_group.m_lDisturb3PickupX, 41);
    EXPECT_EQ(m_group.m_lLevelDetect3PickupX, 42);
    EXPECT_NE(m_group.m_alWinding2[0], 555);
    EXPECT_EQ(m_group.m_lLevelDetect1PickupX, CVyrSettings::kLevelDetectDisabled);
}

TEST(VyrGroundRules, Disable51GMakesThePickupTheOAGRatingAndDisablesTheInstantaneousElements)
{
    CVyrSettings group = DefaultGroup();
    group.m_l51GCurve = 4;
    group.m_l50GCurve = 3;
    group.m_l150GCurve = 1;
    G rules(group, true);
    rules.Open();
    // Everything is on because all three elements work: 51G with curve 4 and 50G with curve 3 are
    // both definite time, which also puts their time dial cells on rows 32 and 14, and 150G is
    // enabled.
    EXPECT_EQ(EnabledCells(rules), "111111111");
    EXPECT_EQ(rules.Cell(G::k51GTimeDial).Row(), 32);
    EXPECT_EQ(rules.Cell(G::k50GTimeDial).Row(), 14);
    EXPECT_EQ(rules.Cell(G::k50GTimeDial).Value(), &rules.GetSettings().m_l50GDelay);

    // Beyond turning off seven cells, Disable renames the pickup and takes the time dial cell back
    // from the delay row 32 to row 31.
    Choose(rules, G::k51GCurve, 9);
    EXPECT_EQ(EnabledCells(rules), "110000000");
    EXPECT_EQ(rules.Cell(G::k51GPickup).Caption(), "OA-G Rating Amp");
    EXPECT_EQ(rules.GetLabelTexts().at(1307), "OA-G Rating Amp");
    EXPECT_EQ(rules.Cell(G::k51GTimeDial).Row(), 31) << "back on the time dial";

    Choose(rules, G::k51GCurve, 0);
    Choose(rules, G::k150GEnable, 0);
    // 50G still has curve 3 from the start, so its three cells come back on. Only the last two,
    // which depend on the 150G enable, are off.
    EXPECT_EQ(EnabledCells(rules), "111111100");
    EXPECT_EQ(rules.GetLabelTexts().at(1307), "Pickup Amp");
    Choose(rules, G::k150GEnable, 1);
    EXPECT_EQ(EnabledCells(rules), "111111111");
}

TEST(VyrGroundRules, PickupRowFollowsTheGroundOneAmpereFlagAndCopyBackTakesElevenValues)
{
    CVyrSettings group = DefaultGroup();
    group.m_bGroundOneAmp = 1;
    group.m_bUserCurves = 1;
    G rules(group, true);
    rules.Open();
    EXPECT_EQ(rules.Cell(G::k51GPickup).Row(), 50);
    EXPECT_EQ(rules.Cell(G::k51GCurve).m_nChoiceCount, 13);
    EXPECT_EQ(rules.Cell(G::k50GCurve).m_nChoiceCount, 9);
    // The same pickup without the one-ampere flag lies on row 11, which shows that row 50 above
    // comes from the flag.
    EXPECT_EQ(G(DefaultGroup(), true).GetSettings().m_index.m_anRow[CVyrSettings::kIx51GPickup], 11);

    CVyrSettings& copy = rules.GetSettings();
    copy.m_l51GDelay = 5;
    copy.m_l50GDelay = 6;
    copy.m_l150GTimeDelay = 7;
    // Not a ground value, so it must stay behind in the copy; the group keeps its own 87T curve.
    copy.m_l87TCurve = 5;
    rules.CopyValuesTo(group);
    EXPECT_EQ(group.m_l51GDelay, 5);
    EXPECT_EQ(group.m_l50GDelay, 6);
    EXPECT_EQ(group.m_l150GTimeDelay, 7);
    EXPECT_NE(group.m_l87TCurve, 5);
}

// Only models 3 and 5 enable the winding 3 and ground buttons; 4 between them does not, so a test
// for "3 or more" would be wrong. The differential and winding 2 buttons work for each model in
// the table, -1 included.
TEST(VyrGroupPageRules, WindingThreeAndGroundButtonsNeedAThreeWindingRelay)
{
    struct CCase
    {
        int m_nModel;
        bool m_bThree;
    };
    const CCase cases[] = {{-1, false}, {0, false}, {2, false}, {3, true}, {4, false}, {5, true}};
    for (const CCase& c : cases)
    {
        EXPECT_TRUE(IsElementButtonEnabled(kButtonDifferential, c.m_nModel));
        EXPECT_TRUE(IsElementButtonEnabled(kButtonWinding2, c.m_nModel));
        EXPECT_EQ(IsElementButtonEnabled(kButtonWinding3, c.m_nModel), c.m_bThree) << c.m_nModel;
        EXPECT_EQ(IsElementButtonEnabled(kButtonGround, c.m_nModel), c.m_bThree) << c.m_nModel;
    }
    // A control id counts only together with its page: 1392 is the winding 3 button of Alternate
    // 2, while an id from another page gives -1 instead of a button.
    EXPECT_EQ(ElementButtonOf(GroupPageRow(10), 1392), kButtonWinding3);
    EXPECT_EQ(ElementButtonOf(GroupPageRow(5), 1146), -1) << "the Primary page's id on Alternate 1";
}
} // namespace
