// The plug-in's shared controls driven as a user drives them: the icon tab row of a sheet, the control list with
// its in-place drop-down, the number edit.
#include "vyrpad/controls/VyrControlListCtrl.h"
#include "vyrpad/controls/VyrIconTabCtrl.h"
#include "vyrpad/controls/VyrNumberEdit.h"
#include "vyrpad/controls/model/VyrControlsIds.h"

#include "platform/ui/ControlId.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::ElementsAre;

// A page that may refuse to be left, counting how often it was asked.
class CAskedPage : public CPropertyPage
{
public:
    explicit CAskedPage(const std::string& caption) : CPropertyPage(0, caption) {}
    // Counts before it answers, so refused attempts to leave are counted as well.
    bool OnKillActive() override
    {
        ++m_nAsked;
        return m_bMayLeave;
    }
    bool m_bMayLeave = true;
    int m_nAsked = 0;
};

QIcon StateIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before the circle is drawn; the corners
    // would show rubbish otherwise.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(color);
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

// A sheet of five pages under the icon tab row, tabs 2 and 3 disabled.
class IconTabTest : public testing::Test
{
protected:
    IconTabTest()
    {
        for (const char* caption : {"Primary *", "Alternate 1", "Alternate 2", "Configuration", "Alarms"})
        {
            pages.push_back(std::make_unique<CAskedPage>(caption));
            sheet.AddPage(pages.back().get());
        }
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor. The pages are added before the tab row is attached, and the row is
        // fetched after that.
        EXPECT_TRUE(tabs.AttachToSheet(sheet));
        rows = tabs.GetTabRows();
        rows->SetImageList({StateIcon(Qt::green), StateIcon(Qt::blue)});
        for (int n = 0; n < 5; ++n)
            rows->SetItemImage(n, n % 2);
        sheet.resize(600, 300);
        sheet.show();
        // Lets the sheet lay itself out first; the clicks depend on the rectangles the tabs have
        // once shown.
        QApplication::processEvents();
        EXPECT_TRUE(tabs.EnableTab(2, false));
        EXPECT_TRUE(tabs.EnableTab(3, false));
    }

    void Press(Qt::Key key) { QTest::keyClick(rows, key); }
    void ClickTab(int nTab) { QTest::mouseClick(rows, Qt::LeftButton, {}, rows->GetItemRect(nTab).center()); }
    int Active() const { return sheet.GetActiveIndex(); }

    // Declared before the pages and the tab control, so it is destroyed after them.
    CPropertySheet sheet{"Settings"};
    std::vector<std::unique_ptr<CAskedPage>> pages;
    CVyrIconTabCtrl tabs;
    CTabRows* rows = nullptr;
};

TEST_F(IconTabTest, ArrowsSkipDisabledTabsAndWrapRound)
{
    ASSERT_TRUE(sheet.SetActivePage(1));
    Press(Qt::Key_Right);
    // From tab 1 the disabled tabs 2 and 3 are passed over. Further down, Right on the last tab
    // wraps to 0, and Up acts like Left and wraps from 0 back to 4.
    EXPECT_EQ(Active(), 4);
    Press(Qt::Key_Left);
    EXPECT_EQ(Active(), 1);
    ASSERT_TRUE(sheet.SetActivePage(4));
    Press(Qt::Key_Right);
    EXPECT_EQ(Active(), 0);
    Press(Qt::Key_Up);
    EXPECT_EQ(Active(), 4);

    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(sheet.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/vyr-icon-tabs.png"));
}

TEST_F(IconTabTest, DisabledTabIsNeitherClickedNorAsked)
{
    // Showing the sheet may already have asked the page, so the test compares with the count so
    // far and not with 0.
    const int nAsked = pages[0]->m_nAsked;
    ClickTab(2);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(pages[0]->m_nAsked, nAsked);
    EXPECT_FALSE(tabs.IsTabEnabled(2));
    int nPosition = -1;
    EXPECT_FALSE(tabs.IsTabEnabled(3, &nPosition));
    // The position counts among the disabled tabs from 0: tab 2 was disabled first, so tab 3 is at
    // 1.
    EXPECT_EQ(nPosition, 1);
    ClickTab(1);
    EXPECT_EQ(Active(), 1);
}

TEST_F(IconTabTest, PageThatRejectsItsDataKeepsTheTab)
{
    pages[0]->m_bMayLeave = false;
    ClickTab(4);
    EXPECT_EQ(Active(), 0);
    Press(Qt::Key_Right);
    EXPECT_EQ(Active(), 0);
    // The click and the key press must each have asked the page. The test sets a lower bound only,
    // so asking more than once per attempt is allowed.
    EXPECT_GE(pages[0]->m_nAsked, 2);
    pages[0]->m_bMayLeave = true;
    Press(Qt::Key_Right);
    EXPECT_EQ(Active(), 1);
}

TEST_F(IconTabTest, DisablingTheCurrentTabSelectsTheNextAndTheLastEnabledTabStays)
{
    EXPECT_TRUE(tabs.EnableTab(0, false));
    // The tab being disabled is the current one, so the sheet has to move on to the next enabled
    // tab.
    EXPECT_EQ(Active(), 1);
    EXPECT_FALSE(tabs.IsTabEnabled(0));
    EXPECT_TRUE(tabs.EnableTab(4, false));
    // Tab 1 is the only one enabled: it cannot be disabled.
    EXPECT_FALSE(tabs.EnableTab(1, false));
    EXPECT_TRUE(tabs.IsTabEnabled(1));
    EXPECT_EQ(Active(), 1);
    // There are tabs 0 to 4, so 5 names none and the call reports failure.
    EXPECT_FALSE(tabs.EnableTab(5, false));
    // With tab 3 back, Right from tab 1 passes over tab 2 alone, which shows that the refused
    // calls left the other tabs as they were.
    EXPECT_TRUE(tabs.EnableTab(3, true));
    Press(Qt::Key_Right);
    EXPECT_EQ(Active(), 3);
}

// A list of inputs with a "Control" column edited through the drop-down.
class ControlListTest : public testing::Test
{
protected:
    ControlListTest()
    {
        list.resize(420, 200);
        list.InsertColumn(0, "Input", 120);
        list.InsertColumn(1, "Control", 120);
        for (int nRow = 0; nRow < 3; ++nRow)
        {
            list.InsertItem(nRow, "IN" + std::to_string(nRow + 1));
            list.SetItemText(nRow, 1, "Normal");
        }
        list.Cells().m_bEditingEnabled = true;
        // The number of columns per row in the flat list of cell locks; it has to match the two
        // columns inserted above.
        list.Cells().m_nColumnStep = 2;
        list.Cells().m_nEditableColumn = 1;
        list.Cells().m_choices = {"Normal", "Enable", "Disable"};
        list.SetEndEditHandler([this](const CVyrListEditEnd& end) { ends.push_back(end); });
        list.show();
        QApplication::processEvents();
    }

    void ClickCell(int nRow, int nColumn)
    {
        // visualRect gives viewport coordinates, so the click must go to the viewport and not to
        // the list itself.
        const QPoint point = list.visualRect(list.model()->index(nRow, nColumn)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    }

    CVyrControlListCtrl list;
    std::vector<CVyrListEditEnd> ends;
};

TEST_F(ControlListTest, DropDownOverTheCellReportsItsEnd)
{
    ClickCell(0, 1);
    CVyrInPlaceComboBox* combo = list.GetInPlaceCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(GetControlId(combo), IDC_VYR_INPLACE_COMBO);
    EXPECT_EQ(combo->currentText().toStdString(), "Normal");
    EXPECT_EQ(combo->geometry().left(), list.visualRect(list.model()->index(0, 1)).left());
    // Down only moves the selection from "Normal" to "Enable"; the edit ends, and is reported,
    // with Return.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();

    ClickCell(2, 1);
    // The box is fetched anew, because the pointer taken above belongs to an edit that has ended.
    ASSERT_NE(list.GetInPlaceCombo(), nullptr);
    QTest::keyClick(list.GetInPlaceCombo(), Qt::Key_Escape);
    QApplication::processEvents();

    // Escape is reported too, with no text, so the owner can tell a cancelled edit from a choice.
    EXPECT_THAT(ends, ElementsAre(CVyrListEditEnd{0, 1, "Enable"}, CVyrListEditEnd{2, 1, std::nullopt}));
    // The owner decides what a choice does: the list changed no cell.
    EXPECT_EQ(list.GetItemText(0, 1), "Normal");
}

TEST_F(ControlListTest, LockedCellsOtherColumnsAndDisabledEditingOpenNothing)
{
    // A cell's lock is at row * 2 + column, so the 1 at index 3 locks row 1, column 1.
    list.Cells().m_cellLocks = {0, 0, 0, 1, 0, 0};
    ClickCell(1, 1);
    EXPECT_EQ(list.GetInPlaceCombo(), nullptr);
    ClickCell(0, 0);
    EXPECT_EQ(list.GetInPlaceCombo(), nullptr);
    list.Cells().m_bEditingEnabled = false;
    ClickCell(2, 1);
    EXPECT_EQ(list.GetInPlaceCombo(), nullptr);
    // A click still selects its row while editing is off; only the drop-down is held back.
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ControlListTest, HeaderCannotBeDraggedOrClicked)
{
    QHeaderView* header = list.horizontalHeader();
    // The last pixel of the first column, where a header would normally be gripped to resize it.
    // If the drag of 60 pixels worked, the width would change from 120.
    const int nEdge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(nEdge, 5));
    QTest::mouseMove(header->viewport(), QPoint(nEdge + 60, 5));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(nEdge + 60, 5));
    EXPECT_THAT(list.GetColumnWidths(), ElementsAre(120, 120));
}

TEST(VyrNumberEdit, TakesOnlyTheCharactersOfANumber)
{
    CScriptedMessageBoxes boxes;
    CVyrNumberEdit edit;
    edit.show();
    QTest::keyClicks(&edit, "1e3");
    // The "e" is refused with one beep and the digits around it are kept.
    EXPECT_EQ(edit.text().toStdString(), "13");
    EXPECT_EQ(boxes.Beeps().size(), 1u);
    QTest::keyClicks(&edit, "-.5+");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // The "+" was accepted and Backspace took it away again; had it been refused, the 5 would be
    // missing. The edit checks single characters and not their order, so "13-.5" can stand.
    EXPECT_EQ(edit.text().toStdString(), "13-.5");
    EXPECT_EQ(boxes.Beeps().size(), 1u);
}
} // namespace
