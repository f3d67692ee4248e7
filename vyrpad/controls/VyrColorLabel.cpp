/*
 * Gives a label the button colour as background by remapping its own palette's window role.
 */
#include "VyrColorLabel.h"

#include "platform/ui/ControlText.h"

namespace vyr
{
CVyrColorLabel::CVyrColorLabel(QWidget* pParent) : QLabel(pParent), m_textColor(palette().color(QPalette::WindowText))
{
    // Plain text keeps Qt from interpreting markup in a caption.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Button));
    colors.setColor(QPalette::WindowText, m_textColor);
    setPalette(colors);
}

CVyrColorLabel& CVyrColorLabel::SetText(const std::string& text)
{
    SetControlText(this, text);
    return *this;
}
} // namespace vyr
