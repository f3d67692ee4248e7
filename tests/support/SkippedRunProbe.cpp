// A test program that no test runs whole: SkippedRunTest runs chosen parts of it and reads the exit code that
// CTest takes for skipped, passed or failed.
#include <gtest/gtest.h>

namespace
{
TEST(Skips, First)
{
    GTEST_SKIP() << "nothing to run it on";
}

TEST(Skips, Second)
{
    GTEST_SKIP() << "nothing to run it on";
}

TEST(Passes, One)
{
    EXPECT_EQ(2 + 2, 4);
}

TEST(Fails, One)
{
    ADD_FAILURE() << "a failure among skipped tests";
}
} // namespace
