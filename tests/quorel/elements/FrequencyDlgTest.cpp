/*
 * Runs the frequency dialog modally on the document's primary group and checks what it shows, what
 * it greys out and what reaches the group. Each test stores its values before it opens the dialog,
 * and the callback given to RunModal then plays the user. The value editor opens inside a label
 * click, so its answer is queued just before that click. Edits stay in the dialog until OK; the
 * result is 1 when OK changed the group and 2 after Cancel or an OK that changed nothing.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/FrequencyDlg.h"
#include "quorel/elements/model/ElementsIds.h"

namespace
{
using namespace DialogDriver;
using V = CSettings::EValue;

class FrequencyDlgTest : public ElementDlgFixture
{
protected:
    FrequencyDlgTest()
    {
        doc.m_model.m_strCatalog = "0012345676000000";
        Primary().m_alValue[V::k81Select] = 1;
        // Pickups are held in hundredths: 5900 is shown as 59.00, and a typed 58.50 is stored as
        // 5850.
        Primary().m_alValue[V::k81S1Pickup] = 5900;
        Primary().m_alValue[V::k81R1TimeDelay] = 20;
        Primary().m_index.m_anRow[37] = Primary().m_index.m_anRow[39] = 23;
        Primary().m_index.m_anRow[40] = Primary().m_index.m_anRow[60] = 48;
    }
};

TEST_F(FrequencyDlgTest, AClickedValueIsEditedInTheValueEditorAndOkWritesItBack)
{
    CFrequencyDlg dlg(doc, Primary());
    const int nResult = RunModal(runner, dlg,
                                 [&](CFrequencyDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Frequency");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_81S1_PICKUP), "59.00  ");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_81_SELECT), "81 - 1 (f - 1)");
                                     // With the selector at 1 the second pickup and its caption
                                     // are greyed, while the first can still be edited.
                                     EXPECT_FALSE(Enabled(d, IDC_81S2_PICKUP));
                                     EXPECT_FALSE(Enabled(d, IDC_81S2_PICKUP_CAPTION));
                                     AnswerEditor("58.50");
                                     ClickLabel(d, IDC_81S1_PICKUP);
                                     // After an edit the label carries the editor's own text,
                                     // without the two trailing blanks that the stored value was
                                     // shown with.
                                     EXPECT_EQ(d.GetDlgItemText(IDC_81S1_PICKUP), "58.50");
                                     EXPECT_EQ(Primary().m_alValue[V::k81S1Pickup], 5900) << "not before OK";
                                     SaveGrab(d, "FrequencyDlg.png");
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(m_strEditorCaption, "Select Pickup Frequency");
    EXPECT_EQ(m_strEditorLabel, "81S (f<) #1 Pickup");
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Primary().m_alValue[V::k81S1Pickup], 5850);
}

TEST_F(FrequencyDlgTest, CancelLeavesTheGroupAndAnUnchangedOkReportsNoChange)
{
    // A full copy of the group, so that the last check covers the whole value array and not just
    // the fields touched here.
    const CSettings before = Primary();
    {
        CFrequencyDlg dlg(doc, Primary());
        EXPECT_EQ(RunModal(runner, dlg,
                           [&](CFrequencyDlg& d)
                           {
                               AnswerEditor("Disable", true);
                               ClickLabel(d, IDC_81_SELECT);
                               EXPECT_EQ(d.GetDlgItemText(IDC_81_SELECT), "Disable");
                               EXPECT_FALSE(Enabled(d, IDC_81S1_PICKUP));
                               EXPECT_FALSE(Enabled(d, IDC_81V_PICKUP_CAPTION));
                               Click(d, IDCANCEL);
                           }),
                  2);
    }
    EXPECT_EQ(Primary().m_alValue[V::k81Select], 1);

    CFrequencyDlg same(doc, Primary());
    EXPECT_EQ(RunModal(runner, same, [](CFrequencyDlg& d) { Click(d, IDOK); }), 2);
    EXPECT_TRUE(std::equal(std::begin(before.m_alValue), std::end(before.m_alValue), Primary().m_alValue));
}

TEST_F(FrequencyDlgTest, APickupSetToDisableGreysItsDelayAtOnce)
{
    Primary().m_alValue[V::k81Select] = 2;
    Primary().m_alValue[V::k81R1Pickup] = 6400;
    CFrequencyDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](CFrequencyDlg& d)
                       {
                           EXPECT_TRUE(Enabled(d, IDC_81R1_DELAY));
                           // One step up from 6400 gives 6401, which the dialog shows as Disable.
                           // The off state is thus an ordinary stored number one above 6400, not a
                           // separate flag.
                           AnswerEditorSpin(+1);
                           ClickLabel(d, IDC_81R1_PICKUP);
                           EXPECT_EQ(d.GetDlgItemText(IDC_81R1_PICKUP), "Disable");
                           EXPECT_FALSE(Enabled(d, IDC_81R1_DELAY));
                           EXPECT_FALSE(Enabled(d, IDC_81R1_DELAY_CAPTION));
                           Click(d, IDOK);
                       }),
              1);
    EXPECT_EQ(Primary().m_alValue[V::k81R1Pickup], 6401);
}

// Opening the dialog used to rewrite a long 81R delay in the group even when the dialog was cancelled.
TEST_F(FrequencyDlgTest, ALongStoredDelayIsClampedOnlyWhenOkKeepsIt)
{
    // The dialog shows 1200 as 10 from the moment it opens, but that 10 is held in the dialog, so
    // Cancel leaves 1200 in the group.
    Primary().m_alValue[V::k81R1TimeDelay] = 1200;
    {
        CFrequencyDlg dlg(doc, Primary());
        EXPECT_EQ(RunModal(runner, dlg,
                           [](CFrequencyDlg& d)
                           {
                               EXPECT_EQ(d.GetDlgItemText(IDC_81R1_DELAY), "  10  ");
                               Click(d, IDCANCEL);
                           }),
                  2);
    }
    EXPECT_EQ(Primary().m_alValue[V::k81R1TimeDelay], 1200);
    CFrequencyDlg dlg(doc, Primary());
    // OK without an edit returns 1 here, because the clamped 10 differs from the stored 1200 and
    // is written back.
    EXPECT_EQ(RunModal(runner, dlg, [](CFrequencyDlg& d) { Click(d, IDOK); }), 1);
    EXPECT_EQ(Primary().m_alValue[V::k81R1TimeDelay], 10);
}
} // namespace
