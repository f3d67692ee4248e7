#pragma once

#include "platform/Export.h"

#include <vector>

// Where the cells of a programmable map grid sit, in dialog units of the grid's window: column c's cell from
// m_nFirstLeft + m_nColumnPitch x c, m_nCellWidth wide; row r's from 6 + 14 x r, 14 high. A grid's rows line up
// with the rows of the names pane beside it, which uses the same row pitch.
struct QUOREL_EXPORT CMapGridLayout
{
    static constexpr int kRowTop = 6;
    static constexpr int kRowPitch = 14;
    static constexpr int kCellHeight = 14;

    int m_nFirstLeft = 13;
    int m_nColumnPitch = 44;
    int m_nCellWidth = 14;

    struct CRect
    {
        int m_nLeft, m_nTop, m_nRight, m_nBottom;
    };
    CRect CellRect(int nRow, int nColumn) const;
    // The content height of nRows rows, with the margin the first row has above it below the last.
    static int ContentHeight(int nRows) { return 2 * kRowTop + kRowPitch * nRows; }
};

// The cells of a programmable map grid: one state per row and column, 0 to nStates - 1; a click advances a cell
// to the next state and after the last back to 0. The input maps have three states (0 not mapped, 1
// "Enable-closed, Disable-opened", 2 "Enable-opened, Disable-closed"), the output maps two (0 not selected, 1
// selected). A hidden column keeps its states and takes no clicks. The changed flag tells whether any click came.
class QUOREL_EXPORT CMapGridCells
{
public:
    CMapGridCells(int nRows, int nColumns, int nStates);

    int Rows() const { return m_nRows; }
    int Columns() const { return m_nColumns; }
    int StateCount() const { return m_nStates; }

    // The state of a cell; 0 for a place outside the grid.
    int State(int nRow, int nColumn) const;
    // Sets a state as read from a record (not a change); a state outside 0 to nStates - 1 or a place outside the
    // grid is ignored.
    void SetState(int nRow, int nColumn, int nState);
    // The user clicked the cell: false (nothing changes) outside the grid or on a hidden column.
    bool Click(int nRow, int nColumn);

    void HideColumn(int nColumn, bool bHidden = true);
    bool IsColumnHidden(int nColumn) const;

    bool IsChanged() const { return m_bChanged; }

private:
    bool Contains(int nRow, int nColumn) const;

    int m_nRows;
    int m_nColumns;
    int m_nStates;
    std::vector<int> m_anState;
    std::vector<bool> m_abHidden;
    bool m_bChanged = false;
};
