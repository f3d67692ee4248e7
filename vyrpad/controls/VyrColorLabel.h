#pragma once

#include <QColor>
#include <QLabel>

#include <string>

namespace vyr
{
// A static text of the plug-in's pages and dialogs with its own text colour (the window-text colour) on the
// button face, whose owner sets its text.
class CVyrColorLabel : public QLabel
{
public:
    explicit CVyrColorLabel(QWidget* pParent = nullptr);

    CVyrColorLabel& SetText(const std::string& text);
    QColor GetTextColor() const { return m_textColor; }

private:
    QColor m_textColor;
};
} // namespace vyr
