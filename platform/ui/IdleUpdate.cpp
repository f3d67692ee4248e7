#include "IdleUpdate.h"

#include "WaitCursor.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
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

// The objects whose deferred delete came due in a pump while a busy exchange ran, to be deleted after it.
std::vector<QPointer<QObject>>& HeldDeletes()
{
    static std::vector<QPointer<QObject>> held;
    return held;
}

// For one pass of a pump inside a busy exchange: a deferred delete that Qt would carry out now (one asked for deeper
// in the stack than the pump runs, a window closed just before the exchange began) is kept for later instead.
class CDeferredDeleteHold final : public QObject
{
public:
    explicit CDeferredDeleteHold(bool bHold) : m_bHold(bHold)
    {
        if (m_bHold)
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~CDeferredDeleteHold() override
    {
        if (m_bHold && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    CDeferredDeleteHold(const CDeferredDeleteHold&) = delete;
    CDeferredDeleteHold& operator=(const CDeferredDeleteHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        HeldDeletes().push_back(watched);
        return true;
    }

private:
    bool m_bHold;
};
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

namespace
{
// Wakes the thread's event dispatcher, so that its next pass looks at the window system's connection again.
void WakeEventDispatcher()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
        dispatcher->wakeUp();
}
} // namespace

void PumpEvents(bool bUserInput)
{
    if (!OnUserInterfaceThread())
        return;
    // Qt's X connection keeps the input that a pass without user input read from the server in a list of its own,
    // and under the default (glib) dispatcher its event source looks at the connection only after the dispatcher
    // was woken, which only new events from the server do: woken here, this pass handles what was held, first.
    if (bUserInput)
        WakeEventDispatcher();
    {
        const CDeferredDeleteHold hold(CBusyExchange::IsRunning());
        QCoreApplication::processEvents(bUserInput ? QEventLoop::AllEvents
                                                   : QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    }
    // After the events, as when the thread goes idle: a window closed meanwhile is gone where it can be.
    RunIdleUpdates();
}

void ReleaseHeldEvents()
{
    if (!OnUserInterfaceThread())
        return;
    // Asked for again from here, the deletes come due when the event loop that runs this code handles its posted
    // events, after the exchange.
    std::vector<QPointer<QObject>> held;
    held.swap(HeldDeletes());
    for (const QPointer<QObject>& object : held)
        if (object)
            object->deleteLater();
    // The input held in the X connection (see PumpEvents) and the timers are handled at the next turn of whichever
    // event loop runs now, the program's or a box's, before anything newer.
    WakeEventDispatcher();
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
