/*
 * Sends curve records to a simulated relay through a library's exported functions, reads them
 * back, and checks the frames, the units and the records on the way. SetUp installs the curve
 * store in the relay and binds the two exports, so a test body works with a record, the exports
 * and the relay's log. One curve takes nine transfers: a header, seven blocks of eight points and
 * a tail. The log runs on from call to call, so a test that checks the steps of a later call
 * clears it first. Faults queued in the relay show how far a transfer gets and what it leaves
 * behind.
 */
#include "LibraryExportFixture.h"
#include "LibraryRows.h"

#include "protocol/common/CurveExports.h"
#include "quorel/records/CurveData.h"
#include "tools/relaysim/CurveDataSets.h"

#include <gmock/gmock.h>

#include <string>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;
using StepList = std::vector<std::string>;

namespace
{
// Both libraries move curves alike: every test runs on each against a relay of its family.
class CurveExportTest : public CLibraryExportFixture, public ::testing::WithParamInterface<CLibraryRow>
{
protected:
    CurveExportTest() : CLibraryExportFixture(GetParam().m_pszName, GetParam().m_eFamily) {}
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_curves = CCurveDataSets::Install(*m_sim);
        m_pGetProgCurveData = BIND_EXPORT(m_library, GetProgCurveData);
        m_pSendProgCurveData = BIND_EXPORT(m_library, SendProgCurveData);
        // googletest skips the test body after a fatal failure in SetUp, not after a nonfatal one.
        // This makes an earlier failure fatal before a body can call a pointer that is still null.
        ASSERT_FALSE(HasFailure());
    }

    std::shared_ptr<CCurveDataSets> m_curves;
    // The type comes from the export's own declaration, so a changed signature stops the
    // compilation instead of ending in a bad call.
    decltype(&GetProgCurveData) m_pGetProgCurveData = nullptr;
    decltype(&SendProgCurveData) m_pSendProgCurveData = nullptr;
};

// The values betray a wrong width, sign or byte order. The header has a number of four different
// bytes, a negative one and the largest int32_t. The words have their top bit set: a read that
// extended the sign would give -256 for 0xFF00 instead of 65280.
CCurveData SampleCurve(int32_t number)
{
    CCurveData r;
    r.m_Password = "ABCD";
    r.m_CurveNumber = number;
    const int32_t header[] = {0x01020304, -2, 0x7FFFFFFF, 1000};
    std::copy(std::begin(header), std::end(header), r.m_CurveHeader);
    for (int i = 0; i < CCurveData::kPoints; ++i)
    {
        r.m_CurveWord[i] = 0xFF00 + i;
        // i % 8 keeps the product within int32_t: point 15 gives 0x7000000F, and point 16 starts
        // again at 0x10.
        r.m_CurveLongA[i] = 0x10000000 * (i % 8) + i;
        r.m_CurveLongB[i] = -1000 * i;
    }
    // The values run from 200 to 255 and then start over, so they fit the one byte they have on
    // the line.
    for (int i = 0; i < CCurveData::kTailValues; ++i)
        r.m_CurveBytes[i] = 200 + i % 56;
    return r;
}

// The address units of the curve reads as the host sent them.
std::vector<Bytes> ReadUnits(const CRelaySim& sim)
{
    std::vector<Bytes> units;
    for (const CHostExchange& x : HostExchanges(sim))
        units.push_back(x.m_units);
    return units;
}

TEST_P(CurveExportTest, CurveRoundTripsInNineTransfers)
{
    const CCurveData sent = SampleCurve(2);
    CCurveData send = sent;
    ASSERT_EQ(m_pSendProgCurveData(&send), 1);
    // The first point block goes out as 13-2 and the other six as 13-3.
    EXPECT_EQ(Steps(*m_sim), (StepList{"13-1", "13-2", "13-3", "13-3", "13-3", "13-3", "13-3", "13-3", "13-4"}));
    EXPECT_THAT(m_sim->Commits(), IsEmpty()) << "every curve command carries the password";
    EXPECT_EQ(m_curves->Curve(1), CCurveDataSets::CCurve{}) << "only curve 2 is written";

    m_sim->ClearLog();
    CCurveData back;
    back.m_CurveNumber = 2;
    ASSERT_EQ(m_pGetProgCurveData(&back), 1);
    EXPECT_EQ(Steps(*m_sim), (StepList{"13-5", "13-6", "13-6", "13-6", "13-6", "13-6", "13-6", "13-6", "13-7"}));
    // A point block is asked for with the curve, the block's index and the sum of both, so 2, 6, 8
    // is the last block of curve 2. Header and tail are asked for with the curve number three
    // times.
    EXPECT_THAT(ReadUnits(*m_sim),
                ElementsAre(Bytes{2, 2, 2}, Bytes{2, 0, 2}, Bytes{2, 1, 3}, Bytes{2, 2, 4}, Bytes{2, 3, 5},
                            Bytes{2, 4, 6}, Bytes{2, 5, 7}, Bytes{2, 6, 8}, Bytes{2, 2, 2}));
    EXPECT_THAT(back.m_CurveHeader, ElementsAreArray(sent.m_CurveHeader));
    EXPECT_THAT(back.m_CurveWord, ElementsAreArray(sent.m_CurveWord));
    EXPECT_THAT(back.m_CurveLongA, ElementsAreArray(sent.m_CurveLongA));
    EXPECT_THAT(back.m_CurveLongB, ElementsAreArray(sent.m_CurveLongB));
    EXPECT_THAT(back.m_CurveBytes, ElementsAreArray(sent.m_CurveBytes));
    EXPECT_EQ(back.m_Password, "") << "a read needs no password and leaves it alone";
}

TEST_P(CurveExportTest, TransfersByteForByte)
{
    CCurveData curve = SampleCurve(3);
    curve.m_CurveWord[8] = 0x12345; // 16 bits travel
    curve.m_CurveBytes[68] = 0x1FF; // the low byte travels
    curve.m_CurveNumber = 0x103;    // the low byte names the curve
    ASSERT_EQ(m_pSendProgCurveData(&curve), 1);
    const auto exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 9u);
    EXPECT_EQ(exchanges[0].m_units,
              WithSum({'A',  'B',  'C',  'D',  0x00, 0xD1, 3,    0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF,
                       0xFF, 0xFE, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x03, 0xE8, 0,    0}));
    // The second point block: points 8 to 15 from byte 7, then a zero byte and the sum.
    const Bytes& points = exchanges[2].m_units;
    // Seven bytes lead, eight points of ten bytes follow, and one zero byte and two sum bytes
    // bring the block to 90, a multiple of the three-byte unit.
    ASSERT_EQ(points.size(), 90u);
    EXPECT_THAT(Bytes(points.begin(), points.begin() + 7), ElementsAre('A', 'B', 'C', 'D', 0x00, 0xD3, 3));
    // Point 8 has its high bytes first: the word 0x2345, long A = 0x10000000 * 0 + 8 = 8, and the
    // start of long B = -8000 = 0xFFFFE0C0.
    EXPECT_THAT(Bytes(points.begin() + 7, points.begin() + 17),
                ElementsAre(0x23, 0x45, 0x00, 0x00, 0x00, 0x08, 0xFF, 0xFF, 0xE0, 0xC0));
    EXPECT_EQ(points[87], 0);
    EXPECT_TRUE(CheckBlockSum(points));
    EXPECT_EQ(exchanges[1].m_units[5], 0xD2);
    const Bytes& tail = exchanges[8].m_units;
    ASSERT_EQ(tail.size(), 78u);
    EXPECT_THAT(Bytes(tail.begin(), tail.begin() + 8), ElementsAre('A', 'B', 'C', 'D', 0x00, 0xD4, 3, 200));
    // Tail value 68 stands at 7 + 68 = 75, the last byte before the two sum bytes.
    EXPECT_EQ(tail[75], 0xFF);
    EXPECT_TRUE(CheckBlockSum(tail));
    EXPECT_EQ(Frames(*m_sim).front(), ">" + CommandFrame({13, 1}, 1, GetParam().m_eFamily));

    CCurveData back;
    back.m_CurveNumber = 3;
    ASSERT_EQ(m_pGetProgCurveData(&back), 1);
    EXPECT_EQ(back.m_CurveWord[8], 0x2345);
    EXPECT_EQ(back.m_CurveBytes[68], 0xFF);
}

// The length is checked before a frame leaves, so one character too few and one too many both
// leave the log empty, as a null record does.
TEST_P(CurveExportTest, PasswordOfOtherThanFourCharactersSendsNothing)
{
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        CCurveData curve = SampleCurve(1);
        curve.m_Password = password;
        EXPECT_EQ(m_pSendProgCurveData(&curve), 0) << '"' << password << '"';
    }
    EXPECT_EQ(m_pSendProgCurveData(nullptr), 0);
    EXPECT_EQ(m_pGetProgCurveData(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_P(CurveExportTest, FailedPointTransferStopsTheSend)
{
    // The relay refuses the command of the third point block (after the header's 10 ACKs and 31 for each block
    // before it); 3-13-3 is sent once.
    m_sim->AddFault({CRelaySim::EFault::NonAck, 10 + 2 * 31, 1});
    CCurveData curve = SampleCurve(1);
    EXPECT_EQ(m_pSendProgCurveData(&curve), 0);
    EXPECT_EQ(Steps(*m_sim), (StepList{"13-1", "13-2", "13-3", "13-3"}));
    const CCurveDataSets::CCurve kept = m_curves->Curve(1);
    EXPECT_EQ(kept.m_abHeader[0], 0x01) << "what the relay accepted before stays";
    // A point takes ten bytes in the store, so point 8 begins at byte 80. Its word is 0xFF08,
    // hence the 0xFF.
    EXPECT_EQ(kept.m_abPoints[8 * 10], 0xFF) << "the second block (point 8) arrived";
    EXPECT_EQ(kept.m_abPoints[16 * 10], 0) << "the third did not";
    EXPECT_EQ(kept.m_abTail[0], 0) << "no tail after a failure";
}

TEST_P(CurveExportTest, RelaySilentInTheMiddleOfAReadKeepsWhatCameBefore)
{
    CCurveData stored = SampleCurve(1);
    ASSERT_EQ(m_pSendProgCurveData(&stored), 1);
    m_sim->ClearLog();
    SetReadTimeout(20);
    // The header (an ACK and 8 units) and two point blocks (an ACK and 29 units each), then silence.
    m_sim->AddFault({CRelaySim::EFault::Silence, 9 + 2 * 30, 1000});

    CCurveData back;
    back.m_CurveNumber = 1;
    // The stored words start at 0xFF00, so an entry that still holds -1 was not written by the
    // read.
    for (int32_t& value : back.m_CurveWord)
        value = -1;
    back.m_CurveBytes[0] = -1;
    EXPECT_EQ(m_pGetProgCurveData(&back), 0);
    EXPECT_EQ(Steps(*m_sim), (StepList{"13-5", "13-6", "13-6", "13-6", "13-6", "13-6", "13-6"}))
        << "the third point block is tried four times, the tail never";
    EXPECT_THAT(back.m_CurveHeader, ElementsAreArray(stored.m_CurveHeader));
    EXPECT_EQ(back.m_CurveWord[15], stored.m_CurveWord[15]);
    EXPECT_EQ(back.m_CurveWord[16], -1);
    EXPECT_EQ(back.m_CurveBytes[0], -1);
}

TEST_P(CurveExportTest, WrongBlockSumFailsTheRead)
{
    SetReadTimeout(20);
    // Every answer carries a wrong block sum, those of the proof reads that would prove the line again too: the
    // curve is asked for once and each retry ends at failed proofs.
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 0, 1000});
    CCurveData back;
    back.m_CurveNumber = 1;
    // The 42 would be gone if an answer were copied into the record before its block sum was
    // checked.
    back.m_CurveHeader[0] = 42;
    EXPECT_EQ(m_pGetProgCurveData(&back), 0);
    const std::vector<std::string> steps = Steps(*m_sim);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0], "13-5");
    EXPECT_THAT(std::vector<std::string>(steps.begin() + 1, steps.end()), Each(AProofRead()));
    EXPECT_EQ(back.m_CurveHeader[0], 42);
}

INSTANTIATE_TEST_SUITE_P(Libraries, CurveExportTest, ::testing::ValuesIn(kLibraries), LibraryRowName);
} // namespace
