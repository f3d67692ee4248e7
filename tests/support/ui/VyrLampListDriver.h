#pragma once

#include "vyrpad/controls/VyrLampList.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// Chooses the entry nDown places below the first in the drop-down of a VYR lamp list's cell (the entry's cell in
// column nColumn of its group), as a user does: a click opens the drop-down (on the cell's choice), Home and the arrow
// keys move to the entry and Enter chooses it.
inline void ChooseInLampList(vyr::CVyrLampList& list, int nEntry, int nColumn, int nGroupColumns, int nDown)
{
    const int nRow = nEntry % list.RowsPerPage();
    const int nListColumn = (nEntry / list.RowsPerPage()) * nGroupColumns + nColumn;
    const QPoint centre = list.visualRect(list.model()->index(nRow, nListColumn)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    vyr::CVyrInPlaceComboBox* combo = list.GetInPlaceCombo();
    ASSERT_NE(combo, nullptr) << "entry " << nEntry;
    QTest::keyClick(combo, Qt::Key_Home);
    for (int n = 0; n < nDown; ++n)
        QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
