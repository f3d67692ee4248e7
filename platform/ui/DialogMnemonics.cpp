#include "DialogMnemonics.h"

#include "Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include <vector>

namespace
{
// The letter of an Alt key press, upper case; 0 when the press is no Alt+letter or Alt+digit.
char LetterOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return 0;
    const int nKey = key.key();
    if ((nKey >= Qt::Key_A && nKey <= Qt::Key_Z) || (nKey >= Qt::Key_0 && nKey <= Qt::Key_9))
        return static_cast<char>(nKey);
    return 0;
}

// The outermost dialog around the focus inside window: a sheet and its pages answer mnemonics together.
QWidget* DialogAround(QWidget* focus, const QWidget& window)
{
    QWidget* dialog = nullptr;
    for (QWidget* w = focus; w && w != &window; w = w->parentWidget())
        if (dynamic_cast<CDialog*>(w))
            dialog = w;
    return dialog;
}

// The dialog's buttons with that mnemonic, in Tab order (the template's).
std::vector<QAbstractButton*> ButtonsWith(QWidget& dialog, char cLetter)
{
    std::vector<QAbstractButton*> found;
    const int nWidgets = static_cast<int>(dialog.findChildren<QWidget*>().size());
    int nSeen = 0;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog && nSeen <= nWidgets; w = w->nextInFocusChain())
    {
        if (!dialog.isAncestorOf(w))
            continue;
        ++nSeen;
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && button->isVisible() && button->isEnabled() &&
            CDialogMnemonics::MnemonicOf(button->text()) == cLetter)
            found.push_back(button);
    }
    return found;
}
} // namespace

CDialogMnemonics::CDialogMnemonics(QWidget& window) : QObject(&window), m_window(window)
{
    qApp->installEventFilter(this);
}

CDialogMnemonics::~CDialogMnemonics()
{
    qApp->removeEventFilter(this);
}

char CDialogMnemonics::MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
        {
            ++i;
            continue;
        }
        const QChar letter = text[i + 1].toUpper();
        return letter.unicode() < 0x80 && letter.isLetterOrNumber() ? static_cast<char>(letter.unicode()) : 0;
    }
    return 0;
}

bool CDialogMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* focus = qobject_cast<QWidget*>(watched);
    if (!focus || focus != QApplication::focusWidget() || focus->window() != &m_window)
        return false;
    const char cLetter = LetterOf(*static_cast<QKeyEvent*>(event));
    if (!cLetter)
        return false;
    QWidget* dialog = DialogAround(focus, m_window);
    if (!dialog)
        return false;
    const std::vector<QAbstractButton*> buttons = ButtonsWith(*dialog, cLetter);
    if (buttons.empty())
        return false;
    if (event->type() == QEvent::ShortcutOverride)
    {
        // Taken from the shortcuts (the menu bar's among them): the key reaches the focus as a key press.
        event->accept();
        return true;
    }
    if (buttons.size() == 1)
    {
        QAbstractButton* button = buttons.front();
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
    // Several controls share the letter: the focus goes to the next of them.
    size_t nNext = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == focus)
            nNext = (i + 1) % buttons.size();
    buttons[nNext]->setFocus(Qt::ShortcutFocusReason);
    return true;
}
