#include "protocol/link/LineProof.h"
#include "protocol/link/LineState.h"
#include "protocol/link/ProofKinds.h"

#include "protocol/link/DataUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Frame = std::vector<uint8_t>;
constexpr long long kNow = 1000000;
constexpr long long kCopyMs = 2000;

// The frames of a read's answer: the echo in the head, the block sum in the last two bytes; `fill` tells answers of
// one kind apart.
std::vector<Frame> Answer(int kind, uint8_t fill = 0x11)
{
    const CProofKind& k = CProofKinds::Kinds()[size_t(kind)];
    std::vector<uint8_t> bytes(size_t(k.m_nUnits * kUnitSize), fill);
    bytes[0] = 0;
    bytes[1] = k.m_command.CodeByte();
    StoreBlockSum(bytes);
    std::vector<Frame> frames;
    for (int u = 0; u < k.m_nUnits; ++u)
    {
        Frame f(kFrameSize);
        EncodeDataFrame(&bytes[size_t(u * kUnitSize)], f.data());
        frames.push_back(f);
    }
    return frames;
}

Frame Unit(uint8_t a, uint8_t b, uint8_t c)
{
    const uint8_t unit[kUnitSize] = {a, b, c};
    Frame f(kFrameSize);
    EncodeDataFrame(unit, f.data());
    return f;
}

std::vector<Frame> operator+(std::vector<Frame> a, const std::vector<Frame>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int Units(int kind)
{
    return CProofKinds::Kinds()[size_t(kind)].m_nUnits;
}

// A line and what comes on it, frame by frame, as the link counts and hands them over.
struct CLine
{
    CLineState m_state;
    CRecentUnits m_recent;
    std::vector<CLineState::CHeard> m_heard;

    unsigned Send(int kind, bool proof = false) { return m_state.Sent(1u << kind, Units(kind), proof, kNow); }
    unsigned SendOther(int frames) { return m_state.Sent(0, frames, false, kNow); }
    void Come(const std::vector<Frame>& frames)
    {
        for (const Frame& f : frames)
        {
            bool first = false;
            const unsigned place = m_state.CountFrame(kNow, &first);
            m_heard.push_back(m_state.FrameCame(f.data(), place, first, m_recent, kNow, kCopyMs));
        }
    }
    bool Answered(unsigned id) const
    {
        for (const CLineState::CHeard& h : m_heard)
            if (h.m_nAnsweredId == id)
                return true;
        return false;
    }
};
} // namespace

// The kind a proof goes of comes from what may still come on the line: a kind of which nothing can come, one the
// relay has not refused lately first; the request's own command or length when nothing can fill its place.
TEST(LineProofTest, TheKindComesFromWhatMayStillCome)
{
    struct Row
    {
        const char* m_pszWhat;
        unsigned m_nAwaited;  // kinds of reads still awaited, oldest first by bit order
        unsigned m_nSetAside; // kinds refused lately
        unsigned m_nCopies;   // kinds answered within the copy time
        bool m_bBringsCopies; // the line brought a frame nobody asked for lately
        int m_nRequestUnits;
        int m_nKind;
    } rows[] = {
        {"a clean line", 0, 0, 0, false, 0, 0},
        {"the request's own length, on a line without copies", 0, 0, 0, false, 4, 0},
        {"the request's length on a line that brings copies", 0, 0, 0, true, 4, 1},
        {"the request's length on such a line when the others were refused", 0, 0b1110, 0, true, 4, 0},
        {"the clock still awaited", 0b0001, 0, 0, false, 0, 1},
        {"three refused lately: the one left", 0, 0b1101, 0, false, 0, 1},
        {"every kind refused lately: still one goes", 0, 0b1111, 0, false, 0, 0},
        {"refused and free before not refused and awaited", 0b0110, 0b1000, 0, false, 0, 0},
        {"every kind awaited: the latest one's", 0b1111, 0, 0, false, 0, 3},
        {"every kind awaited, the latest refused lately: the latest of the others", 0b1111, 0b1000, 0, false, 0, 2},
        {"a copy of the clock may come", 0, 0, 0b0001, true, 0, 1},
        {"no copies on this line", 0, 0, 0b0001, false, 0, 0},
        {"a copy of the clock may come, every other kind awaited: the clock, after its copy time", 0b1110, 0, 0b0001,
         true, 0, 0},
        {"a copy of the clock may come, every other kind refused lately: the clock, after its copy time", 0, 0b1110,
         0b0001, true, 0, 0},
        {"the same for a request as long as the clock's answer: the clock, as the request waits too", 0, 0b1110, 0b0001,
         true, 4, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        CLineState line;
        for (int k = 0; k < CLineState::kProofKinds; ++k)
        {
            if (row.m_nAwaited & (1u << k))
                line.Sent(1u << k, Units(k), true, kNow);
            if (row.m_nSetAside & (1u << k))
                line.m_anSetAsideUntilMs[k] = kNow + 1;
            if (row.m_nCopies & (1u << k))
                line.m_anCopyUntilMs[k] = kNow + 1;
        }
        if (row.m_bBringsCopies)
            line.m_nUnaskedAtMs = kNow - 1;
        EXPECT_EQ(CLineProof::ChooseKind(line, kNow, row.m_nRequestUnits), row.m_nKind);
    }
    // Every kind awaited: the kind whose answer would be taken for the latest read, which is the oldest read of its
    // kind with frames still to come, or on a line that brings copies the oldest of its kind.
    {
        CLine twice;
        twice.Send(3, true);
        for (int kind : {0, 1, 2, 3})
            twice.Send(kind, true);
        EXPECT_EQ(CLineProof::ChooseKind(twice.m_state, kNow, 0), 2) << "the port settings' answer goes to the oldest";
        for (int frame = 0; frame < Units(3); ++frame) // its frames came, garbled
            twice.m_state.CountFrame(kNow, nullptr);
        EXPECT_EQ(CLineProof::ChooseKind(twice.m_state, kNow, 0), 3) << "now to the latest read";
        twice.m_state.m_nUnaskedAtMs = kNow - 1;
        EXPECT_EQ(CLineProof::ChooseKind(twice.m_state, kNow, 0), 2) << "on a line that brings copies, to the oldest";
    }

    // Every kind is tried once before any again, in the line's state across exchanges; an answer told apart takes
    // its kind out of the round.
    CLine tried;
    for (const int expected : {0, 1, 2, 3, 0, 1})
    {
        const int kind = CLineProof::ChooseKind(tried.m_state, kNow, 0);
        EXPECT_EQ(kind, expected);
        tried.m_state.TriedProof(kind, kNow);
    }
    const unsigned clock = tried.Send(0, true);
    tried.Come(Answer(0));
    EXPECT_TRUE(tried.Answered(clock));
    EXPECT_EQ(CLineProof::ChooseKind(tried.m_state, kNow, 0), 0) << "answered: first again";
    // Of the kinds not tried in this round, one the relay answered lately goes before one never tried.
    CLine answered;
    for (const int kind : {0, 1, 2})
        answered.m_state.TriedProof(kind, kNow);
    const unsigned breaker = answered.Send(2, true);
    answered.Come(Answer(2));
    EXPECT_TRUE(answered.Answered(breaker));
    EXPECT_EQ(CLineProof::ChooseKind(answered.m_state, kNow, 0), 2);
    EXPECT_EQ(CLineProof::ChooseKind(answered.m_state, kNow + CLineState::kMinuteMs, 0), 3) << "a minute later";

    // Set aside and copies last their time only.
    CLineState line;
    line.m_anSetAsideUntilMs[0] = kNow;
    line.m_anCopyUntilMs[0] = kNow;
    line.m_nUnaskedAtMs = kNow - 1;
    EXPECT_EQ(CLineProof::ChooseKind(line, kNow, 0), 0);
}

// An answer of a proof kind is the oldest awaited read's of that kind wherever it stands: the frames counted ahead of
// it may have been lost, cut or garbled. It and everything asked before it leave the account; a read of a proof kind
// passed over is set aside. Nothing else ends a read: not a frame of another read, not silence.
TEST(LineProofTest, AnAnswerOfItsKindEndsTheReadWhereverItStands)
{
    CLine line;
    const unsigned other = line.SendOther(3);
    const unsigned dropped = line.Send(2, true);
    const unsigned proof = line.Send(1, true);
    // One frame of the other read was lost on the way: the proof's answer comes a frame earlier than counted.
    line.Come({Unit(1, 2, 3), Unit(4, 5, 6)});
    EXPECT_TRUE(line.m_state.Find(other) && line.m_state.Find(dropped) && line.m_state.Find(proof));
    line.Come(Answer(1));
    EXPECT_TRUE(line.Answered(proof));
    EXPECT_FALSE(line.m_state.Awaits()) << "everything before the proof was answered or passed over";
    EXPECT_EQ(line.m_state.SetAsideKinds(kNow), 0b0100u) << "breaker failure was passed over";
    EXPECT_EQ(line.m_state.OwedFrames(), 0);

    // A garbled frame in the middle of an answer: no answer of its kind is told, and the read stays awaited (its kind
    // spent, on a line that brings no copies); a read of its kind sent after it is answered by its own answer in its
    // place.
    for (const bool copies : {false, true})
    {
        CLine garbled;
        if (copies)
            garbled.m_state.m_nUnaskedAtMs = kNow - 1;
        const unsigned clock = garbled.Send(0, true);
        std::vector<Frame> answer = Answer(0);
        answer[2][4] ^= 0x01;
        garbled.Come(answer);
        EXPECT_FALSE(garbled.Answered(clock));
        ASSERT_NE(garbled.m_state.Find(clock), nullptr);
        EXPECT_EQ(garbled.m_state.SpentKinds(kNow), copies ? 0u : 0b0001u);
        EXPECT_EQ(CLineProof::ChooseKind(garbled.m_state, kNow, 0), 1) << "a free kind first";
        const unsigned again = garbled.Send(0, true);
        garbled.Come(Answer(0, 0x22));
        EXPECT_TRUE(garbled.Answered(again)) << "its answer in its place";
        EXPECT_EQ(garbled.m_state.Find(clock), nullptr);
        EXPECT_EQ(garbled.m_state.SetAsideKinds(kNow), 0u) << "its garbled answer came: it was not refused";
    }

    // Silence forgets nothing: a read of which nothing came stays awaited until its minute has passed.
    CLine silent;
    silent.Send(2, true);
    EXPECT_FALSE(silent.m_state.HasReadsToGiveUp(kNow + CLineState::kMinuteMs - 1));
    silent.m_state.GiveUp(kNow + CLineState::kMinuteMs - 1);
    EXPECT_TRUE(silent.m_state.Awaits());
    EXPECT_TRUE(silent.m_state.HasReadsToGiveUp(kNow + CLineState::kMinuteMs));
    silent.m_state.GiveUp(kNow + CLineState::kMinuteMs);
    EXPECT_FALSE(silent.m_state.Awaits()) << "given up a minute after it was asked for";
}

// A stopped relay holds every read it was sent, and answers its queue frame by frame once it goes on: no answer is
// taken for a later read's, and the last proof is answered only by its own answer.
TEST(LineProofTest, AStoppedRelaysQueueAnswersEachReadInTurn)
{
    CLine line;
    const unsigned request = line.SendOther(12);
    std::vector<unsigned> proofs;
    for (int kind : {0, 1, 2, 3})
        proofs.push_back(line.Send(kind, true));
    // Nothing of the last proof's kind may be free now: all four are awaited.
    EXPECT_EQ(line.m_state.BusyKinds(kNow), 0b1111u);
    const unsigned again = line.Send(CLineProof::ChooseKind(line.m_state, kNow, 0), true);
    EXPECT_EQ(line.m_state.Find(again)->m_nKinds, 0b1000u) << "the latest awaited read's kind";

    std::vector<Frame> queue(12, Unit(9, 9, 9));
    for (int kind : {0, 1, 2, 3})
        queue = queue + Answer(kind, uint8_t(0x20 + kind));
    for (size_t i = 0; i < queue.size(); ++i)
    {
        line.Come({queue[i]});
        ASSERT_NE(line.m_state.Find(again), nullptr) << "the last proof taken as answered at frame " << i;
    }
    // The first port-settings answer went to the first read of the kind; the proof sent again is answered by the
    // second only.
    line.Come(Answer(3, 0x30));
    EXPECT_TRUE(line.Answered(again));
    EXPECT_FALSE(line.m_state.Awaits());
    for (unsigned id : proofs)
        EXPECT_TRUE(line.Answered(id));
    EXPECT_EQ(line.m_state.Find(request), nullptr);
    EXPECT_EQ(line.m_state.SetAsideKinds(kNow), 0u) << "nothing was passed over";
}

// After upsets on a line that brought copies, the proof reads of three kinds left awaited (their frames came
// garbled, or some of them) and a relay that refuses the fourth kind for good: once that kind has gone, its refusals
// are counted in the places of the frames still awaited, so the next proofs go of kinds the relay answers, and the
// line is proved by the third.
TEST(LineProofTest, AKindRefusedForGoodIsNotSentAgainWhileTheKindsAnsweredAreAwaited)
{
    CLine line;
    line.m_state.m_nUnaskedAtMs = kNow - 1;
    line.Send(0, true);
    line.Send(3, true);
    line.Send(1, true);
    line.Come(std::vector<Frame>(4 + 9 + 2, Unit(9, 9, 9)));
    line.m_state.m_anSetAsideUntilMs[2] = line.m_state.m_anSetAsideUntilMs[3] = kNow + CLineState::kMinuteMs;
    bool proved = false;
    std::vector<int> kinds;
    for (int proof = 0; proof < 3 && !proved; ++proof)
    {
        const int kind = CLineProof::ChooseKind(line.m_state, kNow, 0);
        kinds.push_back(kind);
        const unsigned id = line.Send(kind, true);
        line.Come(kind == 2 ? std::vector<Frame>{Unit(0x15, 0, 0)} : Answer(kind, uint8_t(0x30 + proof)));
        proved = line.Answered(id) && !line.m_state.Awaits();
    }
    EXPECT_TRUE(proved);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 2), 1) << "breaker failure went once";
}

// A refusal frame in the place of a proof kind's answer is that read's whole answer, and sets its kind aside; the
// same frame anywhere else ends nothing.
TEST(LineProofTest, ARefusalInItsPlaceIsTheReadsWholeAnswer)
{
    CLine line;
    const unsigned other = line.SendOther(2);
    const unsigned proof = line.Send(2, true);
    line.Come({Unit(0x15, 0, 0)});
    EXPECT_NE(line.m_state.Find(proof), nullptr) << "in the other read's place";
    line.Come({Unit(1, 1, 1), Unit(0x15, 0, 0)});
    EXPECT_EQ(line.m_heard.back().m_nRefusedId, proof);
    EXPECT_EQ(line.m_state.Find(other), nullptr);
    EXPECT_FALSE(line.m_state.Awaits());
    EXPECT_EQ(line.m_state.OwedFrames(), 0) << "nothing more comes for it";
    EXPECT_EQ(line.m_state.SetAsideKinds(kNow), 0b0100u);
    // The answer's own head never reads as a refusal, though its first byte is the NAK character.
    CLine own;
    const unsigned clock = own.Send(0, true);
    std::vector<uint8_t> bytes(12, 0x15);
    bytes[1] = CProofKinds::Kinds()[0].m_command.CodeByte();
    StoreBlockSum(bytes);
    std::vector<Frame> frames;
    for (int u = 0; u < 4; ++u)
        frames.push_back(Unit(bytes[size_t(u * 3)], bytes[size_t(u * 3 + 1)], bytes[size_t(u * 3 + 2)]));
    own.Come(frames);
    EXPECT_TRUE(own.Answered(clock));
}

// A process that died leaves frames written ahead that may never come: a refusal counted against them answers the
// proof read right after them, so a relay that refuses the other kinds is not taken as owing every frame written
// ahead first. A read of another request between them keeps its place.
TEST(LineProofTest, ARefusalAfterFramesWrittenAheadAnswersTheProofReadAfterThem)
{
    CLine line;
    const unsigned request = line.Send(0);
    line.m_state.SentAhead(16, kNow);
    const unsigned proof = line.Send(2, true);
    line.Come({Unit(0x15, 0, 0), Unit(0x15, 0, 0)});
    EXPECT_EQ(line.m_heard[0].m_nRefusedId, request);
    EXPECT_EQ(line.m_heard[1].m_nRefusedId, proof);
    EXPECT_FALSE(line.m_state.Awaits()) << "nothing ahead is awaited any more";
    EXPECT_EQ(line.m_state.SetAsideKinds(kNow), 0b0101u);

    CLine other;
    other.m_state.SentAhead(16, kNow);
    const unsigned data = other.SendOther(2);
    const unsigned behind = other.Send(2, true);
    other.Come({Unit(0x15, 0, 0)});
    EXPECT_EQ(other.m_heard.back().m_nRefusedId, 0u) << "it may be the other request's first frame";
    EXPECT_NE(other.m_state.Find(data), nullptr);
    EXPECT_NE(other.m_state.Find(behind), nullptr);

    // Once a frame of the proof's answer has come, a refusal is no longer its answer.
    CLine begun;
    begun.m_state.SentAhead(1, kNow);
    const unsigned started = begun.Send(2, true);
    begun.Come({Unit(7, 7, 7), Unit(1, 2, 3), Unit(0x15, 0, 0)});
    EXPECT_EQ(begun.m_heard.back().m_nRefusedId, 0u);
    EXPECT_NE(begun.m_state.Find(started), nullptr);
}

// The account is bounded, and never forgets nor merges what it knows: once full, it takes no more reads (no frame
// goes, see HasRoom) until its oldest are given up; an answer after that is taken for its own read only.
TEST(LineProofTest, AFullAccountTakesNoMoreReadsAndForgetsNone)
{
    CLine line;
    line.m_state.Sent(0b0001, 4, true, kNow);
    line.m_state.Sent(0b0010, 5, true, kNow);
    while (line.m_state.HasRoom())
        ASSERT_NE(line.m_state.Sent(0b0100, Units(2), true, kNow + 1000), 0u);
    EXPECT_EQ(line.m_state.Reads().size() + CLineState::kReadsPerFrame, CLineState::kMaxReads + 1)
        << "a frame goes only with room for its read and what is written ahead of it";
    while (line.m_state.Sent(0b1000, Units(3), true, kNow + 2000) != 0)
    {
    }
    EXPECT_EQ(line.m_state.Reads().size(), CLineState::kMaxReads) << "full, and nothing taken together";
    EXPECT_EQ(line.m_state.Reads().front().m_nKinds, 0b0001u);
    EXPECT_EQ(line.m_state.Reads()[1].m_nKinds, 0b0010u);
    EXPECT_EQ(line.m_state.OwedFrames(), 4 + 5 + (long long)(CLineState::kMaxReads - 3) * Units(2) + Units(3))
        << "every read's frames, the one that filled the account's last place included";

    // The answer of the oldest read ends it alone: the read after it keeps its own kind and frames.
    line.Come(Answer(0));
    ASSERT_EQ(line.m_heard.back().m_nKind, 0);
    EXPECT_EQ(line.m_state.Reads().front().m_nKinds, 0b0010u);
    EXPECT_EQ(line.m_state.Reads().front().m_nFrames, Units(1));

    // Given up after their minute, the reads make room again.
    line.m_state.GiveUp(kNow + CLineState::kMinuteMs);
    EXPECT_TRUE(line.m_state.HasRoom());
    EXPECT_EQ(line.m_state.Reads().front().m_nKinds, 0b0100u);
}

// The line's file says which clock its times are of. Read under another (another boot, another time namespace) or a
// clock that went back, every time is taken as of the writing just now: what was awaited stays awaited as long as it
// had left, and no wait grows. A time further ahead of the writing than any wait of the line makes the file damaged.
TEST(LineProofTest, TheLinesFileKeepsItsTimesForTheClockThatWroteThem)
{
    CLineState kept;
    kept.Sent(0b0001, 4, true, kNow - 500);
    kept.SentAhead(16, kNow + 5000);
    kept.m_anCopyUntilMs[0] = kNow + 1500;
    kept.m_anSetAsideUntilMs[2] = kNow + 30000;
    kept.m_nHeardAtMs = kNow - 10;
    const std::string text = kept.ToText(kNow, "boot-a 0.0");

    const long long later = kNow + 86400000;
    CLineState sameClock;
    ASSERT_TRUE(sameClock.FromText(text, later, "boot-a 0.0"));
    EXPECT_EQ(sameClock, kept) << "the same clock: the times as they were";

    struct Row
    {
        const char* m_pszWhat;
        long long m_nNowMs;
        const char* m_pszOrigin;
    } rows[] = {
        {"another boot", kNow + 3000, "boot-b 0.0"},
        {"another time namespace, its clock a day ahead", later, "boot-a 86400.0"},
        {"another time namespace, its clock behind", 5000, "boot-a -900.0"},
        {"the same clock gone back", kNow - 60000, "boot-a 0.0"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        CLineState read;
        ASSERT_TRUE(read.FromText(text, row.m_nNowMs, row.m_pszOrigin));
        const long long shift = row.m_nNowMs - kNow;
        ASSERT_EQ(read.Reads().size(), 2u);
        EXPECT_EQ(read.Reads()[0].m_nAskedMs, kNow - 500 + shift);
        EXPECT_EQ(read.Reads()[1].m_nAskedMs, kNow + 5000 + shift);
        EXPECT_EQ(read.BusyKinds(row.m_nNowMs), 0b0001u) << "the clock read is still awaited";
        EXPECT_EQ(read.m_anCopyUntilMs[0] - row.m_nNowMs, 1500) << "a copy wait as long as it had left";
        EXPECT_EQ(read.m_nHeardAtMs - row.m_nNowMs, -10) << "the relay was heard as long ago as it was";
        EXPECT_EQ(read.SetAsideKinds(row.m_nNowMs + 29999), 0b0100u);
        EXPECT_EQ(read.SetAsideKinds(row.m_nNowMs + 30000), 0u);
        read.GiveUp(row.m_nNowMs + CLineState::kMinuteMs - 501);
        EXPECT_EQ(read.Reads().size(), 2u) << "given up a minute after it was asked, not sooner";
    }

    // Times that no wait of the line reaches: a file that says them is damaged, whatever clock reads it.
    CLineState ahead = kept;
    ahead.m_anCopyUntilMs[1] = kNow + 86400000;
    CLineState read;
    EXPECT_FALSE(read.FromText(ahead.ToText(kNow, "boot-a 0.0"), kNow, "boot-a 0.0"));
    ahead = kept;
    ahead.Sent(0b0010, 5, true, kNow + 86400000);
    EXPECT_FALSE(read.FromText(ahead.ToText(kNow, "boot-a 0.0"), later, "boot-b 0.0"));
}

// A frame counted when no read awaits one was asked by nobody: a copy, or an answer given up on. The line is out of
// step, and one that may bring copies, in every process that reads its state.
TEST(LineProofTest, AFrameNobodyAskedForPutsTheLineOutOfStep)
{
    CLineState line;
    const unsigned id = line.Sent(0, 1, false, kNow);
    bool first = false;
    EXPECT_EQ(line.CountFrame(kNow, &first), id);
    EXPECT_TRUE(first);
    EXPECT_TRUE(line.m_bInStep) << "an owed frame";
    EXPECT_FALSE(line.BringsCopies(kNow));
    EXPECT_EQ(line.CountFrame(kNow + 10, &first), 0u);
    EXPECT_FALSE(first);
    EXPECT_FALSE(line.m_bInStep);
    EXPECT_TRUE(line.BringsCopies(kNow + 10 + CLineState::kMinuteMs - 1));
    EXPECT_FALSE(line.BringsCopies(kNow + 10 + CLineState::kMinuteMs));
}
