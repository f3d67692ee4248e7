/*
 * Drives the list, label, lamp and map grid widgets with simulated mouse and keyboard input and
 * checks what they draw pixel by pixel. Two fixtures build a shown window with a filled list
 * before each of their tests, one for drop-down editing and one for lamps. Drawing and focus need
 * an exposed or active window, so tests wait for that before they measure. Some grabs are also
 * saved as pictures, which no check reads back.
 */
#include "platform/ui/FixedHeaderCtrl.h"
#include "platform/ui/MapGrid.h"
#include "platform/ui/MapViewport.h"
#include "quorel/controls/ColorLabel.h"
#include "quorel/controls/ControlListCtrl.h"
#include "quorel/controls/InPlaceComboBox.h"
#include "quorel/controls/LampImages.h"
#include "quorel/controls/LampListCtrl.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/controls/model/ControlsIds.h"

#include "platform/ui/ControlId.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ProgramImages.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A failed ASSERT leaves this helper only; the calling test goes on, so a picture that cannot be
// saved fails the test without hiding its other checks.
void SaveGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// Counts the pixels of a rectangle of an image that pass a test.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int nCount = 0;
    // Clipping to the image keeps pixelColor within valid coordinates when a cell reaches past the
    // edge. An area wholly outside counts 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            nCount += test(image.pixelColor(x, y)) ? 1 : 0;
    return nCount;
}

// The thresholds admit shades close to pure red and keep out the grey 128, 128, 128 of unavailable
// lamps.
bool IsRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Small text is drawn smoothed: its strokes come near the colour rather than on it.
bool IsNear(QColor c, QColor colour)
{
    return std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
           std::abs(c.blue() - colour.blue()) < 60;
}

// A widget has keyboard focus only in the active window, so showing alone is not enough for tests
// that type or check focus. Returns false if activation does not come in time.
bool ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Counts the paints a widget gets.
class CPaintCounter : public QObject
{
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        // The base filter returns false, so the paint still reaches the watched widget.
        return QObject::eventFilter(watched, event);
    }
};

TEST(ColorLabel, ShowsItsTextColourOnTheFaceColourAndRepaintsAtOnce)
{
    QWidget window;
    auto* label = new CColorLabel(&window);
    label->SetText("Breaker is Open!");
    label->setGeometry(0, 0, 200, 24);
    window.resize(200, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The background is expected in the button colour and the text in the application's window
    // text colour, both read from palettes so the test does not depend on the desktop theme.
    const QColor face = label->palette().color(QPalette::Button);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(label->GetTextColor(), windowText);
    QImage image = label->grab().toImage();
    // Pixel 1, 1 lies in the corner, away from the text, so it shows the plain background.
    EXPECT_EQ(image.pixelColor(1, 1), face);
    EXPECT_GT(CountPixels(image, image.rect(), [&](QColor c) { return IsNear(c, windowText); }), 0);

    CPaintCounter paints;
    label->installEventFilter(&paints);
    // SetTextColor returns the label itself, so calls can be chained. No events are processed
    // between this call and the paint count, so a merely queued update would not be counted.
    EXPECT_EQ(&label->SetTextColor(QColor(255, 0, 0)), label);
    EXPECT_GT(paints.m_nPaints, 0) << "the new colour is drawn without waiting for the next paint";
    image = label->grab().toImage();
    EXPECT_GT(CountPixels(image, image.rect(), IsRed), 0);
    // No trace of the old colour may remain, which shows that the text was redrawn and not drawn
    // over.
    EXPECT_EQ(CountPixels(image, image.rect(), [&](QColor c) { return IsNear(c, windowText); }), 0);
    EXPECT_EQ(image.pixelColor(1, 1), face);
    SaveGrab(window, "color-label.png");
}

// A dialog holding a sunken value label that reports clicks and one that does not; it keeps what it heard.
class CValueLabelDlg : public CDialog
{
public:
    std::vector<std::pair<int, int>> m_commands;

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        // The kinds used in the rows below have to be registered before the template names them.
        RegisterSharedControls();
        t.Caption("Values").DialogSize(120, 40);
        t.Row().Control(kColorLabelKind, 3641, "12.50", SS_SUNKEN | SS_NOTIFY | SS_CENTER).Size(40, 10);
        t.Row().Control(kColorLabelKind, 3642, "Open", SS_SUNKEN).Size(40, 10);
        t.Row().Control(kControlListKind, 3803).Size(100, 30);
    }
    bool OnCommand(int nID, int nCode) override
    {
        // Records each command in the order it arrives, so the test can tell a missing report from
        // an extra one.
        m_commands.emplace_back(nID, nCode);
        return true;
    }
};

TEST(ColorLabel, SunkenValueLabelReportsItsClickWithItsId)
{
    CValueLabelDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* value = dlg.GetDlgItemAs<CColorLabel>(3641);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(dlg.GetDlgItemText(3641), "12.50");
    EXPECT_NE(dlg.GetDlgItemAs<CControlListCtrl>(3803), nullptr);
    QTest::mouseClick(value, Qt::LeftButton);
    // This label lacks SS_NOTIFY, so the click must leave the command list with the single entry
    // for 3641, whose code 0 is the plain click.
    QTest::mouseClick(dlg.GetDlgItem(3642), Qt::LeftButton);
    EXPECT_EQ(dlg.m_commands, (std::vector<std::pair<int, int>>{{3641, 0}})) << "only the label with SS_NOTIFY";
    SaveGrab(dlg, "value-labels.png");
}

// A list of 5 rows and 10 columns 60 pixels wide in a dialog, every fifth column from column 4 editable with three
// choices; it keeps the ends of the edits it heard.
class ControlListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_pList = new CControlListCtrl(&m_window);
        m_pOther = new QLineEdit(&m_window);
        layout->addWidget(m_pList);
        layout->addWidget(m_pOther);
        // Ten columns of 60 make 600 pixels in a window 420 wide. Column 9 therefore starts at
        // 540, out of view, which the scrolling test needs.
        for (int nColumn = 0; nColumn < 10; ++nColumn)
            m_pList->InsertColumn(nColumn, "C" + std::to_string(nColumn), 60);
        for (int nRow = 0; nRow < 5; ++nRow)
        {
            m_pList->InsertItem(nRow, "Output " + std::to_string(nRow + 1));
            for (int nColumn = 1; nColumn < 10; ++nColumn)
                m_pList->SetItemText(nRow, nColumn, "No Change");
        }
        // A column is editable when its number modulo 5 is 4, here columns 4 and 9. The cell locks
        // stay empty, and the cells still open.
        CControlListCells& cells = m_pList->Cells();
        cells.m_bEditingEnabled = true;
        cells.m_nEditRemainder = 4;
        cells.m_nEditModulus = 5;
        cells.m_choices = {"Energize", "De-Energize", "No Change"};
        m_pList->SetEndEditHandler([this](const CListEditEnd& end) { m_ends.push_back(end); });
        m_window.resize(420, 200);
        // A fatal failure in SetUp makes the test body be skipped, so no test runs its focus
        // checks in an inactive window.
        ASSERT_TRUE(ShowActive(m_window));
    }

    // The centre is in viewport coordinates and so follows scrolling; the clicks go to the
    // viewport, because that is the widget which receives the mouse in an item view.
    QPoint CellCentre(int nRow, int nColumn) const
    {
        return QPoint(m_pList->columnViewportPosition(nColumn) + m_pList->columnWidth(nColumn) / 2,
                      m_pList->rowViewportPosition(nRow) + m_pList->rowHeight(nRow) / 2);
    }
    void ClickCell(int nRow, int nColumn)
    {
        QTest::mouseClick(m_pList->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(nRow, nColumn));
    }
    // Clicks the cell until the drop-down opens, at most twice: the first click on a row gives it the focus.
    CInPlaceComboBox* OpenCombo(int nRow, int nColumn)
    {
        ClickCell(nRow, nColumn);
        // A null result after this second click means the cell refuses editing, not that the row
        // lacked focus.
        if (!m_pList->GetInPlaceCombo())
            ClickCell(nRow, nColumn);
        return m_pList->GetInPlaceCombo();
    }

    QDialog m_window;
    CControlListCtrl* m_pList = nullptr;
    QLineEdit* m_pOther = nullptr;
    std::vector<CListEditEnd> m_ends;
};

TEST_F(ControlListTest, ClickOnAnEditableCellOpensTheDropDownOverIt)
{
    ClickCell(1, 4);
    EXPECT_EQ(m_pList->GetInPlaceCombo(), nullptr) << "the first click only selects the row";
    EXPECT_EQ(m_pList->currentRow(), 1);
    ClickCell(1, 4);
    CInPlaceComboBox* combo = m_pList->GetInPlaceCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(GetControlId(combo), IDC_INPLACE_COMBO);
    EXPECT_TRUE(combo->isVisible());
    // The drop-down's position is compared directly with viewport positions, so it has to be
    // placed in the viewport's own coordinates.
    EXPECT_EQ(combo->geometry().topLeft(), QPoint(m_pList->columnViewportPosition(4), m_pList->rowViewportPosition(1)));
    EXPECT_GE(combo->width(), 60) << "as wide as its cell";
    EXPECT_GE(combo->width(), combo->sizeHint().width()) << "or as its longest choice";
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2).toStdString(), "No Change");
    EXPECT_EQ(combo->currentText().toStdString(), "No Change") << "the cell's choice";
    EXPECT_TRUE(combo->hasFocus());
    SaveGrab(m_window, "control-list-dropdown.png");
}

TEST_F(ControlListTest, TheEditEndsWithTheChoiceOrWithNoneOnEsc)
{
    struct
    {
        const char* m_pszHow;
        // Acts out one way of ending the edit; the line edit is passed in as a place for the focus
        // to go.
        std::function<void(CInPlaceComboBox&, QWidget& other)> m_end;
        // No value stands for a cancelled edit, which is different from the unchanged choice No
        // Change that losing the focus reports.
        std::optional<std::string> m_expected;
    } const cases[] = {
        {"Enter",
         [](CInPlaceComboBox& combo, QWidget&)
         {
             // The drop-down starts on No Change at index 2, so one step up lands on De-Energize
             // at index 1.
             QTest::keyClick(&combo, Qt::Key_Up);
             QTest::keyClick(&combo, Qt::Key_Return);
         },
         "De-Energize"},
        {"a choice from the list",
         [](CInPlaceComboBox& combo, QWidget&)
         {
             // Setting the index in code does not emit activated, which Qt keeps for choices made
             // by the user, so the signal is sent by hand.
             combo.setCurrentIndex(0);
             emit combo.activated(0);
         },
         "Energize"},
        {"Esc", [](CInPlaceComboBox& combo, QWidget&) { QTest::keyClick(&combo, Qt::Key_Escape); }, std::nullopt},
        {"a click elsewhere", [](CInPlaceComboBox&, QWidget& other) { other.setFocus(Qt::MouseFocusReason); },
         "No Change"},
    };
    for (const auto& c : cases)
    {
        m_ends.clear();
        // The guarded pointer turns null when the drop-down is deleted, so the later check does
        // not touch freed memory. Column 9 - 5 is column 4.
        QPointer<CInPlaceComboBox> combo = OpenCombo(2, 9 - 5);
        ASSERT_NE(combo, nullptr) << c.m_pszHow;
        c.m_end(*combo, *m_pOther);
        // The count is asserted first, because the next check reads element 0.
        ASSERT_EQ(m_ends.size(), 1u) << c.m_pszHow;
        EXPECT_EQ(m_ends[0], (CListEditEnd{2, 4, c.m_expected})) << c.m_pszHow;
        QTest::qWait(0);
        // An object given to deleteLater lives on until its deferred delete event is delivered;
        // sending these events here makes the deletion happen before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(combo.isNull()) << c.m_pszHow << ": the drop-down closes itself";
        EXPECT_TRUE(m_window.isVisible()) << c.m_pszHow << ": Enter and Esc do not end the dialog";
        // Counted again after the deletion, since closing the drop-down also takes its focus away
        // and could report a second end.
        EXPECT_EQ(m_ends.size(), 1u) << c.m_pszHow << ": the end is reported once";
    }
}

// Mended: a window closed while its drop-down was open hung in the drop-down closing itself inside the closing.
TEST_F(ControlListTest, AWindowClosedOverAnOpenDropDownTakesTheEditWithIt)
{
    QPointer<CInPlaceComboBox> combo = OpenCombo(1, 4);
    ASSERT_NE(combo, nullptr);
    // Rejecting the dialog closes the window while the edit is still open, with no key or choice
    // sent to the drop-down first.
    m_window.reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(combo.isNull());
    EXPECT_TRUE(m_ends.empty()) << "the owner closing hears of no edit";
}

TEST_F(ControlListTest, LockedCellsAndOtherColumnsDoNotOpen)
{
    // Row 3's column 4 is locked (row-major over the 10 columns).
    m_pList->Cells().m_cellLocks.assign(50, 0);
    // Index 3 * 10 + 4 = 34 of the 50 locks, the cell at row 3, column 4.
    m_pList->Cells().m_cellLocks[3 * 10 + 4] = 1;
    EXPECT_EQ(OpenCombo(3, 4), nullptr) << "a locked cell, even on the focused row";
    EXPECT_EQ(OpenCombo(3, 5), nullptr) << "column 5 is not every fifth from 4";
    EXPECT_EQ(OpenCombo(3, 0), nullptr);
    m_pList->Cells().m_bEditingEnabled = false;
    EXPECT_EQ(OpenCombo(2, 4), nullptr) << "editing is off";
    m_pList->Cells().m_bEditingEnabled = true;
    // The same cell opens once editing is back on, so the refusal before came from the switch and
    // not from the cell.
    EXPECT_NE(OpenCombo(2, 4), nullptr);
}

TEST_F(ControlListTest, AColumnOutOfViewIsScrolledToTheLeftEdgeFirst)
{
    // Checks the starting point: were column 9 already in view, nothing would have to scroll and
    // the test would prove nothing.
    ASSERT_GT(m_pList->columnViewportPosition(9), m_pList->viewport()->width());
    // Calls the editor directly, with the choices and the index to preselect, because a cell out
    // of view cannot be clicked.
    CInPlaceComboBox* combo = m_pList->EditSubLabel(0, 9, m_pList->Cells().m_choices, 0);
    ASSERT_NE(combo, nullptr);
    EXPECT_GT(m_pList->horizontalScrollBar()->value(), 0);
    // Wider than the room right of the column's edge, the drop-down moves left to stay in view.
    EXPECT_LE(combo->x(), m_pList->columnViewportPosition(9));
    EXPECT_GE(combo->x(), 0);
    EXPECT_LE(combo->geometry().right(), m_pList->viewport()->width());
    m_pList->setColumnWidth(8, 9);
    EXPECT_EQ(m_pList->EditSubLabel(0, 8, m_pList->Cells().m_choices, 0), nullptr) << "9 pixels is too narrow";
    // Column 10 and row 5 are each one past the last, and both are refused with null.
    EXPECT_EQ(m_pList->EditSubLabel(0, 10, m_pList->Cells().m_choices, 0), nullptr);
    EXPECT_EQ(m_pList->EditSubLabel(5, 4, m_pList->Cells().m_choices, 0), nullptr);
}

TEST_F(ControlListTest, TheHeaderCanNeitherBeResizedNorClicked)
{
    CFixedHeaderCtrl* header = m_pList->GetHeaderCtrl();
    // A header that merely ignored resizing would still emit these signals, so clicks and presses
    // are counted apart from the widths.
    QSignalSpy clicks(header, &QHeaderView::sectionClicked);
    QSignalSpy presses(header, &QHeaderView::sectionPressed);
    const int nMiddle = header->height() / 2;
    QWidget* surface = header->viewport();
    // A drag on the divider between columns 0 and 1, then a click on column 2.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, nMiddle));
    // Without the lock this drag of 70 pixels would widen column 0 from 60 to 130.
    QTest::mouseMove(surface, QPoint(130, nMiddle));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(130, nMiddle));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(150, nMiddle));
    // A double click on a divider normally fits the column to its contents, a second way for the
    // width to change.
    QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, nMiddle));
    EXPECT_EQ(m_pList->GetColumnWidths(), std::vector<int>(10, 60));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(presses.count(), 0);
    // Columns added later keep the width the window gave them.
    m_pList->InsertColumn(10, "C10", 33);
    EXPECT_EQ(m_pList->columnWidth(10), 33);
}

// 73 entries on 15 rows: five pairs of a name column and a lamp column. Entry 3 is unavailable while the rule
// holds; entry 0 is on, entry 16 shows a masked bit.
class LampListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<std::string> names;
        for (int i = 0; i < 73; ++i)
            names.push_back("IN" + std::to_string(i + 1));
        m_states.SetNames(names);
        // The rule reads the flag each time it is asked, so a test can lift it without setting a
        // new rule.
        m_states.SetUnavailableRule([this](int nEntry) { return m_bRuleHolds && nEntry == 3; });
        m_pList = new CLampListCtrl(m_states, m_images, &m_window);
        // The client area holds 15 rows and a bit under the header.
        CControlListCtrl probe;
        // The probe gives the header height before the real list has columns of its own.
        probe.InsertColumn(0, "Input", 70);
        // The extra half row gives room for rounding: the height still holds 15 whole rows and not
        // 16.
        const int nHeight = 2 * m_pList->frameWidth() + probe.GetHeaderCtrl()->sizeHint().height() +
                            15 * m_pList->GetRowHeight() + m_pList->GetRowHeight() / 2;
        m_pList->setGeometry(0, 0, 5 * (70 + 30) + 2 * m_pList->frameWidth() + 4, nHeight);
        m_window.resize(m_pList->size());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // Columns are built after the list has its size, since the rows that fit decide the pairs:
        // 73 entries at 15 a page need 5.
        m_pList->BuildColumns("Input", 70, "Status", 30);
        // Seventeen values for 73 entries: entries 0, 3 and 16 are on, and the last has a bit
        // other than the lowest set, so a nonzero value lights a lamp.
        m_pList->UpdateEntries(std::vector<uint32_t>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0400});
        // Pending paints must be over before a test takes the row counts as its baseline.
        WaitUntilDrawn();
    }

    // Lets the list draw what it has to until a while passes without a drawing.
    void WaitUntilDrawn()
    {
        // Starting at -1 forces a first pass, as a total is 0 or more. The wait gives up after 50
        // rounds of 20 ms, about a second, without failing.
        int nPaints = -1;
        for (int i = 0; i < 50 && nPaints != TotalPaints(); ++i)
        {
            nPaints = TotalPaints();
            QTest::qWait(20);
        }
    }
    int TotalPaints() const
    {
        int nTotal = 0;
        for (int nRow = 0; nRow < m_pList->rowCount(); ++nRow)
            nTotal += m_pList->GetRowPaintCount(nRow);
        return nTotal;
    }

    // The cells of entry e, in the list's client coordinates.
    QRect NameCell(int nEntry) const { return Cell(nEntry, 0); }
    QRect LampCell(int nEntry) const { return Cell(nEntry, 1); }
    QRect Cell(int nEntry, int nSide) const
    {
        // Entry 72 is in pair 72 / 15 = 4, so its name is in column 8 and its lamp in column 9, on
        // row 72 % 15 = 12.
        const int nColumn = 2 * (nEntry / 15) + nSide;
        const int nRow = nEntry % 15;
        return QRect(m_pList->columnViewportPosition(nColumn), m_pList->rowViewportPosition(nRow),
                     m_pList->columnWidth(nColumn) - 6, m_pList->rowHeight(nRow) - 1);
    }
    QImage Grab() const { return m_pList->viewport()->grab().toImage(); }

    // The images and states are declared before the window, so they are destroyed after it and
    // after the list it owns.
    CLampImages m_images;
    CLampStates m_states{73};
    bool m_bRuleHolds = true;
    QWidget m_window;
    CLampListCtrl* m_pList = nullptr;
};

TEST_F(LampListTest, EntriesRunDownFifteenRowsInFivePairsOfColumns)
{
    EXPECT_EQ(m_pList->GetLayout().RowsPerPage(), 15);
    EXPECT_EQ(m_pList->GetLayout().PairCount(), 5);
    ASSERT_EQ(m_pList->columnCount(), 10);
    EXPECT_EQ(m_pList->rowCount(), 15);
    for (int nColumn = 0; nColumn < 10; ++nColumn)
    {
        const QTableWidgetItem* heading = m_pList->horizontalHeaderItem(nColumn);
        EXPECT_EQ(heading->text(), nColumn % 2 == 0 ? "Input" : "Status") << nColumn;
        EXPECT_TRUE(heading->textAlignment() & Qt::AlignHCenter) << nColumn;
    }
    const QImage image = Grab();
    const auto dark = [](QColor c) { return qGray(c.rgb()) < 100; };
    // Entry 72 sits on row 12 of the last pair; rows 13 and 14 there show no name and no lamp.
    EXPECT_GT(CountPixels(image, NameCell(72), dark), 0);
    EXPECT_GT(CountPixels(image, LampCell(72), dark), 0);
    // Entries 73 and 74 do not exist, but the same arithmetic gives the unused cells on rows 13
    // and 14 of the last pair.
    EXPECT_EQ(CountPixels(image, NameCell(73).adjusted(3, 0, 0, -1), dark), 0);
    EXPECT_EQ(CountPixels(image, LampCell(74).adjusted(0, 0, 0, -1), dark), 0);
    SaveGrab(m_window, "lamp-list.png");
}

TEST_F(LampListTest, UnavailableEntriesAreEmbossedWhateverTheirState)
{
    QImage image = Grab();
    // The embossed lamp is looked for in its exact grey, while the smoothed name text is tested by
    // brightness: something darker than 200 but nothing below 60.
    const auto exactGrey = [](QColor c) { return c == QColor(128, 128, 128); };
    const auto black = [](QColor c) { return qGray(c.rgb()) < 60; };
    EXPECT_GT(CountPixels(image, LampCell(0), IsRed), 0) << "entry 0 is on";
    EXPECT_EQ(CountPixels(image, LampCell(1), IsRed), 0) << "entry 1 is off";
    EXPECT_GT(CountPixels(image, LampCell(16), IsRed), 0) << "a masked bit is on";
    // Entry 3 is on but unavailable: a grey embossed lamp and a grey embossed name, nothing red or black.
    EXPECT_EQ(CountPixels(image, LampCell(3), IsRed), 0);
    EXPECT_GT(CountPixels(image, LampCell(3), exactGrey), 0);
    EXPECT_GT(CountPixels(image, NameCell(3).adjusted(0, 0, -2, -1), [](QColor c) { return qGray(c.rgb()) < 200; }), 0);
    EXPECT_EQ(CountPixels(image, NameCell(3).adjusted(0, 0, -2, -1), black), 0);
    EXPECT_GT(CountPixels(image, NameCell(2).adjusted(0, 0, -2, -1), black), 0) << "an available name is black";
    SaveGrab(m_window, "lamp-list-unavailable.png");

    // Another relay: the rule no longer holds, and the next drawing shows the entry as it is.
    m_bRuleHolds = false;
    // Flipping the flag tells the list nothing, so the entry has to be redrawn by request.
    m_pList->RedrawEntry(3);
    image = Grab();
    EXPECT_GT(CountPixels(image, LampCell(3), IsRed), 0);
    EXPECT_GT(CountPixels(image, NameCell(3).adjusted(0, 0, -2, -1), black), 0);
}

TEST_F(LampListTest, OnlyRowsWhoseEntriesChangedAreDrawnAgain)
{
    std::vector<int> before;
    for (int nRow = 0; nRow < 15; ++nRow)
        before.push_back(m_pList->GetRowPaintCount(nRow));
    // If nothing had been drawn yet, the first full drawing would be mistaken for a redraw.
    ASSERT_GT(before[0], 0);

    // Entry 17 (row 2 of the second pair) changes; entry 0 keeps its state.
    std::vector<uint32_t> states(73, 0);
    states[0] = 1;
    states[3] = 1;
    states[16] = 0x0400;
    // Entries 0, 3 and 16 repeat their old values. Entries from 17 on were not given before, so
    // the zeros here must count as unchanged.
    states[17] = 1;
    m_pList->UpdateEntries(states);
    for (int nRow = 0; nRow < 15; ++nRow)
        EXPECT_EQ(m_pList->GetRowPaintCount(nRow), before[size_t(nRow)] + (nRow == 2 ? 1 : 0)) << "row " << nRow;

    // A read that changes nothing draws nothing.
    m_pList->UpdateEntries(states);
    // Gives a queued paint the chance to run; without the wait an unwanted redraw could go
    // unnoticed.
    QTest::qWait(20);
    EXPECT_EQ(m_pList->GetRowPaintCount(2), before[2] + 1);
    EXPECT_EQ(m_pList->GetRowPaintCount(0), before[0]);
    // Grabbing makes the viewport paint, which may raise the row counts, so the picture is taken
    // after they are compared.
    EXPECT_GT(CountPixels(Grab(), LampCell(17), IsRed), 0);
}

TEST_F(LampListTest, AClickSelectsARowWithoutAHighlight)
{
    QTest::mouseClick(m_pList->viewport(), Qt::LeftButton, Qt::NoModifier, NameCell(4).center());
    QApplication::processEvents();
    EXPECT_EQ(m_pList->currentRow(), 4);
    // Lamp cells are not editable, so the click moves the current row without opening a drop-down.
    EXPECT_EQ(m_pList->GetInPlaceCombo(), nullptr);
    const QColor highlight = m_pList->palette().color(QPalette::Highlight);
    const QImage image = Grab();
    EXPECT_EQ(CountPixels(image, image.rect(), [&](QColor c) { return c == highlight; }), 0);
}

// A window with the three hidden legend places of a list (off, on, unavailable), drawing its legend lamps.
class CLegendWindow : public QWidget
{
public:
    explicit CLegendWindow(const CLampImages& images) : m_images(images)
    {
        for (int i = 0; i < 3; ++i)
        {
            m_places[i] = new QWidget(this);
            // The places start at x 10, 50 and 90, the same positions the legend test measures.
            m_places[i]->setGeometry(10 + 40 * i, 10, 12, 12);
            // The place widgets stay hidden and serve as positions; the lamps are painted on the
            // window itself.
            m_places[i]->hide();
        }
        resize(140, 32);
    }
    QWidget* m_places[3] = {};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_images.DrawLegend(painter, *this, m_places[0], CLampImages::LampOff);
        m_images.DrawLegend(painter, *this, m_places[1], CLampImages::LampOn);
        m_images.DrawUnavailableLegend(painter, *this, m_places[2]);
    }

private:
    // Held by reference, so the images must outlive the window; the test declares them first for
    // that reason.
    const CLampImages& m_images;
};

TEST(LampImages, TheLegendDrawsOffOnAndUnavailableLampsAtTheirPlaces)
{
    CLampImages images;
    CLegendWindow window(images);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    const QRect off(10, 10, 12, 12), on(50, 10, 12, 12), unavailable(90, 10, 13, 13);
    // The centre of a 12 pixel lamp lies 5 pixels in from its corner, the same point that the
    // bitmap test reads at 5, 5.
    EXPECT_EQ(image.pixelColor(off.center()), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(off.topLeft() + QPoint(1, 1)), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(on.center()), QColor(255, 0, 0));
    EXPECT_EQ(CountPixels(image, unavailable, IsRed), 0);
    EXPECT_EQ(image.pixelColor(unavailable.center()), QColor(128, 128, 128));
    SaveGrab(window, "lamp-legend.png");
}

TEST(LampImages, LampsOfBitmap259)
{
    CLampImages images;
    // Valid indexes run from 0 to 12, and index 13 gives a null picture instead of a wrong one.
    EXPECT_EQ(images.GetImageCount(), 13);
    const QImage off = images.GetImage(CLampImages::LampOff).toImage();
    const QImage on = images.GetImage(CLampImages::LampOn).toImage();
    const QImage empty = images.GetImage(CLampImages::LampEmpty).toImage();
    ASSERT_EQ(off.size(), QSize(12, 12));
    EXPECT_EQ(off.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(off.pixelColor(1, 1), QColor(0, 0, 0));
    EXPECT_EQ(on.pixelColor(5, 5), QColor(255, 0, 0));
    // Blue is left out: the corners and the placeholder image are transparent.
    EXPECT_EQ(off.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(CountPixels(empty, empty.rect(), [](QColor c) { return c.alpha() != 0; }), 0);
    EXPECT_TRUE(images.GetImage(13).isNull());
}

// The 14 x 14 pixels of a cell are its state's picture, copied from the picture's top-left corner.
bool ShowsPicture(const QImage& grab, QPoint topLeft, int nImage)
{
    // Both pictures are brought to RGB32, so that pixels compare by colour alone and differences
    // in format or transparency do not count.
    const QImage picture = LoadImage(nImage).toImage().convertToFormat(QImage::Format_RGB32);
    // A picture that fails to load counts as not shown, so a broken resource cannot pass for a
    // match.
    if (picture.isNull())
        return false;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            if (grab.pixel(topLeft + QPoint(x, y)) != picture.pixel(x, y))
                return false;
    return true;
}

TEST(MapGrid, CellsShowTheirPicturesAndClicksCycleTheState)
{
    CMapGridCells cells(29, 8, 3);
    cells.SetState(0, 1, 1);
    cells.SetState(0, 2, 2);
    // The hidden column gets a state of its own, so a cell drawn by mistake would be recognisable
    // by its picture.
    cells.SetState(0, 6, 1);
    cells.HideColumn(6);
    // The pictures are listed by state: 0 is not mapped, 1 closed and 2 opened.
    CMapGrid grid(cells, CMapGridLayout{13, 44, 14}, {IDB_MAP_NOT_MAPPED, IDB_MAP_CLOSED, IDB_MAP_OPENED});
    std::vector<std::pair<int, int>> clicks;
    grid.m_onClick = [&](int nRow, int nColumn) { clicks.emplace_back(nRow, nColumn); };
    grid.show();

    QImage image = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ShowsPicture(image, grid.CellRect(0, 0).topLeft(), IDB_MAP_NOT_MAPPED));
    EXPECT_TRUE(ShowsPicture(image, grid.CellRect(0, 1).topLeft(), IDB_MAP_CLOSED));
    EXPECT_TRUE(ShowsPicture(image, grid.CellRect(0, 2).topLeft(), IDB_MAP_OPENED));
    EXPECT_FALSE(ShowsPicture(image, grid.CellRect(0, 6).topLeft(), IDB_MAP_CLOSED)) << "a hidden column is not drawn";
    SaveGrab(grid, "map-grid.png");

    const QPoint cell = grid.CellRect(4, 3).center();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, cell);
    EXPECT_EQ(grid.Cells().State(4, 3), 1);
    // A double click is two clicks, whichever events the second one comes as.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, cell);
    // The cell has three states, so the three clicks take it through 1 and 2 and back to 0.
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, cell);
    EXPECT_EQ(grid.Cells().State(4, 3), 0);
    EXPECT_EQ(clicks.size(), 3u);
    image = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ShowsPicture(image, grid.CellRect(4, 3).topLeft(), IDB_MAP_NOT_MAPPED));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(0, 6).center());
    // Three pixels right of the cell's corner is in the gap before the next cell.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(4, 3).bottomRight() + QPoint(3, 0));
    EXPECT_EQ(grid.Cells().State(0, 6), 1);
    EXPECT_EQ(clicks.size(), 3u) << "a hidden cell and the space between cells take no click";

    // The keyboard, from the cell clicked last: the arrows move the focus cell over hidden columns, Space
    // clicks it.
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.Cells().State(5, 4), 1);
    // From column 4 the five steps go to 5, then over the hidden 6 to 7, and the remaining three
    // stay at 7.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.Cells().State(5, 7), 1) << "column 6 is skipped, column 7 is the last";
    EXPECT_TRUE(grid.Cells().IsChanged());
}

TEST(MapGrid, TheNamesPaneScrollsWithTheGrid)
{
    QWidget window;
    window.resize(400, 200);
    auto* names = new CMapViewport(&window);
    auto* cellsView = new CMapViewport(&window);
    names->setGeometry(0, 0, 100, 150);
    cellsView->setGeometry(100, 0, 300, 150);
    auto* pane = new QWidget;
    pane->resize(100, 600);
    QuorelPictures();
    // Two states need two pictures, and here state 0 is the opened one, unlike in the grid above.
    auto* grid = new CMapGrid(CMapGridCells(31, 8, 2), CMapGridLayout{17, 44, 14}, {IDB_MAP_OPENED, IDB_MAP_CLOSED});
    names->SetContent(pane);
    cellsView->SetContent(grid);
    window.show();
    // Goes down, further down and back to the top, so a return to offset 0 is covered as well.
    for (int nRow : {3, 18, 0})
    {
        names->ScrollToRow(nRow);
        cellsView->ScrollToRow(nRow);
        EXPECT_EQ(pane->y(), grid->y());
        // The grid has moved up by exactly the distance between row 0 and the wanted row, which
        // puts that row where row 0 was.
        EXPECT_EQ(-grid->y(), grid->CellRect(nRow, 0).top() - grid->CellRect(0, 0).top()) << "row " << nRow;
    }
    // SetContent makes the viewport the parent, so the grid is deleted along with it and needs no
    // delete here.
    EXPECT_EQ(grid->parentWidget(), cellsView);
}
} // namespace
