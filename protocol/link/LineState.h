#pragma once

#include "RelayCommand.h"

#include <string>

// What the link knows of a serial line beside its port: whether the relay's answers are proved to be in step with
// the requests, what the relay still owes in answer to frames sent, and what the next proof must differ from. Kept
// in a small file per line (by the device) in the user's runtime folder, beside the link's machine-wide lock, so
// that both protocol libraries, the probe and every program of the user that speaks on the line share it, across
// openings of the port: what the relay owes is only ever discounted from what comes, never waited for, and given
// up kOwedGiveUpMs after it was last asked for.
//
// The file never says more than is known: before a frame goes, it already says what the frame leaves owed and that
// the line is not in step (CMessObj writes it ahead), so that whatever ends a process, the next one can only
// distrust the line.
struct CLineState
{
    // The proof reads (CLineProof::Kinds).
    static constexpr int kProofKinds = 4;

    bool m_bInStep = true;
    // Frames the relay owes in answer to frames sent (counted by their start byte), and when the last of them was
    // asked for (the time service's monotonic clock, which every process shares).
    long long m_nOwedFrames = 0;
    long long m_nOwedAskedMs = 0;
    // The kind of the last proof sent (-1: none), and the command of the last request.
    int m_nLastProofKind = -1;
    CRelayCommand m_lastRequest{0, 0, 0};
    // A line proved after it was out of step is proved once more before the next exchange that starts before this
    // time: an answer the relay was still sending, or sent twice, comes within a frame's read time-out.
    long long m_nDoubtUntilMs = 0;
    // Reads of each proof kind sent (as a proof or a request) whose answer may still come: no proof goes of a kind
    // that may still be answered, so that an answer of the proof's kind is the proof's own wherever it stands.
    int m_anOwedKinds[kProofKinds] = {};
    // Proof kinds the relay refused on this line (one bit each): the others are used first.
    unsigned m_nSetAside = 0;
    // When bytes last came from the line: a relay that answered shortly before and is then silent where a proof's
    // answer belongs does not serve that read.
    long long m_nHeardAtMs = -(1LL << 40);
    // When noise (bytes outside frames) last came from the line: frames counted as owed may have come as noise.
    long long m_nNoiseAtMs = -(1LL << 40);

    bool operator==(const CLineState&) const = default;
    // A whole answer of a read of this proof kind has come (or was given up): one read of it less is owed.
    void KindAnswered(int kind);
    // Nothing owed, of any kind: what comes after this has been asked for anew.
    void ForgetOwed();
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
