/*
 * Checks the programmable logic records for inputs, outputs, logical input functions and user
 * logical names, both for the defaults they take and for the exact bytes they store. A fake
 * document context supplies relay type, firmware, catalog and file version, which choose the
 * default maps and, for inputs and outputs, the stream layout. The stream tests store a record,
 * compare the bytes or their count with a layout worked out by hand, and load them into a record
 * holding other values. That shows which fields are read, which are kept, and that a cut stream
 * changes nothing.
 */
#include "RecordBytes.h"

#include "quorel/records/Fli.h"
#include "quorel/records/LogicalInputNames.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/UserLogicalIO.h"

#include "tests/support/FakeRecordContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Builds the context the records read their settings from. The option flag is worked out here from
// catalog character 6, counted from 0: "530E4121-10101" has '2' there and sets it,
// "830E4211-10101" has '1' and does not. A catalog too short to have that character counts as
// having no option.
CFakeRecordContext Document(int relayType, float firmware, const std::string& catalog = "830E4211-10101",
                            uint16_t fileVersion = 6)
{
    CFakeRecordContext context;
    context.m_nRelayType = relayType;
    context.m_fFirmware = firmware;
    context.m_strCatalog = catalog;
    const char option6 = catalog.size() > 6 ? catalog[6] : '\0';
    context.m_flags.m_bCatalogOption6 = option6 == '2' || option6 == '3' || option6 == '7' || option6 == '8';
    context.m_wFileVersion = fileVersion;
    return context;
}

// The input map the relay starts with on every catalog but the '5' and '6' families, and its function codes.
const std::vector<int64_t> kBaseInputMap = {0xFEFF, 0xFFFE, 0xFFFD, 0xFFF7, 0xFFFB, 0xDFFF, 0xEFFF, 0xF7FF,
                                            0xFBFF, 0xFDFF, 0xFFEF, 0x7FFF, 0xBFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                            0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                            0xFFFF, 0xFFFF, 0xFF7F, 0xFFBF, 0xFFDF};
// Entry i here belongs to entry i of the map above. A cleared bit in the map word is the source
// that drives the function: 0xFEFF clears bit 8 for function 8, 0xFFFE clears bit 0 for function
// 4, and 0xFFFF leaves the function without a source.
const std::vector<int64_t> kS1 = {8,  4,  3,  9,  10, 11, 12, 13, 17, 5,  6,  7,  18, 19, 14,
                                  15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

TEST(PgmInputsStream, DefaultStreamOfVersion5And4)
{
    for (uint16_t version : {uint16_t(6), uint16_t(5), uint16_t(4)})
    {
        const CFakeRecordContext context = Document(2, 5.41f, "830E4211-10101", version);
        CPgmInputs record;
        record.Initialize(context);
        CStreamBytes expected;
        // Words are interleaved per entry, not written array by array. An entry takes three words,
        // 12 bytes, in version 4 and five words, 20 bytes, from version 5.
        for (size_t i = 0; i < 29; ++i)
        {
            expected.L32({kBaseInputMap[i], kS1[i], 0xFFFF});
            if (version >= 5)
                expected.L32({0, 0}); // words D and E: the base map leaves them as built
        }
        expected.L32({0xFFFFFFFF}).Text("52a", 9).Text("52b", 9).Text("43a", 9);
        // Three named inputs and these ten make 13 names. An unnamed input is eight spaces plus
        // the terminator, not an empty string.
        for (int i = 0; i < 10; ++i)
            expected.Text("        ", 9);
        if (version >= 5)
            for (const char* name : {"Blk Recl", "Blk Grnd", "Blk Inst", "Blk Remt", "En ALT1", "En ALT2"})
                expected.Text(name, 9);
        EXPECT_EQ(StoreRecord(record, &context), expected.Get()) << "version " << version;
    }
}

// Every stored member set to a distinct value.
void FillInputs(CPgmInputs& record)
{
    // The leading hex digit tells the array and the rest the entry, so 0xB0003 can only be word B
    // of entry 3. A swapped array or a shifted entry therefore shows in the comparison.
    for (int i = 0; i < CPgmInputs::kEntries; ++i)
    {
        record.m_adwInputMaskA[i] = 0xA0000 + i;
        record.m_adwInputMaskB[i] = 0xB0000 + i;
        record.m_adwInputMaskC[i] = 0xC0000 + i;
        record.m_adwInputMaskD[i] = 0xD0000 + i;
        record.m_adwInputMaskE[i] = 0xE0000 + i;
    }
    record.m_dwInputSense = 0x89ABCDEF;
    for (int i = 0; i < CPgmInputs::kInputNames; ++i)
        std::snprintf(record.m_aszInputName[i], CPgmInputs::kNameSize, "In %d", i + 1);
    // "Ctl" and five digits make 8 characters, which with the terminator fill the nine stored
    // bytes exactly.
    for (int i = 0; i < CPgmInputs::kBlockNames; ++i)
        std::snprintf(record.m_aszBlockName[i], CPgmInputs::kNameSize, "Ctl%05d", i);
}

TEST(PgmInputsStream, RoundTripAndOlderStreamsKeepTheControlWordsAndNames)
{
    CPgmInputs source;
    FillInputs(source);
    for (uint16_t version : {uint16_t(5), uint16_t(4)})
    {
        const CFakeRecordContext context = Document(2, 5.41f, "830E4211-10101", version);
        // A stream stored for a file of version 4 holds what version 4 loads, and loads back whole (the older
        // program wrote D, E and the block names whatever the version).
        const Bytes bytes = StoreRecord(source, &context);
        // Version 5 gives 580 + 4 + 117 + 54 = 755 bytes, version 4 gives 348 + 4 + 117 = 469. The
        // difference is words D and E of 29 entries and the six block names.
        EXPECT_EQ(bytes.size(), version >= 5 ? 29u * 20 + 4 + 13 * 9 + 6 * 9 : 29u * 12 + 4 + 13 * 9);

        CPgmInputs loaded;
        loaded.Initialize(context);
        loaded.m_strPassword = "AB12";
        loaded.m_fFirmware = 1.5f;
        // Copied after the password and firmware are set and before the load, this holds the
        // defaults that a version 4 load must leave in place.
        const CPgmInputs before = loaded;
        ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &context)) << version;
        EXPECT_THAT(loaded.m_adwInputMaskA, ElementsAreArray(source.m_adwInputMaskA));
        EXPECT_THAT(loaded.m_adwInputMaskB, ElementsAreArray(source.m_adwInputMaskB));
        EXPECT_THAT(loaded.m_adwInputMaskC, ElementsAreArray(source.m_adwInputMaskC));
        EXPECT_EQ(loaded.m_dwInputSense, 0x89ABCDEFu);
        EXPECT_STREQ(loaded.m_aszInputName[12], "In 13");
        // Words D, E and the block names come from the stream in version 5, but stay at the
        // defaults in version 4, which does not carry them.
        const CPgmInputs& expectedNewer = version >= 5 ? source : before;
        EXPECT_THAT(loaded.m_adwInputMaskD, ElementsAreArray(expectedNewer.m_adwInputMaskD)) << version;
        EXPECT_THAT(loaded.m_adwInputMaskE, ElementsAreArray(expectedNewer.m_adwInputMaskE)) << version;
        EXPECT_EQ(0, std::memcmp(loaded.m_aszBlockName, expectedNewer.m_aszBlockName, sizeof loaded.m_aszBlockName));
        EXPECT_EQ(loaded.m_strPassword, "AB12");
        EXPECT_EQ(loaded.m_fFirmware, 1.5f);

        // Cut short: the record stays as it was.
        const Bytes whole = StoreRecord(loaded, &context);
        EXPECT_TRUE(LoadRecordThrows(loaded, Bytes(bytes.begin(), bytes.end() - 1), &context));
        // Storing the record again compares all its stored fields at once with their state before
        // the failed load.
        EXPECT_EQ(StoreRecord(loaded, &context), whole);
    }
}

TEST(PgmInputs, InitializeChoosesTheMapByCatalogFamilyFirmwareAndOptions)
{
    // A value that none of the expected maps contains. Finding it after Initialize means that the
    // word was not written.
    constexpr uint32_t kKept = 0x1234;
    struct Case
    {
        const char* what;
        int relayType;
        float firmware;
        bool special;
        const char* catalog;
        std::vector<uint32_t> functions; // entries 0 to 11 of word B
        bool senseSet;                   // word C set
        bool controlsSet;                // words D and E set
        uint32_t controlOfUdi;           // word E of entry 10, when set
        const char* thirdInputName;
        const char* firstBlockName;
    };
    // These lists cover only the first twelve entries, enough to tell the 5.1 functions from the
    // others: they differ from entry 3 on, where s51 has 4 and s2 has 3.
    const std::vector<uint32_t> s2 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<uint32_t> s51 = {0, 1, 2, 4, 9, 10, 11, 41, 12, 13, 38, 73};
    const std::vector<uint32_t> s6 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<uint32_t> s1 = {8, 4, 3, 9, 10, 11, 12, 13, 17, 5, 6, 7};
    // Neighbouring rows change one condition at a time. Firmware 5.0 or the special flag turns s51
    // into s2, while losing the option keeps s51 but brings back the third name "43a". Both rows
    // with '3' as catalog character 6 expect "User Dsp" as the first block name.
    const Case cases[] = {
        {"5.1 map", 2, 5.41f, false, "530E4121-10101", s51, true, true, 0xFFFF, "        ", "Blk Recl"},
        {"5.1 map, user display", 3, 5.1f, false, "630E4131-10101", s51, true, true, 0xFEFF, "        ", "User Dsp"},
        {"before 5.1 with the option", 2, 5.0f, false, "530E4121-10101", s2, true, true, 0xFFFF, "43a", "Blk Recl"},
        {"no option", 2, 5.41f, false, "530E4101-10101", s51, true, true, 0xFFFF, "43a", "Blk Recl"},
        {"no option, special firmware", 2, 5.41f, true, "530E4101-10101", s2, true, true, 0xFFFF, "43a", "Blk Recl"},
        {"KZR4300X family", 7, 5.41f, false, "620E4121-10101", s6, false, false, 0, "        ", "Blk Recl"},
        {"other catalogs, 5.1 map", 2, 5.41f, false, "830E4131-10101", s1, true, false, 0, "        ", "User Dsp"},
        {"other catalogs", 2, 5.41f, false, "830E4101-10101", s1, true, false, 0, "43a", "Blk Recl"},
    };
    for (const Case& c : cases)
    {
        CFakeRecordContext context = Document(c.relayType, c.firmware, c.catalog);
        context.m_bSpecialFirmware = c.special;
        CPgmInputs record;
        // Words C, D and E are filled beforehand because some catalogs leave them alone. Without a
        // known value there, written and unwritten words could not be told apart.
        for (int i = 0; i < CPgmInputs::kEntries; ++i)
            record.m_adwInputMaskC[i] = record.m_adwInputMaskD[i] = record.m_adwInputMaskE[i] = kKept;
        record.Initialize(context);
        EXPECT_THAT(std::vector<uint32_t>(record.m_adwInputMaskB, record.m_adwInputMaskB + 12),
                    ElementsAreArray(c.functions))
            << c.what;
        // Entry 20 stands for the whole array: 0xFFFF if the family sets the word, otherwise still
        // 0x1234.
        EXPECT_EQ(record.m_adwInputMaskC[20], c.senseSet ? 0xFFFFu : kKept) << c.what;
        EXPECT_EQ(record.m_adwInputMaskD[20], c.controlsSet ? 0xFFFFu : kKept) << c.what;
        // Entry 10 is the one whose word E differs between rows: 0xFEFF for the user display
        // catalog, 0xFFFF for the other rows that set it.
        EXPECT_EQ(record.m_adwInputMaskE[10], c.controlsSet ? c.controlOfUdi : kKept) << c.what;
        EXPECT_EQ(record.m_dwInputSense, 0xFFFFFFFFu) << c.what;
        EXPECT_STREQ(record.m_aszInputName[0], "52a") << c.what;
        EXPECT_STREQ(record.m_aszInputName[2], c.thirdInputName) << c.what;
        EXPECT_STREQ(record.m_aszInputName[12], "        ") << c.what;
        EXPECT_STREQ(record.m_aszBlockName[0], c.firstBlockName) << c.what;
        EXPECT_STREQ(record.m_aszBlockName[5], "En ALT2") << c.what;
        EXPECT_EQ(record.m_fFirmware, c.firmware) << c.what;
        EXPECT_EQ(record.m_bCatalogOption6, context.m_flags.m_bCatalogOption6) << c.what;
        // Every map word is a 16-bit mask with at most one source driving the entry.
        for (uint32_t word : record.m_adwInputMaskA)
        {
            EXPECT_EQ(word & ~0xFFFFu, 0u) << c.what;
            // A source is a cleared bit, so the word is inverted before counting: 0xFEFF becomes
            // 0x0100 and counts 1, 0xFFFF counts 0. The mask drops the upper 16 bits, which the
            // inversion turns to ones.
            EXPECT_LE(std::popcount(~word & 0xFFFFu), 1) << c.what;
        }
    }
    CPgmInputs base;
    // The table above compares twelve functions at most, so this compares all 29 entries of both
    // words, for a catalog starting with '7'.
    base.Initialize(Document(1, 5.41f, "730E4211-10101"));
    EXPECT_THAT(base.m_adwInputMaskA, ElementsAreArray(kBaseInputMap));
    EXPECT_THAT(base.m_adwInputMaskB, ElementsAreArray(kS1));
}

// The programmable output stream in the layout the record's rules give, from the record's own values.
Bytes OutputsStream(const CPgmOutputs& r, bool perOutputTimers, bool softTimers, bool v5)
{
    // The three flags come from the test's own table and not from the context, so the expected
    // layout does not depend on the rules under test.
    CStreamBytes s;
    for (int n = 0; n < 8; ++n)
    {
        s.L32({r.m_adwOutputAnd[n], r.m_adwOutputOr[n]});
        // In this layout timer n sits directly behind the two masks of output n, making 12 bytes
        // per output. Only the first eight of the twelve timers are written.
        if (perOutputTimers)
            s.L32({r.m_anTimer[n]});
    }
    // In the other layout both timer arrays follow the eight mask pairs in full. The two layouts
    // differ in length, so reading one as the other cannot come out even.
    if (softTimers)
    {
        for (int32_t timer : r.m_anTimer)
            s.L32({timer});
        for (int32_t timer : r.m_anTimerB)
            s.L32({timer});
    }
    s.L32({r.m_nOutputOption});
    // Mask and name alternate, 4 + 9 bytes for each of the 24 targets, 312 bytes in all. Version 4
    // leaves the block out, and the fields behind it move up.
    if (v5)
        for (int i = 0; i < 24; ++i)
            s.L32({r.m_adwUserMask[i]}).Text(r.m_aszUserName[i], 9);
    s.L32({r.m_dwUserOption});
    for (int32_t function : r.m_anOutputIndex)
        s.L32({function});
    for (const auto& name : r.m_aszOutputName)
        s.Text(name, 9);
    return s;
}

TEST(PgmOutputsStream, LayoutFollowsFirmwareRelayTypeSpecialFirmwareAndFileVersion)
{
    struct Case
    {
        const char* what;
        int relayType;
        float firmware;
        bool special;
        uint16_t fileVersion;
        bool perOutputTimers;
        bool softTimers;
    };
    // The layout changes at firmware 5.2: 5.19 still has a timer per output, 5.2 has the two
    // arrays. Special firmware keeps the per-output form even at 5.41, and relay type 1 drops
    // timers altogether from 5.2. The file version affects the targets only, not the timers.
    const Case cases[] = {
        {"5.41", 2, 5.41f, false, 6, false, true},
        {"5.2", 3, 5.2f, false, 5, false, true},
        {"5.19", 2, 5.19f, false, 6, true, false},
        {"5.41 special", 2, 5.41f, true, 6, true, false},
        {"relay type 1 from 5.2: no timers", 1, 5.41f, false, 6, false, false},
        {"relay type 1 before 5.2", 1, 5.1f, false, 6, true, false},
        {"version 4", 2, 5.41f, false, 4, false, true},
        // Stored as special firmware too, so that the file loads back: the older program wrote the 5.2 layout here.
        {"103.03 without the flag", 4, 103.03f, false, 6, true, false},
    };
    for (const Case& c : cases)
    {
        CFakeRecordContext context = Document(c.relayType, c.firmware, "830E4211-10101", c.fileVersion);
        context.m_bSpecialFirmware = c.special;
        CPgmOutputs record;
        record.Initialize(context);
        // Set after Initialize, which would clear them again. The values differ, with 100 upwards
        // in the first array and 200 upwards in the second, so a missing or shifted timer changes
        // the bytes.
        for (int i = 0; i < CPgmOutputs::kTimers; ++i)
            record.m_anTimer[i] = 100 + i;
        for (int i = 0; i < CPgmOutputs::kTimersB; ++i)
            record.m_anTimerB[i] = 200 + i;
        const Bytes bytes = StoreRecord(record, &context);
        EXPECT_EQ(bytes, OutputsStream(record, c.perOutputTimers, c.softTimers, c.fileVersion >= 5)) << c.what;

        // Read back from a file whose header carries the same firmware, it loads whole and unchanged.
        context.m_strFileFirmware = "V" + std::to_string(c.firmware).substr(0, 6);
        // Loading takes the firmware from the file's header text, so the context needs it in
        // addition to the number used for storing. For 5.2 the text is "V5.2000".
        CPgmOutputs loaded;
        loaded.Initialize(context);
        ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &context)) << c.what;
        // The bytes are compared rather than the members, because timers that the layout does not
        // store cannot come back: with relay type 1 at 5.41 the loaded record still has its
        // defaults.
        EXPECT_EQ(StoreRecord(loaded, &context), bytes) << c.what;
    }
}

TEST(PgmOutputsStream, FileOfSpecialFirmwareLoadsThePerOutputTimersWhateverTheDocumentFlag)
{
    // The stream of a file written by firmware 103.03: one timer per output.
    CFakeRecordContext writer = Document(4, 103.03f);
    // Here the writer states the special flag, while the reader below has only the header text to
    // go by.
    writer.m_bSpecialFirmware = true;
    CPgmOutputs source;
    source.Initialize(writer);
    for (int n = 0; n < 8; ++n)
        source.m_anTimer[n] = 500 + n;
    const Bytes bytes = StoreRecord(source, &writer);

    // The document's flag is clear and its firmware is 5.41; the file's header reads V103.03.
    CFakeRecordContext reader = Document(4, 5.41f);
    reader.m_strFileFirmware = "V103.03";
    CPgmOutputs loaded;
    loaded.Initialize(reader);
    // The markers 7 and 8 go in after Initialize, so that they show which timers the load does not
    // touch.
    for (int32_t& timer : loaded.m_anTimer)
        timer = 7;
    for (int32_t& timer : loaded.m_anTimerB)
        timer = 8;
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &reader));
    // The stream holds eight timers. They replace the first eight entries; the last four keep 7
    // and the second array keeps 8 throughout.
    EXPECT_THAT(loaded.m_anTimer, ElementsAre(500, 501, 502, 503, 504, 505, 506, 507, 7, 7, 7, 7));
    EXPECT_THAT(loaded.m_anTimerB, Each(8));
    EXPECT_THAT(loaded.m_adwOutputAnd, ElementsAreArray(source.m_adwOutputAnd));

    // Read as firmware 5.41, the same bytes do not fit.
    reader.m_strFileFirmware = "V5.41";
    // With this header the load expects all twelve timers and the second array behind the masks,
    // more words than the eight the stream has, so the fields no longer line up.
    CPgmOutputs other;
    EXPECT_FALSE(LoadRecordWhole(other, bytes, &reader));
}

TEST(PgmOutputsStream, OlderFileVersionKeepsTheTargets)
{
    const CFakeRecordContext v4 = Document(2, 5.41f, "830E4211-10101", 4);
    CPgmOutputs source;
    source.Initialize(v4);
    // Both values lie behind the place where targets would be. They come back right only if the
    // load skips the target block just as the store did.
    source.m_dwUserOption = 0x55;
    source.m_anOutputIndex[7] = 99;
    const Bytes bytes = StoreRecord(source, &v4);

    CPgmOutputs loaded;
    loaded.Initialize(v4);
    // These target values are in no stream of version 4, so they must outlast the load, as must
    // the password and relay type, which are not stored at all.
    std::strcpy(loaded.m_aszUserName[3], "MINE");
    loaded.m_adwUserMask[3] = 0x77;
    loaded.m_strPassword = "AB12";
    loaded.m_nRelayType = 2;
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &v4));
    EXPECT_EQ(loaded.m_dwUserOption, 0x55u);
    EXPECT_EQ(loaded.m_anOutputIndex[7], 99);
    EXPECT_STREQ(loaded.m_aszUserName[3], "MINE");
    EXPECT_EQ(loaded.m_adwUserMask[3], 0x77u);
    EXPECT_EQ(loaded.m_strPassword, "AB12");
    EXPECT_EQ(loaded.m_nRelayType, 2);

    const Bytes whole = StoreRecord(loaded, &v4);
    // The cut falls among the timers: the masks take 64 bytes and the remaining 36 hold nine of
    // the twelve. The masks could already be read, yet the record must not change.
    EXPECT_TRUE(LoadRecordThrows(loaded, Bytes(bytes.begin(), bytes.begin() + 100), &v4));
    EXPECT_EQ(StoreRecord(loaded, &v4), whole);
}

TEST(PgmOutputs, InitializeSetsNamesMasksAndTimers)
{
    CFakeRecordContext context = Document(2, 5.1f, "830E4211-10101");
    CPgmOutputs record;
    // The 9s tell a timer that Initialize cleared from one it passed over.
    for (int32_t& timer : record.m_anTimer)
        timer = 9;
    for (int32_t& timer : record.m_anTimerB)
        timer = 9;
    record.m_nRelayType = 3;
    record.Initialize(context);
    // Each of the first four outputs has one cleared bit in its AND mask: bits 2, 5, 4 and 0.
    EXPECT_THAT(std::vector<uint32_t>(record.m_adwOutputAnd, record.m_adwOutputAnd + 4),
                ElementsAre(0xFFFFFFFBu, 0xFFFFFFDFu, 0xFFFFFFEFu, 0xFFFFFFFEu));
    EXPECT_THAT(record.m_adwUserMask, Each(0xFFFFFFFFu));
    EXPECT_STREQ(record.m_aszOutputName[0], "BKR FAIL");
    EXPECT_STREQ(record.m_aszOutputName[7], "46 TRIP ");
    EXPECT_STREQ(record.m_aszOutputName[13], "        ");
    EXPECT_STREQ(record.m_aszUserName[0], "Target0");
    EXPECT_STREQ(record.m_aszUserName[11], "SensEa"); // catalog character 3 'E'
    EXPECT_STREQ(record.m_aszUserName[23], "Dist");
    EXPECT_EQ(record.m_nOutputOption, 0);
    EXPECT_EQ(record.m_dwUserOption, 0u);
    EXPECT_EQ(record.m_fFirmware, 5.1f);
    EXPECT_EQ(record.m_nRelayType, 3); // the caller's
    // Before 5.2: the eight per-output timers only.
    EXPECT_THAT(record.m_anTimer, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9));
    EXPECT_THAT(record.m_anTimerB, Each(9));
    for (int32_t function : record.m_anOutputIndex)
        EXPECT_TRUE(function >= 0 && function <= 255);

    // The same record is initialized again. From firmware 5.2 both timer arrays are cleared in
    // full, so the 9s left over from the first call must go.
    context.m_fFirmware = 5.2f;
    context.m_strCatalog = "830N4211-10101";
    record.Initialize(context);
    EXPECT_THAT(record.m_anTimer, Each(0));
    EXPECT_THAT(record.m_anTimerB, Each(0));
    EXPECT_STREQ(record.m_aszUserName[11], "Blwn Fus");

    // The '5' and '6' families: output 1 is CLOSE; with the 5.1 map the targets are mapped, LED 12 only with
    // the sensitive earth option (catalog character 3 'E').
    CPgmOutputs family;
    // First character '5', option character '2' and firmware 5.41 together select the 5.1 map. The
    // 'N' at character 3 means no sensitive earth option.
    family.Initialize(Document(2, 5.41f, "530N4121-10101"));
    EXPECT_STREQ(family.m_aszOutputName[0], "CLOSE   ");
    EXPECT_STREQ(family.m_aszOutputName[1], "        ");
    EXPECT_EQ(family.m_anOutputIndex[1], 1); // row 1 is CLOSE
    EXPECT_EQ(family.m_adwOutputAnd[0], 0xFFFFFFFBu);
    // A mask of all ones means that the target is not mapped. LED 2 is mapped here, while LED 12
    // stays free for want of the earth option.
    EXPECT_NE(family.m_adwUserMask[1], 0xFFFFFFFFu);
    EXPECT_EQ(family.m_adwUserMask[11], 0xFFFFFFFFu);
    EXPECT_STREQ(family.m_aszUserName[11], "Blwn Fus");
    family.Initialize(Document(2, 5.41f, "530E4121-10101"));
    EXPECT_NE(family.m_adwUserMask[11], 0xFFFFFFFFu);
    EXPECT_STREQ(family.m_aszUserName[11], "SensEa");
    // The record still holds mapped targets from the call before, so this also shows that
    // Initialize puts them back to all ones.
    family.Initialize(Document(2, 5.41f, "530E4101-10101")); // no front-panel option: no 5.1 map
    EXPECT_THAT(family.m_adwUserMask, Each(0xFFFFFFFFu));
}

TEST(PgmOutputs, SetIndexGivesTheTimerRow)
{
    struct Case
    {
        int relayType;
        bool iec;
        int32_t row;
    };
    // The IEC table matters for relay type 1, which moves from row 64 to row 45. Type 7 gives 64
    // although the flag is set, and type 2 gives 45 without it.
    for (const Case& c : {Case{1, false, 64}, Case{1, true, 45}, Case{2, false, 45}, Case{7, true, 64}})
    {
        CFakeRecordContext context = Document(c.relayType, 5.41f);
        context.m_bIecTable = c.iec;
        CPgmOutputs record;
        record.SetIndex(context);
        EXPECT_EQ(record.m_index.m_anRow[0], c.row) << c.relayType << (c.iec ? " IEC" : "");
    }
}

TEST(Fli, InitializeTakesTheFunctionsAndNamesOfTheRelayType)
{
    struct Case
    {
        int relayType;
        std::vector<int32_t> firstFunctions;
        int32_t lastUsed; // function of entry 30
        const char* name0;
        const char* name21;
        const char* name30;
    };
    // Types 0 and 1 share one table. Type 4 numbers its functions in order, up to 30 at entry 30,
    // and type 7 ends with function 21 and a blank name.
    const Case cases[] = {
        {1, {8, 4, 3, 9}, 1, "TCM (TCS)", "ULI 2", "52B"},
        {0, {8, 4, 3, 9}, 1, "TCM (TCS)", "ULI 2", "52B"},
        {4, {0, 1, 2, 3}, 30, "52A", "67P (3I>->)", "ULI 8"},
        {7, {0, 1, 2, 3}, 21, "52A", "CRI", "    "},
    };
    for (const Case& c : cases)
    {
        CFli record;
        // Entry 31 is filled beforehand because the KZR4300X family uses only 31 entries and must
        // leave the last one alone.
        record.m_alIndex[31] = 99;
        std::strcpy(record.m_aszName[31], "kept");
        record.Initialize(Document(c.relayType, 5.41f));
        EXPECT_THAT(std::vector<int32_t>(record.m_alIndex, record.m_alIndex + 4), ElementsAreArray(c.firstFunctions));
        EXPECT_EQ(record.m_alIndex[30], c.lastUsed);
        EXPECT_STREQ(record.m_aszName[0], c.name0);
        EXPECT_STREQ(record.m_aszName[21], c.name21);
        EXPECT_STREQ(record.m_aszName[30], c.name30);
        const bool family4300X = c.relayType >= 6;
        // Three results are possible for the last entry: untouched at 99 for types 6 and up,
        // function 2 for types 0 and 1, and 31 for the rest.
        EXPECT_EQ(record.m_alIndex[31], family4300X ? 99 : (c.relayType <= 1 ? 2 : 31));
        EXPECT_STREQ(record.m_aszName[31], family4300X ? "kept" : (c.relayType <= 1 ? "43A (AR)" : "ULI 9"));
        // The default names must match the names just set. Entry 31 is left out for the KZR4300X
        // family, where the name is still the "kept" put in by the test.
        for (int i = 0; i < (family4300X ? 31 : 32); ++i)
            EXPECT_STREQ(record.m_aszDefaultName[i], record.m_aszName[i]) << i;
    }
}

TEST(FliStream, ThirtyTwoEntriesOfTwentyFiveBytesRoundTrip)
{
    CFli source;
    for (int i = 0; i < CFli::kEntries; ++i)
    {
        // Entry 0 carries the not-used code, to show that it is stored like a function. The others
        // count down from 72, so no function equals its own position.
        source.m_alIndex[i] = i == 0 ? kLogicalInputNotUsed : 73 - i;
        std::snprintf(source.m_aszName[i], CFli::kNameSize, "user name %d", i);
    }
    std::strcpy(source.m_aszName[5], "ABCDEFGHIJKLMNOPQRST"); // the full 20 characters
    const Bytes bytes = StoreRecord(source);
    ASSERT_EQ(bytes.size(), 32u * 25);
    // Entry 5 starts at byte 125: function 73 - 5 = 68 in 4 bytes, then 20 characters and the
    // terminator in 21.
    EXPECT_EQ(Bytes(bytes.begin() + 5 * 25, bytes.begin() + 6 * 25),
              CStreamBytes().L32({68}).Text("ABCDEFGHIJKLMNOPQRST", 21).Get());

    CFli loaded;
    // Initialize fills the default names, which the stream lacks, so there is something to find
    // unchanged after the load.
    loaded.Initialize(Document(2, 5.41f));
    loaded.m_strPassword = "AB12";
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes));
    EXPECT_THAT(loaded.m_alIndex, ElementsAreArray(source.m_alIndex));
    for (int i = 0; i < CFli::kEntries; ++i)
        EXPECT_STREQ(loaded.m_aszName[i], source.m_aszName[i]) << i;
    EXPECT_STREQ(loaded.m_aszDefaultName[3], "PH3 (3I)"); // never stored, never loaded
    EXPECT_EQ(loaded.m_strPassword, "AB12");

    EXPECT_TRUE(LoadRecordThrows(loaded, Bytes(bytes.begin(), bytes.end() - 1)));
    // After the failed load the record must still store the bytes of the successful one.
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

TEST(UserLogicalIO, DefaultStreamAndNames)
{
    CUserLogicalIO record;
    // A stale setting, to show that Initialize clears the configuration word as well as setting
    // the names.
    record.m_nUlioConfig = 0x5A;
    record.Initialize();
    EXPECT_EQ(record.m_nUlioConfig, 0);
    EXPECT_STREQ(record.m_aszUliName[0], "ULI1");
    EXPECT_STREQ(record.m_aszUliName[15], "ULI16");
    EXPECT_STREQ(record.m_aszUloName[15], "ULO16");
    CStreamBytes expected;
    // One configuration word, then input and output names in turn: ULI1, ULO1, ULI2 and so on.
    // That makes 4 + 16 * 18 = 292 bytes.
    expected.L32({0});
    for (int n = 1; n <= 16; ++n)
        expected.Text("ULI" + std::to_string(n), 9).Text("ULO" + std::to_string(n), 9);
    const Bytes bytes = StoreRecord(record);
    EXPECT_EQ(bytes.size(), 292u);
    EXPECT_EQ(bytes, expected.Get());
}

TEST(UserLogicalIO, NamesRoundTripThroughTheirNineStoredBytes)
{
    CUserLogicalIO source;
    source.Initialize();
    source.m_nUlioConfig = 0x8001;
    std::strcpy(source.m_aszUliName[2], "BUS TIE1"); // 8 characters: the whole name
    std::strcpy(source.m_aszUloName[2], "CLOSE 52");
    // The field in memory has room for more than the nine stored bytes. Storing cuts the text to 8
    // characters and keeps a terminator, so "TWELVE C" comes back.
    std::strcpy(source.m_aszUliName[3], "TWELVE CHARS"); // longer than a name may be: 8 reach the file
    const Bytes bytes = StoreRecord(source);
    ASSERT_EQ(bytes.size(), 292u);

    CUserLogicalIO loaded;
    // Filling the names with 'x' leaves no zero byte in them, so terminators and clean tails found
    // later must come from the load.
    std::memset(loaded.m_aszUliName, 'x', sizeof loaded.m_aszUliName);
    loaded.m_fFirmware = 5.2f;
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes));
    EXPECT_EQ(loaded.m_nUlioConfig, 0x8001);
    EXPECT_STREQ(loaded.m_aszUliName[2], "BUS TIE1");
    EXPECT_STREQ(loaded.m_aszUloName[2], "CLOSE 52");
    EXPECT_STREQ(loaded.m_aszUliName[3], "TWELVE C");
    EXPECT_STREQ(loaded.m_aszUliName[15], "ULI16");
    // Nothing of what the field held before stays behind the loaded name.
    for (const auto& name : loaded.m_aszUliName)
        for (size_t i = std::strlen(name); i < sizeof name; ++i)
            EXPECT_EQ(name[i], 0);
    EXPECT_EQ(loaded.m_fFirmware, 5.2f);

    // The first ten name pairs end at byte 184 and ULI11 at 193, so the cut at 200 falls inside
    // ULO11. The load throws, and the names must read as they did after the full load.
    EXPECT_TRUE(LoadRecordThrows(loaded, Bytes(bytes.begin(), bytes.begin() + 200)));
    EXPECT_STREQ(loaded.m_aszUliName[2], "BUS TIE1");
    EXPECT_STREQ(loaded.m_aszUliName[10], "ULI11");
}
} // namespace
