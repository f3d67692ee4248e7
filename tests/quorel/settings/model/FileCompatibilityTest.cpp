/*
 * Runs the relay-against-file compatibility rules through tables of catalog numbers and firmware
 * values, once for reading a settings file and once for saving into it, then checks which streams
 * and pages a file operation covers. A read row scripts the dialog answers and compares the
 * messages shown, the result and the permissions left; a save row compares an outcome and its
 * messages. Expected texts are loaded by message number, so these tests call QuorelResources()
 * before LoadString. The last fixture works on a sheet state alone and shows how ticked boxes, the
 * active page and permissions select what is transferred.
 */
#include "quorel/settings/model/FileCompatibility.h"
#include "quorel/settings/model/SettingsFileGroups.h"

#include "resources/quorel/QuorelResources.h"

#include "platform/ResourceModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRelay = "830R1000061001";

// Builds the mask bit by bit, so the order of the list is irrelevant, a repeated group changes
// nothing and {} gives a mask with no group set.
CCompatGroups Set(std::initializer_list<ECompatGroup> groups)
{
    CCompatGroups set;
    for (ECompatGroup group : groups)
        set.set(group);
    return set;
}
// The three groups that a 930R file loses together on an 830R relay; rows that lose more OR their
// extra groups onto this mask.
const CCompatGroups kGroups = Set({kCompatPrimary, kCompatAlternate1, kCompatAlternate2});

// One CheckRead call: its inputs, the scripted user and what the call must produce. Rows are
// initialised by position, so a field added or moved here shifts the values of every row in the
// table.
struct CReadCase
{
    const char* m_pszName;
    std::string m_strRelay;
    std::string m_strFile;
    // Firmware as a number, which is what varies between rows; the version text stays V5.41 on
    // both sides.
    float m_fRelay;
    float m_fFile;
    // Decides whether some rules apply: 830R1000061001 against 830R1010061001 asks 45696 for type
    // 1 and nothing for type 2.
    int m_nRelayType;
    CCompatGroups m_affected;
    // May hold an answer that must not matter: the stopping rows for 45684 and 45711 script OK and
    // still expect result 0.
    std::vector<bool> m_answers; // OK (true) or Cancel, one a dialog shown
    std::vector<int> m_shown;    // messages of the dialogs shown, in order
    // 1 when the read may go on, 0 when a Cancel or a stopping rule ended it.
    int m_nResult;
    // Empty for the stopped reads as well, so those expect every permission to be still set and
    // rely on the result alone to block the read.
    CCompatGroups m_cleared; // permissions the check cleared
};

class FileCompatibilityTest : public testing::TestWithParam<CReadCase>
{
protected:
    void SetUp() override { QuorelResources(); }
};

TEST_P(FileCompatibilityTest, ReadCheck)
{
    const CReadCase& c = GetParam();
    const CFileCompatibility rules({c.m_strRelay, "V5.41", c.m_fRelay}, c.m_nRelayType,
                                   {c.m_strFile, "V5.41", c.m_fFile});
    std::vector<int> shown;
    size_t nAnswer = 0;
    // Starts with no group set. CheckRead has to grant the groups itself, because a row that
    // expects {} as cleared passes only if each bit was set.
    CCompatGroups allowed;
    const int nResult = rules.CheckRead(c.m_affected, allowed,
                                        [&](const CReadWarning& warning)
                                        {
                                            // Recorded before the answer is worked out, so a
                                            // dialog that is cancelled or that stops the read is
                                            // listed too.
                                            shown.push_back(warning.m_nMessage);
                                            // A rule that asks ends with the question; a stopping rule does not.
                                            EXPECT_EQ(warning.m_strWarning,
                                                      LoadString(static_cast<unsigned>(warning.m_nMessage)) +
                                                          (warning.m_bStops ? ""
                                                                            : "  Click OK to continue or Cancel to "
                                                                              "terminate file read."));
                                            // A dialog beyond the scripted answers gets Cancel.
                                            // The size test comes first, so the vector is not
                                            // indexed past its end and nAnswer advances only when
                                            // an answer is used: {true} with two dialogs would
                                            // give OK, then Cancel.
                                            return nAnswer < c.m_answers.size() && c.m_answers[nAnswer++];
                                        });
    EXPECT_EQ(shown, c.m_shown);
    EXPECT_EQ(nResult, c.m_nResult);
    // The complement turns permissions into refusals: a bit set in it is a group CheckRead did not
    // allow.
    EXPECT_EQ(~allowed, c.m_cleared);
}

const CReadCase kReadCases[] = {
    {"IecFileAsksAndClearsTheGroups",
     kRelay,
     "930R1000061001",
     5.41f,
     5.41f,
     3,
     Set({kCompatPrimary}),
     {true},
     {45680},
     1,
     kGroups},
    {"UnaffectedGroupsAreClearedWithoutAQuestion", kRelay, "930R1000061001", 5.41f, 5.41f, 3, {}, {}, {}, 1, kGroups},
    {"CancelStopsTheRead", kRelay, "930R1000061001", 5.41f, 5.41f, 3, Set({kCompatPrimary}), {false}, {45680}, 0, {}},
    {"OtherSeriesStopsWhateverIsAffected", "737R1000061001", kRelay, 5.41f, 5.41f, 1, {}, {true}, {45684}, 0, {}},
    {"TwoRulesAskInTurn",
     "830E0000061001",
     "830E4000061001",
     5.41f,
     5.41f,
     3,
     Set({kCompatPrimary, kCompatConfiguration}),
     {true, true},
     {45708, 45694},
     1,
     kGroups | Set({kCompatConfiguration})},
    {"TapRangeOnlyWarns",
     "830R0000061001",
     "830R5000061001",
     5.41f,
     5.41f,
     3,
     Set({kCompatPrimary}),
     {true},
     {45706},
     1,
     {}},
    {"TapRangesAgreeingModuloFour",
     "830R1000061001",
     "830R5000061001",
     5.41f,
     5.41f,
     3,
     Set({kCompatPrimary}),
     {},
     {},
     1,
     {}},
    {"DirectionalEarthSilencesTheTapRange",
     "830E0000061001",
     "830E5000061001",
     5.41f,
     5.41f,
     3,
     Set({kCompatPrimary}),
     {true, true},
     {45708, 45694},
     1,
     kGroups | Set({kCompatConfiguration})},
    {"DigitalIoOnlyOnRelayTypeOne",
     "830R1000061001",
     "830R1010061001",
     5.41f,
     5.41f,
     2,
     Set({kCompatProgrammableIO}),
     {},
     {},
     1,
     {}},
    {"DigitalIoOnRelayTypeOne",
     "830R1000061001",
     "830R1010061001",
     5.41f,
     5.41f,
     1,
     Set({kCompatProgrammableIO}),
     {true},
     {45696},
     1,
     Set({kCompatProgrammableIO})},
    {"NewerProgrammableIoOfTheSameCatalog",
     kRelay,
     kRelay,
     1.92f,
     2.00f,
     3,
     Set({kCompatProgrammableIO}),
     {true},
     {45788},
     1,
     Set({kCompatProgrammableIO})},
    {"RelayBelowTheProgrammableIoBand", kRelay, kRelay, 1.94f, 2.00f, 3, Set({kCompatProgrammableIO}), {}, {}, 1, {}},
    {"RelayAboveTheProgrammableIoBand", kRelay, kRelay, 3.13f, 3.25f, 3, Set({kCompatProgrammableIO}), {}, {}, 1, {}},
    {"SpecialRelayAgainstOrdinaryFileStops", kRelay, kRelay, 101.92f, 5.41f, 3, {}, {true}, {45711}, 0, {}},
    {"SpecialFileAgainstOrdinaryRelayStops", kRelay, kRelay, 5.41f, 103.03f, 3, {}, {false}, {45710}, 0, {}},
    {"FirmwareJustBelowTheSpecialBand", kRelay, kRelay, 5.41f, 101.91f, 3, {}, {}, {}, 1, {}},
    // A short catalog number: its missing positions match no tested value, and differ from a present one.
    {"ShortFileCatalog",
     kRelay,
     "830",
     5.41f,
     5.41f,
     3,
     Set({kCompatConfiguration, kCompatCommunications}),
     {true, true},
     {45698, 45703},
     1,
     Set({kCompatCommunications, kCompatGlobalRegisters, kCompatUserDefRegs, kCompatMiscellaneous, kCompatPrimary,
          kCompatAlternate1, kCompatAlternate2, kCompatConfiguration, kCompatCounters})},
    {"EmptyFileCatalog",
     kRelay,
     "",
     5.41f,
     5.41f,
     3,
     {},
     {},
     {},
     1,
     Set({kCompatCommunications, kCompatGlobalRegisters, kCompatUserDefRegs, kCompatMiscellaneous, kCompatPrimary,
          kCompatAlternate1, kCompatAlternate2, kCompatConfiguration, kCompatCounters})},
};
// The row name becomes part of the test name, so it must be unique within the table and made of
// characters googletest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Rules, FileCompatibilityTest, testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.m_pszName); });

// One CheckSave call against a fixed relay, 830R0000061001 of type 3; only its firmware varies on
// the relay side.
struct CSaveCase
{
    const char* m_pszName;
    std::string m_strFile;
    float m_fRelay;
    float m_fFile;
    // True for a save from the first page, where a mismatch asks to replace the whole file instead
    // of refusing: 1.92 against 2.00 gives kAskReplace with no messages.
    bool m_bFirstPage;
    // A compatibility group, or -1 for a page that belongs to none. The series and special
    // firmware rules refuse even with -1.
    int m_nGroup;
    CSaveDecision::EOutcome m_eOutcome;
    // Can be filled although the save goes ahead: 45829 warns and the outcome is still kWrite.
    std::vector<int> m_messages;
};

class FileSaveCheckTest : public testing::TestWithParam<CSaveCase>
{
protected:
    void SetUp() override { QuorelResources(); }
};

TEST_P(FileSaveCheckTest, SaveCheck)
{
    const CSaveCase& c = GetParam();
    // The version texts V5.41 and V2.00 differ in every row, including those that write without a
    // message, so the outcome follows the numeric firmware.
    const CSaveDecision decision =
        CFileCompatibility({"830R0000061001", "V5.41", c.m_fRelay}, 3, {c.m_strFile, "V2.00", c.m_fFile})
            .CheckSave(c.m_bFirstPage, c.m_nGroup);
    EXPECT_EQ(decision.m_eOutcome, c.m_eOutcome);
    std::vector<std::string> messages;
    // CheckSave returns finished texts, whereas CheckRead also passes the message number, so the
    // row's numbers are loaded before comparing.
    for (int nMessage : c.m_messages)
        messages.push_back(LoadString(static_cast<unsigned>(nMessage)));
    EXPECT_EQ(decision.m_astrMessages, messages);
}

// A rule may refuse one page and leave others alone: the 930R file refuses Primary but takes the
// alarm page, and 1.92 against 2.00 refuses programmable I/O but takes Primary.
const CSaveCase kSaveCases[] = {
    {"IecFileRefusesPrimary", "930R0000061001", 5.41f, 5.41f, false, kCompatPrimary, CSaveDecision::kRefuse, {45805}},
    {"IecFileTakesTheAlarmPage", "930R0000061001", 5.41f, 5.41f, false, -1, CSaveDecision::kWrite, {}},
    {"OtherSeriesRefusesAnyPage", "730R0000061001", 5.41f, 5.41f, false, -1, CSaveDecision::kRefuse, {45808}},
    {"TapRangeWarnsAndSaves", "830R5000061001", 5.41f, 5.41f, false, kCompatAlternate2, CSaveDecision::kWrite, {45829}},
    {"OlderFirmwareOfTheSameCatalog", "830R0000061001", 5.41f, 5.30f, false, kCompatPrimary, CSaveDecision::kWrite, {}},
    {"NewerProgrammableIoRefusesItsPage",
     "830R0000061001",
     1.92f,
     2.00f,
     false,
     kCompatProgrammableIO,
     CSaveDecision::kRefuse,
     {45830}},
    {"NewerProgrammableIoTakesPrimary",
     "830R0000061001",
     1.92f,
     2.00f,
     false,
     kCompatPrimary,
     CSaveDecision::kWrite,
     {}},
    {"FirmwareFamilyFromTheFirstPageAsks", "830R0000061001", 1.92f, 2.00f, true, -1, CSaveDecision::kAskReplace, {}},
    {"SpecialRelayRefusesEveryPage", "830R0000061001", 101.92f, 5.41f, false, -1, CSaveDecision::kRefuse, {45832}},
    {"SpecialRelayFromTheFirstPageAsks", "830R0000061001", 101.92f, 5.41f, true, -1, CSaveDecision::kAskReplace, {}},
};
INSTANTIATE_TEST_SUITE_P(Rules, FileSaveCheckTest, testing::ValuesIn(kSaveCases),
                         [](const auto& row) { return std::string(row.param.m_pszName); });

TEST(FileSaveQuestionTest, TheReplaceQuestionsNameBothSides)
{
    QuorelResources();
    // Equal firmware and different catalogs, so the question must quote the catalogs and end with
    // text 45802.
    const CFileCompatibility catalogs({kRelay, "V5.41", 5.41f}, 3, {"930R1000061001", "V5.41", 5.41f});
    const CSaveDecision decision = catalogs.CheckSave(true, -1);
    EXPECT_EQ(decision.m_eOutcome, CSaveDecision::kAskReplace);
    EXPECT_EQ(decision.m_strQuestion,
              "File Catalog #        930R1000061001\nRelay Catalog #    830R1000061001\n\n" + LoadString(45802));
    EXPECT_THAT(decision.m_astrMessages, IsEmpty()) << "no rule speaks when the whole file is replaced";

    // Equal catalogs and different firmware select the other wording, which quotes the version
    // strings and not the floats.
    const CFileCompatibility firmware({kRelay, "V101.92", 101.92f}, 3, {kRelay, "V5.41", 5.41f});
    EXPECT_EQ(firmware.CheckSave(true, -1).m_strQuestion,
              "File CPU Firmware #        V5.41\nRelay CPU Firmware #    V101.92\n\n" + LoadString(45833));
    // Called without relay or file data, so the question is a fixed text that names neither side.
    EXPECT_EQ(CFileCompatibility::CheckSaveWithoutIdentity().m_strQuestion,
              "The selected file is not a KZR settings file, overwriting will lose all previously saved data.\nDo "
              "you want to replace it?");
    // The single lines put three spaces after the # where the question puts eight.
    EXPECT_EQ(catalogs.FileCatalogLine(), "File Catalog #   930R1000061001");
    EXPECT_EQ(catalogs.FileFirmwareLine(), "File CPU Firmware #   V5.41");
}

// The streams and pages of a file operation.
class SettingsFileGroupsTest : public testing::Test
{
protected:
    // Every tab starts as kDataDefault, so a stream that drops out for lack of data points to the
    // tab a test changed.
    SettingsFileGroupsTest() { m_sheet.m_anTabState.fill(kDataDefault); }
    // Each id must be one the selection has a flag for, since the returned pointer is dereferenced
    // directly.
    void Tick(std::initializer_list<int> boxes)
    {
        for (int nBox : boxes)
            *m_sheet.m_selection.Flag(nBox) = 1;
    }
    CSheetFileState m_sheet;
};

TEST_F(SettingsFileGroupsTest, AFirstPageSaveWritesTheTickedStreamsInOrderEachOnce)
{
    // Nine boxes yield six streams: the master trip tab has no data, and ULIO Settings is listed
    // once for its several pages.
    Tick({1095, 1097, 1099, 1088, 1089, 1092, 3914, 3933, 1093});
    m_sheet.m_anTabState[kTabMasterTrip] = kDataNotAvailable;
    EXPECT_THAT(StreamsToSave(m_sheet),
                ElementsAre("Primary Settings", "Programmable Input Settings", "Programmable Output Settings",
                            "ULIO Settings", "Counter Settings", "Waveform Capture Settings"));
    // UCA and DNP add a stream each, while DFR swaps Waveform Capture Settings for its own. ULIO
    // Settings stays although its configuration tab is now unavailable.
    m_sheet.m_bUcaOption = m_sheet.m_bDnpOption = m_sheet.m_bDfrCapture = true;
    m_sheet.m_anTabState[kTabUserLogicalIoConfig] = kDataNotAvailable;
    EXPECT_THAT(StreamsToSave(m_sheet),
                ElementsAre("Primary Settings", "Programmable Input Settings", "Programmable Output Settings",
                            "ULIO Settings", "UCA Communication Settings", "DNP Parameters Settings",
                            "Counter Settings", "DFR Waveform Capture Settings"));
    // The ticks are still set but no longer count once this page is active, and its stream is
    // written even though its tab is still kDataNotAvailable.
    m_sheet.m_nActivePage = kPageMasterTrip;
    EXPECT_THAT(StreamsToSave(m_sheet), ElementsAre("MasterTripOutput Settings")) << "its own page saves it";
}

TEST_F(SettingsFileGroupsTest, AReadTakesThePermittedPagesAndMarksEachUlioPage)
{
    Tick({1097, 1086, 1082, 1088, 1089, 1092, 3933, 1091, 3914});
    m_sheet.m_bUcaOption = true;
    CCompatGroups allowed;
    allowed.set();
    // Primary is affected but drops out of the pages; the DNP page stays although Communications
    // is refused.
    allowed.reset(kCompatPrimary).reset(kCompatCommunications).reset(kCompatWaveformCapture);
    std::vector<ESettingsPage> pages;
    for (const CPageRead& read : PagesToRead(m_sheet, allowed))
        pages.push_back(read.m_nPage);
    EXPECT_THAT(pages, ElementsAre(kPageAlarm, kPageUloNames, kPageUliUloConfig, kPageAlternate1, kPageDnpParameters));
    // Takes no permissions, so refused groups still count as affected. That lets the result serve
    // as input to CheckRead, which produces the permissions PagesToRead needs.
    EXPECT_EQ(AffectedGroups(m_sheet),
              Set({kCompatPrimary, kCompatAlternate1, kCompatCommunications, kCompatWaveformCapture}));

    m_sheet.m_nActivePage = kPageUcaCommunication;
    EXPECT_THAT(PagesToRead(m_sheet, allowed), IsEmpty()) << "UCA follows the Communications permission";
    EXPECT_EQ(AffectedGroups(m_sheet), CCompatGroups()) << "and asks no rule";
    m_sheet.m_nActivePage = kPageDfrCapture;
    EXPECT_THAT(PagesToRead(m_sheet, allowed), IsEmpty());
}
} // namespace
