/*
 * Spreads a lamp list's entries over a grid, filling one column pair from top to bottom before the
 * next. PairCount fixes the grid's width, which bounds the places EntryAt accepts.
 */
#include "LampLayout.h"

#include <algorithm>

CLampLayout::CLampLayout(int nEntries, int nRowsPerPage)
    : m_nEntries(std::max(nEntries, 0)), m_nRowsPerPage(std::max(nRowsPerPage, 0))
{
}

int CLampLayout::RowsPerPage(int nHeight, int nRowHeight)
{
    if (nRowHeight < 1)
        return 1;
    return std::max(nHeight / nRowHeight, 1);
}

int CLampLayout::PairCount() const
{
    if (m_nRowsPerPage < 1)
        return 0;
    return m_nEntries / m_nRowsPerPage + (m_nEntries % m_nRowsPerPage != 0 ? 1 : 0);
}

int CLampLayout::EntryAt(int nRow, int nColumn) const
{
    if (nRow < 0 || nRow >= m_nRowsPerPage || nColumn < 0 || nColumn >= ColumnCount())
        return -1;
    // With 5 entries on 3 rows, row 1 of column 3 gives 1 * 3 + 1 = 4; row 2 gives 5, past the
    // end, so -1.
    const int nEntry = (nColumn / 2) * m_nRowsPerPage + nRow;
    return nEntry < m_nEntries ? nEntry : -1;
}

int CLampLayout::RowOf(int nEntry) const
{
    if (nEntry < 0 || nEntry >= m_nEntries || m_nRowsPerPage < 1)
        return -1;
    return nEntry % m_nRowsPerPage;
}
