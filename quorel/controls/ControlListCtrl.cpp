/*
 * Turns left clicks on a table into cell edits by a drop-down laid over the cell. The table
 * handles each press first, then the rules in m_cells find the column hit and decide whether to do
 * nothing, select the row or open the drop-down through EditSubLabel. One drop-down is tracked at
 * a time, in m_pCombo, so opening another first ends the one before. The end of an edit reaches
 * the owner through m_onEndEdit, but hiding or destroying the list drops the edit unreported.
 */
#include "ControlListCtrl.h"

#include "InPlaceComboBox.h"
#include "platform/ui/FixedHeaderCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

CControlListCtrl::CControlListCtrl(QWidget* pParent) : QTableWidget(pParent), m_pHeader(new CFixedHeaderCtrl(this))
{
    setHorizontalHeader(m_pHeader);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The table's own cell editors stay off; a cell is edited only through the drop-down.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
}

CControlListCtrl::~CControlListCtrl()
{
    // The drop-down's end handler refers to this list, so the edit is abandoned before the list's
    // members are destroyed.
    if (m_pCombo)
        m_pCombo->Abandon();
}

void CControlListCtrl::hideEvent(QHideEvent* event)
{
    if (m_pCombo)
        m_pCombo->Abandon();
    QTableWidget::hideEvent(event);
}

void CControlListCtrl::InsertColumn(int nColumn, const std::string& heading, int nWidth, Qt::Alignment alignment)
{
    insertColumn(nColumn);
    auto* item = new QTableWidgetItem(QString::fromStdString(heading));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    setHorizontalHeaderItem(nColumn, item);
    m_pHeader->resizeSection(nColumn, nWidth);
}

int CControlListCtrl::InsertItem(int nRow, const std::string& text)
{
    insertRow(nRow);
    SetItemText(nRow, 0, text);
    return nRow;
}

void CControlListCtrl::SetItemText(int nRow, int nColumn, const std::string& text)
{
    if (nRow < 0 || nRow >= rowCount() || nColumn < 0 || nColumn >= columnCount())
        return;
    // A cell has no item until its first text is set; until then GetItemText returns an empty
    // string for it.
    if (QTableWidgetItem* cell = item(nRow, nColumn))
        cell->setText(QString::fromStdString(text));
    else
        setItem(nRow, nColumn, new QTableWidgetItem(QString::fromStdString(text)));
}

std::string CControlListCtrl::GetCellText(int nRow, int nColumn) const
{
    return GetItemText(nRow, nColumn);
}

std::string CControlListCtrl::GetItemText(int nRow, int nColumn) const
{
    const QTableWidgetItem* cell = item(nRow, nColumn);
    return cell ? cell->text().toStdString() : std::string();
}

std::vector<int> CControlListCtrl::GetColumnWidths() const
{
    std::vector<int> widths;
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
        widths.push_back(columnWidth(nColumn));
    return widths;
}

int CControlListCtrl::GetRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void CControlListCtrl::SetRowHeight(int nPixels)
{
    verticalHeader()->setMinimumSectionSize(nPixels);
    verticalHeader()->setDefaultSectionSize(nPixels);
}

void CControlListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The row that had the focus before this click decides whether the click edits or only selects.
    const int nFocusedRow = currentIndex().isValid() ? currentIndex().row() : -1;
    QTableWidget::mousePressEvent(event);
    if (!m_cells.m_bEditingEnabled || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int nRow = rowAt(point.y());
    if (nRow < 0)
        return;
    // The click is in viewport pixels but the widths count from the first column, so the scrolled
    // distance is added: scrolled by 50, a click at x = 30 lies at 80, which with widths 60 and
    // 100 is in column 1.
    const int nColumn = m_cells.HitColumn(nRow, point.x() + horizontalOffset(), GetColumnWidths());
    switch (m_cells.Click(nRow, nColumn, nRow == nFocusedRow))
    {
    case CControlListCells::EClick::Nothing:
        break;
    case CControlListCells::EClick::SelectRow:
        setCurrentCell(nRow, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        break;
    case CControlListCells::EClick::OpenCombo:
        EditSubLabel(nRow, nColumn, m_cells.m_choices,
                     CInPlaceCombo::ChoiceIndex(m_cells.m_choices, GetCellText(nRow, nColumn)));
        break;
    }
}

CInPlaceComboBox* CControlListCtrl::EditSubLabel(int nRow, int nColumn, const std::vector<std::string>& choices,
                                                 int nSelection)
{
    const std::vector<int> widths = GetColumnWidths();
    if (nRow < 0 || nRow >= rowCount() || !CControlListCells::CanOpenOn(nColumn, widths))
        return nullptr;
    // Scrolling to the row's first cell can also move the list sideways, so the column's position
    // is read only afterwards.
    scrollTo(model()->index(nRow, 0), QAbstractItemView::EnsureVisible);

    // A column outside the client area is scrolled so that it starts at the list's left edge.
    const int nLeft = columnViewportPosition(nColumn);
    // With the bar at 50 and the column at -30, the bar goes to 20 and the column starts at 0.
    // This sum needs the per-pixel scrolling set in the constructor.
    if (nLeft < 0 || nLeft > viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + nLeft);

    // Read again because the scroll moved the column, and the bar's maximum may have stopped it
    // short of the left edge.
    const int nComboLeft = columnViewportPosition(nColumn);
    if (m_pCombo)
        m_pCombo->clearFocus(); // the open drop-down ends its edit first
    auto* combo = new CInPlaceComboBox(
        nRow, nColumn, choices, nSelection,
        [this](const CListEditEnd& end)
        {
            // Looked up when the edit ends, so a handler set while the drop-down is open is the
            // one called.
            if (m_onEndEdit)
                m_onEndEdit(end);
        },
        this, viewport());
    // Over the whole cell, wider where its longest choice needs it, so that no choice shows cut.
    combo->PlaceOver(
        QRect(nComboLeft, rowViewportPosition(nRow), widths[static_cast<size_t>(nColumn)], rowHeight(nRow)),
        viewport()->rect());
    combo->show();
    combo->setFocus(Qt::OtherFocusReason);
    // A QPointer, so it becomes null by itself once the drop-down is deleted.
    m_pCombo = combo;
    return combo;
}
