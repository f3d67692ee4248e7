/*
 * Drives the directional element dialog as a user would and checks the settings group behind it.
 * The fixture prepares a document whose group has 67P disabled, then each test opens the dialog
 * modally, acts inside a callback and looks at the group after the dialog has closed. The tests
 * cover greying by selection and by firmware, and what OK and Cancel do to the stored values.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/DirectionalDlg.h"
#include "quorel/elements/model/ElementsIds.h"

namespace
{
using namespace DialogDriver;
using V = CSettings::EValue;

class DirectionalDlgTest : public ElementDlgFixture
{
protected:
    // Relay type and firmware are set in both the document's model and the group before SetIndex,
    // so the two agree. 67P starts at 0 and 67N and 32P2 at 1, which gives one dialog both greyed
    // and live fields.
    DirectionalDlgTest()
    {
        doc.m_model.m_nRelayType = Primary().m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = Primary().m_fFirmware = 5.41f;
        Primary().SetIndex(doc);
        Primary().m_alValue[V::k67PSelect] = 0;
        Primary().m_alValue[V::k67NSelect] = 1;
        Primary().m_alValue[V::k32P2Select] = 1;
    }
};

TEST_F(DirectionalDlgTest, ChoosingEnableBringsBackTheElementAndOkWritesItBack)
{
    CDirectionalDlg dlg(doc, Primary());
    const int nResult = RunModal(runner, dlg,
                                 [&](CDirectionalDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Directional");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_67P_SELECT), "Disable");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_67N_SELECT), "Enable - Zero Seq");
                                     for (int nID : {IDC_67P_CURVE, IDC_67P_PICKUP_CAPTION, IDC_67P_TORQUE_ANGLE})
                                         EXPECT_FALSE(Enabled(d, nID)) << nID;
                                     EXPECT_TRUE(Enabled(d, IDC_32P2_TORQUE_ANGLE));
                                     EXPECT_FALSE(Enabled(d, IDC_32N2_TORQUE_ANGLE_CAPTION));
                                     SaveGrab(d, "DirectionalDlg.png");
                                     // Queued before the click, because the click opens the
                                     // editor, which takes its answer from the runner.
                                     AnswerEditor("Lockout", true);
                                     ClickLabel(d, IDC_67P_SELECT);
                                     EXPECT_EQ(d.GetDlgItemText(IDC_67P_SELECT), "Lockout");
                                     EXPECT_TRUE(Enabled(d, IDC_67P_CURVE));
                                     EXPECT_TRUE(Enabled(d, IDC_67P_TORQUE_ANGLE_CAPTION));
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(m_strEditorCaption, "Select");
    EXPECT_EQ(m_strEditorLabel, "67P (3I>->) Select");
    EXPECT_EQ(nResult, 1);
    // The list choice is stored as a number: 0 showed as "Disable" when the dialog opened, and
    // "Lockout" is 2.
    EXPECT_EQ(Primary().m_alValue[V::k67PSelect], 2);
}

TEST_F(DirectionalDlgTest, The32ElementsAreGreyedUpToFirmware179)
{
    // The two values lie on either side of the limit. The comparison below is exact, since 1.79f
    // is the same float literal in both places: 1.79 expects greyed fields, 1.80 live ones.
    for (float fFirmware : {1.79f, 1.80f})
    {
        doc.m_model.m_fFirmware = fFirmware;
        CDirectionalDlg dlg(doc, Primary());
        RunModal(
            runner, dlg,
            [&](CDirectionalDlg& d)
            {
                for (int nID : {IDC_32P2_SELECT, IDC_32P2_SELECT_CAPTION, IDC_32N2_SELECT, IDC_32N2_SELECT_CAPTION})
                    EXPECT_EQ(Enabled(d, nID), fFirmware > 1.79f) << fFirmware << " " << nID;
                Click(d, IDCANCEL);
            });
    }
}

// A pickup raised to its row's minimum used to be written on OK while the dialog reported no change.
TEST_F(DirectionalDlgTest, ARaisedPickupIsReportedAsAChangeAndCancelKeepsTheGroup)
{
    Primary().m_alValue[V::k51PPickup] = 100;
    Primary().m_alValue[V::k67PPickup] = 2;
    {
        CDirectionalDlg dlg(doc, Primary());
        EXPECT_EQ(RunModal(runner, dlg, [](CDirectionalDlg& d) { Click(d, IDCANCEL); }), 2);
    }
    EXPECT_EQ(Primary().m_alValue[V::k67PPickup], 2);

    CDirectionalDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [](CDirectionalDlg& d)
                       {
                           // Nothing has been edited yet, so opening alone raised the stored 2 to
                           // 10, shown as 1.0. OK then writes the 10 to the group, while the
                           // cancelled dialog above left the 2.
                           EXPECT_EQ(d.GetDlgItemText(IDC_67P_PICKUP), " 1.0  ");
                           Click(d, IDOK);
                       }),
              1);
    EXPECT_EQ(Primary().m_alValue[V::k67PPickup], 10);
}
} // namespace
