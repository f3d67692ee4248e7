#include "LampListCtrl.h"

#include "platform/ui/LampListDrawing.h"

#include <algorithm>

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

CLampListCtrl::CLampListCtrl(CLampStates& states, const CLampImages& images, QWidget* pParent)
    : CControlListCtrl(pParent), m_states(states), m_images(images), m_layout(0, 0)
{
    // Rows at least as high as a lamp, so that a lamp never reaches into the next row.
    setIconSize(QSize(CLampImages::kLampSize, CLampImages::kLampSize));
    if (GetRowHeight() < CLampImages::kLampSize + 2)
        verticalHeader()->setDefaultSectionSize(CLampImages::kLampSize + 2);
}

void CLampListCtrl::BuildColumns(const std::string& nameHeading, int nNameWidth, const std::string& statusHeading,
                                 int nStatusWidth, int nRowsLess)
{
    setRowCount(0);
    setColumnCount(0);
    // The header takes its height from its headings: with the first one in place, the client area below it is
    // the one the rows are counted in.
    InsertColumn(0, nameHeading, nNameWidth, Qt::AlignHCenter);
    updateGeometries();
    int nClientHeight = viewport()->height();
    const auto rowsIn = [&](int nHeight)
    { return std::max(CLampLayout::RowsPerPage(nHeight, GetRowHeight()) - nRowsLess, 1); };
    int nRowsPerPage = rowsIn(nClientHeight);
    // Pairs wider than the client area bring a horizontal scroll bar, which takes its height from the rows.
    const int nPairWidth = nNameWidth + nStatusWidth;
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !horizontalScrollBar()->isVisible() &&
        CLampLayout(m_states.Entries(), nRowsPerPage).PairCount() * nPairWidth > viewport()->width())
    {
        nClientHeight -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        nRowsPerPage = rowsIn(nClientHeight);
    }
    m_layout = CLampLayout(m_states.Entries(), nRowsPerPage);
    for (int nColumn = 1; nColumn < m_layout.ColumnCount(); ++nColumn)
    {
        if (CLampLayout::IsNameColumn(nColumn))
            InsertColumn(nColumn, nameHeading, nNameWidth, Qt::AlignHCenter);
        else
            InsertColumn(nColumn, statusHeading, nStatusWidth, Qt::AlignHCenter);
    }
    if (m_layout.ColumnCount() == 0)
        setColumnCount(0);
    // The placeholder rows carry no data; every cell is drawn from the entries.
    for (int nRow = 0; nRow < nRowsPerPage; ++nRow)
        InsertItem(nRow, "ab");
}

void CLampListCtrl::UpdateEntries(const std::vector<uint32_t>& states)
{
    UpdateEntries(states, {});
}

void CLampListCtrl::UpdateEntries(const std::vector<uint32_t>& states, const std::vector<std::string>& names)
{
    for (int nEntry : m_states.Update(states, names))
        RedrawEntry(nEntry);
}

void CLampListCtrl::RedrawEntry(int nEntry)
{
    const int nRow = m_layout.RowOf(nEntry);
    if (nRow < 0 || nRow >= rowCount())
        return;
    LampListDrawing::RepaintRow(*this, nRow);
}

int CLampListCtrl::GetRowPaintCount(int nRow) const
{
    auto found = m_rowPaints.find(nRow);
    return found == m_rowPaints.end() ? 0 : found->second;
}

void CLampListCtrl::paintEvent(QPaintEvent* event)
{
    LampListDrawing::PaintRows(*this, event, [this](QPainter& painter, int nRow) { DrawRow(painter, nRow); });
}

// The row's cells from the left; the selection and the focus are not shown.
void CLampListCtrl::DrawRow(QPainter& painter, int nRow)
{
    ++m_rowPaints[nRow];
    const int nTop = rowViewportPosition(nRow);
    const int nBottom = nTop + rowHeight(nRow);
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
    {
        const QRect cell(columnViewportPosition(nColumn), nTop, columnWidth(nColumn), nBottom - nTop);
        const int nEntry = m_layout.EntryAt(nRow, nColumn);
        if (CLampLayout::IsNameColumn(nColumn))
            DrawNameCell(painter, cell, nEntry);
        else
            DrawStatusCell(painter, cell, nEntry);
    }
}

void CLampListCtrl::DrawNameCell(QPainter& painter, const QRect& cell, int nEntry)
{
    if (nEntry >= 0)
    {
        const QString name = QString::fromStdString(m_states.Name(nEntry));
        const QRect text(cell.left() + 3, cell.top(), std::max(cell.width() - 3, 0), cell.height());
        painter.save();
        painter.setClipRect(cell);
        LampListDrawing::DrawCellText(painter, text, Qt::AlignLeft | Qt::AlignTop, name,
                                      m_states.IsNameUnavailable(nEntry), palette().color(QPalette::Text));
        painter.restore();
    }
    LampListDrawing::DrawCellLines(painter, cell, false);
}

void CLampListCtrl::DrawStatusCell(QPainter& painter, const QRect& cell, int nEntry)
{
    if (nEntry >= 0)
        m_images.DrawState(painter, QPoint(cell.left() + cell.width() / 2 - 6, cell.top()),
                           m_states.IsUnavailable(nEntry), m_states.IsOn(nEntry));
    // The pair closes with a raised separator.
    LampListDrawing::DrawCellLines(painter, cell, true);
}
