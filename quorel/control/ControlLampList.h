#pragma once

#include "quorel/controls/ControlListCtrl.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CLampImages;

// The owner-drawn list of the forcing and sealed-in alarm dialogs: groups of columns, the entries running down
// the rows and on to the next group, every cell drawn from what the dialog says of it (never from the list's own
// items), the last column of each group closed by a raised separator. The Control column edits through the
// list's drop-down.
class CControlLampList : public CControlListCtrl
{
public:
    // What a cell shows: a text (greyed when bGrey), or a lamp image (the unavailable lamp when bGrey).
    struct CCell
    {
        std::string m_strText;
        int m_nImage = -1;
        bool m_bGrey = false;
    };
    using CCellSource = std::function<CCell(int nRow, int nColumn)>;

    CControlLampList(const CLampImages& images, int nGroupColumns, QWidget* pParent = nullptr);

    void SetCellSource(CCellSource source) { m_source = std::move(source); }
    // Lays out nEntries entries once the list has its size: R rows (those that fit under the header), as many
    // groups of the columns (heading and width in pixels, centred) as the entries need, R placeholder rows.
    // Returns R.
    int BuildColumns(const std::vector<std::pair<std::string, int>>& group, int nEntries);
    int GroupCount() const { return m_nGroups; }
    // Draws row nRow again at once.
    void RedrawRow(int nRow);
    // The fully visible rows of the client area (at least 1).
    int RowsPerPage() const;
    std::string GetCellText(int nRow, int nColumn) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CLampImages& m_images;
    int m_nGroupColumns;
    int m_nGroups = 0;
    CCellSource m_source;
};
