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

// A pair save of "x.cfg" and "x.dat" in the test's folder.
class ReplacingPairTest : public ReplacingFileTest
{
protected:
    std::string First() const { return (m_folder / "x.cfg").string(); }
    std::string Second() const { return (m_folder / "x.dat").string(); }
    // Creates and writes the new pair "new cfg", "new dat"; then commits it when bCommit.
    bool Save(CReplacingPair& pair, bool bCommit = true) const
    {
        if (!pair.Create(First(), Second()) || !pair.First().Write("new cfg", 7) || !pair.Second().Write("new dat", 7))
            return false;
        return !bCommit || pair.Commit();
    }
    // What the folder holds, name by name ("x.cfg=old cfg"), sorted.
    std::vector<std::string> Contents() const
    {
        std::vector<std::string> contents;
        for (const std::string& name : Names())
            contents.push_back(name + "=" + Read(m_folder / name));
        std::sort(contents.begin(), contents.end());
        return contents;
    }
    // Fails when the names hold one file of the old pair and one of the new.
    void ExpectNoMixedPair() const
    {
        if (fs::exists(First()) && fs::exists(Second()))
        {
            EXPECT_EQ(Read(First()) == "new cfg", Read(Second()) == "new dat") << "a mixed pair";
        }
    }
};

// The old pair of each row: both files, a configuration alone, data alone, nothing.
const std::vector<std::vector<std::string>> kOldPairs = {
    {"x.cfg=old cfg", "x.dat=old dat"}, {"x.cfg=old cfg"}, {"x.dat=old dat"}, {}};
const std::vector<std::string> kNewPair = {"x.cfg=new cfg", "x.dat=new dat"};

// Each rename failing alone: the old pair is put back, whatever it held, and the message names the file whose
// step failed (setting its old file aside, then putting the new second and the new first file in place).
TEST_F(ReplacingPairTest, AFailedRenamePutsTheOldPairBack)
{
    for (const std::vector<std::string>& old : kOldPairs)
    {
        for (const std::string& file : old)
            Put(m_folder / file.substr(0, 5), file.substr(6));
        std::vector<std::string> steps;
        for (const std::string& path : {First(), Second()})
            if (fs::exists(path))
                steps.push_back(path);
        steps.push_back(Second());
        steps.push_back(First());
        for (size_t n = 1; n <= steps.size() + 1; ++n)
        {
            SCOPED_TRACE(testing::PrintToString(old) + " rename " + std::to_string(n));
            CReplacingPair pair;
            RenameFaults::FailRename(int(n), EIO);
            const bool bSaved = Save(pair);
            RenameFaults::FailRename(0, 0);
            if (n > steps.size())
            {
                EXPECT_TRUE(bSaved) << pair.ErrorText();
                EXPECT_EQ(Contents(), kNewPair);
                break;
            }
            EXPECT_FALSE(bSaved);
            EXPECT_EQ(pair.ErrorText(), "Cannot save \"" + steps[n - 1] + "\": Input/output error.");
            EXPECT_EQ(Contents(), old) << "nothing else left";
        }
        fs::remove(First());
        fs::remove(Second());
    }
}

// Fault mended: an old configuration that could not be put back stayed under a hidden name that no message gave,
// and the next save of the pair deleted it. A save cut off at any step (killed before a rename or a removal, or
// with every rename from there on failing) never leaves a mixed pair and names each old file that it leaves
// under a hidden name; the next save puts the old pair back before anything else, and when it is abandoned the
// folder holds the old pair (or the new one, when the cut came after it was whole) and nothing more.
TEST_F(ReplacingPairTest, ASaveCutOffAtAnyStepIsUndoneByTheNextSave)
{
    enum EKind
    {
        kKilledAtRename,
        kKilledAtUnlink,
        kRenamesFail
    };
    for (const std::vector<std::string>& old : kOldPairs)
        for (EKind kind : {kKilledAtRename, kKilledAtUnlink, kRenamesFail})
            for (int n = 1;; ++n)
            {
                SCOPED_TRACE(testing::PrintToString(old) + " kind " + std::to_string(kind) + " step " +
                             std::to_string(n));
                for (const std::string& file : old)
                    Put(m_folder / file.substr(0, 5), file.substr(6));
                bool bCut = false;
                if (kind == kRenamesFail)
                {
                    CReplacingPair pair;
                    RenameFaults::FailRename(n, EIO, 99);
                    bCut = !Save(pair);
                    RenameFaults::FailRename(0, 0);
                    // Every old file under a hidden name is named, with where it is.
                    for (const std::string& name : Names())
                        if (name.starts_with(".x.") && name.ends_with(".old"))
                        {
                            const std::string original = (m_folder / name.substr(1, 5)).string();
                            EXPECT_NE(pair.ErrorText().find(
                                          "\n" + CReplacingPair::KeptText(original, (m_folder / name).string())),
                                      std::string::npos)
                                << pair.ErrorText();
                        }
                }
                else
                {
                    auto work = [this]
                    {
                        CReplacingPair pair;
                        Save(pair);
                    };
                    bCut = kind == kKilledAtRename ? RenameFaults::RunKilledAtRename(n, work)
                                                   : RenameFaults::RunKilledAtUnlink(n, work);
                }
                ExpectNoMixedPair();
                const bool bNew = fs::exists(First()) && Read(First()) == "new cfg";
                {
                    CReplacingPair next;
                    ASSERT_TRUE(Save(next, false)) << next.ErrorText();
                }
                EXPECT_EQ(Contents(), bNew ? kNewPair : old);
                for (const std::string& name : Names())
                    fs::remove(m_folder / name);
                if (!bCut)
                {
                    EXPECT_TRUE(bNew);
                    EXPECT_GE(n, 2) << "a save takes more than one step";
                    break;
                }
            }
}

// An old file that cannot be put back is never removed: each Create that cannot put it back either fails and
// names it, and the first that can puts the old pair back.
TEST_F(ReplacingPairTest, AnOldFileThatCannotBePutBackIsKeptUntilItCanBe)
{
    Put(First(), "old cfg");
    Put(Second(), "old dat");
    CReplacingPair pair;
    RenameFaults::FailRename(3, EIO, 99); // the new data cannot go in, nor anything back
    EXPECT_FALSE(Save(pair));
    RenameFaults::FailRename(0, 0);
    std::string cfgAside, datAside;
    for (const std::string& name : Names())
        (name.starts_with(".x.cfg.") ? cfgAside : datAside) = (m_folder / name).string();
    ASSERT_EQ(Names().size(), 2u) << "nothing under the names, the old files aside";
    const std::string kept =
        "\n" + CReplacingPair::KeptText(Second(), datAside) + "\n" + CReplacingPair::KeptText(First(), cfgAside);
    EXPECT_EQ(pair.ErrorText(), "Cannot save \"" + Second() + "\": Input/output error." + kept);

    CReplacingPair next;
    RenameFaults::FailRename(1, EACCES, 99);
    EXPECT_FALSE(next.Create(First(), Second()));
    RenameFaults::FailRename(0, 0);
    EXPECT_EQ(next.ErrorText(), "Cannot save \"" + First() + "\": Permission denied." + kept);
    EXPECT_EQ(Read(cfgAside), "old cfg");
    EXPECT_EQ(Read(datAside), "old dat");
    ASSERT_TRUE(Save(next, false)) << next.ErrorText();
    next.Abandon();
    EXPECT_EQ(Contents(), (std::vector<std::string>{"x.cfg=old cfg", "x.dat=old dat"}));
}

// Fault mended: two saves of one pair at once could leave the first's configuration beside the second's data,
// and both reported success. A save holds both names from its Create to its end, in this process and others,
// and one killed holds nothing.
TEST_F(ReplacingPairTest, ASecondSaveOfEitherNameFailsUntilTheFirstEnds)
{
    const std::string other = (m_folder / "x.txt").string();
    auto busy = [](const std::string& path)
    { return "Cannot save \"" + path + "\": another save of this file is under way."; };
    {
        CReplacingPair first;
        ASSERT_TRUE(Save(first, false));
        CReplacingPair second;
        EXPECT_FALSE(second.Create(First(), Second()));
        EXPECT_EQ(second.ErrorText(), busy(First()));
        EXPECT_FALSE(second.Create(other, Second())) << "the data file alone is shared";
        EXPECT_EQ(second.ErrorText(), busy(Second()));
        CReplacingPair elsewhere;
        EXPECT_TRUE(elsewhere.Create((m_folder / "y.cfg").string(), (m_folder / "y.dat").string()));
        elsewhere.Abandon();
        ASSERT_TRUE(first.Commit()) << first.ErrorText();
        EXPECT_TRUE(Save(second)) << "free once the first ended";
    }
    // Another process that holds the pair, then is killed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        CReplacingPair held;
        const char c = Save(held, false) ? 'y' : 'n';
        if (::write(ready[1], &c, 1) == 1)
            ::pause();
        ::_exit(1);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    CReplacingPair pair;
    EXPECT_FALSE(pair.Create(First(), Second()));
    EXPECT_EQ(pair.ErrorText(), busy(First()));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(Save(pair)) << pair.ErrorText();
    EXPECT_EQ(Contents(), kNewPair) << "the killed save's lock and temporary files are gone";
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
