/*
 * Runs the unit transfers against a simulated relay and checks both ends: the frames or block
 * bytes that crossed the line, and the values left in the caller's variables or in the simulator's
 * unit data. In the frame texts ">" marks what the host sent and "<" what the relay answered.
 * Failure tests inject a fault, change the password or address, or silence a data set, and then
 * check the result's step and code and that the caller's values survive. Tests that compare a
 * second exchange on its own clear the simulator's log first, since it otherwise keeps growing.
 */
#include "protocol/common/UnitTransfers.h"
#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"

#include "platform/NamedLock.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Bytes = CRelaySim::Bytes;

namespace
{
// Joins a link object to the simulated relay. Both get the same family, the relay's password is
// the one the writes pass, and the link addresses unit 1. Changing the simulator's side alone, as
// some tests do, makes the relay refuse a write or leave a command unanswered.
class UnitTransferTest : public CPtyFixture
{
protected:
    explicit UnitTransferTest(ELinkFamily family = ELinkFamily::Kzr) : CPtyFixture(family), m_link(family) {}
    void SetUp() override
    {
        // The lines below use the base's simulator and port handle, so its set-up has to run
        // first.
        CPtyFixture::SetUp();
        m_unit = CUnitDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }

    // Records the pauses the transfers ask for, so that a test can check their number and length.
    CFakeTimeService m_time;
    CMessObj m_link;
    std::shared_ptr<CUnitDataSets> m_unit;
};

class VyrUnitTransferTest : public UnitTransferTest
{
protected:
    VyrUnitTransferTest() : UnitTransferTest(ELinkFamily::Vyr) {}
};

TEST_F(UnitTransferTest, ReadsUnitIdentityAndVersions)
{
    CUnitIdentity id;
    // Preset to a nonzero value, so the zero at the end shows that the read clears old flags.
    id.m_nVersionFlags = 3;
    ASSERT_TRUE(ReadUnitIdentity(m_link, id).Succeeded());
    const auto frames = Frames(*m_sim);
    // Two transactions: a command with one answer frame, then a command with eight answer frames
    // of three bytes each, which make up the 24-byte versions reply.
    ASSERT_THAT(frames, SizeIs(2 + 1 + 8));
    EXPECT_EQ(frames[0], ">13001009F");
    EXPECT_EQ(frames[1], "<" + DataFrame({0x02, 0x38, 0x00}));
    EXPECT_EQ(frames[2], ">" + CommandFrame({0, 2}));
    EXPECT_EQ(frames[3], "<" + DataFrame({'8', '3', '0'}));

    EXPECT_EQ(id.m_nProductId, 2);
    EXPECT_STREQ(id.m_szProduct, "KZR6100/6100X");
    EXPECT_STREQ(id.m_szCatalog, "830R0412-61110");
    EXPECT_FLOAT_EQ(id.m_fCpuVersion, 5.40f);
    EXPECT_FLOAT_EQ(id.m_fDspVersion, 1.2f);
    EXPECT_FLOAT_EQ(id.m_fFrontPanelVersion, 1.0f);
    EXPECT_FLOAT_EQ(id.m_fRearCommVersion, 2.0f);
    EXPECT_EQ(id.m_dwSerialNumber, 123456u);
    EXPECT_EQ(id.m_nVersionFlags, 0);
}

TEST_F(VyrUnitTransferTest, ReadsAVyrRelaysIdentity)
{
    CUnitIdentity id;
    ASSERT_TRUE(ReadUnitIdentity(m_link, id).Succeeded());
    EXPECT_STREQ(id.m_szProduct, "VYR6100/6100X");
    EXPECT_STREQ(id.m_szCatalog, "831V0402-61110");
    EXPECT_FLOAT_EQ(id.m_fCpuVersion, 2.40f);
}

// The identity is read in two transactions, and the first one's results are stored before the
// second starts. When the second fails, the product id and text are new and the version flags are
// already cleared, while catalog and versions keep their old values. A caller must therefore not
// take a failed read for an untouched record.
TEST_F(UnitTransferTest, FailedVersionsReadKeepsWhatTheFirstStepSet)
{
    // The silent relay makes every attempt run into the timeout, so a short one keeps the test
    // quick.
    SetReadTimeout(20);
    m_sim->SetDataSet({0, 2}, {}); // the relay stays silent on 3-0-2
    CUnitIdentity id;
    std::strcpy(id.m_szCatalog, "old");
    id.m_fCpuVersion = 9.9f;
    id.m_nVersionFlags = 3;
    const CTransferResult result = ReadUnitIdentity(m_link, id);
    EXPECT_EQ(result.m_eStep, ETransferStep::Transaction);
    EXPECT_EQ(result.m_nTransaction, 2);
    EXPECT_EQ(id.m_nProductId, 2);
    EXPECT_STREQ(id.m_szProduct, "KZR6100/6100X");
    EXPECT_EQ(id.m_nVersionFlags, 0);
    EXPECT_STREQ(id.m_szCatalog, "old");
    EXPECT_FLOAT_EQ(id.m_fCpuVersion, 9.9f);
}

TEST_F(UnitTransferTest, ReadsTheClock)
{
    // The relay holds two digits of the year and the caller gets four, with the same turn between
    // 79 and 80 as in the decoder.
    struct Row
    {
        uint8_t m_nYear;
        int32_t m_nFourDigits;
    } rows[] = {{79, 2079}, {80, 1980}, {3, 2003}};
    for (const Row& row : rows)
    {
        m_sim->ClearLog();
        // The simulator's clock starts with the byte 0x05, which comes back as the last of the
        // seven values; the time and date move up one place.
        m_unit->SetClock({0x05, 23, 59, 58, 31, 12, row.m_nYear});
        ClockValues clock = {-1, -1, -1, -1, -1, -1, -1};
        ASSERT_TRUE(ReadRelayClock(m_link, clock).Succeeded());
        EXPECT_THAT(clock, ElementsAre(23, 59, 58, 31, 12, row.m_nFourDigits, 0x05));
        const auto frames = Frames(*m_sim);
        ASSERT_THAT(frames, SizeIs(5));
        EXPECT_EQ(frames[0], ">134E1007E");
        EXPECT_EQ(frames[1], "<" + DataFrame({0x05, 0x4E, 0x00}));
    }
}

TEST_F(UnitTransferTest, ClockReadWithABadBlockSumChangesNothing)
{
    // Every answer spoiled, the proofs' too: the read goes once, and the line is never proved for it again.
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 0, 1000});
    // Seven different values, so that a single overwritten or swapped element would show.
    ClockValues clock = {1, 2, 3, 4, 5, 6, 7};
    const CTransferResult result = ReadRelayClock(m_link, clock);
    EXPECT_EQ(result.m_nCode, CMessObj::kReadBadBlockSum);
    EXPECT_THAT(clock, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_FALSE(m_link.LineInStep()) << "no spoiled answer proves the line";
}

TEST_F(UnitTransferTest, SetsTheClockWithTheTwoDigitYearAndBlockSum)
{
    // The seventh value, 0x77, has no place in the write: it is absent from the block below, and
    // the clock reads back with 0 there. The year 2003 travels as 3.
    const ClockValues clock = {12, 34, 56, 25, 12, 2003, 0x77};
    ASSERT_TRUE(WriteRelayClock(m_link, "ABCD", clock).Succeeded());
    // Sum of the 13 bytes before it: 0x0296.
    EXPECT_EQ(m_sim->LastWrite({11, 14}),
              (Bytes{'A', 'B', 'C', 'D', 0x20, 0xBE, 12, 34, 56, 25, 12, 3, 0x20, 0x02, 0x96}));
    EXPECT_EQ(Frames(*m_sim)[0], ">13BE1000E");
    EXPECT_EQ(m_unit->Clock(), (CUnitDataSets::CClock{0, 12, 34, 56, 25, 12, 3}));
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u, 200u));

    // Reading back through the same link shows that the relay took the values over and that the
    // two-digit year is widened again.
    ClockValues back = {};
    ASSERT_TRUE(ReadRelayClock(m_link, back).Succeeded());
    EXPECT_THAT(back, ElementsAre(12, 34, 56, 25, 12, 2003, 0));
}

// Trip and close share one sequence and differ in command frame and code. Password, 0x20 and code
// make six bytes, sent as two frames of three: "ABC", then 'D', 0x20 and the code. The relay
// acknowledges each of the three host frames.
TEST_F(UnitTransferTest, TripAndCloseFrames)
{
    struct Row
    {
        const char* m_pszName;
        std::function<CTransferResult(CMessObj&, std::string_view)> m_write;
        const char* m_pszCommandFrame;
        uint8_t m_nCode;
        // A pointer to member lets each row name the simulator's counter that its command must
        // raise.
        int CUnitDataSets::CControl::*m_pCount;
    } rows[] = {
        {"trip", WriteBreakerTrip, "13901000F", 0x90, &CUnitDataSets::CControl::m_nTrips},
        {"close", WriteBreakerClose, "1391100FE", 0x91, &CUnitDataSets::CControl::m_nCloses},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        // The log would otherwise still hold the trip's frames when the close is compared.
        m_sim->ClearLog();
        ASSERT_TRUE(row.m_write(m_link, "ABCD").Succeeded());
        EXPECT_THAT(Frames(*m_sim), ElementsAre(std::string(">") + row.m_pszCommandFrame, kAckFrame, ">0142434CE",
                                                kAckFrame, ">" + DataFrame({'D', 0x20, row.m_nCode}), kAckFrame));
        EXPECT_EQ(m_unit->Control().*row.m_pCount, 1);
    }
}

TEST_F(UnitTransferTest, RelayRefusingThePasswordFailsTheTrip)
{
    // The password passed below has the right length, so it gets past the local check and it is
    // the relay that refuses it.
    m_sim->SetPassword("WXYZ");
    const CTransferResult result = WriteBreakerTrip(m_link, "ABCD");
    EXPECT_EQ(result.m_eStep, ETransferStep::Transaction);
    EXPECT_EQ(result.m_nCode, CMessObj::kWriteUnitNotAcked);
    // Four command frames are the first attempt and three retries.
    EXPECT_EQ(CommandFramesSent(*m_sim, kCmdBreakerTrip), 4u);
    // The refusal leaves the line out of step: each retry goes after a proof read has proved it.
    EXPECT_EQ(ProofReadsSent(*m_sim), 3u);
    EXPECT_EQ(m_unit->Control().m_nTrips, 0);
}

TEST_F(UnitTransferTest, EnergizeSendsTheLow16BitsTwiceWithABlockSum)
{
    // Of 0xABCD1234 only 0x1234 is sent, twice, as 12 34 12 34. The ten bytes before the sum add
    // up to 584, which is 0x0248.
    ASSERT_TRUE(WriteEnergizeMask(m_link, "ABCD", 0xABCD1234).Succeeded());
    EXPECT_EQ(m_sim->LastWrite({9, 2}), (Bytes{'A', 'B', 'C', 'D', 0x20, 0x92, 0x12, 0x34, 0x12, 0x34, 0x02, 0x48}));
    EXPECT_EQ(m_unit->Control().m_nEnergizeMask, 0x1234);
}

TEST_F(UnitTransferTest, ResetCommandCarriesTheLowBytesOfBothGroups)
{
    // 0x1FF goes out as 0xFF, because one byte per mask travels. In the block four zeros part the
    // two groups and five follow the second, which with the two sum bytes makes 33 bytes, or
    // eleven frames of three. The 31 bytes before the sum add up to 1304, or 0x0518.
    const int32_t first[8] = {1, 2, 3, 4, 5, 6, 7, 0x1FF};
    const int32_t second[8] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
    ASSERT_TRUE(WriteResetMasks(m_link, "ABCD", first, second).Succeeded());
    EXPECT_EQ(m_sim->LastWrite({9, 3}),
              (Bytes{'A', 'B',  'C',  'D',  0x20, 0x93, 1,    2,    3,    4, 5, 6, 7, 0xFF, 0,    0,   0,
                     0,   0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0, 0, 0, 0, 0,    0x05, 0x18}));
    EXPECT_THAT(m_unit->Control().m_abResetMasks,
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 0xFF, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80));
}

TEST_F(UnitTransferTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    const ClockValues clock = {12, 0, 0, 1, 1, 2003, 0};
    const int32_t masks[8] = {};
    // The lambdas bring writes with different parameters to one signature, so each password is
    // tried on all five.
    const std::function<CTransferResult(std::string_view)> writes[] = {
        [&](std::string_view p) { return WriteRelayClock(m_link, p, clock); },
        [&](std::string_view p) { return WriteBreakerTrip(m_link, p); },
        [&](std::string_view p) { return WriteBreakerClose(m_link, p); },
        [&](std::string_view p) { return WriteEnergizeMask(m_link, p, 1); },
        [&](std::string_view p) { return WriteResetMasks(m_link, p, masks, masks); },
    };
    // One character too few or too many is refused just like none at all. The check comes before
    // anything is sent, which the empty log confirms after all fifteen calls.
    for (const char* password : {"", "ABC", "ABCDE"})
        for (const auto& write : writes)
            EXPECT_EQ(write(password).m_eStep, ETransferStep::Password) << '"' << password << '"';
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(UnitTransferTest, ReadsContactInputsAndFeedbacks)
{
    m_unit->SetContactInputs({0x1234, 0xFFFF, 0x0001});
    // Preset to -1, a value that no 16-bit word can produce.
    int32_t words[3] = {-1, -1, -1};
    ASSERT_TRUE(ReadContactInputWords(m_link, words).Succeeded());
    EXPECT_THAT(words, ElementsAre(0x1234, 0xFFFF, 0x0001));
    EXPECT_EQ(Frames(*m_sim)[1], "<" + DataFrame({0x00, 0x5E, 0x00}));

    m_sim->ClearLog();
    // The 32-bit word travels high byte first and spans two answer frames: 89 AB CD, then EF with
    // two zeros behind it.
    CUnitDataSets::SetContactFeedbacks(*m_sim, 0x89ABCDEF);
    uint32_t feedback = 0;
    ASSERT_TRUE(ReadContactFeedbackWord(m_link, feedback).Succeeded());
    EXPECT_EQ(feedback, 0x89ABCDEFu);
    EXPECT_THAT(Frames(*m_sim), ElementsAre(">" + CommandFrame({1, 1}), kAckFrame, ">" + DataFrame({0x06, 0x34, 0x04}),
                                            "<" + DataFrame({0x00, 0x11, 0x00}), "<" + DataFrame({0x89, 0xAB, 0xCD}),
                                            "<" + DataFrame({0xEF, 0x00, 0x00})));
}

// The answer's echo is checked before any word is handed over, so a reply that fails the check
// leaves the caller's array as it was.
TEST_F(UnitTransferTest, ContactInputsWithAWrongEchoChangeNothing)
{
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 1000});
    int32_t words[3] = {7, 8, 9};
    EXPECT_EQ(ReadContactInputWords(m_link, words).m_nCode, CMessObj::kReadBadEcho);
    EXPECT_THAT(words, ElementsAre(7, 8, 9));
}

// These two commands take no password and carry no data: one command frame, one acknowledgement,
// and none of the pauses that setting the clock makes.
TEST_F(UnitTransferTest, ResetsAreAcknowledgedCommandsWithoutPause)
{
    ASSERT_TRUE(CommandResetTargetsAlarms(m_link).Succeeded());
    ASSERT_TRUE(CommandResetPeakDemand(m_link).Succeeded());
    EXPECT_THAT(Frames(*m_sim),
                ElementsAre(">" + CommandFrame({0, 5}), kAckFrame, ">" + CommandFrame({0, 6}), kAckFrame));
    EXPECT_THAT(m_time.Pauses(), IsEmpty());
    EXPECT_EQ(m_unit->Control().m_nTargetResets, 1);
    EXPECT_EQ(m_unit->Control().m_nPeakDemandResets, 1);
}

TEST_F(UnitTransferTest, LinkTestRunsOutsideTheMachineWideLock)
{
    // Stands in for another user of the line. While it holds the lock, the link test still gets
    // its answer, but a transaction gives up with a lock timeout.
    CNamedLock other(CMessObj::kLockName);
    ASSERT_TRUE(other.Lock(0));
    ASSERT_TRUE(TestRelayLink(m_link).Succeeded());
    EXPECT_THAT(Frames(*m_sim), ElementsAre(">13001009F", "<" + DataFrame({0x02, 0x38, 0x00})));
    EXPECT_THAT(m_time.Pauses(), IsEmpty());
    CUnitIdentity id;
    EXPECT_EQ(ReadUnitIdentity(m_link, id).m_nCode, CMessObj::kLockTimeout) << "a transaction does wait for it";
}

TEST_F(UnitTransferTest, LinkTestFailsOnceWithoutRetryWhenNobodyAnswers)
{
    SetReadTimeout(20);
    // The link still addresses unit 1, so the command reaches a relay that does not answer to it.
    m_sim->SetUnitAddress(2);
    const CTransferResult result = TestRelayLink(m_link);
    EXPECT_EQ(result.m_eStep, ETransferStep::Transaction);
    EXPECT_EQ(result.m_nCode, CMessObj::kFrameShort);
    // A refused trip is sent four times; the link test sends its command once and reports the
    // short frame.
    EXPECT_EQ(CommandFramesSent(*m_sim), 1u);
    EXPECT_THAT(m_time.Pauses(), IsEmpty());
}
} // namespace
