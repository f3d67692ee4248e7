#include "MainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{
QPointer<QWidget>& Registered()
{
    static QPointer<QWidget> window;
    return window;
}

// The window of w when the user can see it: shown, put on the screen (a window whose show event is running is not
// yet), and not minimised.
QWidget* ShownWindow(QWidget* w)
{
    if (!w)
        return nullptr;
    w = w->window();
    const QWindow* handle = w->windowHandle();
    return w->isVisible() && handle && handle->isVisible() && !(w->windowState() & Qt::WindowMinimized) ? w : nullptr;
}

// Where owner's frame is, or is about to be: a maximised window fills the work area of its screen, a full-screen
// one the screen.
QRect OwnerFrame(const QWidget& owner)
{
    if (const QScreen* screen = owner.screen())
    {
        if (owner.windowState() & Qt::WindowFullScreen)
            return screen->geometry();
        if (owner.windowState() & Qt::WindowMaximized)
            return screen->availableGeometry();
    }
    return owner.frameGeometry();
}
} // namespace

void SetMainWindow(QWidget* window)
{
    Registered() = window;
}

QWidget* GetMainWindow()
{
    return Registered().data();
}

QWidget* GetWindowOwner(const QWidget& window)
{
    const QWidget* top = window.window();
    if (QWidget* parent = top->parentWidget())
        return parent->window();
    const QWindow* handle = top->windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    if (!owner)
        return nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->windowHandle() == owner)
            return candidate;
    return nullptr;
}

QWidget* GetOwnerWindow(QWidget* requested)
{
    // A requested window that is not on the screen passes to the window that owns it (a chain of a few windows).
    constexpr int kOwnersWalked = 16;
    int nWalked = 0;
    for (QWidget* w = requested; w && nWalked < kOwnersWalked; w = GetWindowOwner(*w), ++nWalked)
        if (QWidget* owner = ShownWindow(w))
            return owner;
    // The active window can be one that was just closed: the window system tells of the next one only later.
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow(), GetMainWindow()})
        if (QWidget* owner = ShownWindow(candidate))
            return owner;
    return nullptr;
}

void CentreOnOwner(QWidget& window, QWidget* owner)
{
    if (!owner || !window.isWindow())
        return;
    owner = owner->window();
    if (owner == &window)
        return;
    // Before the window is first on the screen its frame is not known: it is taken to be as wide as its owner's.
    QMargins margins = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (margins.isNull() && owner->windowHandle())
        margins = owner->windowHandle()->frameMargins();
    QRect frame(QPoint(), window.size().grownBy(margins));
    frame.moveCenter(OwnerFrame(*owner).center());
    if (const QScreen* screen = owner->screen())
    {
        const QRect area = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), area.right()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        frame.moveBottom(std::min(frame.bottom(), area.bottom()));
        frame.moveTop(std::max(frame.top(), area.top()));
    }
    window.move(frame.topLeft()); // a window's position is its frame's
}

void SetWindowOwner(QWidget& window, QWidget* owner)
{
    if (!window.isWindow() || window.parentWidget() || !owner)
        return;
    owner = owner->window();
    if (owner == &window || !owner->windowHandle())
        return;
    window.winId();
    if (QWindow* handle = window.windowHandle(); handle && handle->transientParent() != owner->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}
