#pragma once

#include "vyrpad/controls/model/VyrListCells.h"

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

namespace vyr
{
// The drop-down list that a VYR control list opens over one cell (id 45409). Enter commits, Esc cancels, a choice
// from the list or a click elsewhere ends the edit; when it loses the focus it reports (row, column, chosen entry,
// none after Esc) once and deletes itself.
class CVyrInPlaceComboBox : public QComboBox
{
public:
    using CEndHandler = std::function<void(const CVyrListEditEnd&)>;

    CVyrInPlaceComboBox(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection,
                        CEndHandler onEnd, QWidget* pList, QWidget* pParent);

    // Closes without a report: the list is going with its window.
    void Abandon();

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }

protected:
    // Enter and Esc end the edit here and never reach the dialog as OK or Cancel.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EndEdit();

    int m_nRow;
    int m_nColumn;
    bool m_bCancelled = false;
    bool m_bEnded = false;
    CEndHandler m_onEnd;
    QWidget* m_pList;
};
} // namespace vyr
