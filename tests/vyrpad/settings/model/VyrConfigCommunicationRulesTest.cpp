/*
 * Exercises rules that work on plain records, so page logic is checked with no window open. On the
 * configuration side a field is looked up by its number, and the entry found is passed to the
 * functions that list choices, store one or give the text. The three-winding flag goes along
 * because it changes lists and values. On the communication side the functions convert port words
 * and addresses, or work out the usable port rows from the catalog number and the model.
 */
#include "vyrpad/settings/model/VyrCommunicationRules.h"
#include "vyrpad/settings/model/VyrConfigRules.h"

#include "vyrpad/controls/model/SettingValueEntry.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "quorel/records/Communication.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The rules of the plug-in's Configuration and Communications pages: which fields a relay model leaves enabled,
// what the fields show and store, the unit name and test password entries, the port words, the unit address and
// the port rows a catalog number leaves usable.

namespace
{
using namespace vyr;

CVyrConfig NewConfig()
{
    CVyrConfig config;
    config.Initialize();
    return config;
}

TEST(VyrConfigRules, TheEnableMatrixFollowsTheModelCode)
{
    // Fields by model code 0, 2, 3, 4, 5: 1 enabled, 0 disabled.
    const struct
    {
        int m_nField;
        // One character per model, in the order of kModels: 00011 means disabled for 0, 2 and 3
        // and enabled for 4 and 5. The two orders have to change together.
        const char* m_szEnabled;
    } kCases[] = {
        {1350, "11111"}, // Wdg1 Phase CT Ratio: always
        {1352, "00101"}, // Wdg3 Phase CT Ratio: three windings
        {1353, "00101"}, // Ground CT Ratio
        {1356, "00101"}, // Phase Comp Wdg1-Wdg3
        {1378, "11010"}, // Wdg1 Neutral CT Ratio: not three windings
        {4129, "11010"}, // Wdg2 Ground CT Ratio
        {1357, "00011"}, // VT Ratio: voltage inputs
        {1358, "00011"}, // VT Connection
        {1372, "00011"}, // WHr/VarHr Meter Mode: voltage inputs, never the first generation
        {1374, "00011"}, // Voltage Display Mode
        {1373, "00101"}, // Change Test Password?: three windings, never the first generation
        {1370, "11111"}, // Unit Name
    };
    const int kModels[] = {0, 2, 3, 4, 5};
    for (const auto& c : kCases)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(VyrConfigRules::IsConfigFieldEnabled(c.m_nField, kModels[i]), c.m_szEnabled[i] == '1')
                << "field " << c.m_nField << " model " << kModels[i];
}

TEST(VyrConfigRules, ChoicesFollowTheWindingsAndModeBitsKeepTheOtherBits)
{
    using namespace VyrConfigRules;
    CVyrConfig config = NewConfig();
    EXPECT_EQ(ConfigChoicesOf(config, *FindConfigField(4130), true).m_nCount, 1) << "three windings: Wye only";
    EXPECT_EQ(ConfigChoicesOf(config, *FindConfigField(4132), false).m_nCount, 3);
    EXPECT_EQ(ConfigChoicesOf(config, *FindConfigField(1367), true).m_nCount, 3);
    EXPECT_EQ(ConfigChoicesOf(config, *FindConfigField(1367), false).m_nCount, 2);
    // The all-delta entry is number 6 in the three-winding list and number 3 in the other, so a
    // stored index has to be read with the same flag it was chosen under.
    EXPECT_EQ(ConfigChoicesOf(config, *FindConfigField(1354), true).m_pTexts[6], "Delta1 - Delta2- Delta3");
    EXPECT_EQ(ConfigChoicesOf(config, *FindConfigField(1354), false).m_pTexts[3], "Delta1 - Delta2 ");

    const CConfigField& localEdit = *FindConfigField(1371);
    const CSettingRangeTable ranges;
    config.m_dwModeSwitches = 0x020; // bit 5 has no field and stays
    // Choice 1 sets bit 4 and keeps bit 5: 0x020 | 0x010 = 0x030. Choice 0 below clears bit 4
    // again and leaves 0x020.
    StoreConfigChoice(config, localEdit, 1, false);
    EXPECT_EQ(config.m_dwModeSwitches, 0x030u);
    EXPECT_EQ(ConfigFieldText(config, localEdit, ranges, false), "Enable  ");
    EXPECT_EQ(ConfigChoicesOf(config, localEdit, false).m_nSelected, 1);
    StoreConfigChoice(config, localEdit, 0, false);
    EXPECT_EQ(config.m_dwModeSwitches, 0x020u);

    // Unlike a mode switch, this field has a member of its own, which holds the choice index as it
    // is.
    StoreConfigChoice(config, *FindConfigField(1363), 2, false);
    EXPECT_EQ(config.m_nTripFailureMode, 2);
    EXPECT_EQ(ConfigFieldText(config, *FindConfigField(1363), ranges, false), "Diff & OC ");
}

TEST(VyrConfigRules, PhaseCompensationIsShownAndTypedInDegrees)
{
    using namespace VyrConfigRules;
    CVyrConfig config = NewConfig();
    // The record's index names the range table row for this field. The value counts steps of 30
    // degrees, so 3 is shown as 90.
    config.m_index.m_anRow[CVyrConfig::kIxPhaseCompWdg1Wdg2] = 46;
    config.m_lPhaseCompWdg1Wdg2 = 3;
    const CSettingRangeTable ranges;
    const CConfigField& field = *FindConfigField(1355);
    EXPECT_EQ(ConfigFieldText(config, field, ranges, false), "90  ");

    // The editor the page opens: the field's row with the multiply flag; 100 degrees is the nearer step 90.
    CSettingValueEntry entry;
    ranges.GetSettingRange(entry.m_row, ConfigRowOf(config, field));
    entry.m_bMultiply = field.m_eKind == EConfigKind::kPhaseComp;
    // Starts from 0 so that the 3 must come from Check: 100 / 30 is 3.33, and 90 is nearer than
    // 120.
    entry.m_lValue = 0;
    EXPECT_NE(entry.Check("100").m_eResult, CSettingValueEntry::kRefused);
    EXPECT_EQ(entry.m_lValue, 3);
}

TEST(VyrConfigRules, AGroundCtRatioIsTheTwoOrThreeWindingOne)
{
    using namespace VyrConfigRules;
    CVyrConfig config = NewConfig();
    config.m_lGroundCtRatio3W = 7;
    config.m_lWdg2GroundCtRatio = 9;
    const CConfigField& ground = *FindConfigField(1353);
    // One field stands for two members of the record, picked by the three-winding flag. A field
    // that holds no number, such as the unit name, gives null, so a caller has to know the field
    // or test the pointer.
    EXPECT_EQ(*ConfigNumberOf(config, ground, true), 7);
    EXPECT_EQ(*ConfigNumberOf(config, ground, false), 9);
    EXPECT_EQ(ConfigNumberOf(config, *FindConfigField(1370), false), nullptr);
}

TEST(VyrConfigRules, AUnitNameOfSeventeenCharactersIsShownWholeAndAnEntryIsCutToFifteen)
{
    CVyrConfig config = NewConfig();
    // Copies 17 characters and not the literal's terminating null; all 17 must come back, though
    // an entry may fill just 15.
    std::memcpy(config.m_szUnitName, "ABCDEFGHIJKLMNOPQ", 17);
    EXPECT_EQ(VyrConfigRules::UnitNameText(config), "ABCDEFGHIJKLMNOPQ");
    VyrConfigRules::StoreUnitName(config, "0123456789ABCDEFGH");
    EXPECT_EQ(VyrConfigRules::UnitNameText(config), "0123456789ABCDE");
    // A shorter name after a longer one: nothing of the old name may show behind T1.
    VyrConfigRules::StoreUnitName(config, "T1");
    EXPECT_EQ(VyrConfigRules::UnitNameText(config), "T1");
}

TEST(VyrConfigRules, ANewTestPasswordIsFourCharactersTypedTwiceAlike)
{
    // Capital letters, digits and blanks are accepted, four in all. Small letters, a hyphen, three
    // or five characters and two unlike entries are refused.
    const struct
    {
        const char* m_szFirst;
        const char* m_szSecond;
        bool m_bValid;
    } kCases[] = {
        {"AB12", "AB12", true},  {"A 1Z", "A 1Z", true},    {"ab12", "ab12", false},
        {"AB1", "AB1", false},   {"AB123", "AB123", false}, {"AB12", "AB13", false},
        {"1234", "5678", false}, {"", "", false},           {"AB-2", "AB-2", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(VyrConfigRules::IsValidTestPassword(c.m_szFirst, c.m_szSecond), c.m_bValid)
            << c.m_szFirst << " / " << c.m_szSecond;

    CVyrConfig config = NewConfig();
    config.m_nChangeTestPassword = 1;
    EXPECT_TRUE(VyrConfigRules::FinishTestPasswordChange(config, true, "ZX90", "ZX90"));
    EXPECT_STREQ(config.m_szTestPassword, "ZX90");
    // The flag survives a valid entry and drops to 0 on refusal or Cancel, so it has to be set
    // again below before the Cancel case.
    EXPECT_EQ(config.m_nChangeTestPassword, 1);
    EXPECT_FALSE(VyrConfigRules::FinishTestPasswordChange(config, true, "ZX9012345", "ZX9012345"));
    EXPECT_STREQ(config.m_szTestPassword, "ZX90") << "a refused entry stores nothing";
    EXPECT_EQ(config.m_nChangeTestPassword, 0);
    config.m_nChangeTestPassword = 1;
    EXPECT_FALSE(VyrConfigRules::FinishTestPasswordChange(config, false, "AAAA", "AAAA"));
    EXPECT_EQ(config.m_nChangeTestPassword, 0) << "Cancel";
}

TEST(VyrCommunicationRules, PortWordsAndTheUnitAddress)
{
    // The low hex digit is the baud index and the high one a code for the frame: frame 1 has code
    // 2, frame 6 has code C. Frame 7 has no code, which leaves 0 in the high digit.
    EXPECT_EQ(EncodePortSetting(1, 4), 0x24);
    EXPECT_EQ(EncodePortSetting(6, 5), 0xC5);
    EXPECT_EQ(EncodePortSetting(7, 3), 0x03) << "no frame code outside the list";
    EXPECT_EQ(DecodePortSetting(0x24, 0).m_nFrame, 1);
    EXPECT_EQ(DecodePortSetting(0x24, 0).m_nBaud, 4);
    EXPECT_EQ(DecodePortSetting(0x34, 5).m_nFrame, 5) << "an unknown code keeps the previous frame";
    EXPECT_EQ(FormatUnitAddressHex(0xFA), "0FA");
    EXPECT_EQ(FormatUnitAddressHex(1), "001");
    // Three digits are a minimum width, not a limit. Cut to three, 0x1000 would read as 000.
    EXPECT_EQ(FormatUnitAddressHex(0x1000), "1000") << "never mistaken for address 000";

    using Entry = VyrCommunicationRules::CVyrUnitAddressEntry;
    // Positions in the messages count from 1, and small letters are taken as hex digits. A text
    // that is too long has a result code of its own but no message.
    const struct
    {
        const char* m_szText;
        Entry::EResult m_eResult;
        int m_nAddress;
        const char* m_szMessage;
    } kCases[] = {
        {"fa", Entry::kValid, 0xFA, ""},
        {"FFF", Entry::kValid, 0xFFF, ""},
        {"1G", Entry::kBadCharacter, 0, "Invalid Unit Address input at position 2."},
        {"G1", Entry::kBadCharacter, 0, "Invalid Unit Address input at position 1."},
        {"", Entry::kEmpty, 0, "Please enter the Unit Address."},
        {"0", Entry::kZero, 0, "Zero is an Invalid Unit Address."},
        {"000", Entry::kZero, 0, "Zero is an Invalid Unit Address."},
        {"1234", Entry::kTooLong, 0, ""},
    };
    for (const auto& c : kCases)
    {
        const Entry entry = VyrCommunicationRules::CheckUnitAddress(c.m_szText);
        EXPECT_EQ(entry.m_eResult, c.m_eResult) << c.m_szText;
        if (c.m_eResult == Entry::kValid)
        {
            EXPECT_EQ(entry.m_nAddress, c.m_nAddress) << c.m_szText;
        }
        EXPECT_EQ(entry.Message(), c.m_szMessage) << c.m_szText;
    }
    EXPECT_EQ(VyrCommunicationRules::UnsendableAddressMessage(0), "Zero is an Invalid Unit Address.");
    // Takes the number instead of the typed text, so a value above FFF, which no three-digit entry
    // could give, is caught as well.
    EXPECT_EQ(VyrCommunicationRules::UnsendableAddressMessage(0x1000), "The Unit Address must be 1 - FFF.");
    EXPECT_EQ(VyrCommunicationRules::UnsendableAddressMessage(0xFFF), "");
    // A port's Setup dialog is titled as its group box.
    for (const VyrCommunicationRules::CVyrPortRow& row : VyrCommunicationRules::PortRows())
        EXPECT_EQ(LoadVyrString(row.m_nDialogTitle), row.m_szTitle) << row.m_nButton;
}

TEST(VyrCommunicationRules, TheRearPortOptionLeavesItsRowsUsable)
{
    // Rows COM2, COM3, RS485 COM3, INCOM, RS485 AUX, IRIG-B, network: 1 usable.
    const struct
    {
        char m_cPort;
        char m_cProtocol;
        int m_nModel;
        const char* m_szRows;
    } kCases[] = {
        {'0', '0', 2, "1000000"}, {'1', '0', 2, "0100000"}, {'2', '0', 2, "0100111"}, {'3', '0', 2, "0001010"},
        {'4', '3', 2, "0001101"}, {'4', '3', 0, "0001111"}, {'5', '0', 2, "0000100"}, {'6', '0', 2, "1100000"},
        {'7', '0', 2, "0000100"}, {'8', '3', 5, "0010101"}, {'8', '0', 5, "0010111"}, {'E', '0', 2, "1111111"},
    };
    for (const auto& c : kCases)
    {
        std::string catalog = "831R0402-61110";
        // Counted from 0, character 7 is the rear port and character 13, the last one, the
        // protocol. With port 8 on model 5, protocol 3 takes IRIG-B away. With port 4 and protocol
        // 3, model 0 keeps IRIG-B and model 2 does not. Port E leaves every row usable.
        catalog[7] = c.m_cPort;
        catalog[13] = c.m_cProtocol;
        const CommunicationSettings::CPortEnables e = VyrCommunicationRules::PortEnablesOf(catalog, c.m_nModel);
        const std::string rows = {e.m_bCom2 ? '1' : '0',   e.m_bCom3 ? '1' : '0',     e.m_bRs485Com3 ? '1' : '0',
                                  e.m_bIncom ? '1' : '0',  e.m_bRs485Aux ? '1' : '0', e.m_bIrig ? '1' : '0',
                                  e.m_bNetwork ? '1' : '0'};
        EXPECT_EQ(rows, c.m_szRows) << catalog << " model " << c.m_nModel;
    }
}

TEST(VyrCommunicationRules, AModeParameterClickInvertsItsBit)
{
    CCommunication communication;
    communication.Initialize();
    // Parameter 2 is bit 2, so the word becomes 0x04 and the second call brings it back to 0. For
    // Enable the returned text has no trailing blanks, while ModeText gives two.
    EXPECT_EQ(VyrCommunicationRules::ToggleModeParameter(communication, 2), "Enable");
    EXPECT_EQ(communication.m_dwModeParameters, 0x04);
    EXPECT_EQ(CommunicationSettings::ModeText(communication, 2), "Enable  ");
    EXPECT_EQ(VyrCommunicationRules::ToggleModeParameter(communication, 2), "Disable  ");
    EXPECT_EQ(communication.m_dwModeParameters, 0);
}
} // namespace
