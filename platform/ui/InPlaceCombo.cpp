#include "InPlaceCombo.h"

#include "ControlId.h"

#include <QFocusEvent>
#include <QKeyEvent>

CInPlaceCombo::CInPlaceCombo(int nControlId, int nRow, int nColumn, const std::vector<std::string>& choices,
                             int nSelection, CEndReport onEnd, QWidget* pList, QWidget* pParent)
    : QComboBox(pParent), m_nRow(nRow), m_nColumn(nColumn), m_onEnd(std::move(onEnd)), m_pList(pList)
{
    SetControlId(this, nControlId);
    setEditable(false);
    setFont(pList->font());
    for (const std::string& choice : choices)
        addItem(QString::fromStdString(choice));
    setCurrentIndex(nSelection < count() ? nSelection : -1);
    // A choice from the drop-down ends the edit, as the list gets the focus back.
    connect(this, &QComboBox::activated, this, [this](int) { EndEdit(); });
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
        QComboBox::keyPressEvent(event);
    }
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down's own popup takes the focus while it is open, and a window that is no longer the active one
    // gives it back when it is again: neither ends the edit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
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
