#pragma once

#include "FrameCodec.h"
#include "LineState.h"
#include "RelayCommand.h"

#include <cstdint>
#include <span>

// A read that proves a line in step: harmless, answered by every relay of both families, its answer carrying the
// echo of the command and the block sum.
struct CProofKind
{
    CRelayCommand m_command;
    int m_nUnits;
};

// The reads that prove a line, and which of them to send. The protocol carries no sequence number, so a proof's
// answer is told from every other one by its kind: a proof goes of a kind of which nothing can still come on the
// line (CLineState's account), and the answer of that kind is then its own wherever it stands.
class CLineProof
{
public:
    // Clock, master trip outputs, breaker failure and port settings: four commands of four lengths.
    static std::span<const CProofKind> Kinds();
    // The kind to send before a request answered with requestUnits units (0: none). A kind of which no awaited read
    // may still be answered, in this order:
    // - one not yet tried in this round of proofs (CLineState::m_nTriedKinds) before one tried;
    // - one the relay has not refused or passed over lately before one it has; on a line that brings copies, one as
    //   long as the request's answer counts as such, as the request waits until a copy of the proof's answer can no
    //   longer come;
    // - one whose awaited reads' frames have all come (CLineState::SpentKinds) after the others;
    // - of equals, one the relay answered lately (CLineState::AnsweredKinds), else the one tried longest ago.
    // When every kind has a read that may still be answered: one not refused or passed over lately first, and of
    // those the kind whose answer would be taken for the latest read, as it passes over the most. Last, on a line that
    // brings copies, a kind answered within the copy time: the proof waits until that time ends.
    static int ChooseKind(const CLineState& line, long long nowMs, int requestUnits);
    // The kind whose read has this command, or -1.
    static int KindOf(const CRelayCommand& command);
    // The kinds of a command's read as bits (0 for a command of no proof kind).
    static unsigned KindBits(const CRelayCommand& command);
    // The kind of the checked answer made by the last units of these (decoded, one after the other), or -1.
    static int AnswerEndingAt(const uint8_t* units, int count);
    // A relay refuses a read it does not serve with one frame led by the NAK character, in place of the answer.
    static bool IsRefusal(const uint8_t unit[kUnitSize], unsigned kinds);
};
