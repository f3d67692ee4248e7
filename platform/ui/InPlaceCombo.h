#pragma once

#include "platform/Export.h"

#include <QComboBox>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The drop-down list that an editable list of either family opens over one of its cells, on the cell's current
// choice. A click on it or Alt+Down shows its list; the arrow keys move the choice without ending the edit. It lives
// until Enter, Esc, a click on an entry of its list or the loss of the focus (a click elsewhere): it then reports the
// end of the edit once (no choice after Esc: the cell keeps the old one), gives the focus back to the list and deletes
// itself. Each family's list makes it with its own control id and hears the end in its own terms.
class QUOREL_EXPORT CInPlaceCombo : public QComboBox
{
public:
    // The end of the edit: row, column and the chosen entry, none after Esc.
    using CEndReport = std::function<void(int nRow, int nColumn, const std::optional<std::string>& text)>;

    // Offers choices (its own copy) with nSelection chosen, as a child of pParent (the list's client area), under
    // the control id nControlId; onEnd hears the end of the edit, after the focus went back to pList.
    CInPlaceCombo(int nControlId, int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection,
                  CEndReport onEnd, QWidget* pList, QWidget* pParent);

    // Puts the drop-down over cell (in its parent's coordinates): as wide as the cell or its longest entry, whichever
    // is wider, and kept inside area where it can be (a drop-down wider than the cell's room moves left).
    void PlaceOver(const QRect& cell, const QRect& area);
    // The index of the choice that text names, 0 when none does (a cell not yet given a choice).
    static int ChoiceIndex(const std::vector<std::string>& choices, const std::string& text);

    // Closes the drop-down without a report: its list is being hidden or destroyed with its window, whose owner
    // may be half gone.
    void Abandon();

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }

protected:
    // Enter and Esc end the edit here and never reach the dialog (as OK or Cancel).
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The wheel moves the choice as the arrow keys do, without ending the edit.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Reports the chosen text (none after Esc) once, gives the focus back to the list and closes the combo.
    void EndEdit();

    int m_nRow;
    int m_nColumn;
    bool m_bEscape = false;
    bool m_bEnded = false;
    bool m_bMovingInPlace = false; // a key or the wheel moves the choice: it is not yet made
    CEndReport m_onEnd;
    QWidget* m_pList;
};
