#pragma once

#include "vyrpad/controls/SettingListener.h"
#include "vyrpad/controls/SettingValueCell.h"
#include "vyrpad/settings/model/AlarmCounterCells.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace vyr
{
// The value cells of a page that shows a small record as clickable values (Alarm Thresholds, Counters): the
// descriptors the page fills, the cells over them, the texts the value fields show, and the page's rows of
// label and value in two columns.
template <size_t N> class CPageCells
{
public:
    explicit CPageCells(const std::array<CPageCellRow, N>& rows) : m_rows(rows) {}

    // Binds each cell to its descriptor and to the page that shows it (null: nobody is told of a change).
    void Bind(CSettingListener* pListener)
    {
        for (size_t i = 0; i < N; ++i)
        {
            m_cells[i].SetSetting(&m_descriptors[i]);
            m_cells[i].m_pListener = pListener;
        }
    }
    // The texts of the value fields from the cells.
    void UpdateValueTexts()
    {
        for (size_t i = 0; i < N; ++i)
            m_astrValue[i] = m_cells[i].GetValueText();
    }
    void ShowValueTexts(CDialog& page) const
    {
        for (size_t i = 0; i < N; ++i)
            page.SetDlgItemText(m_rows[i].m_nValueControl, m_astrValue[i]);
    }
    // The value fields become the cells: a click opens the cell's editor.
    void SubclassCells(CDialog& page)
    {
        for (size_t i = 0; i < N; ++i)
            m_cells[i].SubclassDlgItem(m_rows[i].m_nValueControl, page);
    }
    // Enables each value field and label as fnEnable(cell) says.
    template <class TRule> void EnableCells(CDialog& page, TRule fnEnable) const
    {
        for (size_t i = 0; i < N; ++i)
        {
            const CCellEnable enable = fnEnable(static_cast<int>(i));
            page.EnableDlgItem(m_rows[i].m_nValueControl, enable.m_bValue);
            page.EnableDlgItem(m_rows[i].m_nLabelControl, enable.m_bLabel);
        }
    }
    // The rows of the page: cells 0 to nLeft - 1 in the left column, the others in the right one.
    void AddRows(CDialogTemplate& t, size_t nLeft, int nLabelWidth) const
    {
        const size_t nRows = std::max(nLeft, N - nLeft);
        t.Row().Space(4);
        for (size_t nRow = 0; nRow < nRows; ++nRow)
        {
            t.Row().Space(8);
            const size_t nLeftCell = nRow < nLeft ? nRow : N;
            const size_t nRightCell = nLeft + nRow;
            for (size_t nCell : {nLeftCell, nRightCell})
            {
                if (nCell >= N)
                {
                    t.Space(nLabelWidth + 54);
                    continue;
                }
                const CPageCellRow& row = m_rows[nCell];
                t.Text(row.m_nLabelControl, row.m_szLabel).Size(nLabelWidth, 12);
                t.Text(row.m_nValueControl, "", SS_LEFT | SS_NOTIFY | SS_SUNKEN).Size(46, 12).Space(8);
            }
            t.Stretch();
        }
    }

    std::array<std::string, N> m_astrValue;
    std::array<CSettingValueCell, N> m_cells;
    std::array<SettingCellDescriptor, N> m_descriptors;

private:
    const std::array<CPageCellRow, N>& m_rows;
};
} // namespace vyr
