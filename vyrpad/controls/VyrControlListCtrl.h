#pragma once

#include "VyrInPlaceComboBox.h"
#include "vyrpad/controls/model/VyrListCells.h"

#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

namespace vyr
{
class CVyrFixedHeaderCtrl;

// The report-style list of the VYR control, force and monitor windows. When editing is enabled, a click on an
// editable cell (Cells()) opens a drop-down with the owner's choices over the cell, the first one selected; the
// owner hears the end of the edit with the row, the column and the chosen entry (none after Esc) and decides what
// to do with it: the list changes no cell itself. Its header cannot be clicked and its columns cannot be resized.
class CVyrControlListCtrl : public QTableWidget
{
public:
    using CEndEditHandler = std::function<void(const CVyrListEditEnd&)>;

    explicit CVyrControlListCtrl(QWidget* pParent = nullptr);
    ~CVyrControlListCtrl() override;

    CVyrListCells& Cells() { return m_cells; }
    const CVyrListCells& Cells() const { return m_cells; }
    void SetEndEditHandler(CEndEditHandler handler) { m_onEndEdit = std::move(handler); }

    void InsertColumn(int nColumn, const std::string& heading, int nWidth);
    int InsertItem(int nRow, const std::string& text);
    void SetItemText(int nRow, int nColumn, const std::string& text);
    std::string GetItemText(int nRow, int nColumn) const;
    // The text a cell shows, which the drop-down opens on when it is one of the choices; a list that draws its
    // cells itself says what it draws.
    virtual std::string GetCellText(int nRow, int nColumn) const;
    std::vector<int> GetColumnWidths() const;

    CVyrFixedHeaderCtrl* GetHeaderCtrl() const { return m_pHeader; }
    // The drop-down open over a cell, or nullptr.
    CVyrInPlaceComboBox* GetInPlaceCombo() const { return m_pCombo; }
    // Opens the drop-down over (nRow, nColumn), the cell scrolled into view first; nullptr for a row or column
    // that does not exist or a column narrower than 10 pixels.
    CVyrInPlaceComboBox* EditSubLabel(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CVyrListCells m_cells;
    CEndEditHandler m_onEndEdit;
    CVyrFixedHeaderCtrl* m_pHeader;
    QPointer<CVyrInPlaceComboBox> m_pCombo;
};
} // namespace vyr
