/*
 * Tests the configuration, alarm and counter exports through function pointers bound from the
 * loaded library, with the simulated relay on the other end of the line. A send takes a record,
 * turns it into a setting block and, for some firmware versions, further words with a commit; a
 * get reads the same data back into a record. The exports return 1 for success and 0 for failure,
 * so the tests look at the simulator's log and at the record to see how far a call came. Several
 * tests fix what a failed call may leave changed, which differs between the records.
 */
#include "LibraryExportFixture.h"

#include "protocol/kzr/SettingsExports.h"
#include "quorel/records/Alarm.h"
#include "quorel/records/Config.h"
#include "quorel/records/Counter.h"
#include "tests/support/KzrSampleRecords.h"
#include "tools/relaysim/SettingsDataSets.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;
using StepList = std::vector<std::string>;

namespace
{
// Loads the simulator with setting blocks and binds the six exports before each test. The pointer
// types come from the header's declarations, so a changed signature there reaches the tests at
// compile time.
class ConfigExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_blocks = CSettingsDataSets::Install(*m_sim);
        m_pGetConfig = BIND_EXPORT(m_library, GetConfig);
        m_pSendConfig = BIND_EXPORT(m_library, SendConfig);
        m_pGetAlarm = BIND_EXPORT(m_library, GetAlarm);
        m_pSendAlarm = BIND_EXPORT(m_library, SendAlarm);
        m_pGetCount = BIND_EXPORT(m_library, GetCount);
        m_pSendCount = BIND_EXPORT(m_library, SendCount);
        // A failed binding ends the set-up fatally here, and the test body is then skipped instead
        // of calling through a null pointer.
        ASSERT_FALSE(HasFailure());
    }

    std::shared_ptr<CSettingsDataSets> m_blocks;
    decltype(&GetConfig) m_pGetConfig = nullptr;
    decltype(&SendConfig) m_pSendConfig = nullptr;
    decltype(&GetAlarm) m_pGetAlarm = nullptr;
    decltype(&SendAlarm) m_pSendAlarm = nullptr;
    decltype(&GetCount) m_pGetCount = nullptr;
    decltype(&SendCount) m_pSendCount = nullptr;
};

// Fills a fixed-size text field: the whole field is zeroed and at most N - 1 characters are
// copied, so the text is always terminated and nothing of the old one remains.
template <size_t N> void Field(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

TEST_F(ConfigExportTest, AlarmWordsTravelInTheRelaysOrder)
{
    CAlarm alarm = SampleAlarm();
    alarm.m_alAlarm[CAlarm::kKsiSummation] = 0x12345; // the low 16 bits travel
    ASSERT_EQ(m_pSendAlarm(&alarm), 1);
    Bytes expected = {'A', 'B', 'C', 'D', 0x00, 0xBD};
    // The relay's order differs from the record's: elements 3 and 6 go after element 8. Each word
    // travels high byte first.
    for (int element : {0, 1, 2, 4, 5, 7, 8, 3, 6, 9, 10, 11, 12, 13})
        expected.insert(expected.end(), {uint8_t(alarm.m_alAlarm[element] >> 8), uint8_t(alarm.m_alAlarm[element])});
    // Six leading bytes and fourteen words make 34 bytes. Zeros fill up to 40, and the two sum
    // bytes complete 42, or fourteen frames of three.
    expected.resize(14 * 3 - 2, 0);
    EXPECT_EQ(m_sim->LastWrite({11, 13}), WithSum(expected));
    EXPECT_EQ(Frames(*m_sim).front(), ">" + CommandFrame({11, 13}));

    CAlarm back;
    // A marker in the element that is not part of the block; the read must leave it alone.
    back.m_alAlarm[CAlarm::kSpare] = 77;
    ASSERT_EQ(m_pGetAlarm(&back), 1);
    // 0x12345 lost its top digit on the way, so this element is compared with its low 16 bits and
    // not with the value sent.
    EXPECT_EQ(back.m_alAlarm[CAlarm::kKsiSummation], 0x2345);
    for (int i = 1; i < CAlarm::kSpare; ++i)
        EXPECT_EQ(back.m_alAlarm[i], alarm.m_alAlarm[i]) << i;
    EXPECT_EQ(back.m_alAlarm[CAlarm::kSpare], 77) << "the spare never travels";
    EXPECT_THAT(m_sim->Commits(), IsEmpty()) << "the setting block carries the password";
}

TEST_F(ConfigExportTest, CounterWordsTravelInTheRelaysOrder)
{
    CCounter counter;
    counter.m_strPassword = "ABCD";
    // Each counter gets its own value, so two swapped words cannot go unnoticed. All stay below
    // 256, which keeps the high bytes at zero.
    for (int i = 0; i < CCounter::kCounters; ++i)
        counter.m_alCounter[i] = 100 + i;
    ASSERT_EQ(m_pSendCount(&counter), 1);
    Bytes expected = {'A', 'B', 'C', 'D', 0x00, 0xA2};
    // Here one element is out of line: 6 travels after 10.
    for (uint8_t element : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6, 11, 12, 13, 14})
        expected.insert(expected.end(), {0, uint8_t(100 + element)});
    // Six leading bytes and fifteen words make 36 bytes, zeros fill up to 46, and the sum
    // completes 48, or sixteen frames of three.
    expected.resize(16 * 3 - 2, 0);
    EXPECT_EQ(m_sim->LastWrite({10, 2}), WithSum(expected));
    EXPECT_EQ(Frames(*m_sim).front(), ">" + CommandFrame({10, 2}));

    CCounter back;
    // Fifteen words are read, so elements from 15 on must still hold this -1 afterwards.
    for (int32_t& value : back.m_alCounter)
        value = -1;
    ASSERT_EQ(m_pGetCount(&back), 1);
    EXPECT_EQ(Steps(*m_sim).back(), "3-2");
    for (int i = 0; i < CCounter::kCounters; ++i)
        EXPECT_EQ(back.m_alCounter[i], i < 15 ? counter.m_alCounter[i] : -1) << i;
}

// Neither record may take over a value from an answer that failed its check. The step list at the
// end adds up to one alarm read, three retries with two proofs each, and one counter read.
TEST_F(ConfigExportTest, FailedAlarmOrCounterReadChangesNothing)
{
    SetReadTimeout(20);
    // The relay's answers all carry a wrong echo, those of the proof reads that would prove the line again too: each
    // read goes once, and each retry ends at a failed proof.
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 1000});
    CAlarm alarm;
    alarm.m_alAlarm[0] = 5;
    CCounter counter;
    counter.m_alCounter[0] = 6;
    EXPECT_EQ(m_pGetAlarm(&alarm), 0);
    ForgetLine(); // the counter read starts on a relay's line in step, as the alarm read did
    EXPECT_EQ(m_pGetCount(&counter), 0);
    EXPECT_EQ(alarm.m_alAlarm[0], 5);
    EXPECT_EQ(counter.m_alCounter[0], 6);
    // The counter read follows a transaction whose proofs could not prove the line on this opening of the port: it
    // gets its own attempt and no round of proofs after it.
    // Each retry of the alarm read sends a proof and, its answer spoiled, one more at once.
    EXPECT_THAT(Steps(*m_sim), ElementsAreArray(StepMatchers{"4-13", AProofRead(), AProofRead(), AProofRead(),
                                                             AProofRead(), AProofRead(), AProofRead(), "3-2"}));
}

// The firmware version in the record decides whether the extended words travel. 5.36 and 5.41 send
// and read them, while 5.35 and 5.42, just outside, and 101.92 exchange the block alone.
TEST_F(ConfigExportTest, ConfigurationRoundTripsByFirmware)
{
    struct Row
    {
        float m_fFirmware;
        bool m_bWords;
    } rows[] = {{5.35f, false}, {5.36f, true}, {5.41f, true}, {5.42f, false}, {101.92f, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_fFirmware);
        // Cleared before the send and again before the read, so each step list holds one call
        // only.
        m_sim->ClearLog();
        CConfig sent = SampleConfig(row.m_fFirmware);
        ASSERT_EQ(m_pSendConfig(&sent), 1);
        EXPECT_EQ(Steps(*m_sim), (row.m_bWords ? StepList{"11-11", "W05A4", "W05B0", "C0581"} : StepList{"11-11"}));

        m_sim->ClearLog();
        CConfig back;
        // The read chooses its steps by this field, so it has to be set before the call even in an
        // otherwise empty record.
        back.m_fFirmware = row.m_fFirmware;
        ASSERT_EQ(m_pGetConfig(&back), 1);
        EXPECT_EQ(Steps(*m_sim), (row.m_bWords ? StepList{"4-11", "R05A4", "R05B0"} : StepList{"4-11"}));
        // The extended values are compared separately below, because without the words they come
        // back as zeros whatever the sent record held.
        EXPECT_THAT(back.m_alConfig, ElementsAreArray(sent.m_alConfig));
        EXPECT_STREQ(back.m_szUnitName, "FEEDER 7");
        EXPECT_EQ(back.m_nVbusRatio, 1200);
        EXPECT_EQ(back.m_nSlowTripTime, 12);
        EXPECT_EQ(back.m_nLcdContrast, 32);
        EXPECT_EQ(back.m_nOciButtons, 1);
        EXPECT_EQ(back.m_nBreakerButton, 2);
        EXPECT_STREQ(back.m_szPassword1, "T3ST");
        EXPECT_STREQ(back.m_szPassword2, "NEW1");
        if (row.m_bWords)
            EXPECT_THAT(back.m_alExtended, ElementsAreArray(sent.m_alExtended));
        else
            EXPECT_THAT(back.m_alExtended, ::testing::Each(0));
    }
}

TEST_F(ConfigExportTest, ConfigurationBlockAndWordsByteForByte)
{
    CConfig sent = SampleConfig(5.36f);
    ASSERT_EQ(m_pSendConfig(&sent), 1);
    Bytes expected = {'A', 'B', 'C', 'D', 0x20, 0xBB};
    // The sample's value number i is i * 256 + 3, so each high byte names its position and a
    // shifted value shows at once.
    for (int i = 0; i < CConfig::kConfigValues; ++i)
        expected.insert(expected.end(), {uint8_t(i), 3});
    for (char c : std::string("FEEDER 7       ")) // 15 characters, blank-padded
        expected.push_back(uint8_t(c));
    // After one byte of 0x05 come three words: 0x04B0 is the ratio 1200, then the slow trip time
    // 12 and the contrast 32. The new password goes ahead of the test password.
    expected.insert(expected.end(), {0x05, 0x04, 0xB0, 0x00, 12, 0x00, 32, 'N', 'E', 'W', '1', 'T', '3', 'S', 'T'});
    // The block is full: 6 leading bytes and 64 data bytes are the 70 asked for, so this adds no
    // zeros, and the sum completes 72.
    expected.resize(24 * 3 - 2, 0);
    EXPECT_EQ(m_sim->LastWrite({11, 11}), WithSum(expected));

    const auto exchanges = HostExchanges(*m_sim);
    // The block, two word writes and the commit. The words come into force with the commit, so it
    // has to be last.
    ASSERT_EQ(exchanges.size(), 4u);
    // The select bits of C1 to C6 (1, 0, 1, 1, 0, 1), then the shifters one up and the operation bits.
    EXPECT_EQ(exchanges[1].m_units, WithSum({0x05, 0xA4, 1, 0x00, 0x2D, 0, 0}));
    EXPECT_EQ(exchanges[2].m_units, WithSum({0x05, 0xB0, 3, 0x00, 3, 0x00, 4, 0x00, 0x26, 0}));
    EXPECT_EQ(exchanges[3].m_units, CommitUnits(0x0581));
    EXPECT_EQ(m_sim->Word(0x05B0), 3);
}

TEST_F(ConfigExportTest, TheRelayPasswordGoesWhereNoNewTestPasswordIsSent)
{
    CConfig sent = SampleConfig(5.0f);
    // Without a new password to send, its four bytes still have to hold something valid, and the
    // record's relay password fills them.
    sent.m_bSendNewPassword = 0;
    ASSERT_EQ(m_pSendConfig(&sent), 1);
    const Bytes block = m_sim->LastWrite({11, 11});
    // Six leading bytes come before the data; in the data the relay password's place is 56 to 59
    // and the test password's 60 to 63.
    EXPECT_EQ(std::string(block.begin() + 6 + 56, block.begin() + 6 + 60), "ABCD");
    EXPECT_EQ(std::string(block.begin() + 6 + 60, block.begin() + 6 + 64), "T3ST");
}

TEST_F(ConfigExportTest, TestPasswordOfOtherCharactersBecomesFourBlanks)
{
    // Capital letters and digits pass. One other character, a lower-case letter or a missing
    // character turns the whole password into blanks, not just the place concerned.
    struct Row
    {
        const char* m_pszTestPassword;
        const char* m_pszKept;
    } rows[] = {{"A1B2", "A1B2"}, {"ZZ99", "ZZ99"}, {"AB*D", "    "}, {"abcd", "    "}, {"AB", "    "}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszTestPassword);
        CConfig sent = SampleConfig(5.0f);
        Field(sent.m_szPassword1, row.m_pszTestPassword);
        ASSERT_EQ(m_pSendConfig(&sent), 1);
        EXPECT_STREQ(sent.m_szPassword1, row.m_pszKept) << "the record holds what was sent";
        const Bytes block = m_sim->LastWrite({11, 11});
        EXPECT_EQ(std::string(block.begin() + 6 + 60, block.begin() + 6 + 64), row.m_pszKept);

        // The read applies the same rule to what the relay holds.
        Bytes data = m_blocks->Block(CSettingsDataSets::kConfigBlock);
        // Only the text's own characters are replaced. For "AB" the two places behind it still
        // hold the blanks the send above has just written, so the relay's password is incomplete
        // on the read as well.
        std::memcpy(&data[60], row.m_pszTestPassword, std::strlen(row.m_pszTestPassword));
        m_blocks->SetBlock(CSettingsDataSets::kConfigBlock, data);
        CConfig back;
        ASSERT_EQ(m_pGetConfig(&back), 1);
        EXPECT_STREQ(back.m_szPassword1, row.m_pszKept);
    }
}

TEST_F(ConfigExportTest, UnitNameTravelsBlankPaddedAndComesBackTrimmed)
{
    CConfig sent = SampleConfig(5.0f);
    // The name ends at its first null, and the bytes behind it must neither reach the relay nor
    // stay in the record. The literal with its own terminator fills the 18 bytes exactly.
    std::memcpy(sent.m_szUnitName, "SUB 12\0garbage\0\0\0", CConfig::kUnitNameSize);
    ASSERT_EQ(m_pSendConfig(&sent), 1);
    const Bytes block = m_sim->LastWrite({11, 11});
    // On the line the name has 15 places, data bytes 34 to 48, and blanks take the place of the
    // nulls.
    EXPECT_EQ(std::string(block.begin() + 6 + 34, block.begin() + 6 + 49), "SUB 12         ");
    EXPECT_EQ(std::string(sent.m_szUnitName, CConfig::kUnitNameSize), std::string("SUB 12\0\0\0\0\0\0\0\0\0\0\0\0", 18))
        << "the record's name ends as the relay got it";

    // Fifteen characters with trailing blanks: read back without them.
    Bytes data = m_blocks->Block(CSettingsDataSets::kConfigBlock);
    std::memcpy(&data[34], "FIFTEEN CHARS  ", 15);
    m_blocks->SetBlock(CSettingsDataSets::kConfigBlock, data);
    CConfig back;
    // The marker shows that the read fills the whole field: 13 characters are left after trimming,
    // and the other five bytes must be zero.
    std::memset(back.m_szUnitName, 'x', sizeof back.m_szUnitName);
    ASSERT_EQ(m_pGetConfig(&back), 1);
    EXPECT_EQ(std::string(back.m_szUnitName, CConfig::kUnitNameSize),
              std::string("FIFTEEN CHARS\0\0\0\0\0", CConfig::kUnitNameSize));
}

TEST_F(ConfigExportTest, ModeBitsAboveTheLimitAreFlagged)
{
    // The limit lies between 16383, or 0x3FFF, and 16384, or 0x4000. The flag only reports it; the
    // value itself is handed over unchanged.
    for (auto [mode, high] : {std::pair{16384, 1}, {16383, 0}, {0xB0, 0}})
    {
        SCOPED_TRACE(mode);
        Bytes data = m_blocks->Block(CSettingsDataSets::kConfigBlock);
        // The mode bits are the value at index 12, so they take bytes 24 and 25, high byte first.
        data[24] = uint8_t(mode >> 8);
        data[25] = uint8_t(mode);
        m_blocks->SetBlock(CSettingsDataSets::kConfigBlock, data);
        m_blocks->SetStatus(CSettingsDataSets::kConfigBlock, 0x42);
        CConfig back;
        // Neither 0 nor 1, so a read that left the flag alone would fail in every row.
        back.m_bModeBitsHigh = 7;
        ASSERT_EQ(m_pGetConfig(&back), 1);
        EXPECT_EQ(back.m_alConfig[CConfig::kModeBits], mode);
        EXPECT_EQ(back.m_bModeBitsHigh, high);
        EXPECT_EQ(back.m_nReplyHeader, 0x42);
    }
}

TEST_F(ConfigExportTest, BarrelShifterWordsCountFromOne)
{
    // The relay counts the choices from 1 and the record from 0: a word of 5 reads as 4 and goes
    // back as 5. A word of 0 has no choice below it and reads as 0, so sending that record back
    // turns the relay's 0 into 1.
    m_sim->SetWord(0x05B0, 0);
    m_sim->SetWord(0x05B1, 5);
    CConfig back;
    back.m_fFirmware = 5.4f;
    ASSERT_EQ(m_pGetConfig(&back), 1);
    EXPECT_EQ(back.m_alExtended[CConfig::kBarrelShifterA], 0) << "a word of 0 stays 0";
    EXPECT_EQ(back.m_alExtended[CConfig::kBarrelShifterB], 4);

    // Reading needed no password; the send is refused without one.
    back.m_strPassword = "ABCD";
    ASSERT_EQ(m_pSendConfig(&back), 1);
    EXPECT_EQ(m_sim->Word(0x05B1), 5);
    EXPECT_EQ(m_sim->Word(0x05B0), 1) << "choice 0 goes as 1";
}

// The configuration read fills the record step by step. When the last step fails the call returns
// 0, but what the block and the select word brought is already in the record, unlike the alarm and
// counter reads, which change nothing.
TEST_F(ConfigExportTest, FailedWordReadKeepsTheBlocksValues)
{
    SetReadTimeout(20);
    CConfig sent = SampleConfig(5.4f);
    ASSERT_EQ(m_pSendConfig(&sent), 1);
    m_sim->ClearLog();
    // The shifter words and every answer after them: those of the proof reads that would prove the line again too,
    // so the words are read once and each retry ends at failed proofs (a spoiled answer in a proof's place is the
    // relay's whole answer to it, and a proof of another kind goes at once).
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 2, 1000});
    CConfig back;
    back.m_fFirmware = 5.4f;
    back.m_alExtended[CConfig::kBarrelShifterA] = -1;
    EXPECT_EQ(m_pGetConfig(&back), 0);
    const std::vector<std::string> steps = Steps(*m_sim);
    // Three reads and at least one proof for each of three retries.
    ASSERT_GE(steps.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 3), ElementsAre("4-11", "R05A4", "R05B0"));
    EXPECT_THAT(std::vector<std::string>(steps.begin() + 3, steps.end()), Each(AProofRead()));
    EXPECT_STREQ(back.m_szUnitName, "FEEDER 7");
    EXPECT_EQ(back.m_alExtended[CConfig::kFrontPanelSelect], 1) << "from the select word";
    EXPECT_EQ(back.m_alExtended[CConfig::kBarrelShifterA], -1) << "not read";
}

// A send is not undone when it fails late. The block is already written and counted once, while
// the words, waiting for their commit, leave the relay's old value in place.
TEST_F(ConfigExportTest, RefusedCommitFailsTheConfiguration)
{
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 1, 4}); // the block's write passes, its commit does not
    CConfig sent = SampleConfig(5.4f);
    EXPECT_EQ(m_pSendConfig(&sent), 0);
    EXPECT_EQ(m_sim->Word(0x05B0), 0) << "the words were never committed";
    EXPECT_EQ(m_blocks->Writes(CSettingsDataSets::kConfigBlock), 1);
}

TEST_F(ConfigExportTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        SCOPED_TRACE(password);
        CConfig config = SampleConfig(5.4f);
        config.m_strPassword = password;
        // A send that goes through tidies the name and blanks an invalid test password in the
        // record. Both fields are given values it would change, so their survival shows that the
        // password check comes before the tidying.
        std::memcpy(config.m_szUnitName, "NAME  \0junk", 11);
        Field(config.m_szPassword1, "a*");
        EXPECT_EQ(m_pSendConfig(&config), 0);
        EXPECT_EQ(std::memcmp(config.m_szUnitName, "NAME  \0junk", 11), 0) << "nothing changes either";
        EXPECT_STREQ(config.m_szPassword1, "a*");
        CAlarm alarm;
        alarm.m_strPassword = password;
        EXPECT_EQ(m_pSendAlarm(&alarm), 0);
        CCounter counter;
        counter.m_strPassword = password;
        EXPECT_EQ(m_pSendCount(&counter), 0);
    }
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(ConfigExportTest, RelayRefusingThePasswordRefusesTheBlocks)
{
    // The records carry a password of the right length, so the exports do send, and the refusal
    // comes from the relay.
    m_sim->SetPassword("WXYZ");
    CAlarm alarm;
    alarm.m_strPassword = "ABCD";
    CCounter counter;
    counter.m_strPassword = "ABCD";
    CConfig config = SampleConfig(5.4f);
    EXPECT_EQ(m_pSendAlarm(&alarm), 0);
    EXPECT_EQ(m_pSendCount(&counter), 0);
    EXPECT_EQ(m_pSendConfig(&config), 0);
    // Each refusal leaves the line out of step: a proof read proves it before the next attempt and the next block.
    const auto proof = AProofRead();
    // Each block is tried four times. That makes twelve attempts with eleven proofs between them,
    // and none after the last, because no further attempt follows it.
    EXPECT_THAT(Steps(*m_sim),
                ElementsAreArray(StepMatchers{"11-13", proof, "11-13", proof, "11-13", proof, "11-13", proof, //
                                              "10-2",  proof, "10-2",  proof, "10-2",  proof, "10-2",  proof, //
                                              "11-11", proof, "11-11", proof, "11-11", proof, "11-11"}));
    EXPECT_EQ(m_blocks->Writes(CSettingsDataSets::kConfigBlock), 0);
}
} // namespace
