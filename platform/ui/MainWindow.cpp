#include "MainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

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

QWidget* GetOwnerWindow(QWidget* requested)
{
    // The active window can be one that was just closed: the window system tells of the next one only later.
    for (QWidget* candidate :
         {requested, QApplication::activeModalWidget(), QApplication::activeWindow(), GetMainWindow()})
        if (QWidget* owner = ShownWindow(candidate))
            return owner;
    return nullptr;
}
