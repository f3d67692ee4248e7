/*
 * Lays out a list whose entries run down the rows and continue in the next group of columns, and
 * paints it cell by cell. BuildColumns fits rows and groups to the current size, so it needs the
 * list at its final size. The owner uses the row count it returns to turn a cell into an entry
 * number. Painting and GetCellText both ask the cell source for the content, so after a change of
 * data the owner only has to have the row drawn again.
 */
#include "ControlLampList.h"

#include "quorel/common/LampLayout.h"
#include "quorel/controls/LampImages.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace
{
const QColor kDarkGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
} // namespace

// The image set is held by reference and must outlive any painting. The column count is raised to
// at least 1 because paintEvent takes a remainder by it.
CControlLampList::CControlLampList(const CLampImages& images, int nGroupColumns, QWidget* pParent)
    : CControlListCtrl(pParent), m_images(images), m_nGroupColumns(std::max(nGroupColumns, 1))
{
    setIconSize(QSize(CLampImages::kLampSize, CLampImages::kLampSize));
}

// Measures the rows with one provisional column, corrects them for a horizontal scroll bar, then
// builds the real columns. An empty group clears the list and returns 0, leaving the group count
// as it was.
int CControlLampList::BuildColumns(const std::vector<std::pair<std::string, int>>& group, int nEntries)
{
    setRowCount(0);
    setColumnCount(0);
    if (group.empty())
        return 0;
    // The header takes its height from its headings: with one in place, the client area below it counts the rows.
    QResizeEvent resize(size(), size());
    // sendEvent delivers at once, so the resize is handled before the rows are measured, even
    // though the size does not change.
    QApplication::sendEvent(this, &resize);
    InsertColumn(0, group.front().first, group.front().second, Qt::AlignHCenter);
    // Brings the viewport up to date with the header just given a heading; RowsPerPage reads the
    // viewport's height next.
    updateGeometries();
    int nRows = RowsPerPage();
    // Groups wider than the client area bring a horizontal scroll bar, which takes its height from the rows.
    int nGroupWidth = 0;
    for (const auto& column : group)
        nGroupWidth += column.second;
    // Rounds the groups up and compares their total width with the viewport: 32 entries on 12 rows
    // make 3 groups, and at 200 pixels each they need 600. The lower limit of 1 keeps the
    // divisions by nRows valid.
    if ((nEntries + nRows - 1) / nRows * nGroupWidth > viewport()->width())
        nRows = std::max(CLampLayout::RowsPerPage(viewport()->height() -
                                                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this),
                                                  GetRowHeight()),
                         1);
    // Counted again because fewer rows can need more groups: 32 entries on 10 rows give 41 / 10 =
    // 4 groups, the last holding 2 entries.
    m_nGroups = (nEntries + nRows - 1) / nRows;
    // Drops the provisional column before the real ones go in.
    setColumnCount(0);
    const int nGroupColumns = static_cast<int>(group.size());
    for (int c = 0; c < m_nGroups * nGroupColumns; ++c)
        InsertColumn(c, group[static_cast<size_t>(c % nGroupColumns)].first,
                     group[static_cast<size_t>(c % nGroupColumns)].second, Qt::AlignHCenter);
    // The rows must exist to have positions and heights; their text is never painted.
    for (int r = 0; r < nRows; ++r)
        InsertItem(r, "ab");
    return nRows;
}

void CControlLampList::RedrawRow(int nRow)
{
    if (nRow < 0 || nRow >= rowCount())
        return;
    // Covers the full width, so the entries of all groups that share this row are drawn again.
    // repaint draws immediately instead of waiting for the event loop.
    viewport()->repaint(QRect(0, rowViewportPosition(nRow), viewport()->width(), rowHeight(nRow)));
}

int CControlLampList::RowsPerPage() const
{
    return CLampLayout::RowsPerPage(viewport()->height(), GetRowHeight());
}

std::string CControlLampList::GetCellText(int nRow, int nColumn) const
{
    return m_source ? m_source(nRow, nColumn).m_strText : std::string();
}

void CControlLampList::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    for (int nRow = 0; nRow < rowCount(); ++nRow)
    {
        const int nTop = rowViewportPosition(nRow);
        const int nBottom = nTop + rowHeight(nRow);
        // Rows outside the exposed region are skipped, so RedrawRow does not ask the source for
        // the whole list.
        if (!event->region().intersects(QRect(0, nTop, viewport()->width(), nBottom - nTop)))
            continue;
        for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
        {
            const int nLeft = columnViewportPosition(nColumn);
            const int nRight = nLeft + columnWidth(nColumn);
            const QRect cell(nLeft, nTop, columnWidth(nColumn), nBottom - nTop);
            // Without a source the default cell has no image and no text, and just the grid lines
            // are drawn.
            const CCell look = m_source ? m_source(nRow, nColumn) : CCell{};
            // Paired with the restore below, which lifts the clip to this cell before the grid
            // lines are drawn.
            painter.save();
            painter.setClipRect(cell);
            if (look.m_nImage >= 0)
            {
                // The lamp starts 6 pixels left of the cell's middle: 14 pixels in for a column 40
                // wide.
                const QPoint at(nLeft + cell.width() / 2 - 6, nTop);
                if (look.m_bGrey)
                    m_images.DrawUnavailable(painter, at);
                else
                    m_images.Draw(painter, at, look.m_nImage);
            }
            else if (!look.m_strText.empty())
            {
                const QRect text(nLeft + 3, nTop, std::max(cell.width() - 3, 0), cell.height());
                const QString str = QString::fromStdString(look.m_strText);
                if (look.m_bGrey)
                {
                    // The white copy, one pixel right and down, must come first so that the dark
                    // grey text lies over it and looks embossed.
                    painter.setPen(kWhite);
                    painter.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, str);
                    painter.setPen(kDarkGrey);
                }
                else
                    painter.setPen(palette().color(QPalette::Text));
                painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, str);
            }
            painter.restore();
            // With 5 columns to a group this holds for columns 4, 9 and 14. The bottom line then
            // stops at nRight - 6, just before the five separator pixels, and elsewhere at nRight
            // - 2, before the single black line.
            const bool bGroupEnd = nColumn % m_nGroupColumns == m_nGroupColumns - 1;
            painter.setPen(kDarkGrey);
            painter.drawLine(nLeft + 1, nBottom - 1, bGroupEnd ? nRight - 6 : nRight - 2, nBottom - 1);
            if (bGroupEnd)
            {
                const QColor separator[] = {kLightGrey, kWhite, kLightGrey, kLightGrey, kBlack};
                for (int i = 0; i < 5; ++i)
                {
                    painter.setPen(separator[i]);
                    painter.drawLine(nRight - 5 + i, nTop, nRight - 5 + i, nBottom);
                }
            }
            else
            {
                painter.setPen(kBlack);
                painter.drawLine(nRight - 1, nTop, nRight - 1, nBottom);
            }
        }
    }
}
