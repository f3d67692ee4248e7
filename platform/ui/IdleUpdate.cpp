#include "IdleUpdate.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <vector>

namespace
{
// The updates of the user-interface thread, for the pumps that run them without going idle.
struct CIdleUpdateEntry
{
    QPointer<QObject> m_context;
    std::function<void()> m_fnUpdate;
};

std::vector<CIdleUpdateEntry>& IdleUpdateEntries()
{
    static std::vector<CIdleUpdateEntry> entries;
    return entries;
}

bool OnUserInterfaceThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

void CallWhenIdle(QObject& context, std::function<void()> fnUpdate)
{
    if (OnUserInterfaceThread())
        IdleUpdateEntries().push_back({&context, fnUpdate});
    // The dispatcher says it is about to block once the events waiting have been handled, in every event loop of
    // the thread (a modal dialog's too).
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(context.thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context, std::move(fnUpdate));
}

void RunIdleUpdates()
{
    if (!OnUserInterfaceThread())
        return;
    std::vector<CIdleUpdateEntry>& entries = IdleUpdateEntries();
    std::erase_if(entries, [](const CIdleUpdateEntry& entry) { return entry.m_context.isNull(); });
    // A copy: an update may add another, or end a context.
    const std::vector<CIdleUpdateEntry> updates = entries;
    for (const CIdleUpdateEntry& entry : updates)
        if (!entry.m_context.isNull())
            entry.m_fnUpdate();
}

void PumpEvents(bool bUserInput)
{
    if (!OnUserInterfaceThread())
        return;
    QCoreApplication::processEvents(bUserInput ? QEventLoop::AllEvents
                                               : QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    // After the events, as when the thread goes idle: a window closed meanwhile is gone where it can be.
    RunIdleUpdates();
}

void PostToEventLoop(QObject& context, std::function<void()> fn)
{
    // A timer, not a queued call: queued calls are posted events, which every pass of a pump delivers.
    auto* timer = new QTimer(&context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &context,
                     [timer, fn = std::move(fn)]
                     {
                         timer->deleteLater();
                         fn();
                     });
    timer->start(0);
}
