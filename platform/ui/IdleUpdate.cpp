#include "IdleUpdate.h"

#include "WaitCursor.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <utility>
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

// Deletes, when it is deleted itself, the objects whose deferred delete a pump held. It is asked for with a
// deleteLater of its own once the outermost exchange has ended, so that they go when Qt would have deleted them had
// the pump not held them: once the event loop that runs the code after the exchange turns again, never inside that
// code. Asking again for the held objects themselves does not do: Qt keeps the mark of their first request, and
// drops a second one while the object has any other event posted (a repaint of a window whose texts the exchange's
// end refreshed), so such an object would never be deleted.
class CHeldDeletes final : public QObject
{
public:
    explicit CHeldDeletes(std::vector<QPointer<QObject>> objects) : m_objects(std::move(objects)) {}
    ~CHeldDeletes() override
    {
        // One may own another: that one is gone already, and its pointer null.
        for (const QPointer<QObject>& object : m_objects)
            delete object.data();
    }
    CHeldDeletes(const CHeldDeletes&) = delete;
    CHeldDeletes& operator=(const CHeldDeletes&) = delete;

private:
    std::vector<QPointer<QObject>> m_objects;
};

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
    // The held objects go when the event loop that runs this code handles its posted events, after the exchange
    // (CHeldDeletes). Held again by a later exchange's pump, they go at its end.
    std::vector<QPointer<QObject>> held;
    held.swap(HeldDeletes());
    std::erase_if(held, [](const QPointer<QObject>& object) { return object.isNull(); });
    if (!held.empty())
        (new CHeldDeletes(std::move(held)))->deleteLater();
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
