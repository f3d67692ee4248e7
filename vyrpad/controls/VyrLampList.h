#pragma once

#include "VyrControlListCtrl.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CLampStrip;

namespace vyr
{
// The owner-drawn list of the plug-in's status windows and of its forcing and sealed-in alarm dialogs: groups of
// columns, entry k on row k mod R of group k div R (R the rows that fit under the header), every cell drawn from
// what the owner says of it (never from the list's own items), the cells separated by thin grey lines and each
// group closed by a raised separator. Cells past the last entry show only their lines. A Control column edits
// through the list's drop-down (CVyrControlListCtrl); the owner maps the reported row and column to its entry
// with EntryAt.
class CVyrLampList : public CVyrControlListCtrl
{
public:
    // What a cell shows: a text (greyed when bGrey, inside a choice frame when bChoice) or a lamp image (the
    // unavailable lamp when bGrey).
    struct CCell
    {
        std::string m_strText;
        int m_nImage = -1;
        bool m_bGrey = false;
        bool m_bChoice = false;
    };
    // The cell of an entry in its group's column nColumn (0 = the group's first).
    using CCellSource = std::function<CCell(int nEntry, int nColumn)>;

    CVyrLampList(const CLampStrip& images, int nGroupColumns, QWidget* pParent = nullptr);

    void SetCellSource(CCellSource source) { m_source = std::move(source); }
    // Lays out nEntries entries once the list has its size: R rows (those that fit under the header, at least 1),
    // as many groups of the columns (heading and width in pixels, headings centred) as the entries need, R
    // placeholder rows. Returns R.
    int BuildColumns(const std::vector<std::pair<std::string, int>>& group, int nEntries);
    int RowsPerPage() const { return m_nRowsPerPage; }
    int GroupCount() const { return m_nGroups; }
    // The entry on a list row in a list column; -1 for a place past the entries.
    int EntryAt(int nRow, int nColumn) const;
    std::string GetCellText(int nRow, int nColumn) const override;
    // Draws the row of entry e again at once.
    void RedrawEntry(int nEntry);
    // How many times row nRow was drawn since the list was made.
    int GetRowPaintCount(int nRow) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawRow(QPainter& painter, int nRow);

    const CLampStrip& m_images;
    int m_nGroupColumns;
    int m_nEntries = 0;
    int m_nRowsPerPage = 0;
    int m_nGroups = 0;
    CCellSource m_source;
    std::map<int, int> m_rowPaints;
};
} // namespace vyr
