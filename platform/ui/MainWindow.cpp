#include "MainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace
{
QPointer<QWidget>& Registered()
{
    static QPointer<QWidget> window;
    return window;
}

// The window of w when the user can see it.
QWidget* ShownWindow(QWidget* w)
{
    if (!w)
        return nullptr;
    w = w->window();
    return w->isVisible() && !(w->windowState() & Qt::WindowMinimized) ? w : nullptr;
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
    // The active window can be one that was just closed: the window system tells of the next one only later.
    for (QWidget* candidate :
         {requested, QApplication::activeModalWidget(), QApplication::activeWindow(), GetMainWindow()})
        if (QWidget* owner = ShownWindow(candidate))
            return owner;
    return nullptr;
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
