/*
 * Checks the exports that read and write settings, alarms, counters, configuration and port
 * settings on a simulated relay. Two-winding data travels in one block per command; three-winding
 * models add reads or writes of relay memory, and such a write is followed by a commit. Tests
 * compare the commands, the raw units and the memory with the record, then often read back into a
 * fresh record so that the values can only come from the relay. In a block write the data starts
 * at unit 6, after four password bytes, one more byte and the command byte.
 */
#include "VyrLibraryFixture.h"

#include "quorel/records/Communication.h"
#include "tools/relaysim/PortDataSets.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrSettings.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using namespace vyr;
using S = CVyrSettings;

class VyrSettingsExportTest : public CVyrLibraryFixture
{
protected:
    // The group picks the command, and the relay type decides whether the third winding takes
    // part, so both must be set before a call. The password is needed for writes.
    static CVyrSettings Group(int group, int model)
    {
        CVyrSettings s;
        s.m_strPassword = kPassword;
        s.m_nGroup = group;
        s.m_nRelayType = model;
        return s;
    }
};

TEST_F(VyrSettingsExportTest, ReadsTheMainBlockAndSharesTimeValuesByTheRules)
{
    // The relay keeps one time value per element, while the record has both a delay and a dial. A
    // read stores the value in the delay unchanged and in the dial only if it is a valid one;
    // otherwise the dial gets its least value, 20 for the time elements and 10 for the
    // instantaneous ones.
    Bytes data(70, 0);
    data[0] = 3;                    // 87T curve
    data[4] = 0x01, data[5] = 0x23; // 87T % 2nd harmonic
    data[14] = 15;                  // 51P-1 time value: below the least dial
    data[17] = 0, data[18] = 150;   // 50P-1 time value: above the instantaneous dials
    // Ends up as 10: a value above the range is not cut to the highest dial but replaced by the
    // least one.
    data[25] = 30;                  // 46-1 time value: a dial
    data[31] = 0, data[32] = 55;    // 50N-1 time value: within the instantaneous dials
    data[40] = 20;                  // 51P-2 time value: the least dial
    data[65] = 77;                  // Level Detect-2
    data[66] = 0xEE;                // beyond the settings
    m_blocks->SetBlock({4, 9}, data);
    m_blocks->SetStatus(0x5A);

    CVyrSettings s = Group(S::kGroupAlternate1, 2);
    ASSERT_EQ(Call("GetVyrSettings", s), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({4, 9})));
    EXPECT_EQ(s.m_nRelayStatus, 0x5A);
    EXPECT_EQ(s.m_l87TCurve, 3);
    EXPECT_EQ(s.m_l87T2ndHarmonic, 0x0123);
    EXPECT_EQ(s.m_alWinding1[S::k51PDelay], 15);
    EXPECT_EQ(s.m_alWinding1[S::k51PTimeDial], 20);
    EXPECT_EQ(s.m_alWinding1[S::k50PDelay], 150);
    EXPECT_EQ(s.m_alWinding1[S::k50PTimeDial], 10);
    EXPECT_EQ(s.m_alWinding1[S::k46TimeDial], 30);
    EXPECT_EQ(s.m_alWinding1[S::k50NTimeDial], 55);
    EXPECT_EQ(s.m_alWinding2[S::k51PTimeDial], 20);
    EXPECT_EQ(s.m_lLevelDetect2PickupX, 77);
}

TEST_F(VyrSettingsExportTest, AThreeWindingGroupAddsItsMemoryBlock)
{
    // Each word holds 1000 plus its index, so an expected value names its place: 1022 for the 51G
    // curve is word 22. The two time values are replaced because they must go through the dial
    // rule.
    for (uint16_t w = 0; w < 33; ++w)
        m_sim->SetWord(uint16_t(0x0D85 + w), uint16_t(1000 + w));
    m_sim->SetWord(0x0D85 + 24, 25); // 51G time value
    m_sim->SetWord(0x0D85 + 27, 5);  // 50G time value: below the instantaneous dials
    CVyrSettings s = Group(S::kGroupAlternate2, 5);
    ASSERT_EQ(Call("GetVyrSettings", s), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({4, 10}), Command({1, 2})));
    // The request is the address 0x0D85, high byte first, and a count of 33 words, not bytes.
    EXPECT_EQ(UnitsOf(1), Bytes({0x0D, 0x85, 33}));
    EXPECT_EQ(s.m_l87T3Tap, 1000);
    EXPECT_EQ(s.m_alWinding3[S::k51PCurve], 1001);
    EXPECT_EQ(s.m_alWinding3[S::k150NTimeDelay], 1021);
    EXPECT_EQ(s.m_l51GCurve, 1022);
    EXPECT_EQ(s.m_l51GDelay, 25);
    EXPECT_EQ(s.m_l51GTimeDial, 25);
    EXPECT_EQ(s.m_l50GDelay, 5);
    EXPECT_EQ(s.m_l50GTimeDial, 10);
    EXPECT_EQ(s.m_l150GTimeDelay, 1030);
    EXPECT_EQ(s.m_lDisturb3PickupX, 1031);
    EXPECT_EQ(s.m_lLevelDetect3PickupX, 1032);
}

TEST_F(VyrSettingsExportTest, WritesTheDelayOnlyForDefiniteTime)
{
    CVyrSettings s = Group(S::kGroupPrimary, 2);
    // A write has room for only one of delay and dial, and the curve chooses which. Curve 4 sends
    // the delay of a 51 element, and mode 3 that of a 50 element. Delay and dial differ in each
    // case here, so the wrong choice shows.
    s.m_alWinding1[S::k51PCurve] = 4; // Definite Time: the delay travels
    s.m_alWinding1[S::k51PTimeDial] = 31;
    s.m_alWinding1[S::k51PDelay] = 41;
    s.m_alWinding1[S::k50PCurve] = 1; // Standard: the dial travels
    s.m_alWinding1[S::k50PTimeDial] = 0x0102;
    s.m_alWinding1[S::k50PDelay] = 0x0304;
    s.m_alWinding2[S::k50PCurve] = 3; // Definite Time mode: the delay travels
    s.m_alWinding2[S::k50PTimeDial] = 11;
    s.m_alWinding2[S::k50PDelay] = 0x0A0B;
    s.m_lLevelDetect2PickupX = 0x1FF; // its low byte travels
    s.m_nRelayByte1 = 0x55;           // never sent
    ASSERT_EQ(Call("SendVyrSettings", s), 1);

    ASSERT_THAT(Commands(), ElementsAre(Command({11, 8})));
    const Bytes units = UnitsOf(0);
    ASSERT_EQ(units.size(), 78u);
    // Function 11 and subfunction 8 make the command byte 0xB8; the other block writes follow the
    // same pattern, such as 0xBD for 11, 13.
    EXPECT_EQ(Bytes(units.begin(), units.begin() + 6), Bytes({'A', 'B', 'C', 'D', 0x20, 0xB8}));
    EXPECT_EQ(units[6 + 14], 41);
    EXPECT_EQ(units[6 + 17], 0x01);
    EXPECT_EQ(units[6 + 18], 0x02);
    EXPECT_EQ(units[6 + 43], 0x0A);
    EXPECT_EQ(units[6 + 44], 0x0B);
    EXPECT_EQ(units[6 + 65], 0xFF);
    // Units 72 to 75 are data offsets 66 to 69, which lie past the last setting and are sent as
    // zero.
    EXPECT_EQ(Bytes(units.begin() + 72, units.begin() + 76), Bytes(4, 0)) << "offsets 66 to 69";
    EXPECT_THAT(m_sim->Commits(), IsEmpty()) << "two windings: no commit";

    // Reading back does not restore the record that was sent: the dial of 31 never travelled, so
    // both fields now hold the delay, 41.
    CVyrSettings back = Group(S::kGroupPrimary, 2);
    ASSERT_EQ(Call("GetVyrSettings", back), 1);
    EXPECT_EQ(back.m_alWinding1[S::k51PDelay], 41);
    EXPECT_EQ(back.m_alWinding1[S::k51PTimeDial], 41);
    EXPECT_EQ(back.m_alWinding2[S::k50PDelay], 0x0A0B);
}

TEST_F(VyrSettingsExportTest, AThreeWindingWriteCommitsItsThirdWinding)
{
    CVyrSettings s = Group(S::kGroupPrimary, 3);
    s.m_l87T3Tap = 12;
    // Curve 4 is definite time for the ground element too, so word 24 must receive the delay
    // 0x0123 and not the dial 99.
    s.m_l51GCurve = 4;
    s.m_l51GTimeDial = 99;
    s.m_l51GDelay = 0x0123;
    s.m_lLevelDetect3PickupX = 201;
    ASSERT_EQ(Call("SendVyrSettings", s), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({11, 8}), Command({1, 3}), Command({1, 3})));
    // The commit address lies four words below the start of the data at 0x0C85. The second memory
    // write is this commit, and it goes out after the data.
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0C81));
    EXPECT_EQ(UnitsOf(2), CommitUnits(0x0C81));
    EXPECT_EQ(m_sim->Word(0x0C85), 12);
    EXPECT_EQ(m_sim->Word(0x0C85 + 24), 0x0123);
    EXPECT_EQ(m_sim->Word(0x0C85 + 32), 201);
}

TEST_F(VyrSettingsExportTest, AGroupIdOutsideTheThreeSendsNothing)
{
    // Neither number is one of the three groups. Both exports must return 0 before anything is
    // sent, which the empty log proves.
    for (int group : {7, 11})
    {
        CVyrSettings s = Group(group, 3);
        EXPECT_EQ(Call("GetVyrSettings", s), 0);
        EXPECT_EQ(Call("SendVyrSettings", s), 0);
    }
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(VyrSettingsExportTest, AFailedThirdWindingReadKeepsTheMainBlock)
{
    // The first byte of the main block is the 87T curve, enough to show that this block was stored
    // before the memory read failed.
    m_blocks->SetBlock({4, 8}, Bytes{9});
    SetReadTimeout(20);
    // The 25 units of the main block go out; the relay is silent from then on.
    m_sim->AddFault({CRelaySim::EFault::Silence, 25, 1000});
    CVyrSettings s = Group(S::kGroupPrimary, 3);
    EXPECT_EQ(Call("GetVyrSettings", s), 0);
    EXPECT_EQ(s.m_l87TCurve, 9);
}

// ---------------------------------------------------------------------------------------------------------
// Alarms, counters, configuration

TEST_F(VyrSettingsExportTest, AlarmsOfThreeWindingsTakeThreeTransactions)
{
    // The first 15 alarms go in the main block and the last two in memory words. Each value is 100
    // plus its index, so 116 at 0x0F05 is alarm 16.
    CVyrAlarm alarm;
    alarm.m_strPassword = kPassword;
    alarm.m_nRelayType = 3;
    for (int i = 0; i < CVyrAlarm::kAlarms; ++i)
        alarm.m_alAlarm[i] = 100 + i;
    ASSERT_EQ(Call("SendVyrAlarm", alarm), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({11, 13}), Command({1, 3}), Command({1, 3})));
    const Bytes block = UnitsOf(0);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 10), Bytes({'A', 'B', 'C', 'D', 0x00, 0xBD, 0, 100, 0, 101}));
    // The 15 alarms of two bytes fill units 6 to 35. The rest is zero, so the spare's 115 does not
    // go out in this block.
    EXPECT_EQ(Bytes(block.begin() + 36, block.begin() + 52), Bytes(16, 0));
    EXPECT_EQ(m_sim->Word(0x0F05), 116);
    EXPECT_EQ(m_sim->Word(0x0F06), 117);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0F01));

    CVyrAlarm back;
    back.m_nRelayType = 3;
    ASSERT_EQ(Call("GetVyrAlarm", back), 1);
    EXPECT_EQ(back.m_alAlarm[0], 100);
    EXPECT_EQ(back.m_alAlarm[14], 114);
    EXPECT_EQ(back.m_alAlarm[CVyrAlarm::kSpare], 0) << "the spare never travels";
    EXPECT_EQ(back.m_alAlarm[CVyrAlarm::kPositivekWatt3], 116);
    EXPECT_EQ(back.m_alAlarm[CVyrAlarm::kThroughFaultSummationKAmp3], 117);

    // With two windings the same record must produce only the block write, without memory data or
    // commit.
    m_sim->ClearLog();
    alarm.m_nRelayType = 2;
    ASSERT_EQ(Call("SendVyrAlarm", alarm), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({11, 13})));
}

TEST_F(VyrSettingsExportTest, CountersOfThreeWindingsRoundTrip)
{
    CVyrCounter counter;
    counter.m_strPassword = kPassword;
    counter.m_nRelayType = 5;
    // Values above 255 make both bytes of each counter count, and the index tells the counters
    // apart.
    for (int i = 0; i < CVyrCounter::kCounters; ++i)
        counter.m_alCounter[i] = 0x1000 + i;
    ASSERT_EQ(Call("SendVyrCount", counter), 1);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0E81));
    EXPECT_EQ(UnitsOf(0)[4], 0x00);
    EXPECT_EQ(UnitsOf(0)[5], 0xBC);

    CVyrCounter back;
    back.m_nRelayType = 5;
    ASSERT_EQ(Call("GetVyrCount", back), 1);
    for (int i = 0; i < CVyrCounter::kCounters; ++i)
        EXPECT_EQ(back.m_alCounter[i], 0x1000 + i) << i;

    // Without a third winding only the block is read, so the third winding's counter keeps the
    // zero of the new record.
    CVyrCounter twoWindings;
    twoWindings.m_nRelayType = 2;
    m_sim->ClearLog();
    ASSERT_EQ(Call("GetVyrCount", twoWindings), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({4, 12})));
    EXPECT_EQ(twoWindings.m_alCounter[CVyrCounter::kThroughFaultSummationA3], 0);
}

TEST_F(VyrSettingsExportTest, ConfigurationBlocksFollowFirmwareAndModel)
{
    struct CRow
    {
        int m_nModel;
        float m_fFirmware;
        std::vector<std::string> m_commands;
    };
    // Two-winding models read the extra memory from firmware 2.10 on, so 2.09 and 2.10 stand on
    // either side of that limit. A three-winding model reads it even at 2.09, plus one more block
    // for its own ratios.
    const CRow rows[] = {
        {2, 2.09f, {Command({4, 11})}},
        {2, 2.10f, {Command({4, 11}), Command({1, 2}), Command({1, 2})}},
        {3, 2.09f, {Command({4, 11}), Command({1, 2}), Command({1, 2}), Command({1, 2})}},
    };
    // Each memory word packs two characters, the first in the high byte, so these two words spell
    // "TEST".
    m_sim->SetWord(0x05A0, 'T' << 8 | 'E');
    m_sim->SetWord(0x05A1, 'S' << 8 | 'T');
    m_sim->SetWord(0x043C, 0x4321);
    m_sim->SetWord(0x0E05, 600);
    m_sim->SetWord(0x0E07, 700);
    m_sim->SetWord(0x0E09, 3);
    for (const CRow& row : rows)
    {
        m_sim->ClearLog();
        CVyrConfig config;
        config.m_nRelayType = row.m_nModel;
        config.m_fFirmwareVersion = row.m_fFirmware;
        ASSERT_EQ(Call("GetVyrConfig", config), 1);
        EXPECT_EQ(Commands(), row.m_commands) << row.m_nModel << " " << row.m_fFirmware;
        // More than one command in the row means that memory was read; without it, the test
        // password and extended status must stay empty.
        const bool memory = row.m_commands.size() > 1;
        EXPECT_STREQ(config.m_szTestPassword, memory ? "TEST" : "");
        EXPECT_EQ(config.m_nExtendedStatus, memory ? 0x4321 : 0);
        EXPECT_EQ(config.m_lGroundCtRatio3W, row.m_nModel == 3 ? 700 : 0);
    }
}

TEST_F(VyrSettingsExportTest, ConfigurationRoundTripsItsNameAndPasswords)
{
    CVyrConfig config;
    config.m_strPassword = kPassword;
    config.m_nRelayType = 2;
    config.m_fFirmwareVersion = 2.4f;
    config.m_lWdg1PhaseCtRatio = 240;
    config.m_dwModeSwitches = 0x2A5;
    std::strcpy(config.m_szUnitName, "SUBST1");
    config.m_lLcdContrast = 0x0102;
    config.m_nTransformerConnection = 7;
    config.m_lVtRatio = 0x0304;
    config.m_nVtConnection = 2;
    config.m_nMeterWinding = 1;
    // Left unused by the first write, because the change state does not ask for a new password.
    std::strcpy(config.m_szNewPassword, "WXYZ");
    std::strcpy(config.m_szTestPassword, "TST1");
    ASSERT_EQ(Call("SendVyrConfig", config), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({11, 11}), Command({1, 3}), Command({1, 3})));
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0581));
    const Bytes units = UnitsOf(0);
    EXPECT_EQ(units[5], 0xBB);
    // The name fills offsets 28 to 42, padded with spaces to 15 characters; the read further down
    // must take the padding off again.
    EXPECT_EQ(Bytes(units.begin() + 6 + 28, units.begin() + 6 + 43), Text("SUBST1         "));
    // Offsets 48 to 51 always carry a password. Without a requested change it is the current one,
    // so the write leaves the relay's password as it was.
    EXPECT_EQ(Bytes(units.begin() + 6 + 48, units.begin() + 6 + 52), Text("ABCD")) << "the password unchanged";

    CVyrConfig back;
    back.m_nRelayType = 2;
    back.m_fFirmwareVersion = 2.4f;
    ASSERT_EQ(Call("GetVyrConfig", back), 1);
    EXPECT_STREQ(back.m_szUnitName, "SUBST1");
    EXPECT_EQ(back.m_lWdg1PhaseCtRatio, 240);
    EXPECT_EQ(back.m_dwModeSwitches, 0x2A5u);
    EXPECT_EQ(back.m_lLcdContrast, 0x0102);
    EXPECT_EQ(back.m_nTransformerConnection, 7);
    EXPECT_EQ(back.m_lVtRatio, 0x0304);
    EXPECT_EQ(back.m_nVtConnection, 2);
    EXPECT_EQ(back.m_nMeterWinding, 1);
    EXPECT_STREQ(back.m_szTestPassword, "TST1");
    EXPECT_STREQ(back.m_szNewPassword, "ABCD");

    m_sim->ClearLog();
    // Now the new password takes those four places, while the record's current password still
    // opens the write.
    config.m_nPasswordChangeState = CVyrConfig::kChangeRelayPassword;
    ASSERT_EQ(Call("SendVyrConfig", config), 1);
    const Bytes changed = UnitsOf(0);
    EXPECT_EQ(Bytes(changed.begin() + 6 + 48, changed.begin() + 6 + 52), Text("WXYZ"));
}
} // namespace

namespace
{
// The port settings write of VyrProtocol takes any answer to its last unit: the relay may already listen at
// its new address and speed.
TEST_F(VyrSettingsExportTest, PortSettingsTakeAnyAnswerToTheLastUnit)
{
    auto port = CPortDataSets::Install(*m_sim);
    CCommunication record;
    record.Initialize();
    record.m_nUnitAddress = 1;
    record.m_strPassword = "WXYZ"; // the relay refuses the block at its last unit
    // A result of 1 here does not prove that the settings were stored: the relay refused the block
    // and counted no write. Only the second call, with the right password, raises the count to 1.
    EXPECT_EQ(Call("SendComm", record), 1);
    EXPECT_EQ(port->PortWrites(), 0);
    record.m_strPassword = kPassword;
    EXPECT_EQ(Call("SendComm", record), 1);
    EXPECT_EQ(port->PortWrites(), 1);
}
} // namespace
