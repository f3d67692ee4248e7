#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr
{
// Which cells of a VYR control list open the in-place drop-down: the rules behind CVyrControlListCtrl. The owning
// window sets the members before the first click.
class CVyrListCells
{
public:
    // Column c can be edited when c modulo m_nColumnStep equals m_nEditableColumn; a step below 1 lets no column
    // be edited.
    bool IsEditableColumn(int nColumn) const;
    // Whether the cell's lock byte (row-major over nColumns columns) is 1; a cell beyond the map is not locked.
    bool IsLocked(int nRow, int nColumn, int nColumns) const;
    // The editable column of a row under x (from the left edge of the first column), walking the column widths
    // from the left; a point on the edge of two columns belongs to the left one. -1 for no column, a locked cell
    // or a column that cannot be edited.
    int HitColumn(int nRow, int x, const std::vector<int>& widths) const;
    // Whether a drop-down may open on the column: it exists and is at least 10 pixels wide.
    static bool CanOpenOn(int nColumn, const std::vector<int>& widths);

    bool m_bEditingEnabled = false;
    int m_nEditableColumn = 0;
    int m_nColumnStep = 1;
    std::vector<std::string> m_choices; // the entries of the drop-down, in order
    std::vector<uint8_t> m_cellLocks;   // one byte a cell, 1 = locked; empty: none locked
};

// The end of an in-place edit as the list reports it to its owner: row, column and the chosen entry, none after
// Esc.
struct CVyrListEditEnd
{
    int m_nRow = -1;
    int m_nColumn = -1;
    std::optional<std::string> m_text;

    bool operator==(const CVyrListEditEnd&) const = default;
};

// The number edit's filter: the characters of a signed decimal number ('0' to '9', '.', '-', '+') and backspace.
bool IsNumberEditChar(char32_t c);
} // namespace vyr
