#pragma once

#include "FrameCodec.h"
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

// The proof reads, and how their answers and refusals are told apart on the line. The protocol carries no sequence
// number, so a proof's answer is told from every other one by its kind: the four kinds have four lengths.
class CProofKinds
{
public:
    static constexpr int kCount = 4;
    // Clock, master trip outputs, breaker failure and port settings.
    static std::span<const CProofKind> Kinds();
    // The kind whose read has this command, or -1.
    static int KindOf(const CRelayCommand& command);
    // The kinds of a command's read as bits (0 for a command of no proof kind).
    static unsigned KindBits(const CRelayCommand& command);
    // The kind of the checked answer made by the last units of these (decoded, one after the other), or -1.
    static int AnswerEndingAt(const uint8_t* units, int count);
    // A relay refuses a read it does not serve with one frame led by the NAK character, in place of the answer.
    static bool IsRefusal(const uint8_t unit[kUnitSize], unsigned kinds);
};
