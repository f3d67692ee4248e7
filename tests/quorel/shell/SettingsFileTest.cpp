/*
 * Tests saving, opening and closing settings documents against real compound files in a temporary
 * folder. The usual path fills the document source, saves it, reads the file into doc and compares
 * the two as stored bytes. Opening normally takes ReadSettingsVersion first, which sets the
 * version word that the record layouts follow, then ReadStreamFromFile, where an empty stream name
 * means the whole file. Other tests build files stream by stream to get older versions, damage or
 * plug-in headers. Dialogs and error messages are observed through the log of the scripted shell.
 */
#include "FakePlugIns.h"
#include "ScriptedDocumentShell.h"

#include "quorel/shell/FileRecordContext.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/SettingsStreams.h"

#include "platform/Archive.h"
#include "platform/CompoundFile.h"

#include "tests/quorel/records/RecordBytes.h"
#include "tests/support/FakeRecordContext.h"
#include "tests/support/OlefileReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Streams = std::map<std::string, Bytes>;

// The bytes are taken in the host's own order, so expected streams built with this helper assume
// that the host stores a float as the file does.
Bytes FileFloatBytes(float value)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    return Bytes(bytes, bytes + 4);
}

// A file that cannot be opened gives empty bytes and no error, so two equal results do not by
// themselves prove that the file exists.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every stream of a compound file, read as another program would.
Streams ReadStreams(const std::string& path)
{
    CCompoundFile file;
    EXPECT_TRUE(file.Open(path, CCompoundFile::EOpenMode::Read));
    Streams streams;
    // Indexing the map creates the entry before the stream is read, so a stream that fails to read
    // still appears in the result, and the failed expectation marks the test.
    for (const std::string& name : file.GetStreamNames())
        EXPECT_TRUE(file.ReadStream(name, streams[name]));
    return streams;
}

// A compound file holding exactly these streams.
void WriteStreams(const std::string& path, const Streams& streams)
{
    // Loops reuse one file name, so the old file is removed first and none of its streams can
    // linger. The overload with an error code lets a file that is not there pass without an
    // exception.
    std::error_code error;
    fs::remove(path, error);
    CCompoundFile file;
    // A fatal assertion returns from this helper only. The calling test is marked as failed but
    // runs on, possibly with an incomplete file.
    ASSERT_TRUE(file.Create(path));
    for (const auto& [name, bytes] : streams)
        ASSERT_TRUE(file.WriteStream(name, bytes));
    ASSERT_TRUE(file.Commit());
}

std::string Text(size_t size, char fill)
{
    return std::string(size, fill);
}

template <size_t N> void Put(char (&field)[N], const std::string& text)
{
    // Clearing the whole field first leaves no remains of an earlier text behind the terminator.
    // At most N - 1 characters are copied, so the last byte stays zero: eight characters put into
    // a field of eight lose the last one.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A document connected to a KZR6100XSEV relay whose records all hold values other than their defaults.
void FillDocument(CQuorelDoc& doc, float fFirmware = 5.41f)
{
    // The order matters. The catalog number and firmware must be set before they are parsed and
    // applied, and the record values must come after ApplyConnectedUnit, which puts defaults into
    // logic and names that were not read from a file.
    doc.ResetToDefaults();
    doc.m_model.m_strCatalog = "830E4412-61110";
    doc.m_model.m_fFirmware = fFirmware;
    doc.m_model.m_bOnLine = 1;
    doc.ParseCatalogNumber();
    doc.ApplyConnectedUnit();
    doc.m_strConnection = CQuorelDoc::kOnLineText;
    doc.m_strSerial = "012345";
    doc.m_strUnitAddress = "00A";
    // The text follows the number, so 5.41 becomes V5.41 and 103.03 becomes V103.03. Tests that
    // read the header back compare against this form.
    char firmwareText[16];
    std::snprintf(firmwareText, sizeof firmwareText, "V%.2f", fFirmware);
    doc.m_strFirmware = firmwareText;
    doc.m_strUnitName = "FEEDER 7";
    // The flags are overwritten after the catalog number was parsed, so they need not agree with
    // it. The byte-for-byte header test spells out the resulting sequence 0, 1, 1, 0, 0, 0, 1, 0,
    // 1, and a change here has to be made there too.
    CCatalogFlags& flags = doc.m_model.m_flags;
    flags.m_bCatalog11OptionA = flags.m_bNeutralRangeAlt = flags.m_bPhaseRangeAlt = flags.m_bNeutralRangeLow = 0;
    flags.m_bOptionsFromGroup = 0;
    flags.m_bCatalog11OptionB = flags.m_b50Hz = flags.m_bPhaseRangeLow = flags.m_bFrequencyOption = 1;

    // Group and index both go into the number: value 5 of the second group is 2005. As long as a
    // group holds no more than 1000 values, no two places share a number, and swapped groups or
    // shifted values show up in a comparison.
    for (int g = 0; g < CQuorelDoc::kSettingsGroups; ++g)
        for (int v = 0; v < CSettings::kValues; ++v)
            doc.m_aGroups[g].m_alValue[v] = 1000 * (g + 1) + v;
    CConfig& config = doc.m_config;
    for (int i = 0; i < CConfig::kConfigValues; ++i)
        config.m_alConfig[i] = 100 + i;
    for (int i = 0; i < CConfig::kExtendedValues; ++i)
        config.m_alExtended[i] = 50 + i;
    Put(config.m_szUnitName, "FEEDER 7");
    config.m_strConfigText = "config";
    config.m_nOciButtons = 1;
    config.m_nBreakerButton = 2;
    for (int i = 0; i < CPgmInputs::kEntries; ++i)
    {
        // Different bases keep the three masks apart: entry 1 holds 1, 0x101 and 0x201. The test
        // of older versions relies on this, expecting the 1 to come back from a version 4 file and
        // the 0x101 not to.
        doc.m_pgmInputs.m_adwInputMaskA[i] = i;
        doc.m_pgmInputs.m_adwInputMaskD[i] = 0x100 + i;
        doc.m_pgmInputs.m_adwInputMaskE[i] = 0x200 + i;
    }
    Put(doc.m_pgmInputs.m_aszInputName[0], "IN ONE");
    Put(doc.m_pgmInputs.m_aszBlockName[5], "C6");
    // The upper half of each word is set, so a layout that kept only 16 bits would not read back
    // equal.
    for (int i = 0; i < CPgmOutputs::kOutputs; ++i)
        doc.m_pgmOutputs.m_adwOutputAnd[i] = 0xFFFF0000u + i;
    for (int i = 0; i < CPgmOutputs::kTimersB; ++i)
        doc.m_pgmOutputs.m_anTimerB[i] = 7 + i;
    for (int i = 0; i < CPgmOutputs::kUserEntries; ++i)
        doc.m_pgmOutputs.m_adwUserMask[i] = 0x1000u + i;
    Put(doc.m_pgmOutputs.m_aszUserName[3], "LED 4");
    doc.m_userLogicalIO.m_nUlioConfig = 5;
    Put(doc.m_userLogicalIO.m_aszUloName[15], "ULO 16");
    for (int i = 0; i < CAlarm::kAlarms; ++i)
        doc.m_alarm.m_alAlarm[i] = 500 + i;
    doc.m_fli.m_alIndex[31] = 17;
    Put(doc.m_fli.m_aszName[31], "LAST FLI");
    for (int i = 0; i < CGlobRegMapping::kRegisters; ++i)
        doc.m_globRegMapping.m_alRegister[i] = 40000 + i;
    doc.m_userDisplayMsgs.m_nMessageCount = 2;
    Put(doc.m_userDisplayMsgs.m_aszMessage[1], "HELLO");
    for (int i = 0; i < CBftData::kValues; ++i)
        doc.m_bftData.m_alBft[i] = 30 + i;
    doc.m_masterTrip.m_dwTripMask = 0x12345678;
    doc.m_communication.m_nUnitAddress = 10;
    doc.m_communication.m_anParameter[9] = 9;
    for (int i = 0; i < CCounter::kCounters; ++i)
        doc.m_counter.m_alCounter[i] = 60 + i;
    doc.m_userReg.m_aalRegister[0][31] = 77;
    // The whole-file save leaves this record out. The value has to differ from the default so that
    // the save-and-reopen test can see that it did not travel.
    doc.m_ucaCommunication.m_data.m_nAeQualifier = 33;
}

// The header stream the document writes.
Bytes HeaderOf(CQuorelDoc& doc)
{
    CArchive ar(CArchive::store);
    doc.Serialize(ar);
    return ar.TakeBuffer();
}

// Each settings record of the document as its stream holds it in a file of the version this program writes.
Streams RecordsOf(CQuorelDoc& doc)
{
    // Version 6 is used whatever doc.m_wFileVersion holds. Documents opened from files of
    // different versions can then be compared in one common layout.
    const CFileRecordContext context(doc, 6);
    Streams records;
    for (const CSettingsStream& stream : SettingsStreams())
    {
        const auto copy = stream.m_pfnCopy(stream.m_pfnRecord(doc));
        records[stream.m_pszName] = StoreRecord(*copy, &context);
    }
    return records;
}

// What a failed read must leave as it was.
struct CDocSnapshot
{
    // Header and records are held as the bytes they would be written as, with the model state,
    // version word and modified flag beside them. A document field that is neither stored in a
    // stream nor listed here is not watched, for example m_strUnitName.
    explicit CDocSnapshot(CQuorelDoc& doc)
        : m_header(HeaderOf(doc)), m_records(RecordsOf(doc)), m_model(doc.m_model), m_wFileVersion(doc.m_wFileVersion),
          m_fileVersion(StoreRecord(doc.m_fileVersion)), m_bModified(doc.IsModified())
    {
    }
    // The defaulted comparison goes through each member, so a member added to the snapshot is
    // compared without further code, provided its type can be compared for equality.
    bool operator==(const CDocSnapshot&) const = default;

    Bytes m_header;
    Streams m_records;
    CRelayModelState m_model;
    uint16_t m_wFileVersion;
    Bytes m_fileVersion;
    bool m_bModified;
};

// The stream names of a file that the whole-file save writes.
const std::set<std::string> kWholeFileStreams = {
    "Quorel Doc",
    "Primary Settings",
    "Alt1 Settings",
    "Alt2 Settings",
    "Config Settings",
    "Programmable Input Settings",
    "Programmable Output Settings",
    "ULIO Settings",
    "Alarm Settings",
    "Fli Index & Names Settings",
    "Global Reg Map Settings",
    "User Display Msg Settings",
    "Breaker Fail Settings",
    "MasterTripOutput Settings",
    "Communication Settings",
    "Counter Settings",
    "User Definable Reg Settings",
    "PQM Settings",
    "Quorel Settings Version",
};

class SettingsFileTest : public testing::Test
{
protected:
    SettingsFileTest()
    {
        // mkdtemp replaces the trailing XXXXXX in the buffer it is given, so the string must be
        // writable and m_folder can be taken from it only after the call. Each test thus works in
        // a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "quorel-settings-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Only doc is reset here. FillDocument resets source itself, so a test that uses source
        // without filling it must do its own reset.
        doc.ResetToDefaults();
    }
    ~SettingsFileTest() override
    {
        // The overload with an error code keeps the destructor from throwing when the folder
        // cannot be removed completely.
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // A file saved whole from a filled document.
    std::string SavedFile(const std::string& name = "feeder7.qrl", float fFirmware = 5.41f)
    {
        // Each call fills source afresh, so changes a test made to source earlier are lost.
        // Afterwards source is unmodified and bound to the saved path, and a test can go on to
        // edit and save it again.
        FillDocument(source, fFirmware);
        const std::string path = PathOf(name);
        EXPECT_EQ(source.DoSave(path), 1);
        return path;
    }

    // The streams of a file of an older version: every whole-file stream of the source laid out as that version
    // writes it, and a version stream unless the version is 0.
    Streams OlderFile(uint16_t wVersion)
    {
        FillDocument(source);
        // The context carries the version to the records, and each one chooses its layout by it.
        // The header is the same for the versions used here and needs no context.
        const CFileRecordContext context(source, wVersion);
        Streams streams = {{kHeaderStreamName, HeaderOf(source)}};
        for (const CSettingsStream& stream : SettingsStreams())
            if (stream.IsWrittenWhole())
                streams[stream.m_pszName] = StoreRecord(stream.m_pfnRecord(source), &context);
        // A file without a version stream counts as version 0, so that version is expressed by
        // leaving the stream out.
        if (wVersion != 0)
        {
            CKzrFileVersion version;
            version.Initialize();
            // Initialize fills in the current version, 6, so the older number has to be written
            // over it afterwards.
            version.m_wMajor = wVersion;
            streams[kVersionStreamName] = StoreRecord(version);
        }
        return streams;
    }

    std::vector<std::string> FileErrors() const
    {
        // Searching backwards from position 0 matches the prefix at the start of the line only.
        // The 12 is the length of "file error: " and must change together with the text that
        // ShowFileError logs: "file error: abc" gives "abc".
        std::vector<std::string> errors;
        for (const std::string& line : shell.m_log)
            if (line.rfind("file error: ", 0) == 0)
                errors.push_back(line.substr(12));
        return errors;
    }

    fs::path m_folder;
    CQuorelDoc source;
    // The shell is declared before doc because doc receives its address on construction. Members
    // are destroyed in reverse order, so the shell also outlives the document.
    CScriptedDocumentShell shell;
    CQuorelDoc doc{&shell};
};

TEST_F(SettingsFileTest, SaveAndReopenGivesBackTheIdentityAndEveryRecord)
{
    const std::string path = SavedFile();
    EXPECT_FALSE(source.IsModified());
    EXPECT_EQ(source.GetPathName(), path);
    EXPECT_EQ(source.GetTitle(), "feeder7");

    // The UCA tab gets a state the read must leave alone, since the saved file has no stream for
    // it. The modified flag is set next so that the check at the end proves that opening a whole
    // file clears it.
    doc.m_model.m_anTabState[kTabUcaCommunication] = kDataEdited;
    doc.SetModifiedFlag();
    // The version is read before the streams because their layouts follow it. Tests that leave
    // this call out rely on the 6 that ResetToDefaults puts into the version word.
    ASSERT_EQ(doc.ReadSettingsVersion(path), 1);
    ASSERT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 1);

    EXPECT_EQ(HeaderOf(doc), HeaderOf(source));
    EXPECT_EQ(doc.m_model.m_strCatalog, "830E4412-61110");
    EXPECT_EQ(doc.m_model.m_nRelayType, 4);
    EXPECT_EQ(doc.m_strUnitName, CQuorelDoc::kNoUnitNameText); // not stored
    Streams expected = RecordsOf(source);
    Streams read = RecordsOf(doc);
    // The UCA settings are saved by the settings sheet only.
    EXPECT_NE(read["UCA Communication Settings"], expected["UCA Communication Settings"]);
    // The UCA record is taken out of both maps once its difference has been checked. What remains
    // must agree in full, names as well as bytes.
    read.erase("UCA Communication Settings");
    expected.erase("UCA Communication Settings");
    EXPECT_EQ(read, expected);

    // Every tab read is marked as read from a file; the UCA tab keeps its state.
    for (int tab = 0; tab < kSettingsTabCount; ++tab)
    {
        // The comparison with <= leans on the order of the tab enumeration: each tab up to the
        // configuration tab must belong to a stream the whole-file save writes. A tab inserted
        // before it without such a stream would fail here.
        const bool bRead = tab <= kTabConfiguration || tab == kTabPgmInputsOutputs || tab == kTabMasterTrip ||
                           tab == kTabCommunication || tab == kTabCounters || tab == kTabUserRegisters ||
                           tab == kTabPowerQuality;
        const int expectedState = bRead ? kDataFromFile : tab == kTabUcaCommunication ? kDataEdited : kDataDefault;
        EXPECT_EQ(doc.m_model.m_anTabState[tab], expectedState) << "tab " << tab;
    }
    EXPECT_EQ(doc.m_wFileVersion, 6);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(FileErrors().empty());
}

// "PQM Settings" used to leave out which units are enabled and the THD window type.
TEST_F(SettingsFileTest, PqmSettingsKeepTheEnabledUnitsAndTheWindowTypeThroughASaveAndRead)
{
    FillDocument(source, 5.41f);
    source.m_pqmSettings.m_UnitsEnabled = 0x29;
    source.m_pqmSettings.m_THDWindowType = 1;
    source.m_pqmSettings.m_SagMomVoltage = 55;
    const std::string path = PathOf("pqm.qrl");
    ASSERT_EQ(source.DoSave(path), 1);

    // The reader is preset to another set of units, so finding 0x29 afterwards means that it came
    // out of the file.
    doc.m_pqmSettings.m_UnitsEnabled = CPqmSettings::kAllUnits;
    ASSERT_EQ(doc.ReadSettingsVersion(path), 1);
    ASSERT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 1);
    EXPECT_EQ(doc.m_pqmSettings.m_UnitsEnabled, 0x29);
    EXPECT_EQ(doc.m_pqmSettings.m_THDWindowType, 1);
    EXPECT_EQ(doc.m_pqmSettings.m_SagMomVoltage, 55);
}

TEST_F(SettingsFileTest, HeaderAndVersionStreamsAreWrittenByteForByte)
{
    const std::string path = SavedFile();
    const Streams streams = ReadStreams(path);
    // The expected header is assembled by hand instead of through HeaderOf. A changed field order
    // or width in Serialize would still survive a round trip, but it fails here, where existing
    // files would be affected.
    const Bytes header = CStreamBytes()
                             .String("OnLine")
                             .String("830E4412-61110")
                             .String("012345")
                             .String("00A")
                             .String("V5.41")
                             .L32({4})
                             .Append(FileFloatBytes(5.41f))
                             .L32({0, 1, 1, 0, 0, 0, 1, 0, 1}) // options A, B; 50 Hz; range flags; group; frequency
                             .L32({0});                        // no embedded items
    EXPECT_EQ(streams.at("Quorel Doc"), header);
    EXPECT_EQ(streams.at("Quorel Settings Version"),
              CStreamBytes().L16({6, 0}).String("Initial release").L16({0, 0, 0, 0, 0, 0, 0, 0}).Get());
    // Each settings stream holds exactly what its record writes.
    const Streams records = RecordsOf(source);
    for (const auto& [name, bytes] : streams)
    {
        if (records.count(name))
        {
            EXPECT_EQ(bytes, records.at(name)) << name;
        }
    }
}

TEST_F(SettingsFileTest, IndependentReaderSeesExactlyTheWholeFileStreams)
{
    if (!HasIndependentReader())
        GTEST_SKIP() << "no python3 to run the independent reader";
    const std::string path = SavedFile();
    std::map<std::string, std::string> listed = ListWithOlefile(path);
    std::set<std::string> names;
    // The listing carries a clsid entry beside the streams. It has to be dropped, or the
    // comparison with the stream names would fail.
    for (const auto& [name, content] : listed)
        if (name != "clsid")
            names.insert(name);
    EXPECT_EQ(names, kWholeFileStreams);
    EXPECT_EQ(listed["Alarm Settings"], Hex(StoreRecord(source.m_alarm)));
}

TEST_F(SettingsFileTest, AMissingStreamIsSkippedAndLeavesItsTab)
{
    Streams streams = ReadStreams(SavedFile());
    streams.erase("Alarm Settings");
    streams.erase("ULIO Settings");
    const std::string path = PathOf("partial.qrl");
    WriteStreams(path, streams);

    // 4242 and the edited state are marks that the saved file does not hold. Finding both after
    // the read shows that neither the record nor its tab was touched.
    doc.m_alarm.m_alAlarm[0] = 4242;
    doc.m_model.m_anTabState[kTabAlarms] = kDataEdited;
    const Bytes ulio = StoreRecord(doc.m_userLogicalIO);
    ASSERT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 1);
    EXPECT_EQ(doc.m_alarm.m_alAlarm[0], 4242);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlarms], kDataEdited);
    EXPECT_EQ(StoreRecord(doc.m_userLogicalIO), ulio);
    // One stream serves both user logic tabs, configuration and names, so its absence must leave
    // the two of them in their default state.
    EXPECT_EQ(doc.m_model.m_anTabState[kTabUserLogicalIoConfig], kDataDefault);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabUserLogicalIoNames], kDataDefault);
    // Counters are checked to show that the read carried on past the missing streams and still
    // took over those that are there.
    EXPECT_EQ(doc.m_model.m_anTabState[kTabCounters], kDataFromFile);
    EXPECT_EQ(doc.m_counter.m_alCounter[0], 60);
    EXPECT_TRUE(FileErrors().empty());

    // A stream asked for alone that the file lacks: 0, without a message.
    EXPECT_EQ(doc.ReadStreamFromFile(path, "Alarm Settings", &doc.m_alarm), 0);
    EXPECT_TRUE(FileErrors().empty());
}

// Fault mended: the whole-file save wrote no version stream, so a file opened from an older version was saved in
// the new layouts under no version word and re-opened corrupted.
TEST_F(SettingsFileTest, AFileOfAnOlderVersionIsSavedWithTheVersionItsLayoutsFollow)
{
    // Version 0 is a file with no version stream and version 4 is one that names its version. Both
    // use older layouts, but ReadSettingsVersion answers 0 for the first and 1 for the second.
    for (uint16_t wVersion : {0, 4})
    {
        SCOPED_TRACE("version " + std::to_string(wVersion));
        const std::string older = PathOf("older.qrl");
        WriteStreams(older, OlderFile(wVersion));
        doc.ResetToDefaults();
        ASSERT_EQ(doc.ReadSettingsVersion(older), wVersion == 0 ? 0 : 1);
        ASSERT_EQ(doc.ReadStreamFromFile(older, "", nullptr), 1);
        // ResetToDefaults had set the version word to 6, so a file without a version stream must
        // actively bring it down to 0. Otherwise its streams would be read in the wrong layout.
        EXPECT_EQ(doc.m_wFileVersion, wVersion);
        // The older layouts hold no buttons, control maps or targets: those keep the document's values.
        EXPECT_EQ(doc.m_config.m_alConfig[0], 100);
        EXPECT_EQ(doc.m_config.m_nBreakerButton, 0);
        EXPECT_EQ(doc.m_pgmInputs.m_adwInputMaskA[1], 1u);
        EXPECT_NE(doc.m_pgmInputs.m_adwInputMaskD[1], 0x101u);
        EXPECT_NE(doc.m_pgmOutputs.m_adwUserMask[0], 0x1000u);
        EXPECT_TRUE(FileErrors().empty());

        const std::string saved = PathOf("saved.qrl");
        ASSERT_EQ(doc.DoSave(saved), 1);
        EXPECT_EQ(doc.m_wFileVersion, 6);
        CQuorelDoc reopened;
        reopened.ResetToDefaults();
        ASSERT_EQ(reopened.ReadSettingsVersion(saved), 1);
        ASSERT_EQ(reopened.ReadStreamFromFile(saved, "", nullptr), 1);
        EXPECT_EQ(reopened.m_wFileVersion, 6);
        // The comparison is with doc and not with source, because the older layouts had already
        // dropped some of the values in source before doc read them. What the save must keep is
        // what doc held.
        EXPECT_EQ(RecordsOf(reopened), RecordsOf(doc));
        EXPECT_EQ(HeaderOf(reopened), HeaderOf(doc));
    }
}

// Fault mended: the version word survived a new document, which then wrote its streams in the last file's layout.
TEST_F(SettingsFileTest, ANewDocumentStartsWithTheVersionThisProgramWrites)
{
    const std::string older = PathOf("older.qrl");
    WriteStreams(older, OlderFile(4));
    ASSERT_EQ(doc.ReadSettingsVersion(older), 1);
    EXPECT_EQ(doc.m_wFileVersion, 4);
    doc.ResetToDefaults();
    EXPECT_EQ(doc.m_wFileVersion, 6);
    EXPECT_EQ(doc.m_fileVersion.m_wMajor, 6);
    EXPECT_EQ(doc.m_fileVersion.m_strRelease, "Initial release");
    EXPECT_EQ(doc.GetFileVersion(), 6);
}

// Fault mended: a settings file holds the relay's test password but was created with the umask's permissions
// (0644). Every save leaves it readable by its owner only: a new file, a file saved whole over one others could
// read, a single stream's save and the settings sheet's save.
TEST_F(SettingsFileTest, EverySaveLeavesTheFileReadableByItsOwnerOnly)
{
    auto mode = [](const std::string& path)
    {
        struct stat status
        {
        };
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        // The mask strips the file type from st_mode and keeps the permission bits together with
        // setuid, setgid and sticky, so an unexpected special bit fails the comparison as well.
        return status.st_mode & 07777;
    };
    // A mask of 022 would let an ordinary create end up at 0644, whatever mask the test run was
    // started with. The mask belongs to the whole process, so the previous one is kept and put
    // back at the end.
    const mode_t umask = ::umask(022);
    const std::string path = SavedFile();
    EXPECT_EQ(mode(path), 0600u) << "a new file";
    // The four ways to save are the whole file, a single stream, several streams merged into the
    // existing file, and several streams replacing the file, which the last argument selects.
    const std::function<int()> saves[] = {
        [&] { return source.DoSave(path); },
        [&] { return source.SaveStreamToFile("Alarm Settings", &source.m_alarm); },
        [&] { return source.SaveStreamsToFile(path, {"Alarm Settings"}, false); },
        [&] { return source.SaveStreamsToFile(path, {"Alarm Settings"}, true); },
    };
    for (size_t nSave = 0; nSave < std::size(saves); ++nSave)
    {
        // The file is opened up again before each save. Without this the 0600 left by the save
        // before would be found again, and a save that merely kept the existing mode would pass.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        EXPECT_EQ(saves[nSave](), 1) << nSave;
        EXPECT_EQ(mode(path), 0600u) << "save " << nSave << " over a file others could read";
    }
    ::umask(umask);
}

TEST_F(SettingsFileTest, ASingleStreamSaveKeepsEveryOtherStream)
{
    const std::string path = SavedFile();
    const Streams before = ReadStreams(path);
    source.m_alarm.m_alAlarm[3] = 9999;
    source.SetModifiedFlag();
    // The shell is attached only now, after the first save, so the log shows nothing but what the
    // single-stream save asks for.
    source.SetShell(&shell);
    shell.m_log.clear();
    ASSERT_EQ(source.SaveStreamToFile("Alarm Settings", &source.m_alarm), 1);
    EXPECT_EQ(source.m_bNewFile, 0);
    EXPECT_THAT(shell.m_log, testing::IsEmpty()); // no dialog for an existing file

    Streams after = ReadStreams(path);
    EXPECT_EQ(after.at("Alarm Settings"), StoreRecord(source.m_alarm));
    // The one stream that was meant to change is put back in the copy. A single comparison then
    // covers the others and also catches a stream that was added or dropped.
    after["Alarm Settings"] = before.at("Alarm Settings");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(source.IsModified()); // the other tabs may hold edits not yet saved
}

TEST_F(SettingsFileTest, CaptureSettingsWrittenByTheSheetOpenWithTheFile)
{
    const std::string path = SavedFile();
    source.m_waveCapture.m_dwTriggerMaskA = 0x5A;
    source.m_waveCapture.m_dwMode = 3;
    source.m_waveCapture.m_nTriggerPosition = 40;
    source.m_dfrWaveCapture.Initialize();
    // The whole-file save writes neither of the two capture streams, so they are added to the
    // saved file one at a time. The open that follows has to pick them up although a plain saved
    // file lacks them.
    ASSERT_EQ(source.SaveStreamToFile("Waveform Capture Settings", &source.m_waveCapture), 1);
    ASSERT_EQ(source.SaveStreamToFile("DFR Waveform Capture Settings", &source.m_dfrWaveCapture), 1);

    ASSERT_EQ(doc.ReadSettingsVersion(path), 1);
    ASSERT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 1);
    EXPECT_EQ(StoreRecord(doc.m_waveCapture), StoreRecord(source.m_waveCapture));
    EXPECT_EQ(StoreRecord(doc.m_dfrWaveCapture), StoreRecord(source.m_dfrWaveCapture));
    EXPECT_EQ(doc.m_model.m_anTabState[kTabWaveCapture], kDataFromFile);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabDfrWaveCapture], kDataFromFile);
    // A connection gives the capture the trigger-position row of its record type (3: row 35).
    doc.ApplyConnectedUnit();
    EXPECT_EQ(doc.m_waveCapture.m_index.m_anRow[0], 35);
}

TEST_F(SettingsFileTest, ASingleStreamSaveIntoANewFileWritesTheHeaderAndTheVersionFirst)
{
    FillDocument(doc);
    const std::string path = PathOf("counters.qrl");
    doc.SetPathName(path);
    // The file does not exist yet, so the save asks for a name and proposes the document's path.
    // The shell must have its answer ready, since an empty one counts as Cancel.
    shell.m_strSettingsFile = path;
    shell.m_log.clear();
    ASSERT_EQ(doc.SaveStreamToFile("Counter Settings", &doc.m_counter), 1);
    EXPECT_THAT(shell.m_log, ElementsAre("choose settings file [" + path + "]"));
    EXPECT_EQ(doc.m_bNewFile, 1);
    const Streams streams = ReadStreams(path);
    // The map is compared as a whole: a new file started by one page holds the header, the version
    // and that page, and no streams for records that were not saved.
    EXPECT_EQ(streams, (Streams{{"Quorel Doc", HeaderOf(doc)},
                                {"Quorel Settings Version", StoreRecord(doc.m_fileVersion)},
                                {"Counter Settings", StoreRecord(doc.m_counter)}}));

    // The settings sheet's save: the version stream first, then its pages.
    const std::string sheetPath = PathOf("sheet.qrl");
    doc.SetPathName(sheetPath);
    shell.m_strSettingsFile = sheetPath;
    // The version is written while the file does not exist yet, so this call has to create it. The
    // page saved next goes into the same file, and the names below show that the header came along
    // as well.
    ASSERT_EQ(doc.WriteSettingsVersion(), 1);
    ASSERT_EQ(doc.SaveStreamToFile("Config Settings", &doc.m_config), 1);
    std::set<std::string> names;
    for (const auto& [name, bytes] : ReadStreams(sheetPath))
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"Quorel Doc", "Quorel Settings Version", "Config Settings"}));

    // Cancelled dialog: nothing written.
    doc.SetPathName(PathOf("never.qrl"));
    shell.m_strSettingsFile.clear();
    EXPECT_EQ(doc.SaveStreamToFile("Counter Settings", &doc.m_counter), 0);
    EXPECT_FALSE(fs::exists(PathOf("never.qrl")));
}

TEST_F(SettingsFileTest, AReadOnlyFileIsNeverOverwritten)
{
    const std::string path = SavedFile();
    // Write permission is taken away from the owner too. A saved file is 0600 at first, so this
    // leaves it readable but not to be written by anyone.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Bytes before = ReadBytes(path);
    FillDocument(doc);
    doc.m_alarm.m_alAlarm[0] = 1;
    shell.m_log.clear();

    // A page saved into it: the dialog offers the file, Cancel writes nothing.
    doc.SetPathName(path);
    EXPECT_EQ(doc.SaveStreamToFile("Alarm Settings", &doc.m_alarm), 0);
    EXPECT_THAT(shell.m_log, ElementsAre("choose settings file [" + path + "]"));
    // The user insists on the same file: refused, reported.
    shell.m_strSettingsFile = path;
    EXPECT_EQ(doc.SaveStreamToFile("Alarm Settings", &doc.m_alarm), 0);
    ASSERT_EQ(FileErrors().size(), 1u);
    EXPECT_THAT(FileErrors()[0], HasSubstr("Failed to save document."));
    // File Save: the dialog too; another file takes the document.
    const std::string other = PathOf("copy.qrl");
    shell.m_strSettingsFile = other;
    shell.m_log.clear();
    // Unlike the refused save above, another name is chosen here. The save succeeds and the
    // document adopts the new path, so later saves no longer aim at the read-only file.
    EXPECT_EQ(doc.DoFileSave(), 1);
    EXPECT_THAT(shell.m_log, ElementsAre("choose settings file [" + path + "]"));
    EXPECT_EQ(doc.GetPathName(), other);
    EXPECT_EQ(ReadStreams(other).at("Alarm Settings"), StoreRecord(doc.m_alarm));
    // The comparison comes after all three attempts and covers the raw bytes, so a partial write
    // or a rewrite with equal contents in another arrangement would show.
    EXPECT_EQ(ReadBytes(path), before);
}

// Fault mended: writing version 6 into a file of an older version left its other streams in the old layouts
// under the new version word.
TEST_F(SettingsFileTest, WritingTheVersionIntoAnOlderFileLaysItsStreamsOutAnew)
{
    const std::string path = PathOf("older.qrl");
    WriteStreams(path, OlderFile(4));
    const Streams before = ReadStreams(path);
    // This reader records what the file meant in its old layout, before anything is written into
    // it. The stream bytes alone could not serve for that, since they are expected to change.
    CQuorelDoc readBefore;
    readBefore.ResetToDefaults();
    ASSERT_EQ(readBefore.ReadSettingsVersion(path), 1);
    ASSERT_EQ(readBefore.ReadStreamFromFile(path, "", nullptr), 1);

    // The settings sheet of a new document saves its alarms into the file.
    doc.SetPathName(path);
    ASSERT_EQ(doc.WriteSettingsVersion(), 1);
    ASSERT_EQ(doc.SaveStreamToFile("Alarm Settings", &doc.m_alarm), 1);

    const Streams after = ReadStreams(path);
    EXPECT_EQ(after.at("Quorel Settings Version"), StoreRecord(doc.m_fileVersion));
    // The configuration is laid out differently in versions 4 and 6, so its bytes must change. The
    // primary settings have the same layout in both and must stay identical.
    EXPECT_NE(after.at("Config Settings"), before.at("Config Settings"));
    EXPECT_EQ(after.at("Primary Settings"), before.at("Primary Settings"));
    CQuorelDoc readAfter;
    readAfter.ResetToDefaults();
    ASSERT_EQ(readAfter.ReadSettingsVersion(path), 1);
    EXPECT_EQ(readAfter.m_wFileVersion, 6);
    ASSERT_EQ(readAfter.ReadStreamFromFile(path, "", nullptr), 1);
    // Values the old layout lacks are defaults in readBefore, and the rewritten streams must hold
    // defaults there too. Only the alarms differ, since they came from doc, so they are replaced
    // before the comparison.
    Streams expected = RecordsOf(readBefore);
    expected["Alarm Settings"] = StoreRecord(doc.m_alarm);
    EXPECT_EQ(RecordsOf(readAfter), expected);

    // Pages saved into an older file without the version first follow the file's own version.
    const std::string older = PathOf("older2.qrl");
    WriteStreams(older, OlderFile(4));
    // WriteSettingsVersion is left out on purpose in this half. The file stays at version 4, and
    // the page has to be laid out for that version and not for the document's 6.
    doc.SetPathName(older);
    doc.m_config.m_nBreakerButton = 2;
    doc.m_config.m_alConfig[0] = 321;
    ASSERT_EQ(doc.SaveStreamToFile("Config Settings", &doc.m_config), 1);
    CQuorelDoc reader;
    reader.ResetToDefaults();
    // The starting value is pinned to 0 first. The document being saved holds 2, so a 0 after the
    // read shows that the button was neither stored nor read by mistake.
    ASSERT_EQ(reader.m_config.m_nBreakerButton, 0);
    ASSERT_EQ(reader.ReadSettingsVersion(older), 1);
    EXPECT_EQ(reader.m_wFileVersion, 4);
    ASSERT_EQ(reader.ReadStreamFromFile(older, "Config Settings", &reader.m_config), 1);
    EXPECT_EQ(reader.m_config.m_nBreakerButton, 0); // version 4 holds no buttons
    EXPECT_EQ(reader.m_config.m_alConfig[0], 321);
}

// The header with its closing count of embedded objects (its last four bytes) set to nItems.
// A header too short to hold the count comes back as it was.
Bytes WithItemCount(Bytes header, uint8_t nItems)
{
    // The count is stored with its lowest byte first, so only that byte is set. The other three
    // are zero in a header written by the document, and an nItems of 1 therefore gives a count of
    // exactly 1.
    if (header.size() >= 4)
        header[header.size() - 4] = nItems;
    return header;
}

TEST_F(SettingsFileTest, TheHeaderEndsWithNoEmbeddedObjects)
{
    const Bytes header = HeaderOf(doc);
    // This must be a fatal assertion, because the next line steps back four bytes from the end of
    // the header.
    ASSERT_GE(header.size(), 4u);
    EXPECT_EQ(Bytes(header.end() - 4, header.end()), (Bytes{0, 0, 0, 0}));
}

TEST_F(SettingsFileTest, BadFilesFailClearlyAndChangeNothing)
{
    const Streams good = ReadStreams(SavedFile());
    const Bytes goodFile = ReadBytes(PathOf("feeder7.qrl"));
    struct Case
    {
        const char* m_pszName;
        std::string m_strFile; // the file's bytes, or empty: streams
        Streams m_streams;
    };
    // Each variant starts from the streams of a file that opens, with a single one replaced, so a
    // failure can be put down to that stream.
    auto with = [&](const std::string& name, const Bytes& bytes)
    {
        Streams streams = good;
        streams[name] = bytes;
        return streams;
    };
    // Two headers use the long form of a text length, marked by leading 0xFF bytes: the first
    // announces 0x1000, or 4096, characters but has one, the second the largest 32-bit length. The
    // cut of nine bytes removes the closing count, the last flag and one byte of the flag before
    // it. A version of three bytes is too short for its first two 16-bit words.
    const Case cases[] = {
        {"not a compound file", "Primary settings, version 6\n", {}},
        {"truncated", std::string(goodFile.begin(), goodFile.begin() + 1536), {}},
        {"header text longer than its stream", {}, with("Quorel Doc", {0xFF, 0xFF, 0xFF, 0x00, 0x10, 0, 0, 'O'})},
        {"huge header text length", {}, with("Quorel Doc", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"header cut in its flags",
         {},
         with("Quorel Doc", Bytes(good.at("Quorel Doc").begin(), good.at("Quorel Doc").end() - 9))},
        {"damaged version", {}, with("Quorel Settings Version", {6, 0, 0})},
        {"header with embedded objects", {}, with("Quorel Doc", WithItemCount(good.at("Quorel Doc"), 1))},
    };
    // The document holds firmware 5.2 while the files carry 5.41. Should a failed read take over
    // even part of a header, the snapshots would differ.
    FillDocument(doc, 5.2f);
    doc.m_model.m_anTabState[kTabAlarms] = kDataEdited;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        const std::string path = PathOf("bad.qrl");
        if (c.m_strFile.empty())
            WriteStreams(path, c.m_streams);
        else
            WriteBytes(path, Bytes(c.m_strFile.begin(), c.m_strFile.end()));
        shell.m_log.clear();
        const CDocSnapshot before(doc);
        // ReadSettingsVersion is not called first, so the whole-file read itself has to notice the
        // damaged version stream. One message per failed file is expected, and none of the cases
        // may change the document.
        EXPECT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 0);
        ASSERT_EQ(FileErrors().size(), 1u);
        EXPECT_THAT(FileErrors()[0], testing::StartsWith("Failed to open document.\n"));
        EXPECT_TRUE(CDocSnapshot(doc) == before);
    }
}

TEST_F(SettingsFileTest, ADamagedSettingsStreamIsReportedAndLeavesItsRecord)
{
    Streams streams = ReadStreams(SavedFile());
    Bytes& config = streams["Config Settings"];
    // The stream is cut after 68 + 18 + 16 = 102 bytes, which is where the configuration text
    // begins. The appended bytes then announce a text far longer than what is left in the stream.
    config.resize(17 * 4 + 18 + 4 * 4);
    config.insert(config.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); // a text of 4 GB
    const std::string path = PathOf("damaged.qrl");
    WriteStreams(path, streams);

    const Bytes configBefore = StoreRecord(doc.m_config);
    shell.m_log.clear();
    // Damage in one settings stream does not fail the open, in contrast to a damaged header. The
    // call returns 1, reports the stream and reads the rest.
    ASSERT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 1);
    // The 102 bytes before the damage are readable, so this also shows that values from the first
    // part of a broken stream do not slip into the record.
    EXPECT_EQ(StoreRecord(doc.m_config), configBefore);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabConfiguration], kDataDefault);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlarms], kDataFromFile);
    EXPECT_EQ(StoreRecord(doc.m_alarm), StoreRecord(source.m_alarm));
    ASSERT_EQ(FileErrors().size(), 1u);
    EXPECT_THAT(FileErrors()[0], HasSubstr("\nConfig Settings"));

    // The same stream read alone by the settings sheet: 0, reported, the record and the modified flag as they were.
    shell.m_log.clear();
    doc.SetModifiedFlag();
    EXPECT_EQ(doc.ReadStreamFromFile(path, "Config Settings", &doc.m_config), 0);
    EXPECT_EQ(StoreRecord(doc.m_config), configBefore);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(FileErrors().size(), 1u);
    EXPECT_THAT(FileErrors()[0], HasSubstr("\"Config Settings\""));
}

TEST_F(SettingsFileTest, ASingleStreamReadKeepsTheModifiedFlag)
{
    const std::string path = SavedFile();
    shell.m_log.clear();
    // Both states are tried, since a read that always set or always cleared the flag would pass
    // with one of them.
    for (bool bModified : {false, true})
    {
        doc.SetModifiedFlag(bModified);
        ASSERT_EQ(doc.ReadStreamFromFile(path, "Alarm Settings", &doc.m_alarm), 1);
        EXPECT_EQ(doc.IsModified(), bModified);
        EXPECT_EQ(doc.m_alarm.m_alAlarm[0], 500);
        // Reading the header stream alone puts it into m_fileDoc. The settings sheet can look at a
        // file's identity this way without opening the file as the document.
        ASSERT_EQ(doc.ReadStreamFromFile(path, "Quorel Doc", &doc.m_fileDoc), 1);
        EXPECT_EQ(doc.m_fileDoc.m_astrText[kFileTextFirmware], "V5.41");
        EXPECT_EQ(doc.IsModified(), bModified);
    }
    // A file that cannot be opened is reported with one message, whereas a stream missing from a
    // readable file gives 0 silently. The flag is still set from the last pass of the loop.
    EXPECT_EQ(doc.ReadStreamFromFile(PathOf("missing.qrl"), "Alarm Settings", &doc.m_alarm), 0);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(FileErrors().size(), 1u);
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileAsItWas)
{
    const std::string path = SavedFile();
    const Bytes before = ReadBytes(path);
    source.SetShell(&shell);
    source.m_alarm.m_alAlarm[0] = 1;
    source.SetModifiedFlag();
    // The limits make the disk run full at the very first write, early in the file and further
    // into it, so a save that had already begun writing is tested as well.
    for (size_t nFailAfter : {0u, 600u, 5000u})
    {
        SCOPED_TRACE(nFailAfter);
        size_t nWritten = 0;
        source.SetFileWriteFunction(
            [&](int fd, const void* data, size_t count) -> ssize_t
            {
                // A write that would pass the limit fails as a whole: with a limit of 600, a first
                // write of 512 bytes goes through and a second one is refused. The counter is not
                // reset between the two saves of a pass, so the save to the new file gets at most
                // what the first one left over.
                if (nWritten + count > nFailAfter)
                {
                    // The replacement fails the way ::write does, with -1 and the reason in errno,
                    // here a full disk.
                    errno = ENOSPC;
                    return -1;
                }
                nWritten += count;
                return ::write(fd, data, count);
            });
        shell.m_log.clear();
        EXPECT_EQ(source.DoSave(path), 0);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(source.IsModified());
        ASSERT_EQ(FileErrors().size(), 1u);
        EXPECT_THAT(FileErrors()[0], testing::StartsWith("Failed to save document.\n"));
        // A first save to a new file leaves nothing behind.
        EXPECT_EQ(source.DoSave(PathOf("new.qrl")), 0);
        EXPECT_FALSE(fs::exists(PathOf("new.qrl")));
    }
    // The ordinary write function is restored before the next check. The refusal to overwrite the
    // text file must come from its contents, not from a write that was made to fail.
    source.SetFileWriteFunction(nullptr);

    // A file that is not a settings file is not overwritten.
    const std::string text = PathOf("notes.qrl");
    WriteBytes(text, {'n', 'o', 't', 'e', 's'});
    EXPECT_EQ(source.DoSave(text), 0);
    EXPECT_EQ(ReadBytes(text), (Bytes{'n', 'o', 't', 'e', 's'}));
    EXPECT_EQ(source.GetPathName(), path);
}

TEST_F(SettingsFileTest, ClosingAModifiedDocumentSavesItWhenAsked)
{
    struct Case
    {
        IDocumentShell::ESaveChanges m_eAnswer;
        std::string m_strChosen;
        bool m_bCloses;
        std::vector<std::string> m_log;
    };
    const std::string path = PathOf("closing.qrl");
    // The cases share one document and depend on their order. The first three must leave it
    // unsaved and without a file, or the fourth would not be asked for a name. The proposed name
    // ends at the first space of the title, so "feeder 7" is offered as "feeder".
    const Case cases[] = {
        {IDocumentShell::kSaveCancel, path, false, {"save changes? feeder 7"}},
        {IDocumentShell::kSaveNo, path, true, {"save changes? feeder 7"}},
        {IDocumentShell::kSaveYes, "", false, {"save changes? feeder 7", "choose settings file [feeder]"}},
        {IDocumentShell::kSaveYes, path, true, {"save changes? feeder 7", "choose settings file [feeder]"}},
    };
    doc.SetTitle("feeder 7");
    for (const Case& c : cases)
    {
        // The flag is set again for each case, so that a case is asked about unsaved changes
        // whatever the one before it did to the flag.
        doc.SetModifiedFlag();
        shell.m_eSaveAnswer = c.m_eAnswer;
        shell.m_strSettingsFile = c.m_strChosen;
        shell.m_log.clear();
        EXPECT_EQ(doc.CanCloseFrame(), c.m_bCloses);
        EXPECT_EQ(shell.m_log, c.m_log);
    }
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(doc.IsModified());
    // Saved before: the next save goes to the same file without a dialog.
    doc.SetModifiedFlag();
    shell.m_log.clear();
    EXPECT_EQ(doc.DoFileSave(), 1);
    EXPECT_TRUE(shell.m_log.empty());
    EXPECT_TRUE(doc.CanCloseFrame());
}

// Mended: "Save changes to Untitled?" (settings read from the relay, on Connect, New Session or Exit), Yes,
// opened Save As with an empty file name.
TEST_F(SettingsFileTest, SaveChangesOfAnUntitledDocumentProposesItsTitle)
{
    const std::string path = PathOf("Untitled.qrl");
    // The question shows the empty title as it is, but the proposed file name falls back to
    // Untitled. After the save the title comes from the file name without its extension.
    doc.SetTitle({});
    doc.SetModifiedFlag();
    shell.m_eSaveAnswer = IDocumentShell::kSaveYes;
    shell.m_strSettingsFile = path;
    shell.m_log.clear();
    EXPECT_TRUE(doc.CanCloseFrame());
    EXPECT_THAT(shell.m_log, ElementsAre("save changes? ", "choose settings file [Untitled]"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(doc.GetTitle(), "Untitled");
}

// The programmable outputs of firmware numbered above 100 are laid out as special firmware writes them; a file of
// such firmware makes the document's firmware special, one of ordinary firmware does not.
TEST_F(SettingsFileTest, AFileOfFirmwareAbove100MarksSpecialFirmware)
{
    // The ordinary 5.41 stands between two special values, so a mark left over from the pass
    // before would be noticed. 100.5 shows that the limit lies at 100 and not at the next whole
    // number.
    for (float fFirmware : {103.03f, 5.41f, 100.5f})
    {
        SCOPED_TRACE(fFirmware);
        const std::string path = SavedFile("firmware.qrl", fFirmware);
        doc.ResetToDefaults();
        ASSERT_EQ(doc.ReadStreamFromFile(path, "", nullptr), 1);
        EXPECT_EQ(doc.m_model.m_bSpecialFirmware, fFirmware > 100 ? 1 : 0);
        // Each document is its own context, so the outputs are laid out by the firmware state each
        // one holds. Equal bytes mean that the reader arrived at the same layout as the writer.
        EXPECT_EQ(StoreRecord(doc.m_pgmOutputs, &doc), StoreRecord(source.m_pgmOutputs, &source));
    }
    // The settings sheet's read of the stream alone, with the header it checked.
    const std::string path = SavedFile("firmware.qrl", 103.03f);
    doc.ResetToDefaults();
    // Two steps are needed when a stream is read alone. The header goes into m_fileDoc and marks
    // nothing yet; reading the outputs then takes the firmware from it and marks the document as
    // special.
    ASSERT_EQ(doc.ReadStreamFromFile(path, "Quorel Doc", &doc.m_fileDoc), 1);
    EXPECT_EQ(doc.m_model.m_bSpecialFirmware, 0);
    ASSERT_EQ(doc.ReadStreamFromFile(path, "Programmable Output Settings", &doc.m_pgmOutputs), 1);
    EXPECT_EQ(doc.m_model.m_bSpecialFirmware, 1);
}

TEST_F(SettingsFileTest, PlugInFilesAreRecognisedByTheirHeaderStreamsAndHandedToTheirPlugIn)
{
    struct Case
    {
        const char* m_pszStream;
        int32_t m_nRelayType;
        bool m_bLmox;
        const char* m_pszMenu;
    };
    const Case cases[] = {
        {"Vyrpad Doc", 0, false, "menu 129"},
        {"Vyrpad Doc", 3, false, "menu 129"},
        {"Lmoxpad Doc", 2, true, "menu 130"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszStream + std::to_string(c.m_nRelayType));
        // The fake plug-ins are created anew in each pass, so the recorded calls belong to that
        // pass alone.
        CFakePlugIns plugIns(doc);
        const std::string path = PathOf(c.m_bLmox ? "plugin.lmx" : "plugin.vyr");
        // The document must keep all 25 characters while the unit record's field holds 20, which
        // is why the two are compared with different lengths below.
        const std::string catalog = Text(25, 'C'); // longer than the unit record's field
        WriteStreams(path, {{c.m_pszStream, CStreamBytes()
                                                .String(catalog)
                                                .String("4711")
                                                .String("001")
                                                .String("V2.30")
                                                .L32({c.m_nRelayType})
                                                .Append(FileFloatBytes(2.3f))},
                            {"Alarm Settings", {1, 2, 3}}});
        doc.ResetToDefaults();
        doc.m_astrPath[0] = path; // as the off-line start does before opening the file
        doc.SetModifiedFlag();
        shell.m_log.clear();
        ASSERT_EQ(c.m_bLmox ? doc.OpenLmoxFile(path) : doc.OpenVyrFile(path), 1);
        EXPECT_EQ(doc.m_model.m_strCatalog, catalog);
        EXPECT_EQ(doc.m_strSerial, "4711");
        EXPECT_EQ(doc.m_strUnitAddress, "001");
        EXPECT_EQ(doc.m_strFirmware, "V2.30");
        EXPECT_EQ(doc.m_model.m_nRelayType, c.m_nRelayType);
        EXPECT_EQ(doc.m_model.m_fFirmware, 2.3f);
        EXPECT_EQ(std::string(doc.m_unitInfo.m_szCatalog), Text(20, 'C'));
        EXPECT_EQ(doc.m_unitInfo.m_fCpuVersion, 2.3f);

        // The family's plug-in took the file off line, and its menu is shown.
        EXPECT_THAT(shell.m_log, ElementsAre(c.m_pszMenu));
        EXPECT_FALSE(doc.IsModified());
        CFakePlugInState& used = c.m_bLmox ? plugIns.Lmox() : plugIns.Vyr();
        // The order of the calls is checked too: connection, path, catalog number, then the file
        // itself. The connection carries the 20 characters of the unit record and the address
        // "001" as the number 1, whereas SetCatalogNumber passes on the full 25 characters.
        EXPECT_THAT(used.m_calls,
                    ElementsAre("SetConnection 2 handle=-1 address=1 catalog=" + Text(20, 'C'), "SetFilePath " + path,
                                "SetCatalogNumber " + catalog, "OpenSettingsFile " + path));
        EXPECT_TRUE((c.m_bLmox ? plugIns.Vyr() : plugIns.Lmox()).m_calls.empty());
    }

    // A KZR file is neither: nothing changes and no plug-in is asked.
    CFakePlugIns plugIns(doc);
    const std::string kzr = SavedFile();
    doc.ResetToDefaults();
    shell.m_log.clear();
    const CDocSnapshot before(doc);
    EXPECT_EQ(doc.OpenVyrFile(kzr), 0);
    EXPECT_EQ(doc.OpenLmoxFile(kzr), 0);
    EXPECT_TRUE(CDocSnapshot(doc) == before);
    EXPECT_TRUE(shell.m_log.empty());
    // The sum is zero only when neither plug-in was created, so telling a KZR file apart must be
    // possible from its streams alone.
    EXPECT_EQ(plugIns.Vyr().m_nCreated + plugIns.Lmox().m_nCreated, 0);
}

TEST_F(SettingsFileTest, APlugInFileWithoutItsPlugInIsNotOpened)
{
    // Fault mended: the file went on to a mode object that did not exist.
    CFakePlugIns plugIns(doc);
    // The library name is pointed at one that cannot be loaded. The message is expected to name
    // the file that was looked for, with the lib prefix and the .so ending added to this name.
    PlugInLibraries().SetLibraryName("Lmoxpad.dll", "NoSuchPlugIn");
    const std::string path = PathOf("feeder.lmx");
    WriteStreams(path, {{"Lmoxpad Doc",
                         CStreamBytes().String("LMOX-1").String("12").String("001").String("V1.70").L32({0}).Append(
                             FileFloatBytes(1.7f))}});
    shell.m_log.clear();
    EXPECT_EQ(doc.OpenLmoxFile(path), 0);
    EXPECT_EQ(doc.GetModeObject(), nullptr);
    ASSERT_EQ(shell.m_log.size(), 1u);
    EXPECT_THAT(shell.m_log[0], HasSubstr("libNoSuchPlugIn.so"));
}

// --- the records of the document ---------------------------------------------------------------------------------

TEST_F(SettingsFileTest, TheUcaAuthenticationComesFromTheInstallation)
{
    // A freshly initialised record supplies the expected value, so the test does not have to
    // repeat it. The scripted shell has no answer yet at this point.
    CUCACommunication delivered;
    delivered.Initialize(CFakeRecordContext{});
    EXPECT_STREQ(doc.m_ucaCommunication.m_data.m_szAuthentication, delivered.m_data.m_szAuthentication);
    shell.m_strUcaAuthentication = "site secret";
    // The document asks the shell for the authentication during a reset, so a value set on the
    // shell afterwards needs another reset to take effect.
    doc.ResetToDefaults();
    EXPECT_STREQ(doc.m_ucaCommunication.m_data.m_szAuthentication, "site secret");
    // Never written into a log or a message.
    for (const std::string& line : shell.m_log)
        EXPECT_THAT(line, testing::Not(HasSubstr("site secret")));
}

TEST_F(SettingsFileTest, AConnectionDerivesTheNewRecordsFromTheCatalogAndKeepsLogicReadFromAFile)
{
    // The configuration's ratio rows follow catalog character 4 with special firmware.
    doc.m_model.m_strCatalog = "930E4012-61110";
    doc.m_model.m_fFirmware = 103.03f;
    doc.ParseCatalogNumber();
    doc.ApplyConnectedUnit();
    EXPECT_EQ(doc.m_config.m_index.m_anRow[CConfig::kIndexPhaseCtRatio], 83);
    EXPECT_EQ(doc.m_config.m_astrPhaseRotation[0], "123");

    // Programmable logic and names read from a file survive a connection; otherwise they start from defaults.
    doc.ResetToDefaults();
    doc.m_model.m_strCatalog = "830R0412-61110";
    doc.ParseCatalogNumber();
    doc.m_pgmInputs.m_adwInputMaskA[0] = 0x1234;
    doc.m_pgmOutputs.m_adwOutputAnd[0] = 0x1234;
    doc.m_fli.m_alIndex[0] = 0x1234;
    // Marking this tab protects the input and output logic together. The FLI tab is not marked, so
    // the index set above must be replaced when the connection is applied.
    doc.m_model.m_anTabState[kTabPgmInputsOutputs] = kDataFromFile;
    doc.ApplyConnectedUnit();
    EXPECT_EQ(doc.m_pgmInputs.m_adwInputMaskA[0], 0x1234u);
    EXPECT_EQ(doc.m_pgmOutputs.m_adwOutputAnd[0], 0x1234u);
    EXPECT_NE(doc.m_fli.m_alIndex[0], 0x1234);
    // Keeping the logic does not freeze the whole record: the range row is still derived from the
    // connection although the masks beside it stay.
    EXPECT_EQ(doc.m_pgmOutputs.m_index.m_anRow[0], CPgmOutputs::kRangeRow);
}

TEST_F(SettingsFileTest, AResetLeavesTheLastThreeFaultRecordsOfEachArray)
{
    for (auto& records : doc.m_aFaultRecords)
        for (CFaultRecordLong& record : records)
            record.m_nSequence = 7;
    doc.m_aOperationRecords[255].m_nSequence = 7;
    doc.m_aPqmRecords[998].m_nCount = 7;
    doc.ResetToDefaults();
    for (auto& records : doc.m_aFaultRecords)
    {
        // A newly initialised record serves as the reference, so the check holds whatever sequence
        // number Initialize assigns.
        CFaultRecordLong reset;
        reset.Initialize();
        EXPECT_EQ(records[31].m_nSequence, reset.m_nSequence);
        // The reset reaches index 31 and stops there, and the records from 32 up to 34 keep their
        // 7. Code that runs after a reset must not take those entries to be empty.
        EXPECT_EQ(records[32].m_nSequence, 7);
        EXPECT_EQ(records[34].m_nSequence, 7);
    }
    EXPECT_NE(doc.m_aOperationRecords[255].m_nSequence, 7);
    EXPECT_NE(doc.m_aPqmRecords[998].m_nCount, 7);
}
} // namespace

namespace
{
// The settings sheet's save of several streams: what it leaves in an existing file reads back as that file's
// header and version describe it.
TEST_F(SettingsFileTest, StreamsSavedIntoAnExistingFileAreLaidOutForItsFirmware)
{
    // Fault mended: a stream used to be laid out for the document's firmware while the file's header, which its
    // reader follows, named the older firmware the file was made with.
    const std::string path = SavedFile("older-firmware.qrl", 5.1f);
    // The file is made for firmware 5.1 and the document then takes 5.41. The saved streams have
    // to follow the file's header, because a reader decides on the layout from that.
    const Streams before = ReadStreams(path);
    FillDocument(doc, 5.41f);
    for (int nOutput = 0; nOutput < CPgmOutputs::kOutputs; ++nOutput)
        doc.m_pgmOutputs.m_adwOutputAnd[nOutput] = 0x1000u + static_cast<uint32_t>(nOutput);
    ASSERT_EQ(doc.SaveStreamsToFile(path, {"Programmable Output Settings", "Alarm Settings"}, false), 1);

    const Streams after = ReadStreams(path);
    EXPECT_EQ(after.at(kHeaderStreamName), before.at(kHeaderStreamName)) << "the file keeps its identity";
    EXPECT_EQ(after.at("Primary Settings"), before.at("Primary Settings"));
    CQuorelDoc reader;
    reader.ResetToDefaults();
    // The header is read first so that the firmware the file names is known when the outputs are
    // laid out. Without this step the reader would go by its own default state.
    ASSERT_EQ(reader.ReadStreamFromFile(path, kHeaderStreamName, &reader.m_fileDoc), 1);
    // The outputs are read into a record of their own, which shows that the target of a
    // single-stream read need not belong to the document.
    CPgmOutputs outputs;
    ASSERT_EQ(reader.ReadStreamFromFile(path, "Programmable Output Settings", &outputs), 1);
    for (int nOutput = 0; nOutput < CPgmOutputs::kOutputs; ++nOutput)
        EXPECT_EQ(outputs.m_adwOutputAnd[nOutput], 0x1000u + static_cast<uint32_t>(nOutput)) << nOutput;
}

TEST_F(SettingsFileTest, StreamsSavedIntoAnOlderFileBringItToThisVersionAndAReplacedFileStartsAnew)
{
    const std::string path = PathOf("older.qrl");
    WriteStreams(path, OlderFile(4));
    const Streams before = ReadStreams(path);
    FillDocument(doc);
    // The last argument is false, so the existing file is kept and added to. Its older streams
    // have to be rewritten along with the new one, because one version word covers them all.
    ASSERT_EQ(doc.SaveStreamsToFile(path, {"Alarm Settings"}, false), 1);
    Streams after = ReadStreams(path);
    CKzrFileVersion version;
    version.Initialize();
    EXPECT_EQ(after.at(kVersionStreamName), StoreRecord(version));
    EXPECT_NE(after.at("Config Settings"), before.at("Config Settings")) << "laid out anew for version 6";
    EXPECT_EQ(doc.m_wFileVersion, 6);

    // With true the old contents are discarded. The file starts again with header and version, and
    // even the alarms saved a moment ago are gone.
    ASSERT_EQ(doc.SaveStreamsToFile(path, {"Counter Settings"}, true), 1);
    std::set<std::string> names;
    for (const auto& [name, bytes] : ReadStreams(path))
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{kHeaderStreamName, kVersionStreamName, "Counter Settings"}));
}
} // namespace
