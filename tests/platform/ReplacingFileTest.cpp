#include "platform/ReplacingFile.h"

#include "tests/support/RenameFaults.h"
#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class ReplacingFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quorel-replacing-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // The names in the folder, hidden ones included.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path m_folder;
};

TEST_F(ReplacingFileTest, CommitReplacesTheOldFileAndKeepsItsPermissions)
{
    const fs::path path = m_folder / "map.dnp";
    Put(path, "old contents");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    CReplacingFile file;
    ASSERT_TRUE(file.Create(path.string())) << file.ErrorText();
    EXPECT_EQ(fs::path(file.TemporaryPath()).parent_path(), m_folder);
    ASSERT_TRUE(file.Write("new", 3));
    ASSERT_TRUE(file.Write("\0\x01", 2));
    EXPECT_EQ(Read(path), "old contents") << "nothing changes before the commit";
    ASSERT_TRUE(file.Commit()) << file.ErrorText();
    EXPECT_EQ(Read(path), std::string("new\0\x01", 5));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(Names(), std::vector<std::string>{"map.dnp"});
}

TEST_F(ReplacingFileTest, AnUncommittedFileLeavesEverythingAsItWas)
{
    const fs::path old = m_folder / "kept.dnp";
    Put(old, "kept");
    {
        CReplacingFile file;
        ASSERT_TRUE(file.Create(old.string()));
        ASSERT_TRUE(file.Write("half", 4));
    }
    {
        CReplacingFile file;
        ASSERT_TRUE(file.Create((m_folder / "new.dnp").string()));
        ASSERT_TRUE(file.Write("half", 4));
        file.Abandon();
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(Read(old), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.dnp"});
}

TEST_F(ReplacingFileTest, FailuresSayWhichFileAndWhy)
{
    const std::string missing = (m_folder / "no such folder" / "map.dnp").string();
    CReplacingFile file;
    EXPECT_FALSE(file.Create(missing));
    EXPECT_EQ(file.Error(), ENOENT);
    EXPECT_EQ(file.ErrorText(), "Cannot save \"" + missing + "\": No such file or directory.");

    // A folder in the file's place is refused before anything is written, and stays with its contents.
    const fs::path folder = m_folder / "map.dnp";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(file.Create(folder.string()));
    EXPECT_EQ(file.Error(), EISDIR);
    EXPECT_EQ(file.ErrorText(), "Cannot save \"" + folder.string() + "\": it is a folder, not a regular file.");
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(Names(), std::vector<std::string>{"map.dnp"});
}

// Fault mended: a save over a FIFO or a device node put a regular file in its place.
TEST_F(ReplacingFileTest, SpecialFilesAreRefusedAtCreateAndAtCommitAndLeftAsTheyAre)
{
    CSpecialFiles specials(m_folder.string());
    const std::vector<std::string> before = Names();
    for (const CSpecialFiles::CFile& special : specials.Files())
    {
        SCOPED_TRACE(special.m_strKind);
        CReplacingFile file;
        EXPECT_FALSE(file.Create(special.m_strPath));
        EXPECT_EQ(file.ErrorText(), special.RefusalText());
        EXPECT_EQ(file.RefusedKind(), special.m_strKind);
        EXPECT_EQ(CReplacingFile::RefusedText(special.m_strPath), special.RefusalText());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_TRUE(special.Unchanged());
        // Through a link to it, too.
        const fs::path link = m_folder / "link";
        fs::create_symlink(special.m_strPath, link);
        EXPECT_FALSE(file.Create(link.string()));
        EXPECT_EQ(file.RefusedKind(), special.m_strKind);
        fs::remove(link);
        EXPECT_EQ(Names(), before) << "nothing written beside it";
    }

    // A FIFO that came under the name while the file was written is refused by the commit.
    const fs::path late = m_folder / "late.txt";
    CReplacingFile file;
    ASSERT_TRUE(file.Create(late.string()));
    ASSERT_TRUE(file.Write("text", 4));
    ASSERT_EQ(::mkfifo(late.c_str(), 0600), 0);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.RefusedKind(), "a FIFO");
    EXPECT_TRUE(fs::is_fifo(late));
    std::vector<std::string> expected = before;
    expected.push_back("late.txt");
    std::vector<std::string> names = Names();
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected) << "no temporary file left";
    EXPECT_EQ(CReplacingFile::RefusedText((m_folder / "none").string()), "");
    QUOREL_SKIP_WITHOUT_DEVICE(specials);
}

// A pair replaced together: a rename that fails puts the old first file back while the second is the old one,
// and never leaves an old first file beside a new second one.
TEST_F(ReplacingFileTest, APairIsReplacedWholeOrLeftWholeWhenARenameFails)
{
    const fs::path first = m_folder / "x.cfg";
    const fs::path second = m_folder / "x.dat";
    const struct
    {
        int m_nFailAt; // 0: none; 1 moving the old first aside, 2 the second into place, 3 the first into place
        const char* m_pszFirst;
        const char* m_pszSecond;
        const fs::path* m_pFailed;
    } rows[] = {
        {0, "new cfg", "new dat", nullptr},
        {1, "old cfg", "old dat", &first},
        {2, "old cfg", "old dat", &second},
        {3, nullptr, "new dat", &first},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_nFailAt);
        Put(first, "old cfg");
        Put(second, "old dat");
        CReplacingFile newFirst, newSecond;
        ASSERT_TRUE(newFirst.Create(first.string()) && newFirst.Write("new cfg", 7));
        ASSERT_TRUE(newSecond.Create(second.string()) && newSecond.Write("new dat", 7));
        RenameFaults::FailRename(row.m_nFailAt, EIO);
        std::string error;
        EXPECT_EQ(CReplacingFile::CommitPair(newFirst, newSecond, error), row.m_pFailed == nullptr);
        RenameFaults::FailRename(0, 0);
        if (row.m_pFailed)
        {
            EXPECT_EQ(error, "Cannot save \"" + row.m_pFailed->string() + "\": Input/output error.");
        }
        if (row.m_pszFirst)
        {
            EXPECT_EQ(Read(first), row.m_pszFirst);
        }
        else
        {
            EXPECT_FALSE(fs::exists(first)) << "the old first file never comes back beside the new second one";
        }
        EXPECT_EQ(Read(second), row.m_pszSecond);
        std::vector<std::string> names = Names();
        std::sort(names.begin(), names.end());
        const std::vector<std::string> expected =
            row.m_pszFirst ? std::vector<std::string>{"x.cfg", "x.dat"} : std::vector<std::string>{"x.dat"};
        EXPECT_EQ(names, expected) << "no temporary file left";
        fs::remove(first);
    }
}
// Fault mended: a save killed part-way left its hidden temporary file beside the target for ever.
TEST_F(ReplacingFileTest, ASaveRemovesTheLeftoversOfKilledSavesButNotALiveOne)
{
    const fs::path path = m_folder / "map.dnp";
    Put(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        CReplacingFile killed;
        if (killed.Create(path.string()) && killed.Write("half", 4))
            ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(Names().size(), 2u) << "the killed save left its temporary file";
    // Not ours: another target's temporary file, and names that only look alike.
    const std::vector<std::string> unrelated = {".other.dnp.0123abcd.tmp", ".map.dnp.0123abc.tmp",
                                                ".map.dnp.0123abcg.tmp", "map.dnp.0123abcd.tmp"};
    for (const std::string& name : unrelated)
        Put(m_folder / name, "x");

    CReplacingFile live;
    ASSERT_TRUE(live.Create(path.string()));
    ASSERT_TRUE(live.Write("live", 4));
    CReplacingFile next;
    ASSERT_TRUE(next.Create(path.string())) << next.ErrorText();
    ASSERT_TRUE(next.Write("next", 4));
    ASSERT_TRUE(next.Commit());
    EXPECT_TRUE(fs::exists(live.TemporaryPath())) << "a save under way keeps its file";
    ASSERT_TRUE(live.Commit()) << live.ErrorText();
    EXPECT_EQ(Read(path), "live");

    std::vector<std::string> expected = unrelated;
    expected.push_back("map.dnp");
    std::vector<std::string> names = Names();
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}
} // namespace
