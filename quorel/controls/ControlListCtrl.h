#pragma once

#include "InPlaceComboBox.h"
#include "quorel/controls/model/ControlListCells.h"

#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

class CFixedHeaderCtrl;

// The report-style list of the program's forcing, status and monitor windows: rows of cells under a fixed header.
// Cells that the owner's rules allow (Cells()) are edited by choosing a text from a drop-down that opens over the
// cell: the first click on a cell selects its row, the next opens the drop-down. The owner hears the end of each
// edit with the row, the column and the chosen text (none after Esc).
class CControlListCtrl : public QTableWidget
{
public:
    using CEndEditHandler = std::function<void(const CListEditEnd&)>;

    explicit CControlListCtrl(QWidget* pParent = nullptr);
    ~CControlListCtrl() override;

    // The rules of the editable cells; set them before the first click.
    CControlListCells& Cells() { return m_cells; }
    const CControlListCells& Cells() const { return m_cells; }
    void SetEndEditHandler(CEndEditHandler handler) { m_onEndEdit = std::move(handler); }

    // Adds a column at nColumn with its heading, width in pixels and the heading's alignment.
    void InsertColumn(int nColumn, const std::string& heading, int nWidth, Qt::Alignment alignment = Qt::AlignLeft);
    // Adds a row at nRow whose first cell shows text; the row's index.
    int InsertItem(int nRow, const std::string& text);
    void SetItemText(int nRow, int nColumn, const std::string& text);
    std::string GetItemText(int nRow, int nColumn) const;
    // The text a cell shows, which the drop-down opens on when it is one of the choices; a list that draws its
    // cells itself says what it draws.
    virtual std::string GetCellText(int nRow, int nColumn) const;
    // The widths of the columns from the left, in pixels.
    std::vector<int> GetColumnWidths() const;
    int GetRowHeight() const;
    // Rows of nPixels each, lower than the style's least row height when asked.
    void SetRowHeight(int nPixels);

    CFixedHeaderCtrl* GetHeaderCtrl() const { return m_pHeader; }
    // The drop-down open over a cell; nullptr when none is.
    CInPlaceComboBox* GetInPlaceCombo() const { return m_pCombo; }
    // Opens the drop-down over (nRow, nColumn) with the choices and nSelection chosen, scrolling the cell into
    // view first; nullptr when the row does not exist or the column is missing or 9 pixels wide or narrower.
    CInPlaceComboBox* EditSubLabel(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A list hidden with its window takes an open drop-down with it, unreported.
    void hideEvent(QHideEvent* event) override;

private:
    CControlListCells m_cells;
    CEndEditHandler m_onEndEdit;
    CFixedHeaderCtrl* m_pHeader;
    QPointer<CInPlaceComboBox> m_pCombo;
};
