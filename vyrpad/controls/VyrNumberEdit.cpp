#include "VyrNumberEdit.h"

#include "vyrpad/controls/model/VyrListCells.h"

#include "platform/ui/MessageBoxService.h"

#include <QKeyEvent>

namespace vyr
{
CVyrNumberEdit::CVyrNumberEdit(QWidget* pParent) : QLineEdit(pParent) {}

void CVyrNumberEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys that type nothing (arrows, Delete, shortcuts with Ctrl) and the dialog's keys keep their meaning.
    const bool bTypes = !text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                        event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
                        event->key() != Qt::Key_Escape && event->key() != Qt::Key_Tab;
    if (bTypes)
        for (char32_t c : text.toStdU32String())
            if (!IsNumberEditChar(c))
            {
                MessageBeep(MB_ICONWARNING);
                return;
            }
    QLineEdit::keyPressEvent(event);
}
} // namespace vyr
