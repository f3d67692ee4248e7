/*
 * Checks how CVYRDocument saves and loads VYR settings files, which are compound files with a
 * header stream, a version stream and one stream for each group of settings. The fixture joins a
 * document to the fake owner and the scripted shell and gives each test its own temporary folder.
 * Tests usually save through the document, take the file apart with ReadStreams(), and sometimes
 * put it together again with streams missing or cut by WriteStreams(). Records are compared by the
 * bytes they serialize to, which Stored() supplies.
 */
#include "VyrSettingsFileFixture.h"

#include "vyrpad/records/VyrFileDoc.h"
#include "vyrpad/records/VyrFileVersion.h"
#include "vyrpad/shell/VYRDocument.h"
#include "vyrpad/shell/VyrSettingsStreams.h"

#include "quorel/shell/FileIdentity.h"
#include "quorel/shell/VYRFileDoc.h"

#include "platform/Archive.h"
#include "platform/CompoundFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace vyr;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Bytes = std::vector<uint8_t>;
using Streams = std::map<std::string, Bytes>;

Bytes Stored(CObject& record)
{
    CArchive ar(CArchive::store);
    // The schema is set before serializing, on storing as on loading, so that both sides work with
    // the same version.
    ar.SetObjectSchema(CVyrFileVersion::kCurrentMajor);
    record.Serialize(ar);
    return ar.TakeBuffer();
}

// Gives a record a value other than its default: the first byte of its stream that can change and still load.
void Change(CObject& record)
{
    const Bytes original = Stored(record);
    for (size_t n = 0; n < original.size(); ++n)
    {
        Bytes changed = original;
        // The byte wraps from 0xFF to 0, so each position gives a changed value.
        ++changed[n];
        try
        {
            CArchive ar(CArchive::load, changed);
            ar.SetObjectSchema(CVyrFileVersion::kCurrentMajor);
            record.Serialize(ar);
            // Loading without an exception is not enough: a record may correct a value or ignore a
            // byte. Only when it stores exactly the changed bytes has it really taken the new
            // value. After a rejected try the next one loads a whole stream again.
            if (Stored(record) == changed)
                return;
        }
        catch (const std::exception&)
        {
        }
    }
    // FAIL() returns from this function only; the calling test goes on, marked as failed.
    FAIL() << "no value of the record could change";
}

Streams ReadStreams(const std::string& path)
{
    CCompoundFile file;
    EXPECT_TRUE(file.Open(path, CCompoundFile::EOpenMode::Read));
    Streams streams;
    // The streams are found by asking the file, so an unexpected extra stream also shows up in the
    // map.
    for (const std::string& name : file.GetStreamNames())
        EXPECT_TRUE(file.ReadStream(name, streams[name]));
    return streams;
}

void WriteStreams(const std::string& path, const Streams& streams)
{
    CCompoundFile file;
    ASSERT_TRUE(file.Create(path));
    for (const auto& [name, bytes] : streams)
        ASSERT_TRUE(file.WriteStream(name, bytes));
    // The file is complete only after the commit, so a test must not read it if this fails.
    ASSERT_TRUE(file.Commit());
}

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The same relay as the fake owner's record context, so the header and the records in a saved file
// agree.
const CVyrFileIdentity kIdentity = {"831T0402-61110", "12345", "001", "V3.22", 3, 3.22f};

class VyrSettingsFileTest : public testing::Test
{
protected:
    VyrSettingsFileTest()
    {
        std::string pattern = (fs::temp_directory_path() / "vyrpad-settings-XXXXXX").string();
        // mkdtemp() writes the final name over the X characters in place, which is why the path is
        // built in a string that can be changed.
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        owner.m_identity = kIdentity;
        doc.SetManager(&owner);
    }
    ~VyrSettingsFileTest() override
    {
        std::error_code error;
        // Tests take write permission away from files, so it is given back before deleting, to the
        // folder first because its entries must be listed. The overloads with an error code keep
        // an exception from leaving the destructor.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, error);
        for (const auto& entry : fs::directory_iterator(m_folder, error))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
        fs::remove_all(m_folder, error);
    }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    // Every record of the owner given a value other than its default.
    void ChangeEveryRecord(CFakeVyrSettingsOwner& target)
    {
        for (const CVyrSettingsStream& stream : VyrSettingsStreams())
            Change(target.StreamRecord(stream.m_eStream));
    }

    fs::path m_folder;
    CFakeVyrSettingsOwner owner;
    CScriptedVyrDocumentShell shell;
    // Declared after shell and owner, so it is built after them and destroyed before them; it
    // holds pointers to both.
    CVYRDocument doc{&shell};
};

TEST_F(VyrSettingsFileTest, HeaderAndVersionStreamsAreLaidOutByteForByte)
{
    ASSERT_EQ(doc.DoSave(Path("relay.vyr"), false), 1);
    const Streams streams = ReadStreams(Path("relay.vyr"));
    // Each text has its length in one byte before it: 0x0e for the 14 characters of the catalog
    // number, then 5, 3 and 5. The model 3 follows in four bytes, lowest first, and then the bits
    // of 3.22f, 0x404e147b, in the same order.
    const Bytes header = {0x0e, '8', '3',  '1', 'T', '0',  '4',  '0',  '2',  '-',  '6',  '1',  '1',
                          '1',  '0', 0x05, '1', '2', '3',  '4',  '5',  0x03, '0',  '0',  '1',  0x05,
                          'V',  '3', '.',  '2', '2', 0x03, 0x00, 0x00, 0x00, 0x7b, 0x14, 0x4e, 0x40};
    EXPECT_EQ(streams.at("Vyrpad Doc"), header);
    // The fifth byte, 0x0f, is the length of the 15 characters that follow.
    Bytes version = {0x01, 0x00, 0x00, 0x00, 0x0f};
    const std::string release = "Initial release";
    version.insert(version.end(), release.begin(), release.end());
    version.insert(version.end(), 16, 0);
    EXPECT_EQ(streams.at("Vyrpad Settings Version"), version);
    // The header, the version and every settings group.
    EXPECT_EQ(streams.size(), size_t(2 + kVyrStreams));
}

TEST_F(VyrSettingsFileTest, EveryRecordRoundTripsThroughAWholeFile)
{
    // Records left at their defaults would compare equal in a fresh owner even if nothing had been
    // read.
    ChangeEveryRecord(owner);
    doc.SetModifiedFlag(true);
    ASSERT_EQ(doc.DoSave(Path("relay.vyr"), false), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), Path("relay.vyr"));

    CFakeVyrSettingsOwner read;
    CVYRDocument reader(&shell);
    reader.SetManager(&read);
    // A null record and an empty name ask for the whole file.
    ASSERT_EQ(reader.ReadSettingsFile(Path("relay.vyr"), nullptr, ""), 1);
    for (const CVyrSettingsStream& stream : VyrSettingsStreams())
        EXPECT_EQ(Stored(read.StreamRecord(stream.m_eStream)), Stored(owner.StreamRecord(stream.m_eStream)))
            << stream.m_pszName;
    EXPECT_EQ(read.m_identity.m_strCatalog, kIdentity.m_strCatalog);
    EXPECT_EQ(read.m_identity.m_strSerial, kIdentity.m_strSerial);
    EXPECT_EQ(read.m_identity.m_strUnitAddress, kIdentity.m_strUnitAddress);
    EXPECT_EQ(read.m_identity.m_strFirmware, kIdentity.m_strFirmware);
    EXPECT_EQ(read.m_identity.m_nModel, 3);
    // Compared as bits, since the file keeps the float itself and not a rounded text.
    EXPECT_EQ(std::bit_cast<uint32_t>(read.m_identity.m_fFirmware), std::bit_cast<uint32_t>(3.22f));
    EXPECT_EQ(read.m_wFileVersion, 1);
    // Every page of the sheet came from the file.
    EXPECT_EQ(read.m_pageStates.size(), size_t(kPageMiscellaneous + 1));
    for (const auto& [page, state] : read.m_pageStates)
        EXPECT_EQ(state, CVYRDocument::kDataFromFile) << page;
    EXPECT_FALSE(reader.IsModified());
    EXPECT_THAT(shell.m_errors, IsEmpty());
}

// Mended: a whole-file read gave the result of its last stream; it succeeds when the header was read and says
// which settings the file did not hold.
TEST_F(VyrSettingsFileTest, AFileWithSomeGroupsReadsWholeAndNamesTheMissingOnes)
{
    Change(owner.m_alarm);
    ASSERT_EQ(doc.DoSave(Path("all.vyr"), false), 1);
    Streams all = ReadStreams(Path("all.vyr"));
    // Only one of the settings groups is kept, beside the header and the version.
    WriteStreams(Path("some.vyr"), {{"Vyrpad Doc", all["Vyrpad Doc"]},
                                    {"Vyrpad Settings Version", all["Vyrpad Settings Version"]},
                                    {"Alarm Settings", all["Alarm Settings"]}});

    CFakeVyrSettingsOwner read;
    CVYRDocument reader(&shell);
    reader.SetManager(&read);
    EXPECT_EQ(reader.ReadSettingsFile(Path("some.vyr"), nullptr, ""), 1);
    EXPECT_EQ(Stored(read.m_alarm), Stored(owner.m_alarm));
    // 22 is the value of kDataFromFile. The other pages must have no entry at all, since nothing
    // was read for them.
    EXPECT_EQ(read.m_pageStates, (std::map<EVyrSettingsPage, int>{{kPageAlarms, 22}}));
    EXPECT_TRUE(reader.GetReadReport().m_bHeader);
    // Missing groups are reported apart from damaged ones, and they bring up no message.
    EXPECT_EQ(reader.GetReadReport().m_missing.size(), size_t(kVyrStreams - 1));
    EXPECT_THAT(reader.GetReadReport().m_damaged, IsEmpty());
    EXPECT_THAT(shell.m_errors, IsEmpty());
}

TEST_F(VyrSettingsFileTest, ADamagedGroupIsNamedAndLeftAsItWasTheRestIsRead)
{
    Change(owner.m_alarm);
    // The counter in the file differs from the default, so any value taken over from the cut
    // stream could be seen.
    Change(owner.m_counter);
    ASSERT_EQ(doc.DoSave(Path("all.vyr"), false), 1);
    Streams streams = ReadStreams(Path("all.vyr"));
    streams["Counter Settings"].resize(3);
    WriteStreams(Path("damaged.vyr"), streams);

    CFakeVyrSettingsOwner read;
    const Bytes defaultCounter = Stored(read.m_counter);
    CVYRDocument reader(&shell);
    reader.SetManager(&read);
    // One damaged group does not make the read fail; the report and a single message name it.
    EXPECT_EQ(reader.ReadSettingsFile(Path("damaged.vyr"), nullptr, ""), 1);
    EXPECT_EQ(Stored(read.m_counter), defaultCounter);
    EXPECT_EQ(Stored(read.m_alarm), Stored(owner.m_alarm));
    // The page keeps its state, because its record did not come from the file.
    EXPECT_EQ(read.m_pageStates.count(kPageCounters), 0u);
    EXPECT_THAT(reader.GetReadReport().m_damaged, ElementsAre("Counter Settings"));
    ASSERT_EQ(shell.m_errors.size(), 1u);
    EXPECT_THAT(shell.m_errors[0], HasSubstr("Counter Settings"));
}

TEST_F(VyrSettingsFileTest, AFileWithoutHeaderOrNotACompoundFileIsRefusedSilently)
{
    CFakeVyrSettingsOwner read;
    // Changed values make a reset to the defaults show as well as a partial read.
    ChangeEveryRecord(read);
    std::map<EVyrStream, Bytes> before;
    for (const CVyrSettingsStream& stream : VyrSettingsStreams())
        before[stream.m_eStream] = Stored(read.StreamRecord(stream.m_eStream));
    CVYRDocument reader(&shell);
    reader.SetManager(&read);

    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(Path("text.vyr")) << "This is a plain text file.\r\n";
    EXPECT_EQ(reader.ReadSettingsFile(Path("text.vyr"), nullptr, ""), 0);
    EXPECT_EQ(reader.ReadSettingsFile(Path("missing.vyr"), nullptr, ""), 0);
    ASSERT_EQ(doc.DoSave(Path("all.vyr"), false), 1);
    Streams streams = ReadStreams(Path("all.vyr"));
    streams.erase("Vyrpad Doc");
    WriteStreams(Path("headless.vyr"), streams);
    // All the groups are intact here, yet without the header none of them may be loaded.
    EXPECT_EQ(reader.ReadSettingsFile(Path("headless.vyr"), nullptr, ""), 0);
    EXPECT_FALSE(reader.GetReadReport().m_bHeader);

    for (const CVyrSettingsStream& stream : VyrSettingsStreams())
        EXPECT_EQ(Stored(read.StreamRecord(stream.m_eStream)), before[stream.m_eStream]) << stream.m_pszName;
    EXPECT_THAT(read.m_pageStates, IsEmpty());
    EXPECT_THAT(shell.m_errors, IsEmpty());
}

TEST_F(VyrSettingsFileTest, OneStreamIsReadIntoItsRecordTheHeaderIntoTheFileDoc)
{
    Change(owner.m_alarm);
    ASSERT_EQ(doc.DoSave(Path("relay.vyr"), false), 1);

    CVyrAlarm alarm;
    alarm.Initialize();
    // With a record and a stream name only that stream is read, into the record passed in.
    EXPECT_EQ(doc.ReadSettingsFile(Path("relay.vyr"), &alarm, "Alarm Settings"), 1);
    EXPECT_EQ(Stored(alarm), Stored(owner.m_alarm));

    CVyrFileDoc header;
    EXPECT_EQ(doc.ReadSettingsFile(Path("relay.vyr"), &header, "Vyrpad Doc"), 1);
    EXPECT_EQ(header.m_strCatalog, "831T0402-61110");
    EXPECT_EQ(header.m_strSerial, "12345");
    EXPECT_EQ(header.m_strUnitAddress, "001");
    EXPECT_EQ(header.m_strFirmware, "V3.22");
    EXPECT_EQ(header.m_nModel, 3);
    // This class keeps the firmware as the raw bits of the float in an integer;
    // GetFirmwareVersion() turns them back.
    EXPECT_EQ(header.m_nFirmwareBits, std::bit_cast<int32_t>(3.22f));
    EXPECT_EQ(header.GetFirmwareVersion(), 3.22f);

    CVyrFileVersion version;
    EXPECT_EQ(doc.ReadSettingsFile(Path("relay.vyr"), &version, "Vyrpad Settings Version"), 1);
    EXPECT_EQ(version.m_wMajor, 1);
    EXPECT_EQ(version.m_strDescription, "Initial release");

    // A missing stream fails without a message.
    WriteStreams(Path("empty.vyr"), {{"Vyrpad Doc", ReadStreams(Path("relay.vyr"))["Vyrpad Doc"]}});
    EXPECT_EQ(doc.ReadSettingsFile(Path("empty.vyr"), &alarm, "Alarm Settings"), 0);
    EXPECT_THAT(shell.m_errors, IsEmpty());
}

// The program reads a VYR file's header before it hands the file to the plug-in.
TEST_F(VyrSettingsFileTest, TheProgramReadsTheHeaderWrittenHere)
{
    // Dashes and model 5 differ from the fixture's identity, so the values must come from this
    // owner through the file.
    owner.m_identity = {"831Q0402-61110", "------", "---", "V3.22", 5, 3.22f};
    ASSERT_EQ(doc.DoSave(Path("relay.vyr"), false), 1);
    CArchive ar(CArchive::load, ReadStreams(Path("relay.vyr"))["Vyrpad Doc"]);
    // CVYRFileDoc and CVyrFileDoc are two classes whose names differ only in case. Both read this
    // stream, so a change to the layout of one needs the same change in the other.
    CVYRFileDoc header;
    header.Serialize(ar);
    EXPECT_EQ(header.m_astrText[kFileTextCatalog], "831Q0402-61110");
    EXPECT_EQ(header.m_astrText[kFileTextSerial], "------");
    EXPECT_EQ(header.m_astrText[kFileTextUnitAddress], "---");
    EXPECT_EQ(header.m_astrText[kFileTextFirmware], "V3.22");
    EXPECT_EQ(header.m_nRelayType, 5);
    EXPECT_EQ(std::bit_cast<uint32_t>(header.m_fFirmware), std::bit_cast<uint32_t>(3.22f));
}

TEST_F(VyrSettingsFileTest, SavingOneGroupIntoAFileKeepsEveryOtherStream)
{
    ASSERT_EQ(doc.DoSave(Path("relay.vyr"), false), 1);
    const Streams before = ReadStreams(Path("relay.vyr"));
    Change(owner.m_alarm);
    owner.m_identity.m_strSerial = "99999"; // the header of an existing file is not rewritten
    // The save above gave the document its path, so this call writes into that file without asking
    // for a name.
    ASSERT_EQ(doc.WriteSettingsFile(&owner.m_alarm, "Alarm Settings"), 1);

    Streams after = ReadStreams(Path("relay.vyr"));
    EXPECT_EQ(after["Alarm Settings"], Stored(owner.m_alarm));
    EXPECT_NE(after["Alarm Settings"], before.at("Alarm Settings"));
    // With the old alarm bytes put back the two maps must be equal, which also rules out added or
    // lost streams.
    after["Alarm Settings"] = before.at("Alarm Settings");
    EXPECT_EQ(after, before);
    EXPECT_THAT(shell.m_proposed, IsEmpty());
}

// Mended: a document that no file named proposed an empty name in the save dialog.
TEST_F(VyrSettingsFileTest, SavingAnUntitledDocumentProposesUntitled)
{
    shell.m_strAnswer = Path("whole.vyr");
    ASSERT_EQ(doc.WriteSettingsFile(nullptr, {}), 1);
    // There is neither a path nor a title, so the fallback name is proposed.
    EXPECT_THAT(shell.m_proposed, ElementsAre("Untitled"));
    EXPECT_EQ(doc.GetPathName(), Path("whole.vyr"));
}

// Fault mended: a settings file holds the relay's test password, but a save over a file that others could read
// kept its permissions. Every save leaves it readable by its owner only.
TEST_F(VyrSettingsFileTest, EverySaveLeavesTheFileReadableByItsOwnerOnly)
{
    auto mode = [](const std::string& path)
    {
        struct stat status
        {
        };
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        // Keeps the permission bits and drops the file type, which st_mode holds as well.
        return status.st_mode & 07777;
    };
    const std::string path = Path("relay.vyr");
    ASSERT_EQ(doc.DoSave(path, false), 1);
    EXPECT_EQ(mode(path), 0600u) << "a new file";
    // Opened to others again before each further save, so each way of saving has to tighten it by
    // itself.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(doc.WriteSettingsFile(&owner.m_alarm, "Alarm Settings"), 1);
    EXPECT_EQ(mode(path), 0600u) << "one group saved into a file others could read";
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(doc.DoSave(path, true), 1);
    EXPECT_EQ(mode(path), 0600u) << "a file saved whole over one others could read";
}

TEST_F(VyrSettingsFileTest, SavingOneGroupWithoutAPathAsksForANameAndWritesTheHeaderFirst)
{
    doc.SetTitle("Feeder 7 relay");
    shell.m_strAnswer = Path("new.vyr");
    ASSERT_EQ(doc.WriteSettingsFile(&owner.m_counter, "Counter Settings"), 1);
    // Only the part of the title before its first blank is proposed.
    EXPECT_THAT(shell.m_proposed, ElementsAre("Feeder"));
    EXPECT_EQ(doc.GetPathName(), Path("new.vyr"));
    const Streams streams = ReadStreams(Path("new.vyr"));
    // The header, the version and the one group: a new file gets the first two even when a single
    // group is saved, since a file without a header could not be read back.
    EXPECT_EQ(streams.size(), 3u);
    EXPECT_EQ(streams.count("Vyrpad Doc"), 1u);
    EXPECT_EQ(streams.count("Vyrpad Settings Version"), 1u);
    EXPECT_EQ(streams.at("Counter Settings"), Stored(owner.m_counter));

    // Cancel in the save dialog writes nothing.
    CVYRDocument other(&shell);
    other.SetManager(&owner);
    shell.m_strAnswer.clear();
    // The second document has no path either, so it asks, gets the empty answer and gives up
    // without an error message.
    EXPECT_EQ(other.WriteSettingsFile(&owner.m_counter, "Counter Settings"), 0);
    EXPECT_THAT(shell.m_errors, IsEmpty());
}

TEST_F(VyrSettingsFileTest, AReadOnlyFileIsSavedUnderANewNameItsOwnProposed)
{
    ASSERT_EQ(doc.DoSave(Path("locked.vyr"), false), 1);
    const Bytes locked = FileBytes(Path("locked.vyr"));
    ASSERT_EQ(::chmod(Path("locked.vyr").c_str(), 0444), 0);
    shell.m_strAnswer = Path("copy.vyr");
    Change(owner.m_alarm);
    ASSERT_EQ(doc.WriteSettingsFile(&owner.m_alarm, "Alarm Settings"), 1);
    // The file's full path is proposed, not its title, so the user can start from the old name.
    EXPECT_THAT(shell.m_proposed, ElementsAre(Path("locked.vyr")));
    EXPECT_EQ(FileBytes(Path("locked.vyr")), locked);
    // The document now belongs to the copy, and later saves go there.
    EXPECT_EQ(doc.GetPathName(), Path("copy.vyr"));
    EXPECT_EQ(ReadStreams(Path("copy.vyr")).at("Alarm Settings"), Stored(owner.m_alarm));
}

// Mended: a failed Save As deleted the chosen file even when it had existed before the save.
TEST_F(VyrSettingsFileTest, AFailedSaveLeavesAnExistingFileAsItWasAndNoNewFile)
{
    ASSERT_EQ(doc.DoSave(Path("old.vyr"), false), 1);
    const Bytes old = FileBytes(Path("old.vyr"));
    // Makes the new contents differ from old.vyr, so an overwrite could not pass unnoticed.
    Change(owner.m_alarm);
    size_t written = 0;
    // Imitates a disk that fills up: writes go through until the total would pass 1024 bytes, then
    // fail with ENOSPC as write() does. The total is captured by reference so that the loop can
    // start it again at 0 for each target.
    doc.SetWriteFunction(
        [&written](int fd, const void* data, size_t count) -> ssize_t
        {
            if (written + count > 1024)
            {
                errno = ENOSPC;
                return -1;
            }
            written += count;
            return ::write(fd, data, count);
        });
    for (const std::string& target : {Path("old.vyr"), Path("new.vyr")})
    {
        SCOPED_TRACE(target);
        written = 0;
        shell.m_strAnswer = target;
        // Without a path the document asks the shell, which names the target; both rounds thus
        // take the Save As route.
        doc.SetPathName({});
        EXPECT_EQ(doc.DoSave({}, true), 0);
    }
    EXPECT_EQ(FileBytes(Path("old.vyr")), old);
    EXPECT_FALSE(fs::exists(Path("new.vyr")));
    ASSERT_EQ(shell.m_errors.size(), 2u);
    EXPECT_THAT(shell.m_errors[0], HasSubstr("Failed to save document."));
    // Only old.vyr is left: the failed saves removed their own unfinished files too.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// Reading takes a shared lock only: a file another program keeps open for reading can be read.
TEST_F(VyrSettingsFileTest, AFileIsOpenedForReadingOnlyToBeRead)
{
    ASSERT_EQ(doc.DoSave(Path("relay.vyr"), false), 1);
    ASSERT_EQ(::chmod(Path("relay.vyr").c_str(), 0444), 0);
    CCompoundFile other;
    // Stays open during the read below, which must therefore get by without an exclusive lock and,
    // with mode 0444, without write permission.
    ASSERT_TRUE(other.Open(Path("relay.vyr"), CCompoundFile::EOpenMode::Read));
    CFakeVyrSettingsOwner read;
    CVYRDocument reader(&shell);
    reader.SetManager(&read);
    EXPECT_EQ(reader.ReadSettingsFile(Path("relay.vyr"), nullptr, ""), 1);
}
} // namespace
