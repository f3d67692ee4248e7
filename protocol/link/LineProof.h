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

// The proof of a line: which read proves it, and whether what the line brings after it was sent is that read's own
// answer. The protocol carries no sequence number, so the answer is told from every other one by two things:
// - its place: the relay answers in order, so the proof's answer is the frames that come right after everything the
//   relay owed when it was sent, and nothing else;
// - its kind: the proof read is never the kind sent last as a proof on the line, nor the command or the length of
//   the request it clears the way for, nor the command of the request sent last, so that neither a late answer or a
//   copy of those nor a copy of the proof's own answer can stand for the other.
// An answer of the proof's kind found anywhere else proves nothing, but tells that whatever was owed before it has
// come (or was lost): the line is then counted afresh.
class CLineProof
{
public:
    // Clock, master trip outputs, breaker failure and port settings: four commands of four lengths.
    static std::span<const CProofKind> Kinds();
    // The kind to send, after the one sent last (-1 when none), before a request of that command and length (none:
    // units 0), with lastRequest the command of the request sent last on the line (none: group 0).
    static int ChooseKind(int lastKind, const CRelayCommand& request, int requestUnits,
                          const CRelayCommand& lastRequest);

    enum EStep
    {
        kGoOn,    // the answer has not come yet
        kProved,  // the answer came whole, checked, right after everything owed
        kMislaid, // an answer of the proof's kind came, but not in its place: what was owed before it is no more
        kBroken,  // something else stands where the answer belongs (noise, a frame that does not fit): reading on
                  // only looks for a mislaid answer
    };

    CLineProof(int kind, long long owedAhead);

    // Feeds the frames that come after the proof went out, in order, each whole (decoded or not); bytes between
    // frames belong to none and are not fed.
    EStep Frame(const uint8_t frame[kFrameSize]);
    const CProofKind& Kind() const;
    // Frames of what was owed before the proof still to come.
    long long OwedAhead() const { return m_nOwedAhead; }

private:
    int m_nKind;
    long long m_nOwedAhead;
    // Frames of the answer read so far in its place; -1 once its place holds something else.
    int m_nInPlace = 0;
    // The last units that decoded, in order, for an answer found out of its place.
    uint8_t m_abUnits[16 * kUnitSize] = {};
    int m_nUnits = 0;
    // The units in place.
    uint8_t m_abAnswer[16 * kUnitSize] = {};
};
