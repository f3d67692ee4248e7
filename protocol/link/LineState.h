#pragma once

#include "FrameCodec.h"

#include <cstdint>
#include <string>
#include <vector>

// A read sent on the line whose answer, or part of it, may still come.
struct CLineRead
{
    // The proof kinds (CProofKinds::Kinds, one bit each) whose answer this is; 0 for any other request, and for the
    // acknowledgements a write is answered with.
    unsigned m_nKinds = 0;
    // Frames of the answer still to come, counted by their start byte, and how many it was asked for.
    int m_nFrames = 0;
    int m_nAnswerFrames = 0;
    // When it was asked for (the time service's monotonic clock, which every process shares).
    long long m_nAskedMs = 0;
    // Sent as a proof read.
    bool m_bProof = false;
    // Written ahead of frames a process was about to send (CMessObj::WriteAhead): they may come, or not at all.
    bool m_bAhead = false;
    // Tells reads apart, on the line's file too.
    unsigned m_nId = 0;

    bool operator==(const CLineRead&) const = default;
    // Still awaited: frames to come, or a read of a proof kind whose answer has not been told apart yet.
    bool Open() const { return m_nKinds != 0 || m_nFrames > 0; }
};

// The last data units that came one after the other, for telling a proof kind's answer wherever it stands.
struct CRecentUnits
{
    static constexpr int kMaxUnits = 9; // the longest proof answer
    uint8_t m_abUnits[kMaxUnits * kUnitSize] = {};
    int m_nUnits = 0;

    bool operator==(const CRecentUnits&) const = default;
};

// What the link knows of a serial line beside its port: whether the relay's answers are proved to be in step with
// the requests, and the account of what may still come on it: every read sent whose answer may still arrive, in
// order, with its kind, its frames and when it was asked for. Every choice of the line's proof is made from this
// account: a proof read goes of a kind of which nothing can still come, so that an answer of its kind is its own
// wherever it stands. Silence forgets nothing: a read leaves the account when its answer comes, when a later read's
// answer shows that the relay passed it over, when a refusal frame answers it, or when its minute has passed.
//
// Kept in a small file per line (by the device) in the user's runtime folder, beside the link's machine-wide lock,
// so that both protocol libraries, the probe and every program of the user that speaks on the line share it, across
// openings of the port. The file never says more than is known: before a frame goes, it already says what the frame
// leaves owed and that the line is not in step (CMessObj writes it ahead), so that whatever ends a process, the next
// one can only distrust the line.
struct CLineState
{
    // The proof reads (CProofKinds::Kinds).
    static constexpr int kProofKinds = 4;
    // Reads kept at the most. The account never forgets nor merges what it knows: once full, no frame goes that adds
    // to it (HasRoom), until its oldest reads are given up.
    static constexpr size_t kMaxReads = 128;
    // Reads a frame and what the line's file says ahead of it add at the most.
    static constexpr size_t kReadsPerFrame = 2;
    // What may still come is given up this long after it was asked for; a kind the relay refused or passed over is
    // used after the others for as long; and a line that brought a frame nobody asked for may bring copies of what
    // it answers for as long.
    static constexpr long long kMinuteMs = 60000;
    // That time as in force: the minute, unless a test gave every line of its process a shorter one.
    static long long MinuteMs();
    static void SetMinuteMs(long long ms);

    bool m_bInStep = true;
    // Until when each proof kind is set aside (refused or passed over by the relay): used only when no other is free.
    long long m_anSetAsideUntilMs[kProofKinds] = {};
    // Until when a copy of an answer of each proof kind may still come, on a line that brings copies.
    long long m_anCopyUntilMs[kProofKinds] = {};
    // When the line last brought a frame that nobody asked for (a copy, or an answer given up on).
    long long m_nUnaskedAtMs = -(1LL << 40);
    // A line proved after it was out of step is watched until this time, quiet, before the next exchange goes: an
    // answer the relay was still sending, or sent twice, comes within a frame's read time-out.
    long long m_nDoubtUntilMs = 0;
    // When bytes last came from the line.
    long long m_nHeardAtMs = -(1LL << 40);
    // An exchange in which the relay was heard left the line out of step, and the line has not been proved since: a
    // relay is on the line, however long it has kept silent since.
    bool m_bHeardUnproved = false;
    // The proof kinds sent since their answer was last told apart, in this round of them: every kind is tried once
    // before any again, across exchanges and processes; and when each was last sent as a proof.
    unsigned m_nTriedKinds = 0;
    long long m_anTriedAtMs[kProofKinds] = {};
    // When an answer of each proof kind was last told apart.
    long long m_anAnsweredAtMs[kProofKinds] = {-(1LL << 40), -(1LL << 40), -(1LL << 40), -(1LL << 40)};
    // The next read's id.
    unsigned m_nNextId = 1;
    // The data units that came last, one after the other: an answer that goes on in the next exchange, or process, is
    // told apart all the same.
    CRecentUnits m_recent;

    bool operator==(const CLineState&) const = default;

    // The account, oldest first.
    const std::vector<CLineRead>& Reads() const { return m_reads; }
    // Frames still to come, of every read.
    long long OwedFrames() const;
    // A proof read still has frames to come.
    bool ProofOwed() const;
    // A frame may go: the account has room for its read and for what the file says ahead of it.
    bool HasRoom() const { return m_reads.size() + kReadsPerFrame <= kMaxReads; }
    // The read an answer of this proof kind is taken for, ending in the place of the read `placeId` (0: wherever it
    // ends): that read when it is of the kind; else the oldest read of the kind with frames still to come (but not on
    // a line that brings copies, where the frames counted may have been others'); else the oldest read of the kind.
    // None when no read of the kind is awaited.
    const CLineRead* TakenFor(int kind, unsigned placeId, long long nowMs) const;
    // Some read still awaits its answer.
    bool Awaits() const;
    // The kinds (bits) of which an answer, or a copy of one, may still come: a read of the kind with frames to come,
    // or on a line that brings copies any awaited read of the kind, or one answered within the copy time.
    unsigned BusyKinds(long long nowMs) const;
    // Of those, the kinds busy with awaited reads, and the kinds answered within the copy time on a line that brings
    // copies (whose time ends of itself).
    unsigned AwaitedKinds(long long nowMs) const;
    unsigned CopyingKinds(long long nowMs) const;
    // The kinds of awaited reads whose frames have all come without their answer told apart (spoiled or garbled on
    // the way), of which nothing else is busy: the answer of a read of the kind sent now is told apart from theirs.
    unsigned SpentKinds(long long nowMs) const;
    unsigned SetAsideKinds(long long nowMs) const;
    // The kinds whose answer was told apart within the last minute: the relay answers them.
    unsigned AnsweredKinds(long long nowMs) const;
    // The line brought a frame nobody asked for within the last minute: it may bring copies.
    bool BringsCopies(long long nowMs) const { return nowMs - m_nUnaskedAtMs < MinuteMs(); }
    const CLineRead* Find(unsigned id) const;

    // A proof of this kind went: it is tried, and once every kind has been, a new round of them begins.
    void TriedProof(int kind, long long nowMs);
    // A frame went that is answered with `frames` frames (a read of the proof kinds `kinds`, or 0): returns its id,
    // 0 when there was nothing to count or the account had no room (see HasRoom).
    unsigned Sent(unsigned kinds, int frames, bool proof, long long nowMs);
    // Frames of other requests that may come, written ahead of the frames a process is about to send.
    void SentAhead(int frames, long long nowMs);
    // A frame's start byte came: it is counted against the oldest read with frames to come. Returns that read's id
    // (0: nobody asked for it, and the line is out of step) and whether it is the first frame of its answer.
    unsigned CountFrame(long long nowMs, bool* first);

    // What a whole frame (or one cut short, which never decodes) told.
    struct CHeard
    {
        unsigned m_nAnsweredId = 0; // a read whose answer was told apart: it and every read before it left
        unsigned m_nRefusedId = 0;  // a read of a proof kind refused by a frame in its answer's place
        int m_nKind = -1;           // the proof kind of the answer told apart
        bool m_bProof = false;      // the read answered was sent as a proof
    };
    // A frame came, counted against the read `placeId` (0: none), as the first of its answer or not. An answer of
    // a proof kind, checked by echo and block sum, is the oldest awaited read's of that kind (of those with frames
    // still to come first): it and every read before it leave the account (a proof read passed over with frames
    // still to come was not served: its kind is set aside); one that no read of its kind awaits is nobody's, and the
    // line is out of step and may bring copies. A refusal answers the proof read in whose place it stands, or the
    // first one after frames written ahead that may never come. copyMs: how long a copy of it may follow on a line
    // that brings copies.
    CHeard FrameCame(const uint8_t frame[kFrameSize], unsigned placeId, bool first, CRecentUnits& recent,
                     long long nowMs, long long copyMs);

    // Some read was asked for a minute or more ago.
    bool HasReadsToGiveUp(long long nowMs) const;
    // Gives up every read asked for a minute or more ago. Only once the line has been watched quiet (CMessObj::
    // GiveUpOld): a relay that is still sending answers what it was asked in order, however long ago it was asked (a
    // relay stopped for a while answers what it holds frame by frame).
    void GiveUp(long long nowMs);
    // Nothing awaited: what comes after this has been asked for anew.
    void ForgetOwed();

    // The state as the line's file keeps it, written at nowMs of the monotonic clock named `origin`
    // (CTimeService::MonotonicOrigin).
    std::string ToText(long long nowMs, const std::string& origin) const;
    // The state from the line's file, read at nowMs of the clock named `origin`; false when the text is damaged or
    // says what cannot be (a time further ahead of when it was written than any wait of the line lasts). Kept under
    // another clock (another boot, another time namespace), or by a clock that has since gone back, its times are
    // taken as written just now: every wait it holds lasts as long as it had left, none longer.
    bool FromText(const std::string& text, long long nowMs, const std::string& origin);

private:
    // Removes the reads that nothing more is awaited of; false when there were none.
    bool Tidy();
    // Moves every time by shiftMs (the state as another clock kept it).
    void ShiftTimes(long long shiftMs);
    // The read was asked for a minute or more ago: it is given up once the line has been watched quiet.
    static bool AskedLongAgo(const CLineRead& read, long long nowMs);

    // The account, oldest first.
    std::vector<CLineRead> m_reads;

    // The proof read a refusal counted against `place` answers, or none.
    const CLineRead* RefusedBy(const CLineRead& place, bool first) const;
};

// What reading the state of a line found.
enum class ELineStateRead
{
    kRead,    // the state as kept
    kNone,    // nothing kept for the line yet: in step, nothing owed
    kDamaged, // the file cannot be understood, or something else stands under its name: out of step
};

// The state of the line a handle is open on. A handle that names no device is taken as in step with nothing owed.
CLineState LoadLineState(int handle, ELineStateRead* found = nullptr);
// Keeps the state for the next exchange, whichever library or program makes it; false when it could not be kept
// on file (CStateFile::Problem says why; the process keeps it then, see CStateFile::Write). Nothing happens for a
// handle that names no device.
bool StoreLineState(int handle, const CLineState& state);
// The file that keeps the state of the line a handle is open on; empty when there is none.
std::string LineStatePath(int handle);
