#include "IdleUpdate.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>

void CallWhenIdle(QObject& context, std::function<void()> fnUpdate)
{
    // The dispatcher says it is about to block once the events waiting have been handled, in every event loop of
    // the thread (a modal dialog's too).
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(context.thread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context, std::move(fnUpdate));
}
