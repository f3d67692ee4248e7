/*
 * Shows a row-selecting table and opens a drop-down over a cell that may be edited. A left press
 * goes first to the table, then m_cells maps the point to a column, and EditSubLabel scrolls the
 * cell into view and places the drop-down. The result travels to the owner through m_onEndEdit,
 * and the cell's text stays as it was unless the owner writes it. At most one drop-down is
 * tracked, in m_pCombo, which becomes null by itself when the widget is deleted.
 */
#include "VyrControlListCtrl.h"

#include "VyrFixedHeaderCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace vyr
{
CVyrControlListCtrl::CVyrControlListCtrl(QWidget* pParent)
    : QTableWidget(pParent), m_pHeader(new CVyrFixedHeaderCtrl(this))
{
    setHorizontalHeader(m_pHeader);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // EditSubLabel adds pixel distances to the scroll bar's value, which works only while the bar
    // counts pixels.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
}

CVyrControlListCtrl::~CVyrControlListCtrl()
{
    // The drop-down's callback reaches m_onEndEdit through this, so it is abandoned while the
    // members still exist.
    if (m_pCombo)
        m_pCombo->Abandon();
}

void CVyrControlListCtrl::hideEvent(QHideEvent* event)
{
    if (m_pCombo)
        m_pCombo->Abandon();
    QTableWidget::hideEvent(event);
}

void CVyrControlListCtrl::InsertColumn(int nColumn, const std::string& heading, int nWidth)
{
    insertColumn(nColumn);
    setHorizontalHeaderItem(nColumn, new QTableWidgetItem(QString::fromStdString(heading)));
    m_pHeader->resizeSection(nColumn, nWidth);
}

int CVyrControlListCtrl::InsertItem(int nRow, const std::string& text)
{
    insertRow(nRow);
    SetItemText(nRow, 0, text);
    return nRow;
}

void CVyrControlListCtrl::SetItemText(int nRow, int nColumn, const std::string& text)
{
    if (nRow < 0 || nRow >= rowCount() || nColumn < 0 || nColumn >= columnCount())
        return;
    // A cell has no item until text is first stored; the table owns the new one.
    if (QTableWidgetItem* cell = item(nRow, nColumn))
        cell->setText(QString::fromStdString(text));
    else
        setItem(nRow, nColumn, new QTableWidgetItem(QString::fromStdString(text)));
}

std::string CVyrControlListCtrl::GetCellText(int nRow, int nColumn) const
{
    return GetItemText(nRow, nColumn);
}

std::string CVyrControlListCtrl::GetItemText(int nRow, int nColumn) const
{
    const QTableWidgetItem* cell = item(nRow, nColumn);
    return cell ? cell->text().toStdString() : std::string();
}

std::vector<int> CVyrControlListCtrl::GetColumnWidths() const
{
    std::vector<int> widths;
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
        widths.push_back(columnWidth(nColumn));
    return widths;
}

void CVyrControlListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The list's own handling selects and focuses the clicked row first.
    QTableWidget::mousePressEvent(event);
    if (!m_cells.m_bEditingEnabled || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int nRow = rowAt(point.y());
    if (nRow < 0)
        return;
    // The hit test counts from the left edge of the first column, not of the visible area: a click
    // at 30 with the list scrolled by 120 is tested as 150.
    const int nColumn = m_cells.HitColumn(nRow, point.x() + horizontalOffset(), GetColumnWidths());
    if (nColumn < 0)
        return;
    // The edit opens on this click only if the table has made the row current; otherwise the row
    // is just selected.
    if (currentRow() == nRow)
        EditSubLabel(nRow, nColumn, m_cells.m_choices,
                     CInPlaceCombo::ChoiceIndex(m_cells.m_choices, GetCellText(nRow, nColumn)));
    else
        setCurrentCell(nRow, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

CVyrInPlaceComboBox* CVyrControlListCtrl::EditSubLabel(int nRow, int nColumn, const std::vector<std::string>& choices,
                                                       int nSelection)
{
    const std::vector<int> widths = GetColumnWidths();
    if (nRow < 0 || nRow >= rowCount() || !CVyrListCells::CanOpenOn(nColumn, widths))
        return nullptr;
    // Scrolling to column 0 can also shift the list sideways, so the column's position is measured
    // only afterwards.
    scrollTo(model()->index(nRow, 0), QAbstractItemView::EnsureVisible);
    // A column outside the client area is scrolled to the list's left edge.
    const int nLeft = columnViewportPosition(nColumn);
    // A column at -40 with the bar at 100 moves the bar to 60. A column that starts inside the
    // view but runs past its right edge is not scrolled.
    if (nLeft < 0 || nLeft > viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + nLeft);

    // Measured again because the scroll moved the column, and the bar's limits may have stopped it
    // short of the left edge.
    const int nComboLeft = columnViewportPosition(nColumn);
    if (m_pCombo)
        m_pCombo->clearFocus(); // an open drop-down ends its edit first
    // The callback looks up m_onEndEdit when the edit ends, so a handler set while the drop-down
    // is open is the one called.
    auto* combo = new CVyrInPlaceComboBox(
        nRow, nColumn, choices, nSelection,
        [this](const CVyrListEditEnd& end)
        {
            if (m_onEndEdit)
                m_onEndEdit(end);
        },
        this, viewport());
    // Over the whole cell, wider where its longest choice needs it, so that no choice shows cut.
    combo->PlaceOver(
        QRect(nComboLeft, rowViewportPosition(nRow), widths[static_cast<size_t>(nColumn)], rowHeight(nRow)),
        viewport()->rect());
    combo->setMaxVisibleItems(6);
    combo->show();
    combo->setFocus(Qt::OtherFocusReason);
    m_pCombo = combo;
    return combo;
}
} // namespace vyr
