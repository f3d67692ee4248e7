/*
 * Drives CQuorelDoc without a user interface: a scripted shell stands in for the windows and
 * dialogs, logs what the document asks of it and gives prepared answers. The tests follow the
 * document through reset, connection, copying of settings groups, saving of history files, closing
 * and going off line. The usual path of a connection is ResetToDefaults, then ParseCatalogNumber,
 * then ApplyConnectedUnit, which the fixture's Connect runs in that order. Since resets write to
 * the shell's log too, tests clear it just before the step they measure. Plug-in behaviour is
 * supplied by CFakeRelayMode, whose state shows which calls the document made.
 */
#include "FakeRelayMode.h"
#include "ScriptedDocumentShell.h"

#include "quorel/shell/DocumentRecords.h"
#include "quorel/shell/QuorelDoc.h"

#include "tests/quorel/records/RecordBytes.h"
#include "tests/quorel/records/SettingsStream.h"
#include "tests/support/FakeRecordContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// A stand-in for the window object the document only keeps and hands back to the shell.
int g_historyWindow;
// Gives a distinct non-null address to compare with. No sheet exists behind it, so it must not be
// dereferenced.
CHistorySheet* const kHistoryWindow = reinterpret_cast<CHistorySheet*>(&g_historyWindow);

struct DocFixture : testing::Test
{
    DocFixture() { doc.ResetToDefaults(); }

    // Connects the document as the Direct Access command does after the relay answered.
    void Connect(const std::string& catalog, float firmware)
    {
        // Clears what an earlier model left behind, so that one test can connect several models in
        // turn.
        doc.ResetToDefaults();
        // Has to be set before the catalog number is parsed, because parsing treats a connected
        // relay differently, as the DNP point list cases show.
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_strCatalog = catalog;
        doc.m_model.m_fFirmware = firmware;
        // Parsing turns the catalog number into the relay type and option flags, which the next
        // call then spreads over groups, range rows and tabs. The two calls cannot change places.
        doc.ParseCatalogNumber();
        doc.ApplyConnectedUnit();
    }

    // Declared before the document, which keeps a pointer to it: members are destroyed in reverse
    // order, so the shell is still there when the document goes.
    CScriptedDocumentShell shell;
    CQuorelDoc doc{&shell};
};

// Looks at the bare constructor, without the fixture's reset, so these values must come from the
// construction itself.
TEST(QuorelDoc, ConstructionStartsWithNoCopyNoWindowsAndThePrimaryGroupActive)
{
    const CQuorelDoc doc;
    EXPECT_EQ(doc.m_nActiveGroup, 25);
    EXPECT_EQ(doc.m_bGroupCopied, 0);
    EXPECT_EQ(doc.m_nCopyState, 0);
    EXPECT_EQ(doc.m_bTransferBusy, 0);
    EXPECT_EQ(doc.m_pHistorySheet, nullptr);
    EXPECT_EQ(doc.GetModeObject(), nullptr);
    EXPECT_THAT(doc.m_apMonitorData, testing::Each(nullptr));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocFixture, ResetRestoresEveryStateItListsAndLeavesTheRestAlone)
{
    // A document that has been on line with a KZR6100XSE and edited.
    Connect("930E0212-61110", 103.03f);
    // The fields are moved away from their defaults from here on; a field left at its default
    // would pass below even if the reset skipped it.
    doc.m_strConnection = "OnLine";
    doc.m_strSerial = "123456";
    doc.m_strUnitAddress = "00A";
    doc.m_strFirmware = "V5.10";
    doc.m_strUnitName = "FEEDER 7";
    doc.m_model.m_fFirmware = 5.1f;
    doc.m_model.m_flags.m_bPhaseRangeLow = doc.m_model.m_flags.m_bFrequencyOption = 1;
    doc.m_model.m_flags.m_bUcaOption = doc.m_model.m_flags.m_bDnpLevel2 = 1;
    doc.m_bRemote = doc.m_bOpenedFromFile = 1;
    doc.m_bNewFile = 0;
    doc.m_strTextBuffer = "5551234";
    doc.m_model.m_anTabState.fill(kDataFromRelay);
    doc.m_anHistoryState.fill(kDataFromRelay);
    doc.m_bRememberPassword = 1;
    doc.m_strPassword = "AB12";
    doc.m_pHistorySheet = kHistoryWindow;
    doc.m_aGroups[1].m_alValue[CSettings::k51PPickup] = 99;
    doc.m_alarm.m_alAlarm[0] = 5;
    doc.m_commPort.m_strPortName = "COM7";
    // Slots from 1 on hold the pages' files and are cleared by a reset, whereas slot 0, set
    // further down, is kept.
    for (size_t slot = 1; slot < doc.m_astrPath.size(); ++slot)
        doc.m_astrPath[slot] = "/data/online1.qrl";
    // What a reset keeps.
    doc.m_strConnectedUnitName = "FEEDER 7";
    doc.m_unitInfo.m_dwSerialNumber = 123456;
    doc.m_astrPath[0] = "/data/feeder7.qrl";
    doc.m_nActiveGroup = CQuorelDoc::kActiveAlternate2;
    // Takes group 1 into the copy buffer while its pickup still is 99. The reset then restores the
    // group, so finding 99 in the buffer at the end proves that the buffer was left alone.
    doc.CopySettingsGroup(1);
    // Drops the lines written by the fixture's reset and by Connect, so that the log holds what
    // the next reset does.
    shell.m_log.clear();

    doc.ResetToDefaults();

    EXPECT_EQ(doc.m_strConnection, "Offline");
    EXPECT_EQ(doc.m_model.m_strCatalog, "--------------");
    EXPECT_EQ(doc.m_strSerial, "------");
    EXPECT_EQ(doc.m_strUnitAddress, "---");
    EXPECT_EQ(doc.m_strFirmware, "-----");
    EXPECT_EQ(doc.m_strUnitName, "--------");
    EXPECT_EQ(doc.m_model.m_nRelayType, 1);
    EXPECT_EQ(doc.m_model.m_fFirmware, 5.41f);
    EXPECT_EQ(doc.m_model.m_flags, CCatalogFlags{});
    EXPECT_EQ(doc.m_model.m_bIecTable, 0);
    EXPECT_EQ(doc.m_model.m_bSpecialFirmware, 0);
    EXPECT_EQ(doc.m_model.m_bOnLine, 0);
    EXPECT_EQ(doc.m_bRemote, 0);
    EXPECT_EQ(doc.m_bOpenedFromFile, 0);
    EXPECT_EQ(doc.m_bNewFile, 1);
    EXPECT_EQ(doc.m_strTextBuffer, "");
    EXPECT_EQ(doc.m_bRememberPassword, 0);
    EXPECT_EQ(doc.m_strPassword, "");
    // The unused tab is the exception: a reset marks it kDataFromRelay, while the other tabs get
    // kDataDefault.
    for (int tab = 0; tab < kSettingsTabCount; ++tab)
        EXPECT_EQ(doc.m_model.m_anTabState[tab], tab == kTabUnused ? kDataFromRelay : kDataDefault) << "tab " << tab;
    EXPECT_THAT(doc.m_anHistoryState, testing::Each(kDataDefault));

    // Records take their defaults for the reset identity: ANSI table and firmware 5.41.
    CFakeRecordContext defaults;
    CSettings group;
    for (int n = 0; n < 3; ++n)
    {
        // Builds the expected group independently of the document, with ids 8, 9 and 10 for the
        // primary and the two alternate groups, and compares the stored bytes, which covers the
        // stored fields without naming them.
        group.Initialize(defaults, CSettings::kGroupPrimary + n);
        EXPECT_EQ(StoreRecord(doc.m_aGroups[n]), StoreRecord(group)) << "group " << n;
        EXPECT_EQ(doc.m_aGroups[n].m_nGroupId, 8 + n);
    }
    EXPECT_EQ(doc.m_masterTrip.m_dwTripMask, 0xFF470000u);
    EXPECT_EQ(doc.m_alarm.m_alAlarm[0], 10000);
    EXPECT_EQ(doc.m_commPort.m_strPortName, "COM1");

    // The windows close, and the history window is forgotten.
    EXPECT_THAT(shell.m_log, ElementsAre("register", "close monitors", "destroy history"));
    EXPECT_EQ(shell.m_pCurrent, &doc);
    // The shell must be given the window before the document forgets it; with the two steps
    // swapped it would get a null pointer.
    EXPECT_EQ(shell.m_pDestroyedHistory, kHistoryWindow);
    EXPECT_EQ(doc.m_pHistorySheet, nullptr);

    EXPECT_EQ(doc.m_strConnectedUnitName, "FEEDER 7");
    EXPECT_EQ(doc.m_unitInfo.m_dwSerialNumber, 123456u);
    EXPECT_EQ(doc.m_astrPath[0], "/data/feeder7.qrl");
    // Mended: the pages' file names outlived the reset, so the next file's pages named this one.
    for (size_t slot = 1; slot < doc.m_astrPath.size(); ++slot)
        EXPECT_EQ(doc.m_astrPath[slot], "") << "page file slot " << slot;
    EXPECT_EQ(doc.m_nActiveGroup, CQuorelDoc::kActiveAlternate2);
    EXPECT_EQ(doc.m_bGroupCopied, 1);
    EXPECT_EQ(doc.m_groupCopy.m_alValue[CSettings::k51PPickup], 99);
}

TEST_F(DocFixture, NewDocumentResets)
{
    doc.m_model.m_nRelayType = 4;
    doc.m_model.m_anTabState[kTabAlarms] = kDataEdited;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_model.m_nRelayType, 1);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlarms], kDataDefault);
}

TEST_F(DocFixture, EveryResetRecordHasAName)
{
    std::set<std::string> names;
    for (const CDocumentRecord& record : DocumentRecords())
    {
        ASSERT_NE(record.m_pfnInitialize, nullptr) << record.m_pszName;
        // insert reports false in second when the name is already there, so a duplicate fails with
        // its own name as the message.
        EXPECT_TRUE(names.insert(record.m_pszName).second) << record.m_pszName;
    }
}

// The settings groups after a connection, with the document's defaults changed where the relay model asks it.
struct ConnectCase
{
    const char* m_pszCatalog;
    float m_fFirmware;
    int m_nType;
    int m_bIec;
    int m_bSpecial;
    // Lists just the slots that differ from the default group; the others are expected to keep
    // their default values.
    Slots m_changes;
    // Index entries 0, 9, 12, 33, 1, 22, 37, 53, 56 of every group.
    std::vector<int32_t> m_rows;
    // Tab states 0 to 21.
    std::vector<int> m_tabs;
};

// d and n keep each list of 22 tab states short enough to compare the models column by column.
constexpr int d = kDataDefault;
constexpr int n = kDataNotAvailable;

TEST_F(DocFixture, ApplyConnectedUnitDerivesGroupsRowsAndTabsForEachModel)
{
    // Expected for the three models with an E as the fourth character of the catalog number.
    const Slots seShots = {{138, 18001}, {140, 18001}, {142, 18001}, {144, 18001}, {146, 1}};
    // Expected for the two models whose number has a 5 right after the dash. Their slot 205
    // contains the bit 0x04 (0x14 and 0x17), and their index entry 37 is 47 instead of 23.
    const Slots hz50 = {{163, 4600}, {165, 4600}, {206, 4600}, {208, 4600}};
    const Slots lowZones = {{184, 200}, {189, 200}, {194, 200}, {199, 200}, {187, 20}, {192, 20}, {197, 20}, {202, 20}};
    // The sets joined below name different slots, so the order in which they are merged makes no
    // difference.
    auto join = [](std::initializer_list<Slots> parts)
    {
        Slots out;
        for (const Slots& part : parts)
            out.insert(part.begin(), part.end());
        return out;
    };
    // The cases differ in relay type, firmware and option digits. Firmware 103.03 is the one that
    // turns on both the special firmware flag and the IEC table, and with them slots 115 and 123
    // become 1.
    const ConnectCase cases[] = {
        {"737V0411-51110",
         1.61f,
         1,
         0,
         0,
         join({{{205, 0x14}}, hz50}),
         {11, 11, 11, 11, 31, 17, 47, 98, 101},
         {d, d, d, d, n, n, d, n, n, n, d, d, d, n, d, d, d, d, d, n, d, n}},
        {"830E1432-61110",
         5.41f,
         3,
         0,
         0,
         join({{{205, 0x11}}, seShots}),
         {81, 81, 80, 80, 31, 57, 23, 98, 101},
         {d, d, d, d, d, n, d, d, d, d, d, d, d, d, d, d, d, d, d, n, d, n}},
        {"930E0212-61110",
         103.03f,
         3,
         1,
         1,
         join({{{115, 1}, {123, 1}, {205, 0x10}}, seShots}),
         {11, 79, 81, 81, 61, 57, 23, 98, 101},
         {d, d, d, d, d, n, d, d, d, d, d, d, d, d, d, d, d, d, d, n, d, n}},
        {"820E6312-51110",
         5.41f,
         8,
         0,
         0,
         join({{{205, 0x17}}, seShots, hz50, lowZones}),
         {80, 80, 80, 80, 31, 57, 47, 102, 103},
         {d, d, d, d, d, n, d, n, n, n, d, d, d, d, d, d, d, d, d, n, d, n}},
        {"830R0427-61010", 5.41f, 2, 0, 0, {{205, 0x00}}, {81, 81, 81, 81, 31, 17, 23, 98, 101}, {d, d, d, d, d, d,
                                                                                                  d, d, d, d, d, d,
                                                                                                  d, d, d, d, d, d,
                                                                                                  d, n, d, n}},
    };
    for (const ConnectCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_pszCatalog) + " firmware " + std::to_string(c.m_fFirmware));
        // Connect starts with a reset, so a case does not depend on the one before it.
        Connect(c.m_pszCatalog, c.m_fFirmware);
        EXPECT_EQ(doc.m_model.m_nRelayType, c.m_nType);
        EXPECT_EQ(doc.m_model.m_bIecTable, c.m_bIec);
        EXPECT_EQ(doc.m_model.m_bSpecialFirmware, c.m_bSpecial);
        // One expectation serves the three groups, as their values are the same after a
        // connection; the id that tells them apart is checked separately.
        const Bytes expected = StreamOf(Patched(DefaultSlots(), c.m_changes));
        for (int g = 0; g < 3; ++g)
        {
            CSettings& group = doc.m_aGroups[g];
            SCOPED_TRACE("group " + std::to_string(g));
            EXPECT_THAT(ValuesOf(StoreRecord(group)), ElementsAreArray(ValuesOf(expected)));
            EXPECT_EQ(group.m_nGroupId, 8 + g);
            EXPECT_STREQ(group.m_szCatalog, c.m_pszCatalog);
            EXPECT_EQ(group.m_nRelayType, c.m_nType);
            EXPECT_EQ(group.m_fFirmware, c.m_fFirmware);
            EXPECT_EQ(group.m_bIecTable, c.m_bIec);
            EXPECT_EQ(group.m_bSpecialFirmware, c.m_bSpecial);
            const int32_t* row = group.m_index.m_anRow;
            // The order of these entries must match the order of m_rows in the cases.
            EXPECT_THAT(
                (std::vector<int32_t>{row[0], row[9], row[12], row[33], row[1], row[22], row[37], row[53], row[56]}),
                ElementsAreArray(c.m_rows));
        }
        EXPECT_THAT(doc.m_model.m_anTabState, ElementsAreArray(c.m_tabs));
        // The other records' range rows are filled too.
        EXPECT_EQ(doc.m_alarm.m_index.m_anRow[0], 30);
        EXPECT_EQ(doc.m_communication.m_index.m_anRow[0], 35);
        EXPECT_EQ(doc.m_userReg.m_index.m_anRow[0], 88);
    }
}

TEST_F(DocFixture, ApplyConnectedUnitWithoutACatalogNumberOnlyGoesOffLine)
{
    doc.m_model.m_bOnLine = 1;
    doc.m_model.m_strCatalog.clear();
    doc.m_model.m_anTabState[kTabUcaCommunication] = kDataDefault;
    // A snapshot of the stored group, compared again at the end to show that its values were not
    // touched either.
    const Bytes before = StoreRecord(doc.m_aGroups[0]);
    doc.ApplyConnectedUnit();
    EXPECT_EQ(doc.m_model.m_bOnLine, 0);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabUcaCommunication], kDataDefault);
    EXPECT_EQ(doc.m_aGroups[0].m_nRelayType, 0); // no flag routine ran
    EXPECT_EQ(doc.m_alarm.m_index.m_anRow[0], 0);
    EXPECT_EQ(StoreRecord(doc.m_aGroups[0]), before);
}

TEST_F(DocFixture, ApplyConnectedUnitMarksSpecialFirmwareAndKeepsTheIecTable)
{
    doc.m_model.m_strCatalog = "830R0412-61110";
    doc.m_model.m_nRelayType = 2;
    doc.m_model.m_fFirmware = 101.92f;
    // Set by hand and not derived by parsing, so the check below shows that ApplyConnectedUnit
    // keeps the flag it finds.
    doc.m_model.m_bIecTable = 1;
    doc.ApplyConnectedUnit();
    EXPECT_EQ(doc.m_model.m_bSpecialFirmware, 1);
    EXPECT_EQ(doc.m_model.m_bIecTable, 1);
    EXPECT_EQ(doc.m_aGroups[0].m_bSpecialFirmware, 1);
    EXPECT_EQ(Slot(doc.m_aGroups[0], 115), 1); // 46 curve of the special IEC firmware
}

TEST_F(DocFixture, ApplyConnectedUnitAfterAFileTakesTheOptionFlagsFromTheGroups)
{
    doc.m_model.m_strCatalog = "830R0412-61110";
    doc.m_model.m_nRelayType = 2;
    // Turns the direction round: the option flags are now collected from slot 205 of the groups
    // instead of being written into it from the catalog number.
    doc.m_bOpenedFromFile = 1;
    // The three values differ, and the flags expected below need bits from more than one group.
    // Together they give 0x83 | 0x04 | 0x24 = 0xA7, so reading the primary group alone would miss
    // the 50 Hz bit 0x04.
    Slot(doc.m_aGroups[0], 205) = 0x83;
    Slot(doc.m_aGroups[1], 205) = 0x04;
    Slot(doc.m_aGroups[2], 205) = 0x24;
    Slot(doc.m_aGroups[1], 184) = 123; // a zone reach from the file
    doc.ApplyConnectedUnit();

    const CCatalogFlags& f = doc.m_model.m_flags;
    EXPECT_EQ(f.m_bNeutralRangeLow, 1);
    EXPECT_EQ(f.m_bPhaseRangeAlt, 1);
    EXPECT_EQ(f.m_bNeutralRangeAlt, 0);
    EXPECT_EQ(f.m_bPhaseRangeLow, 0);
    EXPECT_EQ(f.m_bCatalog11OptionA, 0);
    EXPECT_EQ(f.m_bCatalog11OptionB, 1);
    EXPECT_EQ(f.m_b50Hz, 1);
    EXPECT_EQ(f.m_bOptionsFromGroup, 1);
    // Default zone values are not laid over what the file brought.
    EXPECT_EQ(Slot(doc.m_aGroups[1], 184), 123);
    // The primary group's rows were chosen before the later groups added their flags.
    EXPECT_EQ(doc.m_aGroups[0].m_index.m_anRow[37], 23);
    // By the time the last group is handled the 50 Hz flag has been found, so its entry 37 is 47,
    // while the primary group, handled without it, got 23.
    EXPECT_EQ(doc.m_aGroups[2].m_index.m_anRow[37], 47);
    EXPECT_EQ(doc.m_aGroups[2].m_index.m_anRow[12], 80);
}

TEST_F(DocFixture, CopyAndPasteMoveAGroupsValuesBetweenGroups)
{
    // Each value gets its own number, so a value pasted into the wrong place is noticed.
    for (int v = 0; v < CSettings::kValues; ++v)
        doc.m_aGroups[2].m_alValue[v] = 3000 + v;
    doc.m_aGroups[0].m_strPassword = "AB12";
    EXPECT_FALSE(doc.PasteSettingsGroup(0)); // nothing copied yet
    EXPECT_EQ(doc.m_model.m_anTabState[kTabPrimary], kDataDefault);

    EXPECT_TRUE(doc.CopySettingsGroup(2));
    EXPECT_EQ(doc.m_bGroupCopied, 1);
    EXPECT_EQ(doc.m_nCopyState, kDataEdited);
    // Changes the source after copying. Slot 103 holds this pickup, the value at index 1, so the
    // paste must still bring 3000 + 1 = 3001 and not the new 1.
    doc.m_aGroups[2].m_alValue[CSettings::k51PPickup] = 1; // the buffer keeps what was copied
    EXPECT_FALSE(doc.IsModified());

    EXPECT_TRUE(doc.PasteSettingsGroup(0));
    const CSettings& primary = doc.m_aGroups[0];
    // Compares with the source group, except for slot 103, where the source has changed since.
    // Slots 203 and 204 are left out because a paste does not carry over 203, which keeps its 40
    // in the primary group.
    for (int slot = 102; slot <= 236; ++slot)
    {
        if (slot == 203 || slot == 204)
            continue;
        EXPECT_EQ(Slot(primary, slot), slot == 103 ? 3001 : Slot(doc.m_aGroups[2], slot)) << "slot " << slot;
    }
    EXPECT_EQ(Slot(primary, 203), 40);
    // A paste moves values and not identity: group id and password remain those of the target.
    EXPECT_EQ(primary.m_nGroupId, 8);
    EXPECT_EQ(primary.m_strPassword, "AB12");
    EXPECT_EQ(doc.m_model.m_anTabState[kTabPrimary], kDataEdited);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlternate2], kDataDefault);
    EXPECT_TRUE(doc.IsModified());

    // The nearest indexes outside 0 to 2. A copy is in the buffer at this point, so the refusal to
    // paste comes from the index.
    for (int group : {-1, 3})
    {
        EXPECT_FALSE(doc.CopySettingsGroup(group));
        EXPECT_FALSE(doc.PasteSettingsGroup(group));
    }
}

// Mended: a document that no file named (on line) proposed an empty name for its history files on exit.
TEST_F(DocFixture, SaveHistoryFilesProposesUntitledForADocumentNoFileNamed)
{
    doc.SetTitle({});
    doc.m_anHistoryState = {};
    // With one history read from the relay, one file question is expected. No path is prepared for
    // it, which counts as a cancelled dialog, so no write follows.
    doc.m_anHistoryState[kHistoryFaultSummary] = kDataFromRelay;
    shell.m_log.clear();
    doc.SaveHistoryFiles();
    EXPECT_THAT(shell.m_log,
                ElementsAre("ask: Do You want to save History Files?", "choose: Save Fault Summary As [Untitled]"));
}

TEST_F(DocFixture, SaveHistoryFilesOffersOnlyWhatWasReadFromTheRelay)
{
    doc.SetTitle("feeder7");
    // Four of the six entries are marked as read from the relay, yet three files are offered: one
    // kind has no question in this sequence. Entries from a file or edited ones are passed over.
    doc.m_anHistoryState = {kDataFromRelay, kDataFromRelay, kDataFromFile, kDataFromRelay, kDataEdited, kDataFromRelay};
    // The fault summary gets no path. The PQM question after it shows that cancelling one dialog
    // does not end the sequence.
    shell.m_chosenPaths = {{kHistoryOperationRecords, "/h/feeder7.opr"}, {kHistoryPqmRecords, "/h/feeder7.pqm"}};
    shell.m_log.clear();
    doc.SaveHistoryFiles();
    EXPECT_THAT(shell.m_log, ElementsAre("ask: Do You want to save History Files?",
                                         "choose: Save Operations Records As [feeder7]", "write: /h/feeder7.opr",
                                         "choose: Save Fault Summary As [feeder7]", // cancelled: skipped
                                         "choose: Save PQM Records As [feeder7]", "write: /h/feeder7.pqm"));
    EXPECT_THAT(shell.m_written, ElementsAre(std::pair(kHistoryOperationRecords, std::string("/h/feeder7.opr")),
                                             std::pair(kHistoryPqmRecords, std::string("/h/feeder7.pqm"))));

    shell.m_log.clear();
    // Answers the first question with no, after which no file dialog may open, although the
    // entries are still marked as read from the relay.
    shell.m_bOk = false;
    doc.SaveHistoryFiles();
    EXPECT_THAT(shell.m_log, ElementsAre("ask: Do You want to save History Files?"));
}

TEST(QuorelDoc, HistorySaveDialogsReadTheirTextsFromTheStringTable)
{
    // The position in the table is part of the check: entry 4 is PQM and entry 3 the operations
    // summary. Inserting an entry before them means changing both indexes.
    const CHistorySaveDialog& pqm = CQuorelDoc::kHistorySaveDialogs[4];
    EXPECT_EQ(pqm.m_eKind, kHistoryPqmRecords);
    EXPECT_EQ(LoadString(unsigned(pqm.m_nTitleId)), "Save PQM Records As");
    EXPECT_EQ(LoadString(unsigned(pqm.m_nExtensionId)), "pqm");
    EXPECT_EQ(LoadString(unsigned(pqm.m_nFilterId)), "PQM Records Files (*.pqm)|*.pqm|All Files (*.*)|*.*||");
    const CHistorySaveDialog& summary = CQuorelDoc::kHistorySaveDialogs[3];
    EXPECT_EQ(LoadString(unsigned(summary.m_nTitleId)), "Save Operations Records Summary As");
    EXPECT_EQ(LoadString(unsigned(summary.m_nExtensionId)), "ops");
}

TEST_F(DocFixture, ClosingWithAPlugInReleasesItWithoutOfferingTheKzrData)
{
    CFakePlugInState plugIn;
    // Must come from new, because releasing the plug-in ends in Unload, which deletes the object.
    doc.m_pMode = new CFakeRelayMode(plugIn);
    // Without a plug-in a modified document would ask about saving, so the empty log below proves
    // that the question was skipped and not merely unnecessary.
    doc.SetModifiedFlag();
    shell.m_log.clear();
    EXPECT_TRUE(doc.CanCloseFrame());
    EXPECT_TRUE(shell.m_log.empty()) << "no save question";
    EXPECT_THAT(plugIn.m_calls, ElementsAre("Unload"));
    EXPECT_EQ(plugIn.m_nAlive, 0);
    EXPECT_EQ(doc.GetModeObject(), nullptr);

    // A second object on the same state, since the first one is gone. Closing the document has to
    // release it as well and also clears the modified flag.
    doc.m_pMode = new CFakeRelayMode(plugIn);
    doc.OnCloseDocument();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(plugIn.m_nAlive, 0);
    EXPECT_EQ(doc.GetModeObject(), nullptr);
    EXPECT_TRUE(doc.CanCloseFrame()); // nothing left to ask
}

TEST_F(DocFixture, CatalogMessagesAndTheDnpPointListGoThroughTheShell)
{
    struct Case
    {
        const char* m_pszCatalog;
        int m_bOnLine;
        float m_fRearComm;
        std::vector<std::string> m_log;
    };
    // The last three cases share one catalog number. On line, the rear communication version
    // decides: 6.0 loads the point list and 5.0 does not. Off line the list is loaded even with
    // version 0.0.
    const Case cases[] = {
        {"830C4412-61110",
         1,
         6.0f,
         {"message: Catalog Number is wrong. We support only Current range 4,5,6. It won't be treated as a SyncCheck "
          "unit"}},
        {"830R04", 1, 6.0f, {"message: Check your Cat#, It should be X30XXXXX-Xxxxx"}},
        {"830R0412-61111", 1, 6.0f, {"load master point list"}},
        {"830R0412-61111", 1, 5.0f, {}}, // rear communication software too old
        {"830R0412-61111", 0, 0.0f, {"load master point list"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszCatalog);
        doc.ResetToDefaults();
        doc.m_model.m_strCatalog = c.m_pszCatalog;
        doc.m_model.m_fFirmware = 5.99f;
        doc.m_model.m_bOnLine = c.m_bOnLine;
        // Set in each round because a reset keeps the unit information; the version of the
        // previous case would otherwise still count.
        doc.m_unitInfo.m_fRearCommVersion = c.m_fRearComm;
        shell.m_log.clear();
        doc.ParseCatalogNumber();
        EXPECT_THAT(shell.m_log, ElementsAreArray(c.m_log));
    }
}

TEST_F(DocFixture, RangeTableFollowsTheIecFlag)
{
    EXPECT_EQ(doc.GetRangeTable().GetSettingMax(3), 2000);
    // No new parse follows: the range table is picked from the flag at the time of the call, so
    // the maximum of setting 3 drops from 2000 to 999 at once.
    doc.m_model.m_bIecTable = 1;
    EXPECT_EQ(doc.GetRangeTable().GetSettingMax(3), 999);
}

TEST(QuorelDoc, WorksWithoutAShell)
{
    CQuorelDoc doc;
    // The window pointer has to be dropped even when there is no shell to destroy the window.
    doc.m_pHistorySheet = kHistoryWindow;
    doc.ResetToDefaults();
    EXPECT_EQ(doc.m_pHistorySheet, nullptr);
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.SaveModified()); // nobody to ask: the close is cancelled, nothing is lost
    doc.m_anHistoryState[kHistoryFaultSummary] = kDataFromRelay;
    doc.SaveHistoryFiles();
    doc.m_model.m_strCatalog = "830C4412-61110";
    // This catalog number raises a message when there is a shell. Without one the message is
    // skipped, but the number is still parsed and gives type 2.
    doc.ParseCatalogNumber();
    EXPECT_EQ(doc.m_model.m_nRelayType, 2);
}
} // namespace

namespace
{
TEST_F(DocFixture, GoingOnLineAndOffLineSetsTheConnectionTexts)
{
    // Copies at most one byte less than the buffer holds, leaving the last byte for the
    // terminating zero.
    std::strncpy(doc.m_unitInfo.m_szCatalog, "830R0412-61110", sizeof doc.m_unitInfo.m_szCatalog - 1);
    doc.m_unitInfo.m_dwSerialNumber = 123456;
    doc.m_unitInfo.m_fCpuVersion = 5.4f;
    // Shown as three hex digits with capitals and leading zeros, so 0x2A becomes "02A".
    doc.m_commPort.m_nUnitAddress = 0x2A;
    doc.m_strUnitName = "FEEDER 7";
    doc.SetOnLineTexts();
    EXPECT_EQ(doc.m_strConnection, "OnLine");
    EXPECT_EQ(doc.m_model.m_strCatalog, "830R0412-61110");
    EXPECT_EQ(doc.m_strSerial, "123456");
    EXPECT_EQ(doc.m_strUnitAddress, "02A");
    EXPECT_EQ(doc.m_strFirmware, "V5.40");
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 5.4f);

    // Off line the relay's own texts go; its catalog number and firmware stay, the mode object goes off line.
    CFakePlugInState state;
    doc.m_pMode = new CFakeRelayMode(state);
    doc.m_model.m_bOnLine = 1;
    doc.m_bRemote = 1;
    doc.GoOffline();
    EXPECT_EQ(doc.m_model.m_bOnLine, 0);
    EXPECT_EQ(doc.m_bRemote, 0);
    // Compared as one list, so a failure shows the six texts side by side.
    EXPECT_EQ(std::vector<std::string>({doc.m_strConnection, doc.m_strSerial, doc.m_strUnitAddress, doc.m_strUnitName,
                                        doc.m_model.m_strCatalog, doc.m_strFirmware}),
              std::vector<std::string>({"Offline", "------", "---", "--------", "830R0412-61110", "V5.40"}));
    EXPECT_THAT(state.m_calls, testing::Contains("GoOffline"));

    // The LMOX plug-in's Offline takes the catalog number and firmware too.
    doc.GoOfflineLmox();
    EXPECT_EQ(doc.m_model.m_strCatalog, "--------------");
    EXPECT_EQ(doc.m_strFirmware, "----");
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 0.0f);
    // The state is local to this test and dies before the fixture's document, so the mode object
    // must be released here; its destructor still writes to the state.
    doc.ReleaseModeObject();
}

// Mended: a connection's end applied the relay to a document whose question never came (the code-operated
// switch left without a relay): the programmable logic the user had was reset. Only a document its question let
// go, made anew for this very connection, takes the relay.
TEST_F(DocFixture, AConnectionEndsOnlyOnTheDocumentItsQuestionMadeAnew)
{
    Connect("730V0412-61110", 1.61f);
    // Off line again but with the model's data kept, so that a connection end wrongly applied
    // would change something that can be seen.
    doc.m_model.m_bOnLine = 0;
    doc.m_pgmInputs.m_adwInputMaskB[0] = 77; // the user's programmable input
    // Makes ClearForConnection ask the user. The shell's prepared answer then decides whether the
    // document is let go.
    doc.SetModifiedFlag(true);
    // Goes through the two ends that take no argument by member pointer; FinishConnection takes
    // one and is called separately.
    for (bool (CQuorelDoc::*pfnEnd)() : {&CQuorelDoc::GoOnLineRemote, &CQuorelDoc::GoOnLineLmox})
        EXPECT_FALSE((doc.*pfnEnd)());
    EXPECT_FALSE(doc.FinishConnection(true));
    EXPECT_EQ(doc.m_pgmInputs.m_adwInputMaskB[0], 77u) << "nothing applied";
    EXPECT_EQ(doc.m_model.m_bOnLine, 0);
    EXPECT_EQ(doc.m_bRemote, 0);
    EXPECT_TRUE(doc.IsModified());

    // Kept at the question: still no end runs.
    shell.m_eSaveAnswer = IDocumentShell::kSaveCancel;
    EXPECT_FALSE(doc.ClearForConnection());
    EXPECT_FALSE(doc.FinishConnection(true));
    EXPECT_EQ(doc.m_pgmInputs.m_adwInputMaskB[0], 77u);

    // Let go: the document starts afresh, and one end runs on it, once.
    shell.m_eSaveAnswer = IDocumentShell::kSaveNo;
    ASSERT_TRUE(doc.ClearForConnection());
    // Needed again because the fresh document has lost its catalog number, and without one
    // ApplyConnectedUnit just goes off line.
    doc.m_model.m_strCatalog = "830R0412-61110";
    doc.m_model.m_bOnLine = 1;
    // Uses up the clearance given by ClearForConnection. The true passed here shows up as
    // m_bRemote, and the refused second call with false must leave that at 1.
    EXPECT_TRUE(doc.FinishConnection(true));
    EXPECT_EQ(doc.m_bRemote, 1);
    EXPECT_FALSE(doc.FinishConnection(false)) << "the clearance went with the connection it was for";
    EXPECT_EQ(doc.m_bRemote, 1);
}

TEST_F(DocFixture, FirmwareTextFollowsTheFirmwareVersion)
{
    const struct
    {
        float m_fFirmware;
        // The version is written with two decimals after the V and no padding in front, so 5.2
        // gives "V5.20" and 101.92 gives "V101.92".
        const char* m_pszText;
    } rows[] = {{1.61f, "V1.61"}, {5.2f, "V5.20"}, {0.0f, "V0.00"}, {101.92f, "V101.92"}};
    for (const auto& row : rows)
    {
        doc.SetFirmware(row.m_fFirmware);
        EXPECT_EQ(doc.m_strFirmware, row.m_pszText);
        EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, row.m_fFirmware);
    }
}

TEST_F(DocFixture, WithoutAModeObjectThePlugInQuestionsHaveTheirDefaults)
{
    // These calls run with no mode object, so the document has to supply the answers itself; the
    // address and name are the same dashes a reset writes.
    EXPECT_EQ(doc.GetExitRequest(), 0);
    EXPECT_EQ(doc.GetModeUnitAddressText(), "---");
    EXPECT_EQ(doc.GetModeUnitNameText(), "--------");
    EXPECT_FLOAT_EQ(doc.GetModeFirmwareVersion(), 0.0f);
    EXPECT_EQ(doc.CreateVyrCatalogNumber(0), CRelayMode::kDialogCancel);
    EXPECT_EQ(doc.CreateLmoxCatalogNumber(), CRelayMode::kDialogCancel);
    // Has nothing to report back; it is enough that the call returns without a mode object.
    doc.CloseModeSettings();

    // A built VYR number brings its firmware and relay type; an LMOX one only its number.
    CFakePlugInState state;
    state.m_strBuiltCatalog = "VYR-61-A";
    state.m_fFirmware = 2.4f;
    state.m_nRelayType = 3;
    doc.m_pMode = new CFakeRelayMode(state);
    ASSERT_EQ(doc.CreateVyrCatalogNumber(10), CRelayMode::kDialogOk);
    EXPECT_EQ(doc.m_model.m_strCatalog, "VYR-61-A");
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 2.4f);
    EXPECT_EQ(doc.m_model.m_nRelayType, 3);
    state.m_strBuiltCatalog = "LMOX-1";
    ASSERT_EQ(doc.CreateLmoxCatalogNumber(), CRelayMode::kDialogOk);
    EXPECT_EQ(doc.m_model.m_strCatalog, "LMOX-1");
    // Still the 2.4 brought by the VYR number before, since the LMOX number does not touch the
    // firmware.
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 2.4f);
    // The fake takes over "IGNORED" as its own catalog number even when cancelled, so the
    // document's text stays right just because the document looks at the result first.
    state.m_nCatalogResult = CRelayMode::kDialogCancel;
    state.m_strBuiltCatalog = "IGNORED";
    EXPECT_EQ(doc.CreateLmoxCatalogNumber(), CRelayMode::kDialogCancel);
    EXPECT_EQ(doc.m_model.m_strCatalog, "LMOX-1") << "a cancelled builder changes nothing";
    // Releases the mode object while the local state it refers to still exists.
    doc.ReleaseModeObject();
}
} // namespace
