/*
 * Turns a mouse position in a list row into an editable column and decides what a click there
 * does. HitColumn walks the column widths and asks IsLocked and IsEditableColumn about the column
 * it meets; its result goes to Click, where -1 means no cell. No method changes a member, so the
 * answers depend only on the arguments and the current settings.
 */
#include "ControlListCells.h"

namespace
{
constexpr int kNarrowestColumn = 9; // a column this narrow or narrower opens no drop-down
} // namespace

bool CControlListCells::IsEditableColumn(int nColumn) const
{
    // Column -1 must be refused here: with modulus 1 and remainder 0, -1 % 1 is 0 and would match.
    if (m_nEditModulus < 1 || nColumn < 0)
        return false;
    return nColumn % m_nEditModulus == m_nEditRemainder;
}

bool CControlListCells::IsLocked(int nRow, int nColumn, int nColumns) const
{
    if (m_cellLocks.empty() || nRow < 0 || nColumn < 0 || nColumn >= nColumns)
        return false;
    // Row 2, column 1 of 4 columns is entry 9; the product is formed in 64 bits so that a large
    // row cannot overflow int.
    const long long nIndex = static_cast<long long>(nRow) * nColumns + nColumn;
    return nIndex < static_cast<long long>(m_cellLocks.size()) && m_cellLocks[static_cast<size_t>(nIndex)] == 1;
}

int CControlListCells::HitColumn(int nRow, int x, const std::vector<int>& widths) const
{
    const int nColumns = static_cast<int>(widths.size());
    int nLeft = 0;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        const int nWidth = widths[static_cast<size_t>(nColumn)];
        if (x >= nLeft && x <= nLeft + nWidth)
        {
            if (IsLocked(nRow, nColumn, nColumns))
                return -1;
            if (IsEditableColumn(nColumn))
                return nColumn;
        }
        nLeft += nWidth;
    }
    return -1;
}

CControlListCells::EClick CControlListCells::Click(int nRow, int nColumn, bool bRowFocused) const
{
    if (!m_bEditingEnabled || nRow < 0 || nColumn < 0)
        return EClick::Nothing;
    return bRowFocused ? EClick::OpenCombo : EClick::SelectRow;
}

bool CControlListCells::CanOpenOn(int nColumn, const std::vector<int>& widths)
{
    return nColumn >= 0 && nColumn < static_cast<int>(widths.size()) &&
           widths[static_cast<size_t>(nColumn)] > kNarrowestColumn;
}

int CControlListCells::ColumnOffset(int nColumn, const std::vector<int>& widths)
{
    int nOffset = 0;
    // A column past the end gives the full width.
    for (int i = 0; i < nColumn && i < static_cast<int>(widths.size()); ++i)
        nOffset += widths[static_cast<size_t>(i)];
    return nOffset;
}
