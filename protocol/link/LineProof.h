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
    // The kind to send before a request answered with requestUnits units (0: none):
    // - a kind of which nothing can still come, one the relay has not refused lately first (of those, one whose
    //   awaited reads' frames have all come, CLineState::SpentKinds, after the others); on a line that brings
    //   copies, not one as long as the request's answer, which a copy of the proof's could fill;
    // - when every kind may still be answered, the kind of the latest read still awaited: its answer, whichever read
    //   of that kind it answers, passes over the most, and a proof of another kind follows.
    // Kinds already tried in this exchange (tried) go after every other free one.
    static int ChooseKind(const CLineState& line, long long nowMs, int requestUnits, unsigned tried = 0);
    // The kind whose read has this command, or -1.
    static int KindOf(const CRelayCommand& command);
    // The kinds of a command's read as bits (0 for a command of no proof kind).
    static unsigned KindBits(const CRelayCommand& command);
    // The kind of the checked answer made by the last units of these (decoded, one after the other), or -1.
    static int AnswerEndingAt(const uint8_t* units, int count);
    // A relay refuses a read it does not serve with one frame led by the NAK character, in place of the answer.
    static bool IsRefusal(const uint8_t unit[kUnitSize], unsigned kinds);
};
