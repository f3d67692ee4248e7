#include "protocol/link/LineProof.h"

#include "protocol/link/DataUnits.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Frame = std::vector<uint8_t>;

// The frames of a read's answer: the echo in the head, the block sum in the last two bytes.
std::vector<Frame> Answer(const CRelayCommand& command, int units)
{
    std::vector<uint8_t> bytes(size_t(units * kUnitSize), 0x11);
    bytes[0] = 0;
    bytes[1] = command.CodeByte();
    StoreBlockSum(bytes);
    std::vector<Frame> frames;
    for (int u = 0; u < units; ++u)
    {
        Frame f(kFrameSize);
        EncodeDataFrame(&bytes[size_t(u * kUnitSize)], f.data());
        frames.push_back(f);
    }
    return frames;
}

Frame Nak()
{
    const uint8_t unit[kUnitSize] = {0x15, 0, 0};
    Frame f(kFrameSize);
    EncodeDataFrame(unit, f.data());
    return f;
}

// Feeds frames to a proof and returns the last step.
CLineProof::EStep Feed(CLineProof& proof, const std::vector<Frame>& frames)
{
    CLineProof::EStep step = CLineProof::kGoOn;
    for (const Frame& f : frames)
        if ((step = proof.Frame(f.data())) == CLineProof::kProved || step == CLineProof::kMislaid)
            break;
    return step;
}

std::vector<Frame> operator+(std::vector<Frame> a, const std::vector<Frame>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int KindOf(const CRelayCommand& command)
{
    for (size_t k = 0; k < CLineProof::Kinds().size(); ++k)
        if (CLineProof::Kinds()[k].m_command == command)
            return int(k);
    return -1;
}

const CRelayCommand kClock{4, 14};
const CRelayCommand kMasterTrip{3, 3};
const CRelayCommand kPort{3, 1};
} // namespace

// The proof's answer is told by its place (right after what was owed) and its kind: a late answer or a copy of
// another read, an earlier proof of another kind, a refusal in its place never prove the line; an answer of its kind
// out of its place only tells that what was owed before it is no more.
TEST(LineProofTest, OnlyItsOwnAnswerInItsPlaceProvesTheLine)
{
    const int trip = KindOf(kMasterTrip);
    // The answer with a byte changed after its sum was made.
    std::vector<Frame> spoiled = Answer(kMasterTrip, 5);
    const uint8_t changed[kUnitSize] = {0x00, 0x99, 0x11};
    EncodeDataFrame(changed, spoiled[2].data());
    struct Row
    {
        const char* m_pszWhat;
        long long m_nOwedAhead;
        std::vector<Frame> m_frames;
        CLineProof::EStep m_eStep;
    } rows[] = {
        {"its answer at once", 0, Answer(kMasterTrip, 5), CLineProof::kProved},
        {"after the owed clock answer", 4, Answer(kClock, 4) + Answer(kMasterTrip, 5), CLineProof::kProved},
        {"after two owed clock answers", 8, Answer(kClock, 4) + Answer(kClock, 4) + Answer(kMasterTrip, 5),
         CLineProof::kProved},
        {"a copy of a clock answer nobody owed before it", 0, Answer(kClock, 4) + Answer(kMasterTrip, 5),
         CLineProof::kMislaid},
        {"a copy of an earlier port proof before it", 0, Answer(kPort, 9) + Answer(kMasterTrip, 5),
         CLineProof::kMislaid},
        {"owed frames the relay lost", 4, Answer(kMasterTrip, 5), CLineProof::kMislaid},
        {"a refusal in its place: the relay's whole answer", 0, {Nak()}, CLineProof::kRefused},
        {"an answer of another kind in its place", 0, Answer(kClock, 4), CLineProof::kBroken},
        {"a spoiled block sum: the relay's whole answer", 0, spoiled, CLineProof::kRefused},
        {"nothing yet", 3, Answer(kClock, 3), CLineProof::kGoOn},
    };
    for (const Row& row : rows)
    {
        CLineProof proof(trip, row.m_nOwedAhead);
        EXPECT_EQ(Feed(proof, row.m_frames), row.m_eStep) << row.m_pszWhat;
    }
    // A refusal is one frame for the whole answer: the rest of what was counted for it never comes.
    CLineProof refused(trip, 0);
    EXPECT_EQ(Feed(refused, {Nak()}), CLineProof::kRefused);
    EXPECT_EQ(refused.FramesNotComing(), 4);
}

TEST(LineProofTest, AFrameCutShortInItsPlaceBreaksTheProof)
{
    CLineProof proof(KindOf(kClock), 0);
    std::vector<Frame> answer = Answer(kClock, 4);
    answer[1].assign(kFrameSize, 0);
    answer[1][0] = kStx;
    EXPECT_EQ(Feed(proof, answer), CLineProof::kBroken);
}

// The kind sent is never the last proof's, nor the request's command or length, nor the last request's command.
TEST(LineProofTest, TheKindDiffersFromTheLastProofTheRequestAndTheLastRequest)
{
    const auto kinds = CLineProof::Kinds();
    ASSERT_EQ(kinds.size(), 4u);
    for (size_t i = 0; i < kinds.size(); ++i)
        for (size_t j = i + 1; j < kinds.size(); ++j)
            EXPECT_NE(kinds[i].m_nUnits, kinds[j].m_nUnits);
    const CRelayCommand none(0, 0, 0);
    const CRelayCommand requests[] = {kClock, kMasterTrip, kPort, {0, 0}, {6, 5}};
    // A request of a proof's command has that proof's length; any other request may have any length.
    for (int last = -1; last < int(kinds.size()); ++last)
        for (const CRelayCommand& request : requests)
            for (int units : {0, 4, 5, 7, 9, 25})
                for (const CRelayCommand& lastRequest : {none, kClock, kPort, CRelayCommand{3, 4}})
                {
                    const int own = KindOf(request);
                    if (own >= 0 && units != kinds[size_t(own)].m_nUnits)
                        continue;
                    const int kind = CLineProof::ChooseKind(last, request, units, lastRequest);
                    ASSERT_GE(kind, 0);
                    ASSERT_LT(kind, int(kinds.size()));
                    EXPECT_NE(kind, last);
                    EXPECT_FALSE(kinds[size_t(kind)].m_command == request);
                    EXPECT_NE(kinds[size_t(kind)].m_nUnits, units);
                    EXPECT_FALSE(kinds[size_t(kind)].m_command == lastRequest);
                }
    // Fault mended: a kind whose read may still be answered was sent as a proof, so that an older answer of it
    // passed for the proof's. No kind still owed goes; a kind the relay refused goes only when no other is left;
    // when every kind left is owed, none goes.
    const int owedClock[4] = {1, 0, 0, 0};
    const int owedAllButPort[4] = {2, 1, 1, 0};
    const int owedAll[4] = {1, 1, 1, 1};
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none, owedClock), 1);
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none, owedAllButPort), 3);
    EXPECT_EQ(CLineProof::ChooseKind(3, none, 0, none, owedAllButPort), -1);
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none, owedAll), -1);
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none, {}, 0b0011u), 2) << "two kinds set aside";
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none, {}, 0b0111u), 3) << "three kinds set aside";
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none, {}, 0b1111u), 0) << "all set aside: the relay is asked again";
    EXPECT_EQ(CLineProof::ChooseKind(2, none, 0, none, owedClock, 0b1010u), 3)
        << "a kind set aside goes when the others are ruled out";
    // With nothing to avoid, the proofs go round every kind.
    EXPECT_EQ(CLineProof::ChooseKind(-1, none, 0, none), 0);
    EXPECT_EQ(CLineProof::ChooseKind(0, none, 0, none), 1);
    EXPECT_EQ(CLineProof::ChooseKind(3, none, 0, none), 0);
}
