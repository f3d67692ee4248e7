#include "LampListCtrl.h"

#include <algorithm>

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace
{
const QColor kDarkGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
} // namespace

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
    viewport()->repaint(QRect(0, rowViewportPosition(nRow), viewport()->width(), rowHeight(nRow)));
}

int CLampListCtrl::GetRowPaintCount(int nRow) const
{
    auto found = m_rowPaints.find(nRow);
    return found == m_rowPaints.end() ? 0 : found->second;
}

void CLampListCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    for (int nRow = 0; nRow < rowCount(); ++nRow)
    {
        const QRect rowRect(0, rowViewportPosition(nRow), viewport()->width(), rowHeight(nRow));
        if (event->region().intersects(rowRect))
            DrawRow(painter, nRow);
    }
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
    const int nLeft = cell.left();
    const int nRight = nLeft + cell.width();
    const int nBottom = cell.top() + cell.height();
    if (nEntry >= 0)
    {
        const QString name = QString::fromStdString(m_states.Name(nEntry));
        const QRect text(nLeft + 3, cell.top(), std::max(cell.width() - 3, 0), cell.height());
        painter.save();
        painter.setClipRect(cell);
        if (m_states.IsNameUnavailable(nEntry))
        {
            // Embossed: a white copy one pixel down and right under the grey text.
            painter.setPen(kWhite);
            painter.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, name);
            painter.setPen(kDarkGrey);
            painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
        }
        else
        {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
        }
        painter.restore();
    }
    painter.setPen(kDarkGrey);
    painter.drawLine(nLeft + 1, nBottom - 1, nRight - 2, nBottom - 1);
    painter.setPen(kBlack);
    painter.drawLine(nRight - 1, cell.top(), nRight - 1, nBottom);
}

void CLampListCtrl::DrawStatusCell(QPainter& painter, const QRect& cell, int nEntry)
{
    const int nLeft = cell.left();
    const int nRight = nLeft + cell.width();
    const int nBottom = cell.top() + cell.height();
    if (nEntry >= 0)
        m_images.DrawState(painter, QPoint(nLeft + cell.width() / 2 - 6, cell.top()), m_states.IsUnavailable(nEntry),
                           m_states.IsOn(nEntry));
    painter.setPen(kDarkGrey);
    painter.drawLine(nLeft + 1, nBottom - 1, nRight - 6, nBottom - 1);
    // A raised separator between the column pairs.
    const QColor separator[] = {kLightGrey, kWhite, kLightGrey, kLightGrey, kBlack};
    for (int i = 0; i < 5; ++i)
    {
        painter.setPen(separator[i]);
        painter.drawLine(nRight - 5 + i, cell.top(), nRight - 5 + i, nBottom);
    }
}
