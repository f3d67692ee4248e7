/*
 * Checks the overcurrent dialog with two curve tables: which curve names it shows, how one choice
 * greys dependent fields, and what OK stores. The fixture gives document and group the same relay
 * data and then builds the group's index. A test that changes this data has to build the index
 * again before it makes the dialog.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/OvercurrentDlg.h"
#include "quorel/elements/model/ElementsIds.h"

#include <QWidget>

namespace
{
using namespace DialogDriver;
using V = CSettings::EValue;

class OvercurrentDlgTest : public ElementDlgFixture
{
protected:
    OvercurrentDlgTest()
    {
        doc.m_model.m_nRelayType = kKzr6100XSE;
        doc.m_model.m_fFirmware = 5.41f;
        Primary().m_nRelayType = kKzr6100XSE;
        Primary().m_fFirmware = 5.41f;
        Primary().m_alValue[V::k51NCurve] = 2;
        Primary().m_alValue[V::k50N1Curve] = 3;
        // Called last because the index is built from the document, whose type and firmware are
        // set above.
        Primary().SetIndex(doc);
    }
};

TEST_F(OvercurrentDlgTest, ChoosingDisableGreysTheElementAndOkWritesTheChoice)
{
    COvercurrentDlg dlg(doc, Primary());
    const int nResult = RunModal(runner, dlg,
                                 [&](COvercurrentDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Overcurrent");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_51N_CURVE), "Inverse");
                                     EXPECT_TRUE(Enabled(d, IDC_50N1_TIME));
                                     EXPECT_TRUE(Enabled(d, IDC_NEUTRAL_COLD_LOAD_TIME));
                                     EXPECT_FALSE(Enabled(d, IDC_51P_MIN_RESPONSE));
                                     SaveGrab(d, "OvercurrentDlg.png");
                                     AnswerEditor("Disable", true);
                                     ClickLabel(d, IDC_51N_CURVE);
                                     EXPECT_EQ(d.GetDlgItemText(IDC_51N_CURVE), "Disable");
                                     // Disabling 51N also greys the three 50N elements. The 50N1
                                     // time was enabled a moment ago, so the choice itself caused
                                     // the change.
                                     for (int nID : {IDC_51N_PICKUP, IDC_51N_TIME_CAPTION, IDC_50N1_CURVE,
                                                     IDC_50N1_TIME, IDC_50N2_SELECT, IDC_50N3_PICKUP_CAPTION})
                                         EXPECT_FALSE(Enabled(d, nID)) << nID;
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(m_strEditorCaption, "Select Curve");
    EXPECT_EQ(m_strEditorLabel, "51N (IN>) Curve");
    EXPECT_EQ(nResult, 1);
    // Disable is stored as 9 for this curve, not as 0.
    EXPECT_EQ(Primary().m_alValue[V::k51NCurve], 9);
}

TEST_F(OvercurrentDlgTest, TheSecondTableShowsItsOwnCurvesAndTheTimeMultiplier)
{
    // The table flag is kept in both the document and the group, and both are set here. SetIndex
    // must then run again, because the constructor built the index before the flag was set.
    doc.m_model.m_bIecTable = 1;
    Primary().m_bIecTable = 1;
    Primary().m_alValue[V::k51PCurve] = 2;
    Primary().m_alValue[V::k51PTimeDial] = 100;
    Primary().m_alValue[V::k51NCurve] = 1;
    Primary().SetIndex(doc);
    COvercurrentDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](COvercurrentDlg& d)
                       {
                           EXPECT_EQ(d.GetDlgItemText(IDC_51P_CURVE), "Inverse");
                           EXPECT_EQ(d.GetDlgItemText(IDC_51N_CURVE), "Extremely Inv");
                           // The stored 100 appears as 0.50 with this table, not as 1.00.
                           EXPECT_EQ(d.GetDlgItemText(IDC_51P_TIME), "0.50  ");
                           SaveGrab(d, "OvercurrentDlgSecondTable.png");
                           Click(d, IDCANCEL);
                       }),
              2);
}
} // namespace
