/*
 * Draws one line of text in the tool-tip font and colours, in a frameless window that a
 * single-shot timer can show later. CreatePopup places the window and sets the style that SetText
 * then reads to choose which edge stays put, so they are called in that order.
 */
#include "PopupText.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

CPopupText::CPopupText() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this,
                     [this]
                     {
                         show();
                         repaint();
                     });
}

void CPopupText::CreatePopup(const QPoint& point, int nStyle)
{
    m_nStyle = nStyle;
    setGeometry(QRect(point, QSize(0, 0)));
}

void CPopupText::SetText(const std::string& text)
{
    m_strText = text;
    // The margin and one frame pixel on each side add 6 both ways: a text of 40 by 13 gives a
    // window of 46 by 19.
    const QSize size = fontMetrics().size(Qt::TextSingleLine, QString::fromStdString(text)) +
                       QSize(2 * m_cxMargin + 2, 2 * m_cyMargin + 2);
    QRect rect = geometry();
    if (m_nStyle & kRightAligned)
        rect.setLeft(rect.right() + 1 - size.width());
    rect.setSize(size);
    if (m_nStyle & kRightAligned)
        rect.moveRight(geometry().right());
    setGeometry(rect);
    update();
}

void CPopupText::ShowAfter(int nMilliseconds)
{
    if (nMilliseconds <= 0)
    {
        // A show still pending would otherwise fire later, even after the window had been hidden
        // by other means.
        m_timer.stop();
        show();
        repaint();
        return;
    }
    m_timer.start(nMilliseconds);
}

void CPopupText::Cancel()
{
    // The timer stops too, or a pending show would bring the window back.
    m_timer.stop();
    hide();
}

void CPopupText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette palette = QToolTip::palette();
    painter.fillRect(rect(), palette.color(QPalette::ToolTipBase));
    painter.setPen(palette.color(QPalette::ToolTipText).darker(150));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette.color(QPalette::ToolTipText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(m_strText));
}
