/*
 * Keeps the text colour in a field and writes it into the widget's palette on each change, over a
 * background taken from the palette's button colour. A mouse release goes to QLabel first and is
 * then passed to the dialog as a command, if a click target is set.
 */
#include "ColorLabel.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/Dialog.h"

#include <QMouseEvent>

CColorLabel::CColorLabel(QWidget* pParent) : QLabel(pParent), m_textColor(palette().color(QPalette::WindowText))
{
    // Plain text, so that markup characters in a value show as they are.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    ApplyColors();
}

CColorLabel& CColorLabel::SetText(const std::string& text)
{
    SetControlText(this, text);
    return *this;
}

CColorLabel& CColorLabel::SetTextColor(const QColor& color)
{
    m_textColor = color;
    ApplyColors();
    repaint();
    return *this;
}

void CColorLabel::ReportClicksTo(CDialog* pDlg, int nID)
{
    m_pClickTarget = pDlg;
    m_nID = nID;
}

void CColorLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside it is no click.
    if (m_pClickTarget && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_pClickTarget->SendCommand(m_nID, STN_CLICKED);
}

void CColorLabel::ApplyColors()
{
    QPalette colors = palette();
    const QColor face = colors.color(QPalette::Button);
    colors.setColor(QPalette::Window, face);
    // A disabled label keeps the greyed text of the style, so that a switched-off value looks switched off.
    colors.setColor(QPalette::Active, QPalette::WindowText, m_textColor);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, m_textColor);
    setPalette(colors);
}
