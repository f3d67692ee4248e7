/*
 * Lays a run of entries out in side-by-side groups of columns and paints the cells from what
 * m_source says, not from the table's items. BuildColumns fixes the rows per page and the number
 * of groups; EntryAt then turns a row and column back into an entry for painting, for cell texts
 * and for the owner. Since m_source is asked anew at each painting, changed data shows up once
 * RedrawEntry has its row drawn again. The list has to have its final size before BuildColumns, as
 * the row count is taken from the client area.
 */
#include "VyrLampList.h"

#include "quorel/common/LampLayout.h"

#include "platform/ui/LampListDrawing.h"
#include "platform/ui/LampStrip.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vyr
{
// The lamp images are held by reference and must outlive the list. At least one column per group
// is kept, because EntryAt and DrawRow divide by that number.
CVyrLampList::CVyrLampList(const CLampStrip& images, int nGroupColumns, QWidget* pParent)
    : CVyrControlListCtrl(pParent), m_images(images), m_nGroupColumns(std::max(nGroupColumns, 1))
{
    setSelectionMode(QAbstractItemView::NoSelection);
    // Rows at least as high as a lamp, so that a lamp never reaches into the next row.
    if (verticalHeader()->defaultSectionSize() < CLampStrip::kLampSize + 2)
        verticalHeader()->setDefaultSectionSize(CLampStrip::kLampSize + 2);
}

// The group must have as many columns as the constructor was told: the columns are created by the
// size of the group, but read back by m_nGroupColumns.
int CVyrLampList::BuildColumns(const std::vector<std::pair<std::string, int>>& group, int nEntries)
{
    setRowCount(0);
    setColumnCount(0);
    m_nEntries = std::max(nEntries, 0);
    if (group.empty())
        return 0;
    // The header takes its height from its headings: with the first one in place, the client area below it is
    // the one the rows are counted in.
    InsertColumn(0, group[0].first, group[0].second);
    updateGeometries();
    const int nRowHeight = verticalHeader()->defaultSectionSize();
    int nClientHeight = viewport()->height();
    m_nRowsPerPage = CLampLayout::RowsPerPage(nClientHeight, nRowHeight);
    // Rounds up, so that a part-filled last group gets its columns too: 50 entries at 20 rows give
    // (50 + 19) / 20 = 3 groups.
    m_nGroups = (m_nEntries + m_nRowsPerPage - 1) / m_nRowsPerPage;
    const int nGroupColumns = static_cast<int>(group.size());
    int nGroupWidth = 0;
    for (const auto& column : group)
        nGroupWidth += column.second;
    // Groups wider than the client area bring a horizontal scroll bar, which takes its height from the rows.
    if (!horizontalScrollBar()->isVisible() && m_nGroups * nGroupWidth > viewport()->width())
    {
        // The scroll bar is not there yet, so its height is taken off by hand and both numbers are
        // worked out again. Fewer rows can mean more groups: 58 entries fill 3 groups at 20 rows
        // but 4 at 19.
        nClientHeight -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        m_nRowsPerPage = CLampLayout::RowsPerPage(nClientHeight, nRowHeight);
        m_nGroups = (m_nEntries + m_nRowsPerPage - 1) / m_nRowsPerPage;
    }
    // Column 0 is already in place from the measuring above. With no entries, one group of
    // headings is still shown.
    for (int nColumn = 1; nColumn < std::max(m_nGroups, 1) * nGroupColumns; ++nColumn)
    {
        const auto& [heading, width] = group[static_cast<size_t>(nColumn % nGroupColumns)];
        InsertColumn(nColumn, heading, width);
    }
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
        if (QTableWidgetItem* heading = horizontalHeaderItem(nColumn))
            heading->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The placeholder rows carry no data; every cell is drawn from the entries.
    for (int nRow = 0; nRow < m_nRowsPerPage; ++nRow)
        InsertItem(nRow, "ab");
    return m_nRowsPerPage;
}

int CVyrLampList::EntryAt(int nRow, int nColumn) const
{
    if (m_nRowsPerPage < 1 || nRow < 0 || nRow >= m_nRowsPerPage || nColumn < 0)
        return -1;
    // With 20 rows and 3 columns to a group, row 5 of column 7 lies in group 7 / 3 = 2 and shows
    // entry 5 + 2 * 20 = 45. The places left over in the last group come out past m_nEntries and
    // give -1.
    const int nEntry = nRow + (nColumn / m_nGroupColumns) * m_nRowsPerPage;
    return nEntry < m_nEntries ? nEntry : -1;
}

std::string CVyrLampList::GetCellText(int nRow, int nColumn) const
{
    const int nEntry = EntryAt(nRow, nColumn);
    return nEntry >= 0 && m_source ? m_source(nEntry, nColumn % m_nGroupColumns).m_strText : std::string();
}

void CVyrLampList::RedrawEntry(int nEntry)
{
    // The test of m_nRowsPerPage also guards the division below while no columns have been built.
    if (m_nRowsPerPage < 1 || nEntry < 0 || nEntry >= m_nEntries)
        return;
    // The whole row is drawn again, so with 20 rows entry 45 brings entries 5 and 25 along with it
    // on row 5.
    const int nRow = nEntry % m_nRowsPerPage;
    if (nRow >= rowCount())
        return;
    LampListDrawing::RepaintRow(*this, nRow);
}

int CVyrLampList::GetRowPaintCount(int nRow) const
{
    auto found = m_rowPaints.find(nRow);
    return found == m_rowPaints.end() ? 0 : found->second;
}

void CVyrLampList::paintEvent(QPaintEvent* event)
{
    LampListDrawing::PaintRows(*this, event, [this](QPainter& painter, int nRow) { DrawRow(painter, nRow); });
}

// The row's cells from the left; the selection and the focus are not shown.
void CVyrLampList::DrawRow(QPainter& painter, int nRow)
{
    ++m_rowPaints[nRow];
    const int nTop = rowViewportPosition(nRow);
    const int nBottom = nTop + rowHeight(nRow);
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
    {
        const QRect cell(columnViewportPosition(nColumn), nTop, columnWidth(nColumn), nBottom - nTop);
        const int nLeft = cell.left();
        const int nEntry = EntryAt(nRow, nColumn);
        const bool bLastOfGroup = nColumn % m_nGroupColumns == m_nGroupColumns - 1;
        if (nEntry >= 0 && m_source)
        {
            const CCell content = m_source(nEntry, nColumn % m_nGroupColumns);
            painter.save();
            // Clipping keeps a long text or a lamp in a narrow column out of the neighbouring
            // cells; the restore() further down lifts it again before the lines are drawn.
            painter.setClipRect(cell);
            if (content.m_nImage >= 0)
            {
                // In the last column of a group 5 pixels are left out of the centring to make room
                // for the separator. A 12-pixel lamp in a 40-pixel cell thus starts at 35 / 2 - 6
                // = 11 there and at 20 - 6 = 14 elsewhere.
                const QPoint lamp(nLeft + (cell.width() - (bLastOfGroup ? 5 : 0)) / 2 - CLampStrip::kLampSize / 2,
                                  nTop + std::max(0, (cell.height() - CLampStrip::kLampSize) / 2));
                if (content.m_bGrey)
                    m_images.DrawUnavailable(painter, lamp);
                else
                    m_images.Draw(painter, lamp, content.m_nImage);
            }
            else
            {
                const QString text = QString::fromStdString(content.m_strText);
                QRect area(nLeft + 3, nTop, std::max(cell.width() - 3, 0), cell.height());
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
                if (content.m_bChoice)
                {
                    // The frame that marks the cell as a choice.
                    const QRect frame(nLeft + 2, nTop + 1, cell.width() - (bLastOfGroup ? 9 : 5), cell.height() - 3);
                    painter.setPen(LampListDrawing::LineGrey());
                    painter.drawRect(frame);
                    area = frame.adjusted(2, 0, -2, 0);
                    alignment = Qt::AlignHCenter | Qt::AlignVCenter;
                }
                LampListDrawing::DrawCellText(painter, area, alignment, text, content.m_bGrey,
                                              palette().color(QPalette::Text));
            }
            painter.restore();
        }
        // Drawn last and for cells without an entry too, so the grid lies over the contents and
        // runs on to the end of the page.
        LampListDrawing::DrawCellLines(painter, cell, bLastOfGroup);
    }
}
} // namespace vyr
