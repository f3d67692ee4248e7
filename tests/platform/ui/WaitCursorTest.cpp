#include "platform/ui/WaitCursor.h"
#include "platform/ExchangePump.h"
#include "tests/support/ui/RecordingWaitCursor.h"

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

// Fault mended: a window whose deferred delete was asked for deeper than the pump runs (closed in a dialog's event
// loop, say) was deleted by the pump in the middle of the exchange.
TEST(BusyExchange, ADeferredDeleteThatComesDueInThePumpWaitsForTheEndOfTheExchange)
{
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
    }
    QEventLoop after;
    QTimer::singleShot(100, &after, &QEventLoop::quit);
    after.exec();
    EXPECT_TRUE(window.isNull()) << "the delete was lost";
}
} // namespace
