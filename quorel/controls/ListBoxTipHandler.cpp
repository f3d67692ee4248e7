/*
 * Turns the mouse events of a list box's viewport into tips. Each move is hit-tested to a row, and
 * only a change of row hides the shared popup and starts it again with the looked-up text. Init
 * comes first: without a list box every hit test gives -1.
 */
#include "ListBoxTipHandler.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

void CListBoxTipHandler::Init(QListWidget* pListBox)
{
    m_pListBox = pListBox;
    // Without tracking, Qt reports moves only while a button is held, so hovering would bring no
    // tip.
    pListBox->setMouseTracking(true);
    pListBox->viewport()->setMouseTracking(true);
    SetHookedWindow(pListBox->viewport());
}

CPopupText& CListBoxTipHandler::Popup()
{
    static CPopupText* pPopup = new CPopupText; // lives as long as the program
    return *pPopup;
}

void CListBoxTipHandler::HideTip()
{
    Popup().Cancel();
}

int CListBoxTipHandler::HitItem(const QPoint& point, std::string& strText) const
{
    strText.clear();
    if (!m_pListBox)
        return -1;
    QListWidgetItem* pItem = m_pListBox->itemAt(point);
    if (!pItem)
        return -1;
    const std::string item = pItem->text().toStdString();
    strText = m_lookup ? m_lookup(item) : std::string(kNoTip);
    return m_pListBox->row(pItem);
}

bool CListBoxTipHandler::HandleMessage(QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::MouseMove:
        OnMouseMove(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        HideTip();
        // Forgetting the row lets the tip return when the mouse comes back to it. A click, wheel
        // turn or key hides the tip but keeps the row, so it stays hidden until the hit row
        // changes.
        m_nCurrentItem = -1;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        HideTip();
        break;
    default:
        break;
    }
    return CSubclassWnd::HandleMessage(pEvent);
}

void CListBoxTipHandler::OnMouseMove(const QPoint& point)
{
    std::string text;
    const int nItem = HitItem(point, text);
    if (nItem == m_nCurrentItem)
        return;
    HideTip();
    m_nCurrentItem = nItem;
    if (nItem < 0)
        return;
    const QRect itemRect = m_pListBox->visualItemRect(m_pListBox->item(nItem));
    const QPoint topLeft = m_pListBox->viewport()->mapToGlobal(itemRect.topLeft());
    CPopupText& popup = Popup();
    popup.CreatePopup(QPoint(topLeft.x() - 3, topLeft.y()));
    popup.SetText(text);
    // Runs after SetText, which sets the size read here: a popup 17 high over a row 20 high
    // becomes 20 high.
    popup.setGeometry(popup.x(), popup.y(), popup.width() + 6, std::max(itemRect.height(), popup.height()));
    popup.ShowAfter(kShowDelay);
}
