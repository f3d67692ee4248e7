/*
 * Checks how two records, CConfig and CUCACommunication, set their defaults, choose their rows and
 * travel to and from a byte stream. A typical test initializes a record from a fake context,
 * stores it, and compares the bytes with a stream written out by hand or loads them into a second
 * record prefilled with other values. The prefill shows which members a load replaces and which it
 * leaves alone. Initialize has to come before FillConfig or single assignments, since it would
 * overwrite the members it defaults. For CConfig the file version and the firmware decide which
 * optional blocks the stream holds, so writer and reader must agree on both.
 */
#include "RecordBytes.h"

#include "quorel/records/Config.h"
#include "quorel/records/UCACommunication.h"

#include "tests/support/FakeRecordContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// Sets the inputs that pick the stream layout; the rest keeps the fake's own defaults. With an
// empty fileFirmwareText a load goes by the firmware number instead.
CFakeRecordContext Document(uint16_t fileVersion, float firmware, const std::string& fileFirmwareText = "")
{
    CFakeRecordContext context;
    context.m_wFileVersion = fileVersion;
    context.m_fFirmware = firmware;
    context.m_strFileFirmware = fileFirmwareText;
    return context;
}

// The default configuration stream as the record's layout rules give it.
Bytes DefaultConfigStream(bool buttons, bool extended)
{
    // The order is what counts: 17 configuration values (68 bytes), the unit name in 18 bytes,
    // then Vbus ratio 100, slow trip time 12, LCD contrast 32 and flag 1. That puts the length
    // byte of the configuration text at 68 + 18 + 16 = 102, an offset a later test writes to.
    CStreamBytes s;
    s.L32({100, 100, 100, 1, 1, 1, 1, 1, 1, 18, 18, 0, 0xB0, 1, 1, 1, 100})
        .Text("KZR6100", 18)
        .L32({100, 12, 32, 1})
        .String("") // the configuration text is never defaulted: empty as built
        .Text("****", 16)
        .L32({0});
    // These two values sit ahead of the name copy, so a reader that expects them where they are
    // missing would misread what follows.
    if (buttons)
        s.L32({0, 0});
    s.String("KZR6100");
    if (extended)
        s.L32({2, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    return s;
}

TEST(ConfigStream, DefaultStreamFollowsFileVersionAndFirmware)
{
    struct Case
    {
        uint16_t fileVersion;
        float firmware;
        bool buttons;
        bool extended;
    };
    // The two conditions are independent: buttons come with file version 5, extended values with
    // firmware 5.39. Version 4 with 5.41 therefore has extended values but no buttons, and version
    // 5 with 5.38 the reverse. The float 5.39f lies slightly below the double 5.39, so the limit
    // must be compared as a float or this case loses its block.
    const Case cases[] = {
        {6, 5.41f, true, true},   {5, 5.39f, true, true},  {5, 5.38f, true, false},  {4, 5.41f, false, true},
        {4, 5.38f, false, false}, {0, 1.2f, false, false}, {5, 103.03f, true, true}, // special firmware numbers lie
                                                                                     // above 5.39
    };
    for (const Case& c : cases)
    {
        const CFakeRecordContext context = Document(c.fileVersion, c.firmware);
        CConfig config;
        config.Initialize(context);
        EXPECT_EQ(StoreRecord(config, &context), DefaultConfigStream(c.buttons, c.extended))
            << "version " << c.fileVersion << ", firmware " << c.firmware;
    }

    // Without a document the archive gives the layout of a new document: version 6, firmware 5.41.
    CConfig config;
    config.Initialize(CFakeRecordContext());
    EXPECT_EQ(StoreRecord(config), DefaultConfigStream(true, true));
}

// Every stored member set to a distinct value.
void FillConfig(CConfig& config)
{
    // Runs from -1000 in steps of 37 to -408 for the 17th value, so a swapped slot or a lost sign
    // shows.
    for (int i = 0; i < CConfig::kConfigValues; ++i)
        config.m_alConfig[i] = -1000 + 37 * i;
    // Fifteen characters and the terminator fit the 18-byte field. m_strUnitNameCopy is left out
    // here because storing derives it from this name.
    std::strcpy(config.m_szUnitName, "FEEDER NORTH 17");
    config.m_nVbusRatio = 250;
    config.m_nSlowTripTime = 30;
    config.m_nLcdContrast = 40;
    config.m_nConfigFlag = -7;
    config.m_strConfigText = "config text";
    std::strcpy(config.m_szPassword1, "AB12");
    config.m_bModeBitsHigh = 1;
    config.m_nOciButtons = 1;
    config.m_nBreakerButton = 2;
    // The last of the 14 values becomes 113, which the test of older streams looks for.
    for (int i = 0; i < CConfig::kExtendedValues; ++i)
        config.m_alExtended[i] = 100 + i;
}

TEST(ConfigStream, RoundTripRestoresEveryStoredMemberAndNothingElse)
{
    const CFakeRecordContext context = Document(6, 5.41f, "V5.41");
    CConfig original;
    original.Initialize(context);
    FillConfig(original);
    const Bytes bytes = StoreRecord(original, &context);

    CConfig loaded;
    loaded.Initialize(context);
    // From here on, members outside the stream get values of their own, so a load that touched one
    // of them would be noticed.
    loaded.m_strPassword = "ZZ99";
    loaded.m_index.m_anRow[3] = 44;
    loaded.m_nSpare = 5;
    loaded.m_fFirmware = 2.5f;
    loaded.m_nReplyHeader = 9;
    loaded.m_bChangeTestPassword = 1;
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &context));

    EXPECT_THAT(loaded.m_alConfig, ElementsAreArray(original.m_alConfig));
    EXPECT_STREQ(loaded.m_szUnitName, "FEEDER NORTH 17");
    EXPECT_EQ(loaded.m_nVbusRatio, 250);
    EXPECT_EQ(loaded.m_nSlowTripTime, 30);
    EXPECT_EQ(loaded.m_nLcdContrast, 40);
    EXPECT_EQ(loaded.m_nConfigFlag, -7);
    EXPECT_EQ(loaded.m_strConfigText, "config text");
    EXPECT_STREQ(loaded.m_szPassword1, "AB12");
    EXPECT_EQ(loaded.m_bModeBitsHigh, 1);
    EXPECT_EQ(loaded.m_nOciButtons, 1);
    EXPECT_EQ(loaded.m_nBreakerButton, 2);
    // FillConfig did not set this copy; the store took it from the unit name and the stream
    // carried it over.
    EXPECT_EQ(loaded.m_strUnitNameCopy, "FEEDER NORTH 17");
    EXPECT_THAT(loaded.m_alExtended, ElementsAreArray(original.m_alExtended));
    // Not in the stream: kept.
    EXPECT_EQ(loaded.m_strPassword, "ZZ99");
    EXPECT_EQ(loaded.m_index.m_anRow[3], 44);
    EXPECT_EQ(loaded.m_nSpare, 5);
    EXPECT_EQ(loaded.m_fFirmware, 2.5f);
    EXPECT_EQ(loaded.m_nReplyHeader, 9);
    EXPECT_EQ(loaded.m_bChangeTestPassword, 1);
}

TEST(ConfigStream, OlderStreamsLeaveTheNewerMembersAsTheyWere)
{
    struct Case
    {
        uint16_t fileVersion;
        const char* fileFirmware; // the firmware text of the file's header
        float documentFirmware;
        bool buttonsRead;
        bool extendedRead;
    };
    const Case cases[] = {
        {4, "V5.41", 5.41f, false, true},
        {5, "V5.38", 5.41f, true, false}, // the file's firmware decides, not the document's
        {5, "V5.39", 5.0f, true, true},
        {5, "", 5.38f, true, false}, // no file text: the document's firmware
        {4, "5.38", 5.41f, false, false},
    };
    for (const Case& c : cases)
    {
        // The reader sees both the header text and the document's firmware, and the text wins if
        // there is one. For "V5.38" in a 5.41 document, a reader going by 5.41 would look for
        // extended values that the stream does not hold.
        const CFakeRecordContext context = Document(c.fileVersion, c.documentFirmware, c.fileFirmware);
        // The stream as that file holds it: written with the file's own version and firmware.
        const CFakeRecordContext writer =
            Document(c.fileVersion, *c.fileFirmware ? FirmwareTextToVersion(c.fileFirmware) : c.documentFirmware);
        // The writer gets the effective firmware as a number and no header text: 5.38 for "V5.38",
        // and the document's 5.38 where the text is empty.
        CConfig source;
        source.Initialize(writer);
        FillConfig(source);
        const Bytes bytes = StoreRecord(source, &writer);

        CConfig loaded;
        loaded.Initialize(context);
        // These start values differ from the 1, 2 and 100 to 113 of FillConfig, which tells an
        // untouched member from a loaded one.
        loaded.m_nOciButtons = 0;
        loaded.m_nBreakerButton = 1;
        for (int32_t& value : loaded.m_alExtended)
            value = 3;
        ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &context)) << c.fileFirmware;
        EXPECT_EQ(loaded.m_nBreakerButton, c.buttonsRead ? 2 : 1) << c.fileVersion;
        EXPECT_EQ(loaded.m_alExtended[13], c.extendedRead ? 113 : 3) << c.fileFirmware;
        // The slow trip time lies ahead of both optional blocks, so it is read in all five cases.
        EXPECT_EQ(loaded.m_nSlowTripTime, 30);
    }
}

TEST(ConfigStream, SlowTripTimeOfZeroLoadsAsTwelve)
{
    const CFakeRecordContext context = Document(6, 5.41f);
    CConfig source;
    source.Initialize(context);
    // Zero and one are the two sides of the limit: zero is replaced by the default 12, while one
    // is a real value and stays.
    source.m_nSlowTripTime = 0;
    const Bytes zero = StoreRecord(source, &context);
    source.m_nSlowTripTime = 1;
    const Bytes one = StoreRecord(source, &context);

    CConfig loaded;
    loaded.Initialize(context);
    // Neither 12 nor 1, so the 12 expected below cannot be a leftover from Initialize.
    loaded.m_nSlowTripTime = 99;
    ASSERT_TRUE(LoadRecordWhole(loaded, zero, &context));
    EXPECT_EQ(loaded.m_nSlowTripTime, 12);
    ASSERT_TRUE(LoadRecordWhole(loaded, one, &context));
    EXPECT_EQ(loaded.m_nSlowTripTime, 1);
}

TEST(ConfigStream, StoringCopiesTheUnitNameIntoItsTextCopy)
{
    // Version 4 and firmware 5.0 leave out both optional blocks. The name copy is then the last
    // item in the stream, which the comparison of the tail relies on.
    const CFakeRecordContext context = Document(4, 5.0f);
    CConfig config;
    config.Initialize(context);
    config.m_strUnitNameCopy = "stale name";
    // A name that fills all 18 bytes: the copy and the stream keep all 18 characters.
    std::memcpy(config.m_szUnitName, "ABCDEFGHIJKLMNOPQR", 18);
    // The name field has no terminator now, so the store must stop after 18 bytes rather than
    // search for a zero.
    const Bytes bytes = StoreRecord(config, &context);
    EXPECT_EQ(config.m_strUnitNameCopy, "ABCDEFGHIJKLMNOPQR");
    const Bytes tail = CStreamBytes().String("ABCDEFGHIJKLMNOPQR");
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - std::ptrdiff_t(tail.size()), bytes.end()), tail);
    // The fixed name field follows 17 values of four bytes, so it covers bytes 68 to 85.
    EXPECT_EQ(Bytes(bytes.begin() + 68, bytes.begin() + 86), CStreamBytes().Text("ABCDEFGHIJKLMNOPQR", 18).Get());

    // Loading keeps the name inside its field.
    CConfig loaded;
    // In memory the 18th byte is needed for the terminator, so the final R is dropped although the
    // stream has it.
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes, &context));
    EXPECT_EQ(std::string(loaded.m_szUnitName), "ABCDEFGHIJKLMNOPQ");
}

TEST(ConfigStream, ShortOrDamagedStreamThrowsAndLeavesTheRecordAsItWas)
{
    const CFakeRecordContext context = Document(6, 5.41f);
    CConfig source;
    source.Initialize(context);
    FillConfig(source);
    Bytes bytes = StoreRecord(source, &context);

    CConfig record;
    record.Initialize(context);
    // These bytes serve as a snapshot: storing again after a failed load compares all stored
    // members at once.
    const Bytes before = StoreRecord(record, &context);
    // The cuts give an empty stream, one ending before the unit name (68), one ending after the
    // Vbus ratio (86 + 4 = 90) and one lacking the last byte of the last extended value. The same
    // record takes all four, so partial changes would add up.
    for (size_t cut : {size_t(0), size_t(68), size_t(90), bytes.size() - 1})
    {
        EXPECT_TRUE(LoadRecordThrows(record, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut)), &context))
            << cut;
        EXPECT_EQ(StoreRecord(record, &context), before) << "after a stream cut at " << cut << " bytes";
    }
    // A configuration text that announces more characters than the stream holds.
    bytes[4 * 17 + 18 + 16] = 0xFE;
    // Offset 102 now announces 254 characters where 11 were stored and 111 bytes remain.
    EXPECT_TRUE(LoadRecordThrows(record, bytes, &context));
    EXPECT_EQ(StoreRecord(record, &context), before);
}

TEST(Config, SetIndexChoosesRowsByModelFirmwareAndCatalog)
{
    struct Case
    {
        int relayType;
        float firmware;
        bool special;
        const char* catalog;
        int32_t ratioRow;
        int32_t closeFailureRow;
    };
    // Relay type alone does not fix the ratio row: type 2 gives 53 with catalog "930" but 83 with
    // "930E6". The close failure row changes at firmware 4.03, from 7 to 95. The special numbers
    // 101.92 and 103.03 are larger still and yet expect 7, so the number alone cannot decide.
    const Case cases[] = {
        {1, 5.41f, false, "730E4211-10101", 63, 95}, {2, 5.41f, false, "830E4211-10101", 53, 95},
        {3, 4.02f, false, "830E4211-10101", 53, 7},  {3, 4.03f, false, "830E4211-10101", 53, 95},
        {4, 103.03f, true, "930E5211-10101", 83, 7}, {1, 101.92f, true, "930E3211-10101", 63, 7},
        {2, 101.92f, true, "930E6", 83, 7},          {2, 101.92f, true, "930", 53, 7},
    };
    for (const Case& c : cases)
    {
        CFakeRecordContext context = Document(6, c.firmware);
        context.m_nRelayType = c.relayType;
        context.m_bSpecialFirmware = c.special;
        context.m_strCatalog = c.catalog;
        CConfig config;
        // Initialize is not called first, so SetIndex has to fill all 14 rows by itself.
        config.SetIndex(context);
        const int32_t r = c.ratioRow;
        // The ratio row fills positions 0 to 2, 11 and 12; the close failure row is position 9.
        EXPECT_THAT(config.m_index.m_anRow, ElementsAre(r, r, r, 4, 4, 4, 4, 5, 6, c.closeFailureRow, 8, r, r, 6))
            << c.catalog << " type " << c.relayType << " firmware " << c.firmware;
    }
}

TEST(Config, InitializeSetsDefaultsAndChoiceTextsAndKeepsWhatItDoesNotDefault)
{
    CFakeRecordContext context;
    CConfig config;
    // This member and the next three are set ahead of Initialize, which must not touch them.
    config.m_strConfigText = "kept";
    config.m_nReplyHeader = 0x42;
    config.m_fFirmware = 5.2f;
    config.m_strUnitNameCopy = "copy";
    config.Initialize(context);
    EXPECT_EQ(config.m_strConfigText, "kept");
    EXPECT_EQ(config.m_nReplyHeader, 0x42);
    EXPECT_EQ(config.m_fFirmware, 5.2f);
    EXPECT_EQ(config.m_strUnitNameCopy, "copy");
    EXPECT_STREQ(config.m_szPassword2, "****");
    EXPECT_EQ(config.m_bSendNewPassword, 0);
    // Blanks inside and after these texts are part of the expected value.
    EXPECT_THAT(config.m_astrVtConnection,
                ElementsAre("69 Wye ", "120 Wye  ", "120 Delta  ", "208 Delta  ", "69 Wye 3V0 I", "120 Wye 3V0 I"));
    EXPECT_THAT(config.m_astrPhaseRotation, ElementsAre("ABC  ", "ACB  "));
    EXPECT_THAT(config.m_astrBreakerButton, ElementsAre("Disable  ", "Enable  ", "LEDs Only"));
    EXPECT_THAT(config.m_astrDemandMinutes, ElementsAre(" 5 ", "15 ", "30 ", "60 "));
    EXPECT_THAT(config.m_astrChangeTestPassword, ElementsAre("No  ", "Yes  "));
    EXPECT_THAT(config.m_astrVcnInvert, ElementsAre("Normal  ", "Inverting"));
    EXPECT_THAT(config.m_astrBarrelChoice, ElementsAre(" Disable ", "2 ", "3 ", "4 ", ""));
    EXPECT_THAT(config.m_astrFrontPanelOperation, ElementsAre("Momentary", "Maintained"));

    // The IEC range table names the phases by number, at Initialize and again at SetIndex.
    context.m_bIecTable = true;
    config.Initialize(context);
    EXPECT_THAT(config.m_astrPhaseRotation, ElementsAre("123", "132"));
    context.m_bIecTable = false;
    // Initialize is not called again, so the return to the letters can come from SetIndex alone.
    config.SetIndex(context);
    EXPECT_THAT(config.m_astrPhaseRotation, ElementsAre("ABC  ", "ACB  "));
}

// The UCA default stream, member by member as the record's defaults give it.
Bytes DefaultUcaStream(const std::string& authentication)
{
    // The parts add up to 48 + 20 + 96 + 8 + 20 + 32 + 28 = 252 bytes. Each title character takes
    // four bytes, which puts the authentication field at offset 48. Entries that Initialize skips
    // appear here as a new record has them.
    return CStreamBytes()
        .L32({'1', ' ', '1', ' ', '9', '9', '9', ' ', '1', 0})
        .L32({3, 520301})
        .Text(authentication, 20)
        .L16({0, 1, 256, 0, 0, 0, 0, 0, 0, 256, 0, 0}) // P-selector; the tails as built
        .L16({0, 1, 256, 0, 0, 0, 0, 0, 0, 256, 0, 0}) // S-selector
        .L16({0, 0, 0, 1, 0, 0, 0, 1, 0, 256, 0, 0})   // TSAP ID
        .L16({73, 0, 1, 10, 11, 11, 256, 0, 0, 0, 0, 0})
        .Raw({0x00, 0x90, 0x4F, 0x00, 0x00, 0x0A, 0x00, 0x00})
        .L32({10000, 1000, 30000, 10000, 500})
        .L32({5, 1024, 8222, 8, 20, 20, 10, 30})
        .Zeros(12 + 8 + 8);
}

TEST(UCACommunication, DefaultStreamAndTheConfiguredAuthentication)
{
    struct Case
    {
        // No value and an empty text are different inputs: the first falls back to the delivered
        // value, the second is used as it is.
        std::optional<std::string> configured;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, "tovesmar2591"},               // the delivered value
        {"qwertyui8765", "qwertyui8765"},             // the installation's own
        {"", ""},                                     // an empty value is a value
        {std::string(19, 'k'), std::string(19, 'k')}, // the longest that fits with its terminator
        {std::string(20, 'k'), "tovesmar2591"},       // does not fit: the delivered value
    };
    for (const Case& c : cases)
    {
        CFakeRecordContext context;
        context.m_strUcaAuthentication = c.configured;
        CUCACommunication record;
        // With the field full of letters, a missing terminator or leftovers behind it would show
        // in the comparisons below.
        std::memset(record.m_data.m_szAuthentication, 'x', sizeof record.m_data.m_szAuthentication);
        record.Initialize(context);
        EXPECT_EQ(std::string(record.m_data.m_szAuthentication), c.expected);
        const Bytes bytes = StoreRecord(record);
        EXPECT_EQ(bytes.size(), 252u);
        EXPECT_EQ(bytes, DefaultUcaStream(c.expected)) << c.expected;
    }
}

TEST(UCACommunication, InitializeLeavesTheUndefaultedMembers)
{
    CUCACommunication record;
    record.m_data.m_nSpare = 17;
    // Indexes 10 and 11 belong to the tails that Initialize skips. In the address array the border
    // runs between bytes 3 and 4: byte 3 goes back to 0, while bytes 4 and 11 keep 7 and 8.
    record.m_data.m_awPSelector[10] = 5;
    record.m_data.m_awNsap[11] = 6;
    record.m_data.m_abIpAddress[4] = 7;
    record.m_data.m_abIpAddress[11] = 8;
    record.m_data.m_abIpAddress[3] = 9;
    record.Initialize(CFakeRecordContext());
    EXPECT_THAT(record.m_data.m_anApTitle, ElementsAre(49, 32, 49, 32, 57, 57, 57, 32, 49, 0));
    EXPECT_EQ(record.m_data.m_nSpare, 17);
    EXPECT_EQ(record.m_data.m_awPSelector[10], 5);
    EXPECT_EQ(record.m_data.m_awNsap[11], 6);
    EXPECT_EQ(record.m_data.m_abIpAddress[4], 7);
    EXPECT_EQ(record.m_data.m_abIpAddress[11], 8);
    EXPECT_EQ(record.m_data.m_abIpAddress[3], 0);

    // SetIndex does not assign row 0, so the 3 stays while the other thirteen rows become 127.
    record.m_index.m_anRow[0] = 3;
    record.SetIndex();
    EXPECT_THAT(record.m_index.m_anRow,
                ElementsAre(3, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127));
}

TEST(UCACommunication, RoundTripRestoresEveryStoredMemberIncludingTheUnsetTails)
{
    CUCACommunication original;
    uint8_t* raw = reinterpret_cast<uint8_t*>(&original.m_data);
    // Because 7 is odd, i * 7 + 3 does not repeat within 256 bytes in a row, so a byte restored to
    // the wrong place shows.
    for (size_t i = 0; i < sizeof original.m_data; ++i)
        raw[i] = uint8_t(i * 7 + 3);
    // A value that fills all 20 bytes, without a terminator, travels whole.
    std::memcpy(original.m_data.m_szAuthentication, "abcdefghijklmnopqrst", 20);
    original.m_data.m_nSpare = 77;
    const Bytes bytes = StoreRecord(original);
    ASSERT_EQ(bytes.size(), 252u);

    CUCACommunication loaded;
    loaded.m_strPassword = "AB12";
    loaded.m_data.m_nSpare = 5;
    loaded.m_index.m_anRow[2] = 33;
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes));
    // The structures are compared as a whole, so the expected copy may differ from the original in
    // the spare member alone.
    CUCASettingsData expected = original.m_data;
    expected.m_nSpare = 5; // never stored
    EXPECT_EQ(std::memcmp(&loaded.m_data, &expected, sizeof expected), 0);
    EXPECT_EQ(loaded.m_strPassword, "AB12");
    EXPECT_EQ(loaded.m_index.m_anRow[2], 33);

    // Cut short: the record stays as it was.
    EXPECT_TRUE(LoadRecordThrows(loaded, Bytes(bytes.begin(), bytes.end() - 1)));
    // Only the last byte was missing, so a load must not change the record until the whole stream
    // has been read.
    EXPECT_EQ(std::memcmp(&loaded.m_data, &expected, sizeof expected), 0);
}

TEST(UCACommunication, NothingBehindTheAuthenticationTerminatorReachesAFile)
{
    // A shorter value typed over a longer one leaves the old characters behind its terminator in memory.
    CUCACommunication record;
    record.Initialize(CFakeRecordContext());
    // The explicit count of 12 copies the characters behind the terminator as well.
    std::memcpy(record.m_data.m_szAuthentication, "new\0smar2591", 12);
    const Bytes bytes = StoreRecord(record);
    // Bytes 48 to 67 are the authentication field. A value that fills it without a terminator is
    // stored whole, as the round trip shows, so the store has to handle both forms.
    EXPECT_EQ(Bytes(bytes.begin() + 48, bytes.begin() + 68), CStreamBytes().Text("new", 20).Get());
}
} // namespace
