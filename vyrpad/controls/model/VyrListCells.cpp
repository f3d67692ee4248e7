/*
 * Decides from plain numbers whether a click may open a drop-down: HitColumn turns an x position
 * into a column and drops it when IsLocked or IsEditableColumn rules it out, while CanOpenOn tests
 * the width separately.
 */
#include "VyrListCells.h"

namespace vyr
{
namespace
{
constexpr int kNarrowestColumn = 10; // a narrower column opens no drop-down
} // namespace

bool CVyrListCells::IsEditableColumn(int nColumn) const
{
    // The step test also keeps the modulo from dividing by zero. With step 3 and editable column
    // 1, columns 1, 4 and 7 pass.
    if (m_nColumnStep < 1 || nColumn < 0)
        return false;
    return nColumn % m_nColumnStep == m_nEditableColumn;
}

bool CVyrListCells::IsLocked(int nRow, int nColumn, int nColumns) const
{
    // A column at or past nColumns would otherwise index a cell of a later row. Row 2, column 1 of
    // 4 columns is byte 9.
    if (m_cellLocks.empty() || nRow < 0 || nColumn < 0 || nColumn >= nColumns)
        return false;
    const long long nIndex = static_cast<long long>(nRow) * nColumns + nColumn;
    return nIndex < static_cast<long long>(m_cellLocks.size()) && m_cellLocks[static_cast<size_t>(nIndex)] == 1;
}

int CVyrListCells::HitColumn(int nRow, int x, const std::vector<int>& widths) const
{
    const int nColumns = static_cast<int>(widths.size());
    int nLeft = 0;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        const int nRight = nLeft + widths[static_cast<size_t>(nColumn)];
        // Both edges count and the first match ends the walk: with widths 50 and 30, x = 50 is
        // column 0 and x = 51 column 1.
        if (x >= nLeft && x <= nRight)
        {
            if (IsLocked(nRow, nColumn, nColumns) || !IsEditableColumn(nColumn))
                return -1;
            return nColumn;
        }
        nLeft = nRight;
    }
    return -1;
}

bool CVyrListCells::CanOpenOn(int nColumn, const std::vector<int>& widths)
{
    return nColumn >= 0 && nColumn < static_cast<int>(widths.size()) &&
           widths[static_cast<size_t>(nColumn)] >= kNarrowestColumn;
}

bool IsNumberEditChar(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'-' || c == U'+' || c == U'\b';
}
} // namespace vyr
