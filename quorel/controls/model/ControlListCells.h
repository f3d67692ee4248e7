#pragma once

#include <optional>
#include <string>
#include <vector>

// Which cells of an editable list open the in-place drop-down, and what a click does: the rules behind
// CControlListCtrl, kept apart from the widget. The owner window sets the members before the first click.
class CControlListCells
{
public:
    // What a click on a cell does.
    enum class EClick
    {
        Nothing,   // no editable cell under the click, or editing is off
        SelectRow, // the row gets the selection and the focus; a second click edits
        OpenCombo, // the drop-down opens over the cell
    };

    // Column c can be edited when c modulo m_nEditModulus equals m_nEditRemainder; a modulus below 1 lets no
    // column be edited (a zero modulus would otherwise divide by zero).
    bool IsEditableColumn(int nColumn) const;
    // Whether the cell is locked: m_cellLocks holds one int a cell, row-major over nColumns columns, 1 = locked.
    // A cell beyond the end of the lock array is not locked.
    bool IsLocked(int nRow, int nColumn, int nColumns) const;

    // The column of a row under x (x counted from the left edge of the first column), walking the columns of
    // widths from the left: -1 when x is in no column, in a locked cell or in a column that cannot be edited.
    // A point on the edge shared by two columns lies in both: a locked left one gives -1, one that cannot be
    // edited lets the walk go on to the right one.
    int HitColumn(int nRow, int x, const std::vector<int>& widths) const;

    // What a click on (nRow, nColumn) does (nColumn as HitColumn gives it); bRowFocused: the row had the focus
    // before the click.
    EClick Click(int nRow, int nColumn, bool bRowFocused) const;

    // Whether a combo may open on the column: it exists and is wider than 9 pixels.
    static bool CanOpenOn(int nColumn, const std::vector<int>& widths);
    // The sum of the widths of the columns left of nColumn.
    static int ColumnOffset(int nColumn, const std::vector<int>& widths);

    bool m_bEditingEnabled = false;
    int m_nEditRemainder = 0;
    int m_nEditModulus = 1;
    std::vector<std::string> m_choices; // the texts the drop-down offers, in order
    std::vector<int> m_cellLocks;       // empty: no cell is locked
};

// The end of an in-place edit, as the list reports it to its owner: the row, the column and the chosen text,
// none when the edit was left with Esc.
struct CListEditEnd
{
    int m_nRow = -1;
    int m_nColumn = -1;
    std::optional<std::string> m_text;

    bool operator==(const CListEditEnd&) const = default;
};
