/*
 * Computes cell rectangles and keeps cell states row by row in one array, with a hidden flag per
 * column. Cells outside the grid read as 0 and ignore changes; Click steps a visible cell through
 * its states.
 */
#include "platform/MapGridCells.h"

#include <algorithm>

CMapGridLayout::CRect CMapGridLayout::CellRect(int nRow, int nColumn) const
{
    const int nLeft = m_nFirstLeft + m_nColumnPitch * nColumn;
    const int nTop = kRowTop + kRowPitch * nRow;
    return {nLeft, nTop, nLeft + m_nCellWidth, nTop + kCellHeight};
}

// Negative sizes give an empty grid, and at least one state is kept because Click divides by
// m_nStates.
CMapGridCells::CMapGridCells(int nRows, int nColumns, int nStates)
    : m_nRows(std::max(nRows, 0)), m_nColumns(std::max(nColumns, 0)), m_nStates(std::max(nStates, 1)),
      m_anState(static_cast<size_t>(m_nRows * m_nColumns), 0), m_abHidden(static_cast<size_t>(m_nColumns), false)
{
}

bool CMapGridCells::Contains(int nRow, int nColumn) const
{
    return nRow >= 0 && nRow < m_nRows && nColumn >= 0 && nColumn < m_nColumns;
}

int CMapGridCells::State(int nRow, int nColumn) const
{
    // With 5 columns, row 2, column 1 is index 11.
    return Contains(nRow, nColumn) ? m_anState[static_cast<size_t>(nRow * m_nColumns + nColumn)] : 0;
}

void CMapGridCells::SetState(int nRow, int nColumn, int nState)
{
    if (Contains(nRow, nColumn) && nState >= 0 && nState < m_nStates)
        m_anState[static_cast<size_t>(nRow * m_nColumns + nColumn)] = nState;
}

bool CMapGridCells::Click(int nRow, int nColumn)
{
    if (!Contains(nRow, nColumn) || IsColumnHidden(nColumn))
        return false;
    int& nState = m_anState[static_cast<size_t>(nRow * m_nColumns + nColumn)];
    // With 3 states, 2 wraps to 0.
    nState = (nState + 1) % m_nStates;
    // SetState leaves this flag alone.
    m_bChanged = true;
    return true;
}

void CMapGridCells::HideColumn(int nColumn, bool bHidden)
{
    // The column's states are kept, so showing it again brings them back.
    if (nColumn >= 0 && nColumn < m_nColumns)
        m_abHidden[static_cast<size_t>(nColumn)] = bHidden;
}

bool CMapGridCells::IsColumnHidden(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_nColumns && m_abHidden[static_cast<size_t>(nColumn)];
}
