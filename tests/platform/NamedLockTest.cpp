/*
 * Checks that CNamedLock keeps a second holder of a name out and puts its lock file in a folder
 * that belongs to the user alone. The tests lock through several objects in one process and ask
 * LockFilePath for the file behind a name, then look at its mode, folder and name on disk. The
 * test of the fallback folders sets the environment itself, so that the temporary and cache
 * folders lie under a root which it deletes at the end.
 */
#include "platform/NamedLock.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using namespace std::chrono;

TEST(NamedLock, TwoHoldersOfOneNameExcludeEachOther)
{
    UsePrivateLockFolder();
    CNamedLock first("MyMutex"), second("MyMutex"), other("Another");
    ASSERT_TRUE(first.Lock(0));
    // Read before the call, so a refusal that comes back before the full 20 ms have passed fails
    // the check below.
    auto start = steady_clock::now();
    EXPECT_FALSE(second.Lock(20));
    EXPECT_GE(steady_clock::now() - start, milliseconds(20));
    EXPECT_TRUE(other.Lock(0));
    // The same second object that was refused above must now get the name, so a failed attempt
    // leaves it usable.
    first.Unlock();
    EXPECT_TRUE(second.Lock(20));

    struct stat st
    {
    };
    ASSERT_EQ(::stat(CNamedLock::LockFilePath("MyMutex").c_str(), &st), 0);
    // st_mode also holds the file type; the mask keeps the permission bits, so 0100600 becomes
    // 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(NamedLock, PlantedLinkIsNotFollowed)
{
    UsePrivateLockFolder();
    auto target = std::filesystem::temp_directory_path() / ("quorel-lock-target-" + std::to_string(::getpid()));
    // The link must dangle: only then does the target's absence after Lock show that nothing was
    // created through the link.
    std::filesystem::remove(target);
    std::string path = CNamedLock::LockFilePath("Planted");
    std::filesystem::remove(path);
    std::filesystem::create_symlink(target, path);
    CNamedLock lock("Planted");
    EXPECT_FALSE(lock.Lock(0));
    EXPECT_FALSE(std::filesystem::exists(target));
    std::filesystem::remove(path);
}

// Fault mended: without a runtime folder, another user who created the lock folder in the shared temporary
// folder first made every lock of this user time out.
TEST(NamedLock, WithoutARuntimeFolderOnlyAPrivateFolderOfTheUserIsUsed)
{
    const fs::path root = fs::temp_directory_path() / ("quorel-lockfolders-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path temp = root / "tmp", cache = root / "cache";
    fs::create_directories(temp);
    const fs::path shared = temp / ("quorel-" + std::to_string(::getuid()));
    CScopedEnvironment env({{"XDG_RUNTIME_DIR", nullptr}, {"TMPDIR", temp.c_str()}, {"XDG_CACHE_HOME", cache.c_str()}});

    EXPECT_EQ(fs::path(CNamedLock::LockFilePath("Free")).parent_path(), shared) << "a free name is taken";
    // Only LockFilePath has run so far, so asking for the path is enough to create the folder,
    // with mode 0700.
    EXPECT_EQ(fs::status(shared).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove_all(shared);

    struct Row
    {
        const char* m_pszCase;
        std::function<bool()> m_arrange; // false: the case cannot be arranged here
    } rows[] = {
        {"a folder of another user",
         [&]
         {
             if (::getuid() != 0)
                 return false;
             fs::create_directory(shared);
             // Mode 0700 is what a private folder has, which leaves the owner as the only reason
             // to turn this one down.
             fs::permissions(shared, fs::perms::owner_all);
             return ::chown(shared.c_str(), 4242, 4242) == 0;
         }},
        {"a folder others may write to",
         [&]
         {
             fs::create_directory(shared);
             fs::permissions(shared, fs::perms::all);
             return true;
         }},
        {"a link to a folder of ours",
         [&]
         {
             fs::create_directory(root / "ours");
             // The folder behind the link would pass by owner and mode, so the link itself is what
             // rules it out.
             fs::permissions(root / "ours", fs::perms::owner_all);
             fs::create_directory_symlink(root / "ours", shared);
             return true;
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        // remove_all deletes a link and not what it points to. Clearing the cache too means that
        // the folder checked below was made in this row.
        fs::remove_all(shared);
        fs::remove_all(cache);
        if (!row.m_arrange())
        {
            std::printf("skipped: %s (needs root)\n", row.m_pszCase);
            continue;
        }
        const std::string path = CNamedLock::LockFilePath("Taken");
        EXPECT_EQ(fs::path(path).parent_path(), cache / "quorel-locks");
        EXPECT_EQ(fs::status(cache / "quorel-locks").permissions() & fs::perms::all, fs::perms::owner_all);
        CNamedLock first("Taken"), second("Taken");
        EXPECT_TRUE(first.Lock(0));
        EXPECT_FALSE(second.Lock(0));
        // A file created through the link would land in "ours", so that is the folder to look at
        // in the link's row.
        const fs::path watched = fs::is_symlink(shared) ? root / "ours" : shared;
        EXPECT_TRUE(fs::is_empty(watched)) << "nothing is created in a folder that is not ours";
    }
    fs::remove_all(root);
}

TEST(NamedLock, NameCannotLeaveTheFolder)
{
    UsePrivateLockFolder();
    std::string path = CNamedLock::LockFilePath("../x/y");
    // Each dot and slash of the name becomes one underscore: "../" gives "___", then "x", "_" and
    // "y".
    EXPECT_EQ(std::filesystem::path(path).filename(), "___x_y.lock");
}
} // namespace
