/*
 * Checks the rules behind the configuration, communication, UCA and OCI front panel pages. The
 * rules read or change a settings record passed to them, so a test sets raw fields, calls a rule
 * and compares the displayed text or the stored value. Trailing blanks belong to the texts, and a
 * value outside its list is displayed as a placeholder while the record keeps it. Port settings
 * pass through a chain: the word is decoded into frame and baud indexes, the dialog returns new
 * ones, and these are encoded again.
 */
#include "quorel/common/BaudFrameChoice.h"
#include "quorel/settings/model/CommunicationRules.h"
#include "quorel/settings/model/ConfigRules.h"
#include "quorel/settings/model/OciFrontPanelRules.h"
#include "quorel/settings/model/UcaFields.h"

#include "quorel/shell/DataState.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace
{
using namespace CommunicationRules;

// ---- Configuration ---------------------------------------------------------------------------------------

TEST(ConfigRules, WhatTheRelayTypeAndFirmwareShow)
{
    const struct
    {
        // Rows are filled by position: three facts, then the eight expected flags in the order
        // declared here. Inserting a flag in the middle shifts the later values of every row
        // without a compile error, since they are all bool.
        int m_nType;
        float m_fFirmware;
        bool m_bOci;
        bool m_bNeutralCt, m_bSeI0, m_bSeV0;
        bool m_bControlButtons, m_bBarrels, m_bFrontPanel, m_bSlowTrip, m_bLcdLight;
    } cases[] = {
        {1, 5.00f, true, true, false, false, false, false, false, false, false},
        {1, 5.10f, true, true, false, false, true, false, false, true, false},
        {1, 5.39f, true, true, false, false, false, true, true, true, false},
        {5, 5.00f, true, true, false, true, false, false, false, false, false},
        {5, 5.10f, true, true, false, true, true, false, false, true, false},
        {5, 5.39f, true, true, false, true, false, true, true, true, false},
        {7, 5.00f, true, false, true, false, false, false, false, false, false},
        {7, 5.10f, true, false, true, false, true, false, false, true, false},
        {7, 5.39f, true, false, true, false, false, true, true, true, false},
        // Without the OCI option: no control buttons, no front panel button, the LCD light can be set.
        {1, 5.10f, false, true, false, false, false, false, false, true, true},
        {7, 5.39f, false, false, true, false, false, true, false, true, true},
        // The slow trip time came with 4.13.
        {1, 4.12f, false, true, false, false, false, false, false, false, true},
        {1, 4.13f, false, true, false, false, false, false, false, true, true},
    };
    // In these rows the neutral CT goes with types 1 and 5, SE I0 with type 7 and SE V0 with type
    // 5. With the OCI option, control buttons show at 5.10 and give way to barrel shifters and the
    // front panel button at 5.39. The slow trip time is no plain lower limit: it is expected at
    // 4.13, not in the 5.00 rows, and again at 5.10.
    for (const auto& c : cases)
    {
        ConfigRules::CConfigFacts facts;
        facts.m_nRelayType = c.m_nType;
        facts.m_fFirmware = c.m_fFirmware;
        facts.m_bOciOption = c.m_bOci;
        const ConfigRules::CConfigLayout layout = ConfigRules::LayoutOf(facts);
        const std::string at = "type " + std::to_string(c.m_nType) + " at " + std::to_string(c.m_fFirmware);
        EXPECT_EQ(layout.m_bNeutralCtEnabled, c.m_bNeutralCt) << at;
        EXPECT_EQ(layout.m_bSeI0Enabled, c.m_bSeI0) << at;
        EXPECT_EQ(layout.m_bSeV0Enabled, c.m_bSeV0) << at;
        EXPECT_EQ(layout.m_bControlButtonsShown, c.m_bControlButtons) << at;
        EXPECT_EQ(layout.m_bBarrelShiftersShown, c.m_bBarrels) << at;
        EXPECT_EQ(layout.m_bFrontPanelButtonShown, c.m_bFrontPanel) << at;
        EXPECT_EQ(layout.m_bSlowTripShown, c.m_bSlowTrip) << at;
        EXPECT_EQ(layout.m_bLcdLightEnabled, c.m_bLcdLight) << at;
        EXPECT_STREQ(layout.m_szSeV0Label, c.m_nType == 5 ? "Vbus Ratio" : "SE V0 PT Ratio") << at;
    }

    // Special firmware keeps neither the slow trip time nor the control buttons, nor six VT connections.
    ConfigRules::CConfigFacts special;
    special.m_nRelayType = 4;
    // 101.92 is numerically above both 4.13 and 5.10, yet the two items stay hidden, so the
    // version number alone cannot decide.
    special.m_fFirmware = 101.92f;
    special.m_bSpecialFirmware = true;
    special.m_bOciOption = true;
    special.m_bV0Input = true;
    EXPECT_FALSE(ConfigRules::LayoutOf(special).m_bSlowTripShown);
    EXPECT_FALSE(ConfigRules::LayoutOf(special).m_bControlButtonsShown);
    EXPECT_EQ(ConfigRules::LayoutOf(special).m_nVtConnections, 4);
    special.m_bSpecialFirmware = false;
    special.m_fFirmware = 5.0f;
    EXPECT_EQ(ConfigRules::LayoutOf(special).m_nVtConnections, 6);
    EXPECT_TRUE(ConfigRules::LayoutOf(special).m_bSeV0Enabled) << "type 4 with the V0 input";
    // Only the V0 input changes between these two checks, so for type 4 it alone switches SE V0.
    special.m_bV0Input = false;
    EXPECT_FALSE(ConfigRules::LayoutOf(special).m_bSeV0Enabled);
}

// A choice is an index counted from 0, kept either in a word of its own or, like the reset mode,
// in one bit of the shared mode word. The test edits a copy of the default configuration, so the
// document stays unchanged.
TEST(ConfigRules, ChoicesModeBitsAndWhatThePagePutsRight)
{
    CQuorelDoc doc;
    doc.ResetToDefaults();
    CConfig config = doc.m_config;
    const ConfigRules::CChoiceField* reset = ConfigRules::FindChoiceField(ConfigRules::kResetMode);
    ASSERT_NE(reset, nullptr);
    // Bit 5 is set beforehand so that a store that overwrote the whole word would show.
    config.m_alConfig[CConfig::kModeBits] = 0x20;
    EXPECT_EQ(ConfigRules::ChoiceText(config, *reset), "Instant  ");
    ConfigRules::StoreChoice(config, *reset, 1);
    EXPECT_EQ(config.m_alConfig[CConfig::kModeBits], 0x22) << "only bit 1 changes";
    EXPECT_EQ(ConfigRules::ChoiceText(config, *reset), "Delayed  ");
    ConfigRules::StoreChoice(config, *reset, 0);
    EXPECT_EQ(config.m_alConfig[CConfig::kModeBits], 0x20);

    // A choice from a relay or file that has no text shows the placeholder and is kept.
    const ConfigRules::CChoiceField* demand = ConfigRules::FindChoiceField(1377);
    // 9 lies past the end of the choices and -1 before their start; looking up the text must not
    // index the list with either.
    config.m_alConfig[CConfig::kDemandInterval] = 9;
    EXPECT_EQ(ConfigRules::ChoiceText(config, *demand), ConfigRules::kNoChoice);
    config.m_alConfig[CConfig::kDemandInterval] = -1;
    EXPECT_EQ(ConfigRules::ChoiceText(config, *demand), ConfigRules::kNoChoice);
    EXPECT_EQ(config.m_alConfig[CConfig::kDemandInterval], -1);

    // 5.33 without the V0 input: a VT connection beyond the fourth becomes the fourth ("208 Delta  ").
    ConfigRules::CConfigFacts facts;
    facts.m_nRelayType = 3;
    facts.m_fFirmware = 5.33f;
    // The index counts from 0: 5 is the sixth connection and is lowered to 3, the fourth.
    config.m_alConfig[CConfig::kVtConnection] = 5;
    // A slow trip time of 0 is replaced with 12 only when Normalise is told that the data came
    // from a file; edited data keeps its 0.
    config.m_nSlowTripTime = 0;
    ConfigRules::Normalise(config, facts, kDataEdited);
    EXPECT_EQ(config.m_alConfig[CConfig::kVtConnection], 3);
    EXPECT_EQ(ConfigRules::ChoiceText(config, *ConfigRules::FindChoiceField(ConfigRules::kVtConnection)),
              "208 Delta  ");
    EXPECT_EQ(config.m_nSlowTripTime, 0) << "only data read from a file";
    ConfigRules::Normalise(config, facts, kDataFromFile);
    EXPECT_EQ(config.m_nSlowTripTime, 12);
    facts.m_nRelayType = 7;
    ConfigRules::Normalise(config, facts, kDataDefault);
    EXPECT_EQ(ConfigRules::UnitName(config), "KZR4300X");
}

TEST(ConfigRules, ANewTestPasswordIsFourCharactersTypedTwice)
{
    // Mended: any length from 0 to 15 used to be taken, and the relay only ever takes four.
    const struct
    {
        // The rows accept capitals, digits and a blank, and refuse lower case, a hyphen, three or
        // five characters, and two entries that differ.
        const char* m_szFirst;
        const char* m_szSecond;
        bool m_bValid;
    } cases[] = {
        {"AB 9", "AB 9", true}, {"0000", "0000", true},  {"ABC", "ABC", false},   {"ABCDE", "ABCDE", false},
        {"", "", false},        {"abcd", "abcd", false}, {"AB-9", "AB-9", false}, {"ABCD", "ABCE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfigRules::IsValidNewTestPassword(c.m_szFirst, c.m_szSecond), c.m_bValid) << c.m_szFirst;

    CConfig config;
    // The buffer is filled to its last byte, so the comparison below depends on StoreTestPassword
    // writing its own terminator.
    std::memset(config.m_szPassword1, 'X', sizeof(config.m_szPassword1));
    ConfigRules::StoreTestPassword(config, "AB 9");
    EXPECT_STREQ(config.m_szPassword1, "AB 9");
    ConfigRules::StoreUnitName(config, "FEEDER 12 NORTH SIDE");
    EXPECT_EQ(ConfigRules::UnitName(config), "FEEDER 12 NORTH") << "15 characters reach the relay";
}

// ---- Communications --------------------------------------------------------------------------------------

TEST(CommunicationRules, PortWordEncodesTheFrameCodeHighAndTheBaudLow)
{
    // The frame index selects a code for the high four bits and the baud index goes into the low
    // four: frame 2 has code 0x40, so with baud 4 the word is 0x44. A frame index outside 0 to 6
    // gives 0.
    EXPECT_EQ(EncodePortSetting(2, 4), 0x44);
    EXPECT_EQ(EncodePortSetting(3, 5), 0x55);
    EXPECT_EQ(EncodePortSetting(6, 3), 0xC3);
    EXPECT_EQ(EncodePortSetting(7, 0), 0);
    EXPECT_EQ(EncodePortSetting(-1, 4), 0);
    EXPECT_EQ(BaudText(0x44), "9600");
    EXPECT_EQ(FrameText(0x44), "None - 8 - 1");

    for (int nFrame = 0; nFrame < kFrames; ++nFrame)
        for (int nBaud = 0; nBaud < kBauds; ++nBaud)
        {
            // The previous index passed is -1, which equals no nFrame, so a code the decoder does
            // not recognise would fail here instead of being hidden by the fallback.
            const CPortIndexes indexes = DecodePortSetting(EncodePortSetting(nFrame, nBaud), -1);
            EXPECT_EQ(indexes.m_nFrame, nFrame);
            EXPECT_EQ(indexes.m_nBaud, nBaud);
        }
    // A frame code that is none of the seven keeps the previous frame index; its texts are the placeholder.
    const CPortIndexes odd = DecodePortSetting(0x34, 2);
    // The high half 0x30 is unknown, but the low half 4 is still decoded; only the frame falls
    // back.
    EXPECT_FALSE(odd.m_bKnownFrame);
    EXPECT_EQ(odd.m_nFrame, 2);
    EXPECT_EQ(odd.m_nBaud, 4);
    EXPECT_EQ(FrameText(0x34), "----");
    EXPECT_EQ(BaudText(0x4F), "----");
}

TEST(CommunicationRules, TheFrontPortsTwoChoiceDialog)
{
    // With m_bTwoFrames the dialog offers five bauds and two frames, so its frame entry is not the
    // port's frame index. FrameEntry translates on opening and Close translates back: entry 0
    // stands for frame 2, code 0x40.
    CBaudFrameChoice choice;
    choice.m_bTwoFrames = true;
    EXPECT_EQ(choice.BaudTexts(), (std::vector<std::string>{"300", "1200", "2400", "4800", "9600"}));
    EXPECT_EQ(choice.FrameTexts(), (std::vector<std::string>{"None - 8 - 1", "None - 8 - 2"}));

    // 0xC3 opens as "4800" / "None - 8 - 2"; 0x12 as "2400" / "None - 8 - 1".
    CPortIndexes c3 = DecodePortSetting(0xC3, 0);
    EXPECT_EQ(choice.BaudTexts()[static_cast<size_t>(c3.m_nBaud)], "4800");
    EXPECT_EQ(choice.FrameTexts()[static_cast<size_t>(choice.FrameEntry(c3.m_nFrame))], "None - 8 - 2");
    CPortIndexes x12 = DecodePortSetting(0x12, 0);
    EXPECT_EQ(choice.BaudTexts()[static_cast<size_t>(x12.m_nBaud)], "2400");
    EXPECT_EQ(choice.FrameTexts()[static_cast<size_t>(choice.FrameEntry(x12.m_nFrame))], "None - 8 - 1");

    // Only the baud changed on 0x12: OK stores frame code 0x40.
    const CBaudFrameChoice::CResult changed = choice.Close(true, x12.m_nBaud, x12.m_nFrame, 4, 0);
    // Close takes the OK flag, the old baud and frame indexes, then the chosen entries. Code 1
    // reports a change. Frame code 0x10 was displayed as None - 8 - 1, and storing that entry
    // writes code 0x40.
    EXPECT_EQ(changed.m_nCode, 1);
    EXPECT_EQ(EncodePortSetting(changed.m_nFrame, changed.m_nBaud), 0x44);
    // Nothing changed, or another baud and back, or Cancel: 2 and the indexes as they were.
    EXPECT_EQ(choice.Close(true, c3.m_nBaud, c3.m_nFrame, 3, 1).m_nCode, 2);
    EXPECT_EQ(choice.Close(false, c3.m_nBaud, c3.m_nFrame, 4, 0).m_nCode, 2);
    // Baud index 5 has no place in the list of five, so the dialog cannot display it; closing with
    // OK must not move the port to another speed.
    const CBaudFrameChoice::CResult kept = choice.Close(true, 5, 0, 5, 0);
    EXPECT_EQ(kept.m_nCode, 2) << "a 19200 front port with no entry stays as it is";
    EXPECT_EQ(kept.m_nBaud, 5);

    // Without m_bTwoFrames the chosen entries are the port's own indexes, so 5 and 3 encode to
    // 0x55.
    CBaudFrameChoice full;
    const CBaudFrameChoice::CResult odd81 = full.Close(true, 4, 2, 5, 3);
    EXPECT_EQ(EncodePortSetting(odd81.m_nFrame, odd81.m_nBaud), 0x55) << "19200, Odd - 8 - 1";
}

TEST(CommunicationRules, UnitAddressEntry)
{
    QuorelResources();
    const struct
    {
        // The address has a meaning only for kValid and the position only for kBadCharacter, so
        // the loop compares each of them for that result alone.
        const char* m_szText;
        CUnitAddressEntry::EResult m_eResult;
        int m_nAddress;
        int m_nPosition;
        const char* m_szMessage;
    } cases[] = {
        {"a3f", CUnitAddressEntry::kValid, 0xA3F, 0, ""},
        {"FFF", CUnitAddressEntry::kValid, 0xFFF, 0, ""},
        {"1", CUnitAddressEntry::kValid, 1, 0, ""},
        {"1G", CUnitAddressEntry::kBadCharacter, 0, 2, "Invalid Unit Address input at position 2."},
        {"G1G", CUnitAddressEntry::kBadCharacter, 0, 3, "Invalid Unit Address input at position 3."},
        {"", CUnitAddressEntry::kEmpty, 0, 0, "Please enter the Unit Address."},
        // Mended: zero used to be taken and sent.
        {"000", CUnitAddressEntry::kZero, 0, 0, "Zero is an Invalid Unit Address."},
        {"0", CUnitAddressEntry::kZero, 0, 0, "Zero is an Invalid Unit Address."},
        {"1000", CUnitAddressEntry::kTooLong, 0, 0, ""},
    };
    for (const auto& c : cases)
    {
        // Positions count from 1 and the last bad character is the one reported: G1G has bad
        // characters at 1 and 3 and reports 3. Four digits are refused with an empty message,
        // although 1000 is valid hex.
        const CUnitAddressEntry entry = CheckUnitAddress(c.m_szText);
        EXPECT_EQ(entry.m_eResult, c.m_eResult) << c.m_szText;
        if (c.m_eResult == CUnitAddressEntry::kValid)
        {
            EXPECT_EQ(entry.m_nAddress, c.m_nAddress) << c.m_szText;
        }
        if (c.m_eResult == CUnitAddressEntry::kBadCharacter)
        {
            EXPECT_EQ(entry.m_nPosition, c.m_nPosition) << c.m_szText;
        }
        EXPECT_EQ(entry.Message(), c.m_szMessage) << c.m_szText;
    }
    EXPECT_EQ(FormatHex3(0x1A), "01A");
    EXPECT_EQ(FormatHex3(0xA3F), "A3F");
    EXPECT_EQ(FormatHex3(1), "001");
}

TEST(CommunicationRules, TheCatalogsRearPortOption)
{
    // Two characters of the catalog text matter here: index 7 selects the rear port option and
    // index 13 can take IRIG away. The sample text is 14 characters long, so both indexes exist.
    auto catalog = [](char c7, char c13)
    {
        std::string text = "830R0412-61110";
        text[7] = c7;
        text[13] = c13;
        return text;
    };
    auto enables = [](bool com2, bool com3, bool rs485com3, bool incom, bool aux, bool irig, bool net)
    { return CPortEnables{com2, com3, rs485com3, incom, aux, irig, net}; };
    EXPECT_EQ(PortEnablesOf(catalog('0', '0')), enables(true, false, false, false, false, false, false));
    EXPECT_EQ(PortEnablesOf(catalog('2', '0')), enables(false, true, false, false, true, true, true));
    // A 3 at index 13 changes only the IRIG entry: option 2 has it with 0 and loses it with 3.
    EXPECT_EQ(PortEnablesOf(catalog('2', '3')), enables(false, true, false, false, true, false, true));
    EXPECT_EQ(PortEnablesOf(catalog('3', '0')), enables(false, false, false, true, false, true, false));
    EXPECT_EQ(PortEnablesOf(catalog('4', '3')), enables(false, false, false, true, true, false, true));
    EXPECT_EQ(PortEnablesOf(catalog('6', '0')), enables(true, true, false, false, false, false, false));
    EXPECT_EQ(PortEnablesOf(catalog('8', '0')), enables(false, false, true, false, true, true, true));
    EXPECT_EQ(PortEnablesOf(catalog('E', '0')), enables(false, false, false, false, false, false, false));
    // Option 9 gives the default value even with 3 at index 13, and so does a text too short to
    // reach index 7.
    EXPECT_EQ(PortEnablesOf(catalog('9', '3')), CPortEnables{});
    EXPECT_EQ(PortEnablesOf("830"), CPortEnables{}) << "a short catalog text disables nothing";
}

TEST(CommunicationRules, IrigAndModeParameterTexts)
{
    CCommunication communication;
    communication.Initialize();
    communication.m_nIrigMode = 2;
    EXPECT_EQ(IrigText(communication), "Enable-mmm");
    communication.m_nIrigMode = 3;
    EXPECT_EQ(IrigText(communication), "----");
    // The second argument is a bit number, so mode 7 is 0x80 in the mode parameters. ToggleMode
    // returns the new state without the trailing blanks that ModeText adds.
    EXPECT_EQ(ModeText(communication, 7), "Disable  ");
    EXPECT_EQ(ToggleMode(communication, 7), "Enable");
    EXPECT_EQ(communication.m_dwModeParameters, 0x80);
    EXPECT_EQ(ModeText(communication, 7), "Enable  ");
    EXPECT_EQ(ToggleMode(communication, 7), "Disable");
    EXPECT_EQ(communication.m_dwModeParameters, 0);
}

// ---- UCA -------------------------------------------------------------------------------------------------

TEST(UcaFields, DefaultTextsAndLists)
{
    // FieldText formats a field by its kind: selectors and addresses as hex pairs, each followed
    // by a blank, the authentication name as asterisks, and others as plain text.
    CQuorelDoc doc;
    doc.ResetToDefaults();
    CUCASettingsData& data = doc.m_ucaCommunication.m_data;
    EXPECT_EQ(UcaFields::MacAddressText(data), "00 90 4f 00 00 0a ");
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3869)), "00 01 ");
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3873)), "00 00 00 01 00 00 00 01 00 ");
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3874)), "49 00 01 0a 0b 0b ");
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3868)), "520301");
    EXPECT_EQ(UcaFields::ApTitleText(data), "1 1 999 1");
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3890)),
              std::string(strnlen(data.m_szAuthentication, 20), '*'));
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3890)).find_first_not_of('*'), std::string::npos);

    // At most ten entries of a full selector are shown.
    uint16_t full[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The array has twelve entries and no end mark, so the limit of ten is what stops the list.
    EXPECT_EQ(UcaFields::SelectorList(full), "01 02 03 04 05 06 07 08 09 0a ");
}

TEST(UcaFields, EntriesGoIntoTheBlock)
{
    CUCASettingsData data{};
    const UcaFields::CUcaField& pSelector = *UcaFields::FindField(3869);
    ASSERT_TRUE(UcaFields::StoreEntry(data, pSelector, "0001"));
    EXPECT_EQ(data.m_awPSelector[0], 0x00);
    EXPECT_EQ(data.m_awPSelector[1], 0x01);
    // Each selector byte takes one 16-bit word. 256 marks the end, a value no byte can have, so
    // 0x00 stays usable as data.
    EXPECT_EQ(data.m_awPSelector[2], 256);
    EXPECT_EQ(UcaFields::FieldText(data, pSelector), "00 01 ");

    ASSERT_TRUE(UcaFields::StoreEntry(data, pSelector, "00 11 22 33 44 55 66 77 88 99 aa bb"));
    // The end mark is written only when a word is left for it, so code that reads a selector has
    // to stop after the twelfth word as well.
    EXPECT_EQ(data.m_awPSelector[11], 0xBB) << "twelve bytes and no end mark";
    ASSERT_TRUE(UcaFields::StoreEntry(data, pSelector, ""));
    EXPECT_EQ(data.m_awPSelector[0], 256);
    EXPECT_EQ(UcaFields::FieldText(data, pSelector), "");
    EXPECT_FALSE(UcaFields::StoreEntry(data, pSelector, "abc")) << "an odd number of digits";
    EXPECT_EQ(data.m_awPSelector[0], 256);

    // The largest 32-bit value has to survive the round trip, while 42949672950, ten times as
    // much, is refused instead of wrapping round. An empty text stores 0.
    ASSERT_TRUE(UcaFields::StoreEntry(data, *UcaFields::FindField(3875), "4294967295"));
    EXPECT_EQ(data.m_dwEsInterval, 0xFFFFFFFFu);
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3875)), "4294967295");
    data.m_nAeQualifier = 3;
    ASSERT_TRUE(UcaFields::StoreEntry(data, *UcaFields::FindField(3867), ""));
    EXPECT_EQ(data.m_nAeQualifier, 0);
    EXPECT_FALSE(UcaFields::StoreEntry(data, *UcaFields::FindField(3867), "42949672950"));

    std::memcpy(data.m_abGooseInAddress, "\x11\x22\x33\x44\x55\x66", 6);
    // A short entry replaces the leading bytes only: three bytes go in and 44 55 66 remain.
    ASSERT_TRUE(UcaFields::StoreEntry(data, *UcaFields::FindField(3888), "0a0b0c"));
    EXPECT_EQ(UcaFields::FieldText(data, *UcaFields::FindField(3888)), "0a 0b 0c 44 55 66 ");

    // Twenty characters fill the field without a terminator and leave the P-selector alone.
    data.m_awPSelector[0] = 7;
    // The 7 in the P-selector is a sentinel that would reveal a terminator written past the end of
    // the name.
    ASSERT_TRUE(UcaFields::StoreEntry(data, *UcaFields::FindField(3890), "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(std::string(data.m_szAuthentication, 20), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(data.m_awPSelector[0], 7);
    EXPECT_EQ(UcaFields::MaskedAuthentication(data), std::string(20, '*'));

    UcaFields::StoreIpAddress(data, {192, 0, 0, 0});
    EXPECT_EQ(data.m_abIpAddress[0], 192);
}

// The Enter String dialog's prompt of each field, read from the table by number: every field has one, and the
// selector and address fields keep their own (two blanks in "Local  TSAP").
TEST(UcaFields, PromptsAreReadByNumber)
{
    // QuorelResources is called before LoadString, so that the prompts can be found by their
    // numbers.
    QuorelResources();
    for (const UcaFields::CUcaField& field : UcaFields::Fields())
        EXPECT_FALSE(LoadString(field.m_nPrompt).empty()) << field.m_nControl;
    const std::pair<int, const char*> kPrompts[] = {
        {3867, "AE Qualifier"}, {3890, "Authentication Name"},  {3873, "Local  TSAP"},       {3874, "Local NSAP"},
        {3877, "TP Ack Time"},  {3884, "MAX Input Queue Size"}, {3889, "GOOSE Out Address"},
    };
    for (const auto& [nControl, szPrompt] : kPrompts)
        EXPECT_EQ(LoadString(UcaFields::FindField(nControl)->m_nPrompt), szPrompt) << nControl;
}

// ---- OCI front panel -------------------------------------------------------------------------------------

TEST(OciFrontPanelRules, TextsAndToggles)
{
    CQuorelDoc doc;
    doc.ResetToDefaults();
    CConfig& config = doc.m_config;
    for (int n = 0; n < OciFrontPanelRules::kButtons; ++n)
    {
        EXPECT_EQ(OciFrontPanelRules::SelectText(config, n), "Disable  ");
        EXPECT_EQ(OciFrontPanelRules::OperationText(config, n), "Maintained");
    }
    EXPECT_EQ(OciFrontPanelRules::BreakerText(config), "Disable  ");
    // The start values differ from the expected ones, so the checks prove that IsButtonText wrote
    // both.
    int nButton = -1;
    bool bOperation = false;
    ASSERT_TRUE(OciFrontPanelRules::IsButtonText(3953, nButton, bOperation));
    EXPECT_EQ(nButton, 1);
    EXPECT_TRUE(bOperation);
    EXPECT_FALSE(OciFrontPanelRules::IsButtonText(3962, nButton, bOperation));
    // Toggle is given the text on display, trailing blanks included, and stores the opposite:
    // Disable gives 1 and Enable gives 0.
    OciFrontPanelRules::Toggle(config, 0, false, "Disable  ");
    EXPECT_EQ(config.m_alExtended[CConfig::kFrontPanelSelect], 1);
    OciFrontPanelRules::Toggle(config, 0, false, "Enable  ");
    EXPECT_EQ(config.m_alExtended[CConfig::kFrontPanelSelect], 0);
    // With true the operation word changes instead of the selection. From Maintained it becomes 0,
    // which reads Momentary.
    OciFrontPanelRules::Toggle(config, 5, true, "Maintained");
    EXPECT_EQ(config.m_alExtended[CConfig::kFrontPanelOperation + 5], 0);
    EXPECT_EQ(OciFrontPanelRules::OperationText(config, 5), "Momentary");
    config.m_nBreakerButton = 3;
    EXPECT_EQ(OciFrontPanelRules::BreakerText(config), "----");
    config.m_alExtended[CConfig::kFrontPanelSelect + 2] = 7;
    EXPECT_EQ(OciFrontPanelRules::SelectText(config, 2), "----");
}
} // namespace
