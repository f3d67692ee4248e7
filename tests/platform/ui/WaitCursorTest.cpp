#include "platform/ui/WaitCursor.h"
#include "platform/ExchangePump.h"
#include "tests/support/ui/RecordingWaitCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
TEST(WaitCursor, NestedWaitCursorsAreTakenBackInTurn)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CWaitCursor inner;
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, RecordingServiceCountsWithoutChangingTheCursor)
{
    CRecordingWaitCursor cursor;
    {
        CWaitCursor one;
        CWaitCursor two;
        EXPECT_EQ(cursor.Depth(), 2);
    }
    EXPECT_EQ(cursor.Shown(), 2);
    EXPECT_EQ(cursor.Depth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Faults mended: a window whose deferred delete was asked for deeper than the pump runs (closed in a dialog's event
// loop, say) was deleted by the pump in the middle of the exchange; and, asked for again at the exchange's end, it was
// never deleted when another event was waiting for it then (Qt drops a second deleteLater of such an object).
TEST(BusyExchange, ADeferredDeleteThatComesDueInThePumpWaitsForTheEndOfTheExchange)
{
    for (const bool bAnotherEventPending : {false, true})
    {
        SCOPED_TRACE(bAnotherEventPending ? "another event pending" : "no other event");
        QPointer<QObject> window = new QObject;
        {
            // Asked for inside an event loop's handler: due for any loop outside it, as the pump is.
            QEventLoop inner;
            QTimer::singleShot(0, &inner,
                               [&]
                               {
                                   window->deleteLater();
                                   inner.quit();
                               });
            inner.exec();
        }
        ASSERT_FALSE(window.isNull());
        {
            const CBusyExchange busy;
            SleepPumping(3 * IExchangePump::kIntervalMs);
            EXPECT_FALSE(window.isNull()) << "deleted inside the exchange";
            {
                const CBusyExchange nested;
            }
            EXPECT_FALSE(window.isNull()) << "deleted at the end of an inner exchange";
            // What the exchange's end leaves for the window: a repaint of the texts it refreshed, say.
            if (bAnotherEventPending)
                QCoreApplication::postEvent(window, new QEvent(QEvent::User));
        }
        QEventLoop after;
        QTimer::singleShot(100, &after, &QEventLoop::quit);
        after.exec();
        EXPECT_TRUE(window.isNull()) << "the delete was lost";
        delete window.data();
    }
}
} // namespace
