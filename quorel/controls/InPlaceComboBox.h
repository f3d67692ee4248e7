#pragma once

#include "model/ControlListCells.h"

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

// The drop-down list that an editable list opens over one of its cells. It lives until it loses the focus
// (Enter, Esc, a choice from its list, a click elsewhere): it then reports the end of the edit once, gives the
// focus back to the list and deletes itself.
class CInPlaceComboBox : public QComboBox
{
public:
    using CEndHandler = std::function<void(const CListEditEnd&)>;

    // Offers choices (its own copy) with nSelection chosen, as a child of pParent (the list's client area); onEnd
    // hears the end of the edit, after the focus went back to pList.
    CInPlaceComboBox(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection, CEndHandler onEnd,
                     QWidget* pList, QWidget* pParent);

    // Closes the drop-down without a report: its list is being hidden or destroyed with its window, whose owner
    // may be half gone.
    void Abandon();

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }

protected:
    // Enter and Esc end the edit here and never reach the dialog (as OK or Cancel).
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Reports the chosen text (none after Esc) once, gives the focus back to the list and closes the combo.
    void EndEdit();

    int m_nRow;
    int m_nColumn;
    bool m_bEscape = false;
    bool m_bEnded = false;
    CEndHandler m_onEnd;
    QWidget* m_pList;
};
