#include "platform/ui/WaitCursor.h"
#include "tests/support/ui/RecordingWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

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
} // namespace
