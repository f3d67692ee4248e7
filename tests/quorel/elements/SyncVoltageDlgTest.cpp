/*
 * Opens the Synchronism Check dialog and two forms of the Voltage dialog on one group and checks
 * greying, stored values and the result of the dialog. The selects decide which values can be
 * edited, and the firmware in the document takes further controls away. The first two dialogs
 * return 1 when OK changed the group and 2 otherwise, while the third returns the button that
 * closed it. Answers for the value editor are queued before the click on the label that opens it.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/SyncCheckDlg.h"
#include "quorel/elements/VoltageAltDlg.h"
#include "quorel/elements/VoltageDlg.h"
#include "quorel/elements/model/SyncVoltageIds.h"

namespace
{
using namespace DialogDriver;
using V = CSettings::EValue;

// The Synchronism Check and Voltage dialogs on the Primary group of a relay with range rows in its index.
class SyncVoltageDlgTest : public ElementDlgFixture
{
protected:
    // The index is built for type 2 with firmware 5.2. Tests that change the type or firmware
    // afterwards do not build it again, so their dialogs start from these rows.
    SyncVoltageDlgTest()
    {
        doc.m_model.m_nRelayType = 2;
        doc.m_model.m_fFirmware = 5.2f;
        Primary().SetIndex(doc);
    }
};

TEST_F(SyncVoltageDlgTest, EnablingTheSynchronismCheckBringsItsValuesAndOkStoresTheFlags)
{
    CSyncCheckDlg dlg(doc, Primary());
    const int nResult = RunModal(runner, dlg,
                                 [&](CSyncCheckDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Synchronism Check");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_25_SELECT), "Disable");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_25_BREAKER_CLOSE_TIME), "Disable");
                                     EXPECT_FALSE(Enabled(d, IDC_25_VOLTAGE_DIFFERENCE));
                                     EXPECT_TRUE(Enabled(d, 2034)) << "captions stay";
                                     AnswerEditor("Enable", true);
                                     ClickLabel(d, IDC_25_SELECT);
                                     // Label and caption are checked right away, because the next
                                     // editor replaces them.
                                     EXPECT_EQ(m_strEditorLabel, "25 (SYNC) Select");
                                     EXPECT_EQ(m_strEditorCaption, "Select");
                                     EXPECT_TRUE(Enabled(d, IDC_25_VOLTAGE_DIFFERENCE));
                                     EXPECT_TRUE(Enabled(d, IDC_25_BREAKER_CLOSE_TIME));
                                     // The sync fail time depends on a second select, the 79/25
                                     // supervision, and stays greyed while just the 25 is enabled.
                                     EXPECT_FALSE(Enabled(d, IDC_25_SYNC_FAIL_TIME));
                                     AnswerEditor("Enable", true);
                                     ClickLabel(d, IDC_79_25_SUPERVISION);
                                     EXPECT_TRUE(Enabled(d, IDC_25_SYNC_FAIL_TIME));
                                     SaveGrab(d, "SyncCheckDlg.png");
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, 1);
    // Both selects share one value: 0x01 is the 25 itself and 0x10 the supervision, which together
    // give 0x11.
    EXPECT_EQ(Primary().m_alValue[V::k25Select], 0x11);
    EXPECT_EQ(Primary().m_alValue[V::k25BreakerCloseTime], 155) << "the stored form of \"Disable\"";
}

TEST_F(SyncVoltageDlgTest, AnUnchangedOkOfTheSynchronismCheckIsNoEditAndOldFirmwareGreysTheBreakerCloseTime)
{
    doc.m_model.m_fFirmware = 3.9f;
    // With the 25 enabled its select greys nothing, so the greyed breaker close time below can be
    // put down to the firmware.
    Primary().m_alValue[V::k25Select] = 1;
    CSyncCheckDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [](CSyncCheckDlg& d)
                       {
                           EXPECT_TRUE(Enabled(d, IDC_25_DEAD_TIME));
                           EXPECT_FALSE(Enabled(d, IDC_25_BREAKER_CLOSE_TIME));
                           EXPECT_FALSE(Enabled(d, IDC_25_BREAKER_CLOSE_TIME_CAPTION));
                           Click(d, IDOK);
                       }),
              2);
    // The greyed field is not written. On firmware 5.2 the same starting value is shown as Disable
    // and OK stores 155, which here would turn an unchanged OK into an edit.
    EXPECT_EQ(Primary().m_alValue[V::k25BreakerCloseTime], 10) << "kept as stored";
}

// The dialog used to switch off 59G and 47 in the group on opening, so that even Cancel lost them.
TEST_F(SyncVoltageDlgTest, VoltageOnFirmwareFourLeavesTheGroupOnCancelAndOkSwitchesOffWhatTheRelayLacks)
{
    // Firmware 4.0 has neither 59G nor 47, yet the group has both switched on, as a group set up
    // for a newer relay might.
    doc.m_model.m_fFirmware = 4.0f;
    Primary().m_alValue[V::k59GSelect] = 1;
    Primary().m_alValue[V::k47Select] = 1;
    {
        // The block ends the first dialog before the second one opens on the same group.
        CVoltageDlg dlg(doc, Primary());
        EXPECT_EQ(RunModal(runner, dlg,
                           [](CVoltageDlg& d)
                           {
                               EXPECT_EQ(d.GetWindowText(), "Voltage");
                               for (int nID : {IDC_59G_SELECT, IDC_59G_PICKUP, IDC_47_SELECT, IDC_47_DELAY})
                               {
                                   // Elements the firmware does not have show no text at all,
                                   // unlike a switched-off element, which keeps its values and is
                                   // just greyed.
                                   EXPECT_EQ(d.GetDlgItemText(nID), "") << nID;
                                   EXPECT_FALSE(Enabled(d, nID)) << nID;
                               }
                               EXPECT_FALSE(Enabled(d, 2050));
                               EXPECT_EQ(d.GetDlgItemText(IDC_59_PICKUP), " 140  ");
                               Click(d, IDCANCEL);
                           }),
                  2);
    }
    EXPECT_EQ(Primary().m_alValue[V::k59GSelect], 1);
    EXPECT_EQ(Primary().m_alValue[V::k47Select], 1);

    // The user changes nothing in this second run. Switching the two selects from 1 to 0 is the
    // whole change that OK reports.
    CVoltageDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg, [](CVoltageDlg& d) { Click(d, IDOK); }), 1) << "reported as a change";
    EXPECT_EQ(Primary().m_alValue[V::k59GSelect], 0);
    EXPECT_EQ(Primary().m_alValue[V::k47Select], 0);
}

TEST_F(SyncVoltageDlgTest, VoltageSelectsGreyTheirElementsAtOnce)
{
    Primary().m_alValue[V::k27Select] = 1;
    CVoltageDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](CVoltageDlg& d)
                       {
                           EXPECT_TRUE(Enabled(d, IDC_27_PICKUP));
                           // The select of a switched-off element has to stay enabled, or the
                           // element could not be switched on again.
                           EXPECT_TRUE(Enabled(d, IDC_47_SELECT));
                           EXPECT_FALSE(Enabled(d, IDC_47_PICKUP));
                           AnswerEditor("Disable", true);
                           ClickLabel(d, IDC_27_SELECT);
                           EXPECT_FALSE(Enabled(d, IDC_27_PICKUP));
                           EXPECT_FALSE(Enabled(d, 2046));
                           // 47 must be enabled before its pickup is clicked, since the pickup
                           // label is greyed until then.
                           AnswerEditor("Enable", true);
                           ClickLabel(d, IDC_47_SELECT);
                           EXPECT_EQ(m_strEditorLabel, "47  (U2>) Select");
                           EXPECT_TRUE(Enabled(d, IDC_47_PICKUP));
                           AnswerEditor("9.0");
                           ClickLabel(d, IDC_47_PICKUP);
                           EXPECT_EQ(m_strEditorCaption, "Select Pickup Volts");
                           SaveGrab(d, "VoltageDlg.png");
                           Click(d, IDOK);
                       }),
              1);
    EXPECT_EQ(Primary().m_alValue[V::k27Select], 0);
    EXPECT_EQ(Primary().m_alValue[V::k47Select], 1);
    // The pickup is stored in tenths, so 9.0 becomes 90.
    EXPECT_EQ(Primary().m_alValue[V::k47Pickup], 90);
}

// Type 7 gets the dialog that has no 59 controls. It does not compare values, so an OK without any
// change still returns IDOK, where the full Voltage dialog would return 2.
TEST_F(SyncVoltageDlgTest, TheTwentySevenOnlyDialogCountsEveryOkAsAnEdit)
{
    doc.m_model.m_nRelayType = 7;
    CVoltageAltDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [](CVoltageAltDlg& d)
                       {
                           EXPECT_EQ(d.GetWindowText(), "Voltage");
                           EXPECT_EQ(d.GetDlgItemText(IDC_27_SELECT), "Disable");
                           EXPECT_EQ(d.GetDlgItem(IDC_59_SELECT), nullptr);
                           EXPECT_FALSE(Enabled(d, IDC_27_DELAY));
                           SaveGrab(d, "VoltageAltDlg.png");
                           Click(d, IDOK);
                       }),
              IDOK);
    // Cancel is run on a dialog of its own and is the way to leave without an edit being counted.
    CVoltageAltDlg cancelled(doc, Primary());
    EXPECT_EQ(RunModal(runner, cancelled, [](CVoltageAltDlg& d) { Click(d, IDCANCEL); }), IDCANCEL);
}
} // namespace
