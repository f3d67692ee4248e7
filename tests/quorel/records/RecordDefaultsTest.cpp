/*
 * Checks what records hold apart from their streams: the defaults Initialize sets, the rows
 * SetIndex fills, what Copy takes over and which class names FindRecordClass can turn into
 * objects. Several tests first put telltale values into a record, so that a member Initialize must
 * reset can be told from one it must leave alone. Where a default or a version depends on the
 * document, a CFakeRecordContext supplies the firmware. The port defaults depend on a string table
 * instead, so their test makes another module current before calling Initialize.
 */
#include "RecordChecks.h"

#include "quorel/records/Alarm.h"
#include "quorel/records/BftData.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/Communication.h"
#include "quorel/records/Counter.h"
#include "quorel/records/DateTime.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/RecordClasses.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include "tests/support/FakeRecordContext.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/QuorelResources.h"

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

// SetIndex is called on records just built, so the expected rows do not depend on a call to
// Initialize.
TEST(RecordIndex, SetIndexFillsTheRangeRows)
{
    CAlarm alarm;
    alarm.SetIndex();
    // The spare (entry 14) is never filled.
    EXPECT_THAT(alarm.m_index.m_anRow, ElementsAre(30, 30, 30, 30, 30, 30, 36, 10, 10, 30, 36, 36, 30, 30, 0));

    CCounter counter;
    counter.SetIndex();
    EXPECT_THAT(counter.m_index.m_anRow, Each(9));

    CCommunication communication;
    communication.SetIndex();
    // ElementsAre also fixes the number of rows: a second row in this companion would fail here,
    // which Each, used for the counters, would not notice.
    EXPECT_THAT(communication.m_index.m_anRow, ElementsAre(35));

    CGlobRegMapping globReg;
    globReg.SetIndex();
    EXPECT_THAT(globReg.m_index.m_anRow, ElementsAre(86, 30));

    CUserDisplayMsgs messages;
    messages.SetIndex();
    EXPECT_THAT(messages.m_index.m_anRow, ElementsAre(87));

    CUserReg userReg;
    userReg.SetIndex();
    EXPECT_THAT(userReg.m_index.m_anRow, ElementsAre(88, 30));

    CBftData bft;
    bft.SetIndex();
    EXPECT_THAT(bft.m_index.m_anRow, ElementsAre(58, 59, 58, 59, 60, 60));
}

TEST(MasterTrip, DefaultMaskFollowsFirmwareAndSpecialFirmware)
{
    struct Case
    {
        float firmware;
        bool special;
        uint32_t mask;
    };
    // 5.2 is the first version with the wider default: 0xFF470000 is 0xFF070000 plus bit
    // 0x00400000. Special firmware keeps the narrower mask whatever its number, so 5.2 and even
    // 103.03 give 0xFF070000 when the flag is set.
    const Case cases[] = {
        {5.19f, false, 0xFF070000}, {5.2f, false, 0xFF470000},   {5.41f, false, 0xFF470000},
        {5.2f, true, 0xFF070000},   {103.03f, true, 0xFF070000}, {1.0f, false, 0xFF070000},
    };
    for (const Case& c : cases)
    {
        CFakeRecordContext context;
        // The float 5.2f is slightly below the double 5.2 (about 5.1999998), so a rule that
        // compared it with the double would put the boundary case on the wrong side.
        context.m_fFirmware = c.firmware;
        context.m_bSpecialFirmware = c.special;
        CMasterTrip trip;
        // Starting from an unrelated pattern shows that Initialize replaces the whole mask; bits
        // merely added to it would leave parts of 0x12345678 behind.
        trip.m_dwTripMask = 0x12345678;
        trip.Initialize(context);
        EXPECT_EQ(trip.m_dwTripMask, c.mask) << c.firmware << (c.special ? " special" : "");
    }
}

TEST(Communication, InitializeSetsDefaultsAndChoiceTextsAndKeepsTheRelayOnlyValues)
{
    CCommunication record;
    // The first three values must survive Initialize; the parameter and the mode parameters set
    // after them must be cleared.
    record.m_nSpare = 7;
    record.m_nPortValue6 = 8;
    record.m_nPortValue7 = 9;
    record.m_anParameter[4] = 3;
    record.m_dwModeParameters = 0xFF;
    record.Initialize();
    EXPECT_EQ(record.m_nUnitAddress, 1);
    EXPECT_EQ(record.m_nFrontPortCode, 0x44);
    EXPECT_EQ(record.m_nRearPort1Code, 0x44);
    EXPECT_EQ(record.m_nRearPort2Code, 0x44);
    EXPECT_EQ(record.m_nIrigMode, 0);
    EXPECT_THAT(record.m_anParameter, Each(0));
    EXPECT_EQ(record.m_dwModeParameters, 0);
    EXPECT_EQ(record.m_nSpare, 7);
    EXPECT_EQ(record.m_nPortValue6, 8);
    EXPECT_EQ(record.m_nPortValue7, 9);
    // The 16 texts are eight pairs, "Disable" at the even entries and "Enable" at the odd ones.
    // The trailing spaces are part of the texts and are compared too.
    for (int i = 0; i < 16; i += 2)
    {
        EXPECT_EQ(record.m_astrEnableChoice[i], "Disable  ");
        EXPECT_EQ(record.m_astrEnableChoice[i + 1], "Enable  ");
    }
    EXPECT_THAT(record.m_astrModeChoice, ElementsAre("Disable  ", "Enable-cc", "Enable-mmm"));
}

TEST(UserReg, InitializeLoadsTheChoiceTextsAndLeavesTheUploadTextsAlone)
{
    CUserReg record;
    // Written without the space that the choice text "Bipolar (LSB)" has, so an Initialize that
    // copied its choices over the upload texts would show.
    std::strcpy(record.m_aszTypeText[3], "Bipolar(LSB)");
    record.Initialize();
    EXPECT_THAT(record.m_astrTypeChoice,
                ElementsAre("Offset Bipolar (LSB)", "Bipolar (LSB)", "Unipolar (LSB)", "Negative Unipolar (LSB)",
                            "Offset Bipolar (MSB)", "Bipolar (MSB)", "Unipolar (MSB)", "Negative Unipolar (MSB)"));
    EXPECT_THAT(record.m_astrSizeChoice, ElementsAre("1 Bit", "4 Bit", "8 Bit", "12 Bit", "16 Bit"));
    EXPECT_THAT(record.m_astrKindChoice,
                ElementsAre("Normal", "Remainder", "Phase Current", "Neutral Current", "Voltage", "Power"));
    EXPECT_THAT(record.m_astrFormatChoice,
                ElementsAre("Unsigned 16 Bit", "Unsigned 32 Bit", "Signed 16 Bit", "Signed 32 Bit"));
    EXPECT_STREQ(record.m_aszTypeText[3], "Bipolar(LSB)");
    // The first subscript is the row, the second the register. Register numbers count from 1, so
    // column 0 holds 1 and column 31 holds 32.
    EXPECT_EQ(record.m_aalRegister[CUserReg::kRowRegisterNumber][0], 1);
    EXPECT_EQ(record.m_aalRegister[CUserReg::kRowRegisterNumber][31], 32);
}

TEST(DateTime, RelayTwoDigitYearBelow80IsThisCentury)
{
    // The century changes between 79 and 80, so the two-digit years cover 1980 to 2079 without a
    // gap; 0 and 99 are the ends of the input range.
    EXPECT_EQ(CDateTime::FourDigitYear(79), 2079);
    EXPECT_EQ(CDateTime::FourDigitYear(80), 1980);
    EXPECT_EQ(CDateTime::FourDigitYear(0), 2000);
    EXPECT_EQ(CDateTime::FourDigitYear(99), 1999);
}

// Members are compared one by one, so a member added to CUnitInfo needs a line in both halves; the
// test cannot notice one it does not name.
TEST(UnitInfo, CopyTakesEveryMember)
{
    CUnitInfo source;
    source.m_strPassword = "AB12";
    source.m_nProductId = 0x38;
    std::strcpy(source.m_szProduct, "KZR6100/6100X");
    std::strcpy(source.m_szCatalog, "830E4211-10101");
    source.m_fCpuVersion = 5.41f;
    source.m_fDspVersion = 1.5f;
    source.m_fFrontPanelVersion = 2.5f;
    source.m_fRearCommVersion = 6.0f;
    // The value needs all 32 bits, so a copy that went through a float or a narrower integer would
    // lose digits.
    source.m_dwSerialNumber = 0xFEDCBA98;
    source.m_nVersionFlags = CUnitInfo::kCpuVersionFlag | CUnitInfo::kDspVersionFlag;

    CUnitInfo target;
    target.Copy(source);
    EXPECT_EQ(target.m_strPassword, "AB12");
    EXPECT_EQ(target.m_nProductId, 0x38);
    EXPECT_STREQ(target.m_szProduct, "KZR6100/6100X");
    EXPECT_STREQ(target.m_szCatalog, "830E4211-10101");
    EXPECT_EQ(target.m_fCpuVersion, 5.41f);
    EXPECT_EQ(target.m_fDspVersion, 1.5f);
    EXPECT_EQ(target.m_fFrontPanelVersion, 2.5f);
    EXPECT_EQ(target.m_fRearCommVersion, 6.0f);
    EXPECT_EQ(target.m_dwSerialNumber, 0xFEDCBA98u);
    EXPECT_EQ(target.m_nVersionFlags, 3);
}

TEST(CommPortInfo, BuiltInitializedAndCopied)
{
    CCommPortInfo record;
    // Construction already sets the unit address to 1 and the handle to invalid but leaves the
    // texts empty; it takes Initialize to fill those.
    EXPECT_EQ(record.m_strPortName, "");
    EXPECT_EQ(record.m_nUnitAddress, 1);
    EXPECT_EQ(record.m_strBaud, "");
    EXPECT_EQ(record.m_strFrame, "");
    EXPECT_EQ(record.m_hCommPort, kInvalidPortHandle);

    record.Initialize();
    EXPECT_EQ(record.m_strPortName, "COM1");
    EXPECT_EQ(record.m_nUnitAddress, 1);
    EXPECT_EQ(record.m_strBaud, "9600");
    EXPECT_EQ(record.m_strFrame, "None, 8, 1");

    CCommPortInfo source;
    source.m_hCommPort = 17;
    source.m_strPortName = "COM3";
    source.m_nUnitAddress = 0xABC;
    source.m_strBaud = "19200";
    source.m_strFrame = "Even, 7, 1";
    // The target's handle differs from the source's 17, so the check after Copy can tell a kept
    // handle from a copied one.
    record.m_hCommPort = 5;
    CCommPortInfo& result = record.Copy(source);
    EXPECT_EQ(&result, &record);
    EXPECT_EQ(record.m_hCommPort, 5); // the handle is never copied
    EXPECT_EQ(record.m_strPortName, "COM3");
    EXPECT_EQ(record.m_nUnitAddress, 0xABC);
    EXPECT_EQ(record.m_strBaud, "19200");
    EXPECT_EQ(record.m_strFrame, "Even, 7, 1");
}

// The port defaults come from the program's string table. A plug-in's table, current while its windows work, uses
// the same numbers for other texts ("Trip Failure Mode"): a port record made then took those as its port name.
TEST(CommPortInfo, DefaultsComeFromTheProgramsStringTableWhicheverIsCurrent)
{
    // Looks the rows up directly first, so a missing or changed text in the program's table shows
    // here and is not mistaken for a lookup in the wrong table.
    const CStringTable& program = QuorelResources().Strings();
    const std::pair<unsigned, std::string> rows[] = {{40013, "COM1"}, {40014, "9600"}, {40015, "None, 8, 1"}};
    for (const auto& [id, expected] : rows)
    {
        std::string text;
        EXPECT_TRUE(program.Lookup(id, text)) << id;
        EXPECT_EQ(text, expected) << id;
    }

    CResourceModule plugin("Plugin");
    ASSERT_TRUE(plugin.Load("40013\tTrip Failure Mode\n40014\tOther\n40015\tTexts\n", ""));
    CResourceModule::Register(&plugin);
    // Makes the plug-in's table the current one for the rest of the test. Being declared after the
    // plug-in, the scope ends first, while the module it points to still exists.
    CResourceScope scope(&plugin);
    CCommPortInfo record;
    // An address other than 1 shows that Initialize resets it, since a new record would hold 1
    // anyway.
    record.m_nUnitAddress = 7;
    record.Initialize();
    EXPECT_EQ(record.m_strPortName, "COM1");
    EXPECT_EQ(record.m_strBaud, "9600");
    EXPECT_EQ(record.m_strFrame, "None, 8, 1");
    EXPECT_EQ(record.m_nUnitAddress, 1);
}

TEST(RecordClasses, RecordsAreCreatedByClassName)
{
    const char* names[] = {"CAlarm",
                           "CBftData",
                           "CCommPortInfo",
                           "CCommunication",
                           "CCounter",
                           "CDateTime",
                           "CEnergizeOutputContacts",
                           "CFbNames",
                           "CGlobRegMapping",
                           "CInNames",
                           "CInputContacts",
                           "CIoStatuses",
                           "CMasterTrip",
                           "COutNames",
                           "CTerminalRecord",
                           "CUnitInfo",
                           "CUserDisplayMsgs",
                           "CUserReg",
                           "CSettings",
                           "CSettings_Old"};
    // An ASSERT that fails inside the helper leaves only the helper, so one missing class does not
    // keep the names after it from being checked.
    for (const char* name : names)
        ExpectCreatedByClassName(name);
    // Index companions cannot be created by name, and the lookup is case-sensitive.
    EXPECT_EQ(FindRecordClass("CAlarmIndex"), nullptr);
    EXPECT_EQ(FindRecordClass("calarm"), nullptr);
    EXPECT_FALSE(CAlarm().IsKindOf(&CCounter::classCCounter));
    // Companions have no class of their own.
    EXPECT_EQ(CAlarmIndex().GetRuntimeClass(), &CObject::classCObject);
}

TEST(RecordContext, LoadFirmwareComesFromTheFileTextWhenThereIsOne)
{
    struct Case
    {
        const char* fileText;
        float expected;
    };
    // A text that is present but holds no number gives 0, not the document's version. "VV1.0V2"
    // gives 1.02 because a V counts for nothing even between digits, and "V5.39 beta" ends at the
    // space.
    const Case cases[] = {
        {"", 5.41f}, // no file text: the document's version
        {"V5.39", 5.39f}, {"5.2", 5.2f}, {"VV1.0V2", 1.02f},    {" V103.03", 103.03f},
        {"V", 0.0f},      {"abc", 0.0f}, {"V5.39 beta", 5.39f},
    };
    for (const Case& c : cases)
    {
        CFakeRecordContext context;
        context.m_fFirmware = 5.41f;
        context.m_strFileFirmware = c.fileText;
        // The floats are compared exactly, so the parsed text must end up as the same float as the
        // literal, with no rounding error left over.
        EXPECT_EQ(context.GetLoadFirmwareVersion(), c.expected) << '"' << c.fileText << '"';
    }
}
} // namespace
