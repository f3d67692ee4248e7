/*
 * Builds one dialog from a template that uses rows, groups, a grid, a placed control and elastic
 * space, then measures the widgets that result. The fixture shows the dialog before each test,
 * because the rectangles mean something only once the layout has run. Rect() brings controls at
 * different depths into the dialog's coordinates, which makes them comparable. The tests check
 * relative positions, sizes converted from dialog units, and the tab order and radio groups that
 * follow from the order of the template calls.
 */
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace
{
// A template with a line of controls, a group of rows, a grid, a control placed by position and a button row.
class CLayoutDlg : public CDialog
{
public:
    CLayoutDlg() : CDialog(160) {}

protected:
    // The order of the calls is part of what is tested: the list of controls and the tab order are
    // expected to follow it, so a control added here has to be added to those lists too.
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Frequency").DialogSize(300, 200);
        t.Row().Text(10, "Select:").Edit(11);
        t.BeginGroup(20, "81S (f<):");
        t.Row().Check(21, "Enable");
        // WS_GROUP on 22 opens a radio group that 23 joins. The next WS_GROUP, on 40, opens
        // another, so 22 and 23 exclude each other but leave 40 and 41 alone.
        t.Row().Radio(22, "Stage 1", BS_AUTORADIOBUTTON | WS_GROUP).Radio(23, "Stage 2");
        t.EndGroup();
        t.BeginGroup(24, "81R (f>):");
        t.Row().Check(25, "Enable");
        t.EndGroup();
        t.BeginGrid();
        t.Row().Text(30, "Pickup").Text(31, "", SS_SUNKEN | SS_NOTIFY).Size(45, 10).Text(32, "Hz");
        // Two controls against three in the row above, so 34 has to span the columns of both 31
        // and 32.
        t.Row().Text(33, "Time Delay").Text(34, "", SS_SUNKEN | SS_NOTIFY);
        t.EndGrid();
        t.Row().Radio(40, "Other group", BS_AUTORADIOBUTTON | WS_GROUP).Radio(41, "Other two");
        // The width is fixed at 60 units while the height of 0 leaves the height to the wrapped
        // text.
        t.Row().Text(50, "A note that runs on for longer than its width allows, so that it wraps.").Size(60, 0);
        t.Row().Text(60, "hidden").Hidden().Edit(61).Disabled();
        // Placed without a Row() of its own; the four numbers are left, top, width and height in
        // dialog units.
        t.Text(70, "placed").At(200, 150, 40, 10);
        // A row holding nothing but a stretch takes up spare height, while the stretch at the
        // start of the next row takes up spare width and pushes its buttons to the right.
        t.Row().Stretch();
        t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON).Button(IDCANCEL, "Cancel");
    }
};

class DialogTemplate : public ::testing::Test
{
protected:
    // Pending events are processed after show() so that the layout has given the controls their
    // final places before a test reads them.
    void SetUp() override
    {
        m_dlg.show();
        QApplication::processEvents();
    }

    // A control's rectangle in the dialog's coordinates.
    QRect Rect(int nID) const
    {
        // Controls may sit inside a group box, where their own coordinates start at the box;
        // mapTo() converts them. A missing control fails the test here and yields an empty
        // rectangle, so the test goes on without following a null pointer.
        QWidget* control = m_dlg.GetDlgItem(nID);
        EXPECT_NE(control, nullptr) << nID;
        return control ? QRect(control->mapTo(&m_dlg, QPoint(0, 0)), control->size()) : QRect();
    }
    bool Checked(int nID) const { return m_dlg.IsDlgButtonChecked(nID) == BST_CHECKED; }

    CLayoutDlg m_dlg;
};

TEST_F(DialogTemplate, RowsStackDownwardsAndControlsRunToTheRight)
{
    EXPECT_EQ(m_dlg.windowTitle(), "Frequency");
    EXPECT_LT(Rect(10).right(), Rect(11).left());
    EXPECT_LT(Rect(11).bottom(), Rect(20).top());
    EXPECT_LT(Rect(20).bottom(), Rect(30).top());
    EXPECT_LT(Rect(20).right(), Rect(24).left()) << "a group after a group stands beside it";
    EXPECT_EQ(Rect(20).top(), Rect(24).top());
    EXPECT_LT(Rect(30).bottom(), Rect(33).top());
    EXPECT_LT(Rect(33).bottom(), Rect(40).top());
    EXPECT_LT(Rect(40).right(), Rect(41).left());
    EXPECT_LT(Rect(50).bottom(), Rect(IDOK).top());
    EXPECT_LT(Rect(IDOK).right(), Rect(IDCANCEL).left());
    // The button row is pushed to the right, the elastic row takes the spare height above it.
    EXPECT_GT(Rect(IDCANCEL).right(), m_dlg.width() - DialogUnitsToPixelsX(12, m_dlg.font()));
    EXPECT_GT(Rect(IDOK).bottom(), m_dlg.height() - DialogUnitsToPixelsY(30, m_dlg.font()));

    // No two controls of the rows overlap; those in the group lie inside it.
    const int rowControls[] = {10, 11, 20, 24, 30, 31, 32, 33, 34, 40, 41, 50, 61, IDOK, IDCANCEL};
    // The hidden 60 and the freely placed 70 are left out, as are the controls inside the groups,
    // which overlap their group box by design.
    for (int nFirst : rowControls)
    {
        for (int nSecond : rowControls)
        {
            // Takes each pair once and keeps a control from being compared with itself.
            if (nFirst < nSecond)
            {
                EXPECT_FALSE(Rect(nFirst).intersects(Rect(nSecond))) << nFirst << " and " << nSecond;
            }
        }
    }
    for (int nInside : {21, 22, 23})
        EXPECT_TRUE(Rect(20).contains(Rect(nInside))) << nInside;
    EXPECT_EQ(qobject_cast<QGroupBox*>(m_dlg.GetDlgItem(20))->title(), "81S (f<):");
}

TEST_F(DialogTemplate, GridLinesUpColumnsAndSizesAreInDialogUnits)
{
    EXPECT_EQ(Rect(30).left(), Rect(33).left());
    EXPECT_EQ(Rect(31).left(), Rect(34).left());
    EXPECT_GE(Rect(34).right(), Rect(32).right()) << "the last control of a shorter row spans the rest";
    // At least the size asked for, since a grid cell may grow with its column or row. The note
    // below has its width compared exactly.
    EXPECT_GE(Rect(31).width(), DialogUnitsToPixelsX(45, m_dlg.font()));
    EXPECT_GE(Rect(31).height(), DialogUnitsToPixelsY(10, m_dlg.font()));

    auto* note = qobject_cast<QLabel*>(m_dlg.GetDlgItem(50));
    EXPECT_TRUE(note->wordWrap());
    EXPECT_EQ(note->width(), DialogUnitsToPixelsX(60, m_dlg.font()));
    EXPECT_GT(note->height(), note->fontMetrics().height()) << "a long text wraps within its width";

    const QFont& font = m_dlg.font();
    EXPECT_EQ(Rect(70), QRect(DialogUnitsToPixelsX(200, font), DialogUnitsToPixelsY(150, font),
                              DialogUnitsToPixelsX(40, font), DialogUnitsToPixelsY(10, font)));
    EXPECT_GE(m_dlg.width(), DialogUnitsToPixelsX(300, font));
    EXPECT_GE(m_dlg.height(), DialogUnitsToPixelsY(200, font));

    EXPECT_FALSE(m_dlg.IsDlgItemVisible(60));
    EXPECT_FALSE(m_dlg.IsDlgItemEnabled(61));
}

TEST_F(DialogTemplate, TemplateOrderIsTheTabOrderAndWsGroupStartsARadioGroup)
{
    std::vector<int> order;
    for (const auto& control : m_dlg.GetControls())
        order.push_back(control.m_nID);
    EXPECT_EQ(order, (std::vector<int>{10, 11, 20, 21, 22, 23, 24, 25, 30,   31,      32,
                                       33, 34, 40, 41, 50, 60, 61, 70, IDOK, IDCANCEL}));

    // Tab moves through the controls that take the focus in that order.
    std::vector<int> tabbed;
    QWidget* widget = m_dlg.GetDlgItem(11);
    // The focus chain is a ring, so the limit of 40 steps ends the walk if fewer than nine
    // controls are found. Widgets without an id, and those that Tab does not reach, such as labels
    // and group boxes, are passed over.
    for (int i = 0; i < 40 && tabbed.size() < 9; ++i, widget = widget->nextInFocusChain())
        if (int nID = GetControlId(widget); nID && (widget->focusPolicy() & Qt::TabFocus))
            tabbed.push_back(nID);
    EXPECT_EQ(tabbed, (std::vector<int>{11, 21, 22, 23, 25, 40, 41, 61, IDOK}));

    // Checks 22, then 41, then 23. The last click must clear 22 but not 41, which it would do if
    // both pairs were one group.
    qobject_cast<QAbstractButton*>(m_dlg.GetDlgItem(22))->click();
    qobject_cast<QAbstractButton*>(m_dlg.GetDlgItem(41))->click();
    qobject_cast<QAbstractButton*>(m_dlg.GetDlgItem(23))->click();
    EXPECT_FALSE(Checked(22));
    EXPECT_TRUE(Checked(23));
    EXPECT_TRUE(Checked(41)) << "a button of another group keeps its check";
}
} // namespace
