/*
 * Drives the distance element dialog on a group whose first zone is enabled and whose fourth is
 * disabled. One test enables the fourth zone, edits its reach and accepts, then compares the group
 * with a copy taken beforehand; the other edits a reach and cancels. Both queue an answer for the
 * value editor before each click on a label, and look at the group only after the modal run has
 * returned.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/DistanceDlg.h"
#include "quorel/elements/model/ElementsIds.h"

namespace
{
using namespace DialogDriver;

class DistanceDlgTest : public ElementDlgFixture
{
protected:
    // Zones are counted from 0 here, so index 0 is the dialog's 21P1 and index 3 its 21P4.
    DistanceDlgTest()
    {
        doc.m_model.m_nRelayType = Primary().m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = Primary().m_fFirmware = 5.41f;
        Primary().SetIndex(doc);
        Primary().m_alValue[CSettings::ZoneValue(0, CSettings::kZoneSelect)] = 1;
        Primary().m_alValue[CSettings::ZoneValue(3, CSettings::kZoneSelect)] = 0;
    }
    static constexpr int kZone4Reach = CSettings::ZoneValue(3, CSettings::kZoneReach);
};

TEST_F(DistanceDlgTest, ADisabledZoneOpensGreyedAndEnableBringsItBackAtOnce)
{
    // A copy, not a reference, so it still holds the old values after OK has written to the group.
    const CSettings before = Primary();
    CDistanceDlg dlg(doc, Primary());
    const int nResult = RunModal(runner, dlg,
                                 [&](CDistanceDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Distance");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_21P4_SELECT), "Disable");
                                     for (int nID : {IDC_21P4_REACH, IDC_21P4_ANGLE_CAPTION, IDC_21P4_DELAY,
                                                     IDC_21P4_I1_CAPTION, IDC_21P4_REVERSE_NOTE})
                                         EXPECT_FALSE(Enabled(d, nID)) << nID;
                                     EXPECT_TRUE(Enabled(d, IDC_21P1_REACH));
                                     SaveGrab(d, "DistanceDlg.png");
                                     AnswerEditor("Enable", true);
                                     ClickLabel(d, IDC_21P4_SELECT);
                                     EXPECT_TRUE(Enabled(d, IDC_21P4_REACH));
                                     EXPECT_TRUE(Enabled(d, IDC_21P4_REVERSE_NOTE));
                                     // Each answer serves one editor, so the reach needs its own,
                                     // queued after the select editor has closed.
                                     AnswerEditor("2.50");
                                     ClickLabel(d, IDC_21P4_REACH);
                                     EXPECT_EQ(d.GetDlgItemText(IDC_21P4_REACH), "2.50");
                                     Click(d, IDOK);
                                 });
    // Both editors store their caption and label in the same strings, so what remains is from the
    // last one, the reach.
    EXPECT_EQ(m_strEditorCaption, "Select Phase Reach");
    EXPECT_EQ(m_strEditorLabel, "21P-4(Ph Dist-4) Phase Reach");
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Primary().m_alValue[CSettings::ZoneValue(3, CSettings::kZoneSelect)], 1);
    // Reach is stored in tenths: the 2.50 typed above becomes 25.
    EXPECT_EQ(Primary().m_alValue[kZone4Reach], 25);
    // Every other zone value is written back as it was.
    EXPECT_EQ(Primary().m_alValue[CSettings::ZoneValue(2, CSettings::kZoneI1Supervision)],
              before.m_alValue[CSettings::ZoneValue(2, CSettings::kZoneI1Supervision)]);
}

TEST_F(DistanceDlgTest, CancelLeavesTheGroupAsItWas)
{
    const int32_t lReach = Primary().m_alValue[CSettings::ZoneValue(0, CSettings::kZoneReach)];
    CDistanceDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](CDistanceDlg& d)
                       {
                           // The editor itself is accepted with OK; only the dialog is cancelled,
                           // so this shows that an accepted edit stays out of the group until the
                           // dialog's own OK.
                           AnswerEditor("3.00");
                           ClickLabel(d, IDC_21P1_REACH);
                           Click(d, IDCANCEL);
                       }),
              2);
    EXPECT_EQ(Primary().m_alValue[CSettings::ZoneValue(0, CSettings::kZoneReach)], lReach);
}
} // namespace
