/*
 * Runs one edit of a list cell in a drop-down and reports how it ended. Picking an entry, Enter,
 * Esc and loss of the focus all lead to EndEdit, which reports once through m_onEnd and then has
 * the control deleted; Abandon ends the edit with no report.
 */
#include "VyrInPlaceComboBox.h"

#include "VyrControlsIds.h"

#include "platform/ui/ControlId.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vyr
{
CVyrInPlaceComboBox::CVyrInPlaceComboBox(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection,
                                         CEndHandler onEnd, QWidget* pList, QWidget* pParent)
    : QComboBox(pParent), m_nRow(nRow), m_nColumn(nColumn), m_onEnd(std::move(onEnd)), m_pList(pList)
{
    SetControlId(this, IDC_VYR_INPLACE_COMBO);
    setFont(pList->font());
    for (const std::string& choice : choices)
        addItem(QString::fromStdString(choice));
    setCurrentIndex(nSelection < count() ? nSelection : -1);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the box does not end the edit.
    connect(this, &QComboBox::activated, this, [this](int) { EndEdit(); });
}

void CVyrInPlaceComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        m_bCancelled = true;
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

void CVyrInPlaceComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down's own popup and a window that stops being the active one take the focus for a while only.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    EndEdit();
}

void CVyrInPlaceComboBox::Abandon()
{
    m_bEnded = true;
    hide();
    deleteLater();
}

void CVyrInPlaceComboBox::EndEdit()
{
    if (m_bEnded)
        return;
    // Set before hide() and setFocus(), since both can take the focus away and bring focusOutEvent
    // back into EndEdit.
    m_bEnded = true;
    CVyrListEditEnd end{m_nRow, m_nColumn, std::nullopt};
    if (!m_bCancelled && currentIndex() >= 0)
        end.m_text = currentText().toStdString();
    hide();
    m_pList->setFocus(Qt::OtherFocusReason);
    if (m_onEnd)
        m_onEnd(end);
    // Deletion waits for the event loop because EndEdit runs inside this control's own event
    // handlers.
    deleteLater();
}
} // namespace vyr
