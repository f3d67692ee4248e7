#pragma once

#include <QLineEdit>

namespace vyr
{
// An edit field that takes only the characters of a signed decimal number ('0' to '9', '.', '-', '+') and
// backspace; any other character is dropped with a warning beep.
class CVyrNumberEdit : public QLineEdit
{
public:
    explicit CVyrNumberEdit(QWidget* pParent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
} // namespace vyr
