#include "InPlaceCombo.h"

#include "ControlId.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

CInPlaceCombo::CInPlaceCombo(int nControlId, int nRow, int nColumn, const std::vector<std::string>& choices,
                             int nSelection, CEndReport onEnd, QWidget* pList, QWidget* pParent)
    : QComboBox(pParent), m_nRow(nRow), m_nColumn(nColumn), m_onEnd(std::move(onEnd)), m_pList(pList)
{
    SetControlId(this, nControlId);
    setEditable(false);
    setFont(pList->font());
    for (const std::string& choice : choices)
        addItem(QString::fromStdString(choice));
    setCurrentIndex(nSelection >= 0 && nSelection < count() ? nSelection : -1);
    // A choice from the shown list (a click on an entry, Enter in the list) ends the edit; a choice moved by the
    // arrow keys or the wheel on the closed drop-down waits for Enter or the loss of the focus.
    connect(this, &QComboBox::activated, this,
            [this](int)
            {
                if (!m_bMovingInPlace)
                    EndEdit();
            });
}

void CInPlaceCombo::PlaceOver(const QRect& cell, const QRect& area)
{
    const int nWidth = std::max(cell.width(), sizeHint().width());
    const int nHeight = std::max(cell.height(), sizeHint().height());
    int nLeft = cell.left();
    if (nLeft + nWidth > area.right() + 1)
        nLeft = std::max(area.left(), area.right() + 1 - nWidth);
    setGeometry(nLeft, cell.top(), nWidth, nHeight);
}

int CInPlaceCombo::ChoiceIndex(const std::vector<std::string>& choices, const std::string& text)
{
    const auto found = std::find(choices.begin(), choices.end(), text);
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        m_bEscape = true;
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        EndEdit();
        return;
    default:
        m_bMovingInPlace = true;
        QComboBox::keyPressEvent(event);
        m_bMovingInPlace = false;
    }
}

void CInPlaceCombo::wheelEvent(QWheelEvent* event)
{
    m_bMovingInPlace = true;
    QComboBox::wheelEvent(event);
    m_bMovingInPlace = false;
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down's own list takes the focus while it is shown (the window system may say so in more than one
    // way), and a window that is no longer the active one gives it back when it is again: neither ends the edit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        view()->isVisible())
        return;
    EndEdit();
}

void CInPlaceCombo::Abandon()
{
    m_bEnded = true;
    hide();
    deleteLater();
}

void CInPlaceCombo::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    std::optional<std::string> text;
    if (!m_bEscape && currentIndex() >= 0)
        text = currentText().toStdString();
    hide();
    m_pList->setFocus(Qt::OtherFocusReason);
    if (m_onEnd)
        m_onEnd(m_nRow, m_nColumn, text);
    // Deleted once the events of the moment are done, not inside the focus change that ended the edit.
    deleteLater();
}
