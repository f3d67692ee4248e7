/*
 * Tests CCompoundFile on real files: storing and reading streams, the rules for names, locking,
 * damaged input and failing saves. Each test works in a temporary folder of its own, often on a
 * copy of foreign.qrl, whose streams are known as Pattern(seed, size). Changes go through Create
 * or Open, then WriteStream or RemoveStream, and reach the disk at Commit. Failures come from
 * SetWriteFunction, from bytes patched at known offsets, or from a child process that is killed.
 * The last test uses a separate reader, so that an error shared by the class's own reader and
 * writer would show.
 */
#include "platform/CompoundFile.h"

#include "tests/support/OlefileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using CBytes = std::vector<uint8_t>;
using EOpenMode = CCompoundFile::EOpenMode;

// The contents of the streams of data/foreign.qrl (see make_foreign_compound.py there).
CBytes Pattern(int seed, size_t size)
{
    // Byte i is seed + 7 * i modulo 256, so seed 1 gives 1, 8, 15 and so on. Different seeds below
    // 256 differ at each position, which tells the streams apart.
    CBytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(seed + 7 * i);
    return bytes;
}

// A file that cannot be opened gives an empty vector.
CBytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return CBytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file: trunc drops the old tail when the new contents are shorter. The stream
// is closed on return, so the next open sees all the bytes.
void WriteBytes(const fs::path& path, const CBytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian, as the compound format stores its numbers. The top byte is widened first because
// shifting it as an int could reach the sign bit. The caller keeps at + 3 inside the vector.
uint32_t GetU32(const CBytes& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Counterpart of GetU32: 0x7FFFFFFF is written as FF FF FF 7F. It changes the vector in place and
// needs at + 3 inside it.
void PutU32(CBytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

const fs::path kForeign = fs::path(QUOREL_TEST_DATA) / "foreign.qrl";

// The layout of data/foreign.qrl: sector n starts at 512 * (n + 1); sector 0 holds the allocation table,
// sectors 1-2 the directory, sector 3 the mini allocation table. Directory entries in the script's order.
constexpr size_t kFat = 512, kDirectory = 1024, kMiniFat = 2048, kEntry = 128;
// Entry n lies at kDirectory + n * kEntry, so kAlarm, number 3, is at 1024 + 384 = 1408. The eight
// entries of 128 bytes fill the two directory sectors exactly, and their order has to match the
// data file.
enum EForeignEntry
{
    kRoot,
    kQuorelDoc,
    kPrimary,
    kAlarm,
    kCounter,
    kUlio,
    kEmbedding,
    kContents
};
// Offsets inside one directory entry: the index of a storage's child, the first sector, and the
// length in bytes. For kAlarm the first sector is thus stored at 1408 + 0x74 = 1524.
constexpr size_t kChildField = 0x4C, kStartField = 0x74, kSizeField = 0x78;

// Streams under 4096 bytes lie in the mini stream in pieces of 64, larger ones in sectors of 512.
// Of these only Alarm Settings lies in full sectors, ULIO Settings fills exactly one small piece,
// and Counter Settings has no data. The stream inside Embedding 1 is left out because ReadAll does
// not list it.
const std::map<std::string, CBytes> kForeignStreams = {
    {"Quorel Doc", Pattern(1, 37)}, {"Primary Settings", Pattern(2, 700)}, {"Alarm Settings", Pattern(3, 5000)},
    {"Counter Settings", CBytes()}, {"ULIO Settings", Pattern(4, 64)},
};

// Gives each test an empty folder and removes it afterwards, so whatever a save leaves behind can
// be found by listing the folder.
class CompoundFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
        // afterwards.
        std::string pattern = (fs::temp_directory_path() / "quorel-compound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // The owner's rights come back first, since a folder without them could not be emptied.
        // The overloads with an error code keep a failed cleanup from throwing.
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_folder, ec);
    }

    // The folder's entries other than the named files (left-over temporary files).
    std::vector<std::string> Others(std::initializer_list<std::string> expected) const
    {
        // Reports only surplus entries: an expected name that is missing goes unnoticed here.
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (std::find(expected.begin(), expected.end(), entry.path().filename().string()) == expected.end())
                others.push_back(entry.path().filename().string());
        return others;
    }

    // copy_file throws if the target exists, so a test can use each name only once.
    std::string CopyForeign(const std::string& name = "foreign.qrl")
    {
        fs::path target = m_folder / name;
        fs::copy_file(kForeign, target);
        return target.string();
    }

    // Every stream of an open file, read through the class.
    static std::map<std::string, CBytes> ReadAll(const CCompoundFile& file)
    {
        // A stream that fails to read is reported and still entered, so the caller's comparison
        // goes on.
        std::map<std::string, CBytes> streams;
        for (const auto& name : file.GetStreamNames())
        {
            CBytes data;
            auto r = file.ReadStream(name, data);
            EXPECT_TRUE(r) << r.m_strMessage;
            streams[name] = data;
        }
        return streams;
    }

    fs::path m_folder;
};

TEST_F(CompoundFileTest, RecognisesCompoundFilesByContent)
{
    // The same contents under .txt are recognised and plain text under .qrl is not, so the name
    // plays no part. The seven bytes are the signature without its last byte, 0xE1. A missing path
    // and a folder give false.
    WriteBytes(m_folder / "foreign.txt", ReadBytes(kForeign));
    WriteBytes(m_folder / "text.qrl", {'H', 'e', 'l', 'l', 'o', ' ', 'r', 'e', 'l', 'a', 'y', '\n'});
    WriteBytes(m_folder / "empty.qrl", {});
    WriteBytes(m_folder / "seven.qrl", {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A});
    const struct
    {
        std::string name;
        bool compound;
    } rows[] = {{"foreign.txt", true}, {"text.qrl", false},    {"empty.qrl", false},
                {"seven.qrl", false},  {"missing.qrl", false}, {".", false}};
    for (const auto& row : rows)
        EXPECT_EQ(CCompoundFile::IsCompoundFile((m_folder / row.name).string()), row.compound) << row.name;

    // Open tells apart what IsCompoundFile reports as one false: wrong contents and no file at
    // all.
    CCompoundFile file;
    auto r = file.Open((m_folder / "text.qrl").string(), EOpenMode::Read);
    EXPECT_EQ(r.m_eError, ECompoundError::NotCompound);
    EXPECT_FALSE(file.IsOpen());
    r = file.Open((m_folder / "missing.qrl").string(), EOpenMode::Read);
    EXPECT_EQ(r.m_eError, ECompoundError::NotFound);
    EXPECT_NE(r.m_strMessage.find("No such file or directory"), std::string::npos) << r.m_strMessage;
}

TEST_F(CompoundFileTest, RoundTripKeepsEveryStream)
{
    const std::string path = (m_folder / "new.qrl").string();
    // Both ways of storing are covered: 4095 bytes is the largest size for the mini stream, and
    // 9000 needs full sectors. The empty stream has to survive by its name alone.
    const std::map<std::string, CBytes> streams = {
        {"Quorel Doc", Pattern(9, 37)},
        {"Alarm Settings", Pattern(8, 9000)}, // past the small-stream limit
        {"Counter Settings", CBytes()},
        {"Quorel Settings Version", Pattern(7, 4095)},
    };
    {
        // The scope destroys the object and so gives up the writer's lock, which would make the
        // Open below return InUse.
        CCompoundFile file;
        ASSERT_TRUE(file.Create(path));
        for (const auto& [name, data] : streams)
            ASSERT_TRUE(file.WriteStream(name, data));
        EXPECT_FALSE(fs::exists(path)) << "nothing is written before the commit";
        auto r = file.Commit();
        ASSERT_TRUE(r) << r.m_strMessage;
        EXPECT_EQ(ReadAll(file), streams) << "the object reads its own new file back";
    }
    EXPECT_TRUE(Others({"new.qrl"}).empty());
    EXPECT_TRUE(CCompoundFile::IsCompoundFile(path));

    CCompoundFile file;
    auto r = file.Open(path, EOpenMode::Read);
    ASSERT_TRUE(r) << r.m_strMessage;
    // Names come in directory order, not in the order of writing: shorter ones first, here 10, 14,
    // 16 and 23 characters.
    EXPECT_EQ(file.GetStreamNames(), (std::vector<std::string>{"Quorel Doc", "Alarm Settings", "Counter Settings",
                                                               "Quorel Settings Version"}));
    EXPECT_EQ(ReadAll(file), streams);

    // Creating over an existing file keeps none of its streams.
    file.Close();
    ASSERT_TRUE(file.Create(path));
    // The object starts empty at once, although the old file stays on disk until Commit replaces
    // it.
    EXPECT_TRUE(file.GetStreamNames().empty());
    ASSERT_TRUE(file.WriteStream("Config Settings", {3}));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadAll(file), (std::map<std::string, CBytes>{{"Config Settings", {3}}}));
}

TEST_F(CompoundFileTest, OpensFilesOfAnotherWriter)
{
    CCompoundFile file;
    // The expected order is by length and then alphabetical: Counter Settings and Primary Settings
    // both have 16 characters.
    auto r = file.Open(kForeign.string(), EOpenMode::Read);
    ASSERT_TRUE(r) << r.m_strMessage;
    // Sub-storages are not streams: "Embedding 1" is not listed.
    EXPECT_EQ(file.GetStreamNames(), (std::vector<std::string>{"Quorel Doc", "ULIO Settings", "Alarm Settings",
                                                               "Counter Settings", "Primary Settings"}));
    EXPECT_EQ(ReadAll(file), kForeignStreams);
    CBytes data;
    // A sub-storage gets the same answer as a name that does not exist.
    EXPECT_EQ(file.ReadStream("Embedding 1", data).m_eError, ECompoundError::NoSuchStream);
    EXPECT_EQ(file.ReadStream("DNP Parameters Settings", data).m_eError, ECompoundError::NoSuchStream);
    EXPECT_EQ(file.WriteStream("Quorel Doc", {1}).m_eError, ECompoundError::NotOpen) << "opened for reading";
}

TEST_F(CompoundFileTest, NamesAreComparedWithoutRegardToCase)
{
    CCompoundFile file;
    ASSERT_TRUE(file.Open(CopyForeign(), EOpenMode::ReadWrite));
    EXPECT_TRUE(file.HasStream("PRIMARY SETTINGS"));
    CBytes data;
    ASSERT_TRUE(file.ReadStream("alarm settings", data));
    EXPECT_EQ(data, Pattern(3, 5000));

    // Writing under another spelling replaces the stream instead of adding a second one.
    ASSERT_TRUE(file.WriteStream("ALARM SETTINGS", {1, 2, 3}));
    ASSERT_TRUE(file.WriteStream("Alarm settings", {4, 5}));
    // Still five streams: both writes went to the existing entry, and the later one wins, as the
    // read after the commit shows.
    EXPECT_EQ(file.GetStreamNames().size(), kForeignStreams.size());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(file.GetStreamNames().size(), kForeignStreams.size());
    ASSERT_TRUE(file.ReadStream("ALARM SETTINGS", data));
    EXPECT_EQ(data, (CBytes{4, 5}));
    // A sub-storage keeps its name against a stream of any spelling.
    EXPECT_EQ(file.WriteStream("EMBEDDING 1", {1}).m_eError, ECompoundError::BadStreamName);
}

TEST_F(CompoundFileTest, SaveReplacesAddsAndDropsStreamsAndKeepsTheRestByteExact)
{
    const std::string path = CopyForeign();
    {
        CCompoundFile file;
        ASSERT_TRUE(file.Open(path, EOpenMode::ReadWrite));
        // One change of each kind: a stream shortened from 700 to 300 bytes, a new one that needs
        // full sectors, and one removed. Commit has to carry the others over from the old file.
        ASSERT_TRUE(file.WriteStream("Primary Settings", Pattern(50, 300)));
        ASSERT_TRUE(file.WriteStream("DNP Parameters Settings", Pattern(51, 6000)));
        ASSERT_TRUE(file.RemoveStream("ULIO Settings"));
        // A removal counts at once, before the commit, so the second attempt finds nothing.
        EXPECT_EQ(file.RemoveStream("ULIO Settings").m_eError, ECompoundError::NoSuchStream);
        EXPECT_FALSE(file.HasStream("ULIO Settings"));
        CBytes data;
        ASSERT_TRUE(file.ReadStream("Primary Settings", data));
        EXPECT_EQ(data, Pattern(50, 300)) << "a changed stream reads as changed before the commit";
        EXPECT_EQ(ReadBytes(path), ReadBytes(kForeign)) << "nothing is written before the commit";
        auto r = file.Commit();
        ASSERT_TRUE(r) << r.m_strMessage;
    }
    CCompoundFile file;
    ASSERT_TRUE(file.Open(path, EOpenMode::ReadWrite));
    auto expected = kForeignStreams;
    expected.erase("ULIO Settings");
    expected["Primary Settings"] = Pattern(50, 300);
    expected["DNP Parameters Settings"] = Pattern(51, 6000);
    EXPECT_EQ(ReadAll(file), expected);
    // ReadAll does not list sub-storages, so the refusal of the name is what shows that this one
    // still exists.
    EXPECT_EQ(file.WriteStream("Embedding 1", {1}).m_eError, ECompoundError::BadStreamName)
        << "the sub-storage was carried over";
}

TEST_F(CompoundFileTest, RefusesNamesStructuredStorageCannotHold)
{
    CCompoundFile file;
    ASSERT_TRUE(file.Create((m_folder / "names.qrl").string()));
    // A directory entry holds 32 UTF-16 units with the terminator, so 31 characters is the limit.
    // The format reserves the four punctuation marks, the tab is a control character, and \xC3
    // would need a UTF-8 continuation byte, which the bracket is not.
    const std::string refused[] = {"", std::string(32, 'N'), "a/b", "a\\b", "a:b", "a!b", "tab\there", "\xC3("};
    for (const auto& name : refused)
        EXPECT_EQ(file.WriteStream(name, {1}).m_eError, ECompoundError::BadStreamName) << name;
    EXPECT_TRUE(file.WriteStream(std::string(31, 'N'), {1}));
    EXPECT_TRUE(file.WriteStream("Fli Index & Names Settings", {2}));
    EXPECT_TRUE(file.Commit());
    // The refused names left nothing behind: just the two accepted ones are listed, the shorter
    // first.
    EXPECT_EQ(file.GetStreamNames(), (std::vector<std::string>{"Fli Index & Names Settings", std::string(31, 'N')}));
}

// A file cut short anywhere either fails to open or fails to read what it lost; it never reads wrong bytes.
TEST_F(CompoundFileTest, TruncatedFileFailsCleanly)
{
    const fs::path whole = m_folder / "whole.qrl";
    const std::map<std::string, CBytes> streams = {{"Quorel Doc", Pattern(1, 300)},
                                                   {"Alarm Settings", Pattern(2, 6000)}};
    {
        CCompoundFile file;
        ASSERT_TRUE(file.Create(whole.string()));
        for (const auto& [name, data] : streams)
            ASSERT_TRUE(file.WriteStream(name, data));
        ASSERT_TRUE(file.Commit());
    }
    const CBytes bytes = ReadBytes(whole);
    // The cuts fall inside the header (below 512), right behind it (512), among the sectors, and
    // close to the end, where one sector or a single byte is lost.
    for (size_t length : {size_t{0}, size_t{8}, size_t{100}, size_t{511}, size_t{512}, size_t{1000}, size_t{4096},
                          bytes.size() / 2, bytes.size() - 512, bytes.size() - 1})
    {
        SCOPED_TRACE("cut at " + std::to_string(length));
        const fs::path cut = m_folder / "cut.qrl";
        WriteBytes(cut, CBytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
        CCompoundFile file;
        auto r = file.Open(cut.string(), EOpenMode::Read);
        if (!r)
        {
            // Which of the two errors a given length yields is left open; any other error, or one
            // without a message, fails the test.
            EXPECT_TRUE(r.m_eError == ECompoundError::NotCompound || r.m_eError == ECompoundError::Damaged);
            EXPECT_FALSE(r.m_strMessage.empty());
            continue;
        }
        bool anyFailed = false;
        for (const auto& [name, original] : streams)
        {
            CBytes data;
            auto read = file.ReadStream(name, data);
            // A successful read returns the original bytes, and a failed one leaves data empty and
            // gives a message. A partly filled result is accepted in neither case.
            if (read)
                EXPECT_EQ(data, original) << name;
            else
                EXPECT_TRUE(data.empty() && !read.m_strMessage.empty()) << name;
            anyFailed = anyFailed || !read;
        }
        // Even the loss of the last byte has to make one of the streams fail.
        EXPECT_TRUE(anyFailed) << "a truncated file read as whole";
    }
}

// Damage that libgsf would otherwise step over (dropping entries) is reported, and a save over a file whose
// stream cannot be read fails instead of losing that stream.
TEST_F(CompoundFileTest, DamagedStructureIsReported)
{
    const CBytes foreign = ReadBytes(kForeign);
    // The first sector of Alarm Settings, whose 5000 bytes take ten. The loop row points the third
    // sector's link back to the first, which relies on the sectors being consecutive.
    const uint32_t alarmStart = GetU32(foreign, kDirectory + kAlarm * kEntry + kStartField);
    // Each row overwrites one 32-bit field. The first six have to be found by Open. The last
    // passes it and shows only when the stream is read: 8000 bytes need 16 sectors, and the chain
    // has ten.
    const struct
    {
        const char* what;
        size_t offset;
        uint32_t value;
        const char* unreadable; // nullptr: the open itself fails
    } rows[] = {
        {"a storage whose child is the root", kDirectory + kEmbedding * kEntry + kChildField, kRoot, nullptr},
        {"a stream length past the end of the file", kDirectory + kQuorelDoc * kEntry + kSizeField, 0xFFFFFFF0u,
         nullptr},
        {"a length that sizes a big allocation", kDirectory + kAlarm * kEntry + kSizeField, 0x7FFFFFFFu, nullptr},
        {"a block table larger than the file", 0x2C, 0x7FFFFFFFu, nullptr},
        {"a broken mini chain", kMiniFat + 4 * 1, 0, nullptr},
        {"a loop in a stream's block chain", kFat + 4 * (alarmStart + 2), alarmStart, nullptr},
        {"a length longer than the block chain", kDirectory + kAlarm * kEntry + kSizeField, 8000, "Alarm Settings"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CBytes damaged = foreign;
        PutU32(damaged, row.offset, row.value);
        const fs::path path = m_folder / "damaged.qrl";
        WriteBytes(path, damaged);

        CCompoundFile file;
        auto r = file.Open(path.string(), EOpenMode::ReadWrite);
        if (!row.unreadable)
        {
            EXPECT_EQ(r.m_eError, ECompoundError::Damaged);
            EXPECT_NE(r.m_strMessage.find("is damaged"), std::string::npos) << r.m_strMessage;
            EXPECT_FALSE(file.IsOpen());
            continue;
        }
        ASSERT_TRUE(r) << r.m_strMessage;
        CBytes data;
        EXPECT_EQ(file.ReadStream(row.unreadable, data).m_eError, ECompoundError::Damaged);
        EXPECT_TRUE(data.empty());
        // Damage to one stream must not keep the others from being read.
        ASSERT_TRUE(file.ReadStream("Primary Settings", data));
        EXPECT_EQ(data, Pattern(2, 700));

        // The changed stream itself is sound, but Commit must also copy Alarm Settings from the
        // old file and cannot read it. It has to give up with the old file unchanged and its
        // temporary copy removed.
        ASSERT_TRUE(file.WriteStream("Primary Settings", {1, 2, 3}));
        EXPECT_EQ(file.Commit().m_eError, ECompoundError::Damaged);
        EXPECT_EQ(ReadBytes(path), damaged);
        EXPECT_TRUE(Others({"damaged.qrl"}).empty());
    }
}

// Every structural byte of a file set to a few values: the class reports or reads, and never crashes.
TEST_F(CompoundFileTest, GarbledStructureNeverCrashes)
{
    const CBytes foreign = ReadBytes(kForeign);
    const fs::path path = m_folder / "garbled.qrl";
    WriteBytes(path, foreign);
    // One byte changed at a time in place, and put back after.
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    int failures = 0;
    // Covers the first 2560 bytes: the header, the allocation table, the two directory sectors and
    // the mini allocation table. The XOR flips two bits, so that value differs from the original
    // at each position.
    for (size_t at = 0; at < kMiniFat + 512; ++at)
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(foreign[at] ^ 0x41)})
        {
            // An equal value would change nothing and only test an intact file.
            if (foreign[at] == value)
                continue;
            ASSERT_EQ(::pwrite(fd, &value, 1, static_cast<off_t>(at)), 1);
            CCompoundFile file;
            auto r = file.Open(path.string(), EOpenMode::Read);
            if (!r)
            {
                ++failures;
                ASSERT_FALSE(r.m_strMessage.empty()) << at;
            }
            // Runs after a failed open too, so GetStreamNames has to cope with an object that
            // holds no file.
            for (const auto& name : file.GetStreamNames())
            {
                CBytes data;
                auto read = file.ReadStream(name, data);
                ASSERT_TRUE(read || read.m_eError == ECompoundError::Damaged) << at;
                // No stream can be longer than the file that holds it; a larger result would mean
                // that a garbled length was believed.
                ASSERT_LE(data.size(), foreign.size()) << at;
            }
            // Put back before the next round, so that damage does not add up and a failure belongs
            // to one byte.
            ASSERT_EQ(::pwrite(fd, &foreign[at], 1, static_cast<off_t>(at)), 1);
        }
    ::close(fd);
    EXPECT_GT(failures, 0) << "damage must be seen somewhere";
}

// A save that fails part-way leaves the old file byte-identical and no temporary file behind; the changes stay
// pending, so the next commit can succeed.
TEST_F(CompoundFileTest, FailedSaveLeavesOldFileIntact)
{
    const std::string path = CopyForeign();
    const CBytes before = ReadBytes(path);
    // The number of bytes accepted before the disk is full: none, one, a sector's worth, and
    // enough to stop well inside the file.
    for (size_t failAfter : {size_t{0}, size_t{1}, size_t{512}, size_t{6000}})
    {
        SCOPED_TRACE("fail after " + std::to_string(failAfter));
        CCompoundFile file;
        ASSERT_TRUE(file.Open(path, EOpenMode::ReadWrite));
        ASSERT_TRUE(file.WriteStream("Primary Settings", Pattern(60, 800)));
        size_t written = 0;
        // Plays a disk that fills up: it accepts failAfter bytes in all, then returns -1 with
        // ENOSPC. With 512, a call for 4096 bytes would write 512, and the next call would fail,
        // so Commit also meets short writes. The captured variables have to outlive the Commit.
        file.SetWriteFunction(
            [&](int fd, const void* data, size_t count) -> ssize_t
            {
                if (written >= failAfter)
                {
                    errno = ENOSPC;
                    return -1;
                }
                count = std::min(count, failAfter - written);
                ssize_t n = ::write(fd, data, count);
                written += static_cast<size_t>(n);
                return n;
            });
        auto r = file.Commit();
        EXPECT_EQ(r.m_eError, ECompoundError::WriteFailed);
        EXPECT_EQ(r.m_nSystemError, ENOSPC);
        EXPECT_NE(r.m_strMessage.find("No space left on device"), std::string::npos) << r.m_strMessage;
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(Others({"foreign.qrl"}).empty());
        CBytes data;
        ASSERT_TRUE(file.ReadStream("Primary Settings", data));
        EXPECT_EQ(data, Pattern(60, 800));
    }

    CCompoundFile file;
    ASSERT_TRUE(file.Open(path, EOpenMode::ReadWrite));
    ASSERT_TRUE(file.WriteStream("Primary Settings", Pattern(60, 800)));
    // Sets errno first and then returns -1, the way a failing write reports its error.
    file.SetWriteFunction([](int, const void*, size_t) -> ssize_t { return errno = EIO, -1; });
    EXPECT_FALSE(file.Commit());
    // nullptr brings back the ordinary write. The second Commit saves the stream that is still
    // pending, without a new WriteStream.
    file.SetWriteFunction(nullptr);
    auto r = file.Commit();
    ASSERT_TRUE(r) << r.m_strMessage;
    CBytes data;
    ASSERT_TRUE(file.ReadStream("Primary Settings", data));
    EXPECT_EQ(data, Pattern(60, 800));
}

TEST_F(CompoundFileTest, NewFileThatFailsLeavesNothing)
{
    const fs::path sub = m_folder / "sub";
    // In a folder of its own any leftover shows: the is_empty check below covers the target and
    // temporary files alike.
    fs::create_directory(sub);
    CCompoundFile file;
    ASSERT_TRUE(file.Create((sub / "new.qrl").string()));
    ASSERT_TRUE(file.WriteStream("Quorel Doc", {1, 2}));
    file.SetWriteFunction([](int, const void*, size_t) -> ssize_t { return errno = EIO, -1; });
    EXPECT_EQ(file.Commit().m_eError, ECompoundError::WriteFailed);
    EXPECT_TRUE(fs::is_empty(sub));

    // The target folder is gone by the time of the save.
    file.SetWriteFunction(nullptr);
    // fs::remove takes only an empty folder, which the check above has established.
    fs::remove(sub);
    auto r = file.Commit();
    // Create accepted the path while the folder existed, so its loss shows only at Commit, as
    // WriteFailed. Where the folder is missing from the start, as at the end of this test, Create
    // itself returns NotFound.
    EXPECT_EQ(r.m_eError, ECompoundError::WriteFailed);
    EXPECT_EQ(r.m_nSystemError, ENOENT);

    EXPECT_EQ(file.Create((m_folder / "nowhere" / "new.qrl").string()).m_eError, ECompoundError::NotFound);
}

TEST_F(CompoundFileTest, ReadOnlyFileIsNeverWritten)
{
    const std::string path = CopyForeign();
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(CCompoundFile::IsReadOnlyFile(path));
    // A missing file does not count as read-only.
    EXPECT_FALSE(CCompoundFile::IsReadOnlyFile(kForeign.string() + ".missing"));

    CCompoundFile file;
    // Both calls run before the loop body, in the order written and on the same object, so the
    // refused Open must not stop Create from giving its own answer.
    for (auto r : {file.Open(path, EOpenMode::ReadWrite), file.Create(path)})
    {
        EXPECT_EQ(r.m_eError, ECompoundError::AccessDenied);
        EXPECT_EQ(r.m_nSystemError, EACCES);
        EXPECT_NE(r.m_strMessage.find("Permission denied"), std::string::npos) << r.m_strMessage;
    }
    // Reading needs no write permission. Commit then answers NotOpen, as WriteStream does on a
    // file opened for reading.
    ASSERT_TRUE(file.Open(path, EOpenMode::Read));
    EXPECT_EQ(file.Commit().m_eError, ECompoundError::NotOpen);
    EXPECT_EQ(ReadBytes(path), ReadBytes(kForeign));
}

TEST_F(CompoundFileTest, SaveKeepsPermissionsAndUpdatesALinkedFile)
{
    const std::string path = CopyForeign();
    // Mode 0640. Commit puts a new file in the old one's place, so the mode has to be carried over
    // to it. The link has to be followed first: a file put at link.qrl would replace the link and
    // leave foreign.qrl with its old contents.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = m_folder / "link.qrl";
    fs::create_symlink(path, link);

    CCompoundFile file;
    ASSERT_TRUE(file.Open(link.string(), EOpenMode::ReadWrite));
    ASSERT_TRUE(file.WriteStream("Quorel Doc", {7}));
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    CCompoundFile reader;
    // The writer's lock outlasts its Commit, and the reader's Open would return InUse without
    // this.
    file.Close();
    ASSERT_TRUE(reader.Open(path, EOpenMode::Read));
    CBytes data;
    ASSERT_TRUE(reader.ReadStream("Quorel Doc", data));
    EXPECT_EQ(data, CBytes{7});
}

// Fault mended: a save killed part-way left a whole copy of the settings file beside it for ever.
TEST_F(CompoundFileTest, OpenOrSaveRemovesTheCopiesOfKilledSaves)
{
    const std::string path = CopyForeign();
    const CBytes before = ReadBytes(path);
    // Saves in a child process that kills itself during the first write. SIGKILL cannot be caught,
    // so no cleanup runs and the temporary copy stays. The result is true only if a signal ended
    // the child: one that could not open the file leaves by _exit(1) and gives false.
    auto killedSave = [&]
    {
        // The child ends by the signal or by _exit and does not return from here, so it neither
        // runs the rest of the tests nor the parent's exit handlers.
        const pid_t child = ::fork();
        if (child == 0)
        {
            CCompoundFile file;
            if (file.Open(path, EOpenMode::ReadWrite) && file.WriteStream("Quorel Doc", {1}))
            {
                file.SetWriteFunction(
                    [](int fd, const void* data, size_t count) -> ssize_t
                    {
                        // At most 512 bytes go out, so the copy left behind is incomplete.
                        const ssize_t n = ::write(fd, data, std::min<size_t>(count, 512));
                        ::raise(SIGKILL);
                        return n;
                    });
                file.Commit();
            }
            ::_exit(1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    };

    ASSERT_TRUE(killedSave());
    ASSERT_EQ(Others({"foreign.qrl"}).size(), 1u) << "the killed save left its copy";
    CCompoundFile reader;
    ASSERT_TRUE(reader.Open(path, EOpenMode::Read));
    EXPECT_TRUE(Others({"foreign.qrl"}).empty()) << "an open removes it";
    // The next killedSave opens the file for writing, which this reader's lock would refuse; its
    // child would then exit normally and the assertion would fail.
    reader.Close();

    ASSERT_TRUE(killedSave());
    CCompoundFile writer;
    // Create alone clears the copy, without a Commit, which is why the file still holds its old
    // bytes in the last check.
    ASSERT_TRUE(writer.Create(path));
    EXPECT_TRUE(Others({"foreign.qrl"}).empty()) << "a save removes it";
    EXPECT_EQ(ReadBytes(path), before);
}

// A FIFO, a device or a folder under a settings file's name is refused at once, never waited on.
TEST_F(CompoundFileTest, SpecialFilesAreRefusedWithoutWaiting)
{
    const fs::path fifo = m_folder / "fifo.qrl";
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would wait for ever; a
    // mistake here shows as a test that hangs.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(m_folder / "folder.qrl");
    const struct
    {
        std::string path;
        std::string kind;
    } rows[] = {{fifo.string(), "a FIFO"}, {"/dev/null", "a device"}, {(m_folder / "folder.qrl").string(), "a folder"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.path);
        EXPECT_FALSE(CCompoundFile::IsCompoundFile(row.path));
        CCompoundFile file;
        for (auto r : {file.Open(row.path, EOpenMode::Read), file.Open(row.path, EOpenMode::ReadWrite)})
        {
            EXPECT_EQ(r.m_eError, ECompoundError::NotCompound);
            EXPECT_EQ(r.m_strMessage, "Cannot open \"" + row.path + "\": it is " + row.kind + ", not a regular file.");
        }
        EXPECT_FALSE(file.IsOpen());
    }
    // The refused opens must not have removed the FIFO or put a regular file in its place.
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

TEST_F(CompoundFileTest, WriterHasTheFileToItselfAcrossCommits)
{
    const std::string path = CopyForeign();
    // All three live in one process, so the lock has to hold between objects and not just between
    // processes.
    CCompoundFile writer, other, second;
    ASSERT_TRUE(writer.Open(path, EOpenMode::ReadWrite));
    EXPECT_EQ(other.Open(path, EOpenMode::Read).m_eError, ECompoundError::InUse);
    EXPECT_EQ(other.Open(path, EOpenMode::ReadWrite).m_eError, ECompoundError::InUse);
    // Create is refused as well, although it would keep nothing of the old contents.
    EXPECT_EQ(other.Create(path).m_eError, ECompoundError::InUse);

    // The commit puts a new file in place; the lock moves with it.
    ASSERT_TRUE(writer.WriteStream("Quorel Doc", {1}));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(other.Open(path, EOpenMode::Read).m_eError, ECompoundError::InUse);

    writer.Close();
    ASSERT_TRUE(other.Open(path, EOpenMode::Read));
    EXPECT_TRUE(second.Open(path, EOpenMode::Read)) << "readers share the file";
    // The lock works the other way too: while readers have the file open, a writer is turned away.
    EXPECT_EQ(writer.Open(path, EOpenMode::ReadWrite).m_eError, ECompoundError::InUse);
}

// --- the independent reader ------------------------------------------------------------------------------------

TEST_F(CompoundFileTest, IndependentReaderSeesExactlyOurStreams)
{
    if (!HasIndependentReader())
        GTEST_SKIP() << "no python3 to run the independent reader";

    // A new file of ours.
    const std::string created = (m_folder / "created.qrl").string();
    {
        CCompoundFile file;
        ASSERT_TRUE(file.Create(created));
        ASSERT_TRUE(file.WriteStream("Quorel Doc", Pattern(1, 37)));
        ASSERT_TRUE(file.WriteStream("Alarm Settings", Pattern(2, 5000)));
        ASSERT_TRUE(file.WriteStream("Counter Settings", {}));
        ASSERT_TRUE(file.Commit());
    }
    // The reader gives contents as hex text and the root's class id under the key clsid, empty for
    // a file created here. Comparing the whole map also rules out extra streams.
    EXPECT_EQ(ListWithOlefile(created), (std::map<std::string, std::string>{
                                            {"clsid", ""},
                                            {"Quorel Doc", Hex(Pattern(1, 37))},
                                            {"Alarm Settings", Hex(Pattern(2, 5000))},
                                            {"Counter Settings", ""},
                                        }));

    // Another writer's file after one stream was replaced: its sub-storage and class id are carried over.
    const std::string changed = CopyForeign();
    {
        CCompoundFile file;
        ASSERT_TRUE(file.Open(changed, EOpenMode::ReadWrite));
        ASSERT_TRUE(file.WriteStream("ULIO Settings", Pattern(70, 90)));
        ASSERT_TRUE(file.Commit());
    }
    // Contents lies inside the sub-storage and is not in kForeignStreams, so it is entered here by
    // its path. The first three groups of a class id are stored low byte first: the bytes 10 11 12
    // 13 are printed as 13121110.
    std::map<std::string, std::string> expected = {{"clsid", "13121110-1514-1716-1819-1A1B1C1D1E1F"},
                                                   {"Embedding 1/Contents", Hex(Pattern(5, 100))}};
    for (const auto& [name, data] : kForeignStreams)
        expected[name] = Hex(data);
    // Has to follow the loop, which enters the old 64 bytes under this name.
    expected["ULIO Settings"] = Hex(Pattern(70, 90));
    EXPECT_EQ(ListWithOlefile(changed), expected);
}
} // namespace
