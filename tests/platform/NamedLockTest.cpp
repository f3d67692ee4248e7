#include "platform/NamedLock.h"
#include "tests/support/PtyFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using namespace std::chrono;

TEST(NamedLock, TwoHoldersOfOneNameExcludeEachOther)
{
    UsePrivateLockFolder();
    CNamedLock first("MyMutex"), second("MyMutex"), other("Another");
    ASSERT_TRUE(first.Lock(0));
    auto start = steady_clock::now();
    EXPECT_FALSE(second.Lock(20));
    EXPECT_GE(steady_clock::now() - start, milliseconds(20));
    EXPECT_TRUE(other.Lock(0));
    first.Unlock();
    EXPECT_TRUE(second.Lock(20));

    struct stat st{};
    ASSERT_EQ(::stat(CNamedLock::LockFilePath("MyMutex").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(NamedLock, PlantedLinkIsNotFollowed)
{
    UsePrivateLockFolder();
    auto target = std::filesystem::temp_directory_path() / ("quorel-lock-target-" + std::to_string(::getpid()));
    std::filesystem::remove(target);
    std::string path = CNamedLock::LockFilePath("Planted");
    std::filesystem::remove(path);
    std::filesystem::create_symlink(target, path);
    CNamedLock lock("Planted");
    EXPECT_FALSE(lock.Lock(0));
    EXPECT_FALSE(std::filesystem::exists(target));
    std::filesystem::remove(path);
}

TEST(NamedLock, NameCannotLeaveTheFolder)
{
    UsePrivateLockFolder();
    std::string path = CNamedLock::LockFilePath("../x/y");
    EXPECT_EQ(std::filesystem::path(path).filename(), "___x_y.lock");
}
} // namespace
