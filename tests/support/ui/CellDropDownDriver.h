#pragma once

#include "platform/ui/InPlaceCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

// The drop-down over a cell of either family's editable list, driven with the mouse and the keys as a user does.

// Opens the drop-down of a cell: a click selects the cell's row, a click on a cell of the selected row opens it.
template <class TList> CInPlaceCombo* OpenCellDropDown(TList& list, int nRow, int nColumn)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPoint centre(list.columnViewportPosition(nColumn) + list.columnWidth(nColumn) / 2,
                        list.rowViewportPosition(nRow) + list.rowHeight(nRow) / 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    if (!list.GetInPlaceCombo())
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    return list.GetInPlaceCombo();
}

// Walks a cell whose choices start with first and second, the cell holding first, through every way of using its
// drop-down: it opens on the cell's choice and shows every choice whole; the arrow keys move the choice and Enter
// makes it; Esc keeps the old one; leaving the cell (a click on another) makes the choice moved to; Alt+Down or a
// click on the drop-down's arrow shows its list, where a click on an entry or Enter makes the choice. The cell ends
// holding first.
template <class TList> void CheckCellDropDown(TList& list, int nRow, int nColumn, const char* first, const char* second)
{
    const auto cell = [&] { return list.GetCellText(nRow, nColumn); };
    const auto settle = []
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    ASSERT_EQ(cell(), first);

    CInPlaceCombo* combo = OpenCellDropDown(list, nRow, nColumn);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText().toStdString(), first);
    EXPECT_GE(combo->width(), list.columnWidth(nColumn)) << "narrower than its cell";
    EXPECT_GE(combo->width(), combo->sizeHint().width()) << "its longest choice shows cut";
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(list.GetInPlaceCombo(), combo) << "Down made the choice at once";
    EXPECT_EQ(cell(), first);
    QTest::keyClick(combo, Qt::Key_Return);
    settle();
    EXPECT_EQ(cell(), second);

    combo = OpenCellDropDown(list, nRow, nColumn);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText().toStdString(), second) << "opened on the first choice, not on the cell's";
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_Escape);
    settle();
    EXPECT_EQ(cell(), second) << "Esc";

    combo = OpenCellDropDown(list, nRow, nColumn);
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(list.columnViewportPosition(0) + 4, list.rowViewportPosition(nRow + 1) + 4));
    settle();
    EXPECT_EQ(list.GetInPlaceCombo(), nullptr);
    EXPECT_EQ(cell(), first) << "a click on another cell";

    combo = OpenCellDropDown(list, nRow, nColumn);
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << "Alt+Down showed no list";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(1, 0)).center());
    settle();
    EXPECT_EQ(cell(), second) << "a click on an entry";

    combo = OpenCellDropDown(list, nRow, nColumn);
    ASSERT_NE(combo, nullptr);
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
    view = combo->view();
    ASSERT_TRUE(view->isVisible()) << "a click on the arrow showed no list";
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    settle();
    EXPECT_EQ(cell(), first) << "Enter in the list";
}
