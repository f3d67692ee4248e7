#include "InPlaceComboBox.h"

#include "ControlsIds.h"

#include "platform/ui/ControlId.h"

#include <QFocusEvent>
#include <QKeyEvent>

CInPlaceComboBox::CInPlaceComboBox(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection,
                                   CEndHandler onEnd, QWidget* pList, QWidget* pParent)
    : QComboBox(pParent), m_nRow(nRow), m_nColumn(nColumn), m_onEnd(std::move(onEnd)), m_pList(pList)
{
    SetControlId(this, IDC_INPLACE_COMBO);
    setEditable(false);
    setFont(pList->font());
    for (const std::string& choice : choices)
        addItem(QString::fromStdString(choice));
    setCurrentIndex(nSelection < count() ? nSelection : -1);
    // A choice from the drop-down ends the edit, as the list gets the focus back.
    connect(this, &QComboBox::activated, this, [this](int) { EndEdit(); });
}

void CInPlaceComboBox::keyPressEvent(QKeyEvent* event)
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

void CInPlaceComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down's own popup takes the focus while it is open, and a window that is no longer the active one
    // gives it back when it is again: neither ends the edit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    EndEdit();
}

void CInPlaceComboBox::Abandon()
{
    m_bEnded = true;
    hide();
    deleteLater();
}

void CInPlaceComboBox::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    CListEditEnd end{m_nRow, m_nColumn, std::nullopt};
    if (!m_bEscape && currentIndex() >= 0)
        end.m_text = currentText().toStdString();
    hide();
    m_pList->setFocus(Qt::OtherFocusReason);
    if (m_onEnd)
        m_onEnd(end);
    // Deleted once the events of the moment are done, not inside the focus change that ended the edit.
    deleteLater();
}
