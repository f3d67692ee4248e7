#include "ElementDlgFixture.h"

#include "quorel/elements/OvercurrentDlg.h"
#include "quorel/elements/model/ElementsIds.h"

#include <QFontMetrics>
#include <QLabel>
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
                                     for (int nID : {IDC_51N_PICKUP, IDC_51N_TIME_CAPTION, IDC_50N1_CURVE,
                                                     IDC_50N1_TIME, IDC_50N2_SELECT, IDC_50N3_PICKUP_CAPTION})
                                         EXPECT_FALSE(Enabled(d, nID)) << nID;
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(m_strEditorCaption, "Select Curve");
    EXPECT_EQ(m_strEditorLabel, "51N (IN>) Curve");
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Primary().m_alValue[V::k51NCurve], 9);
}

TEST_F(OvercurrentDlgTest, TheSecondTableShowsItsOwnCurvesAndTheTimeMultiplier)
{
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
                           EXPECT_EQ(d.GetDlgItemText(IDC_51P_TIME), "0.50  ");
                           SaveGrab(d, "OvercurrentDlgSecondTable.png");
                           Click(d, IDCANCEL);
                       }),
              2);
}

// The room a value field gives its text: inside its frame and margin, after the indent a framed label keeps.
int TextRoom(const QLabel& label)
{
    const int nIndent =
        label.indent() >= 0 ? label.indent() : QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
    return label.contentsRect().width() - 2 * label.margin() - nIndent;
}

// Mended: the dialog was squeezed into its template's 348 units, its fourth column's titles broken over three lines
// and the curve fields cutting "Extremely Inv". Every choice of every list, on every relay type, with the user
// curves, the recloser curves or the second range table, fits its value field whole.
TEST_F(OvercurrentDlgTest, EveryChoiceOfEveryListFitsItsValueField)
{
    struct CLayout
    {
        int m_nRelayType;
        int m_bUserCurves;
        int m_bRecloserCurves;
        int m_bSecondTable;
    };
    constexpr CLayout kLayouts[] = {
        {kKzr6100, 1, 0, 0},  {kKzr6100XSE, 1, 0, 0},  {kKzr6100XSEV, 1, 1, 0},
        {kKzr4300X, 1, 0, 0}, {kKzr4300XSEV, 1, 0, 0}, {kKzr6100XSEV, 1, 0, 1},
    };
    for (const CLayout& layout : kLayouts)
    {
        SCOPED_TRACE(testing::Message() << "relay type " << layout.m_nRelayType << ", user curves "
                                        << layout.m_bUserCurves << ", recloser curves " << layout.m_bRecloserCurves
                                        << ", second table " << layout.m_bSecondTable);
        doc.m_model.m_nRelayType = layout.m_nRelayType;
        doc.m_model.m_flags.m_bCatalog11OptionA = layout.m_bUserCurves;
        doc.m_model.m_flags.m_bCatalog11OptionB = layout.m_bRecloserCurves;
        doc.m_model.m_bIecTable = layout.m_bSecondTable;
        Primary().m_nRelayType = layout.m_nRelayType;
        Primary().m_bIecTable = layout.m_bSecondTable;
        Primary().SetIndex(doc);
        COvercurrentDlg dlg(doc, Primary());
        int nLists = 0;
        RunModal(runner, dlg,
                 [&](COvercurrentDlg& d)
                 {
                     for (const CElementValue& value : d.m_rules.Values())
                     {
                         auto* field = qobject_cast<QLabel*>(d.GetDlgItem(value.m_nControl));
                         ASSERT_NE(field, nullptr) << value.m_nControl;
                         const std::optional<CEditorRequest> request = d.m_rules.Click(value.m_nControl);
                         if (!request || !request->m_bList)
                             continue;
                         ++nLists;
                         const QFontMetrics metrics(field->font());
                         for (const std::string& choice : request->m_choices)
                             EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(choice)), TextRoom(*field))
                                 << "\"" << choice << "\" in field " << value.m_nControl;
                     }
                     Click(d, IDCANCEL);
                 });
        EXPECT_GE(nLists, 11);
    }
}
} // namespace
