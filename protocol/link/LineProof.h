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

// The proof of a line: which read proves it, and whether what the line brings after it was sent is that read's own
// answer. The protocol carries no sequence number, so the answer is told from every other one by two things:
// - its place: the relay answers in order, so the proof's answer is the frames that come right after everything the
//   relay owed when it was sent, and nothing else;
// - its kind: the proof read is never the kind sent last as a proof on the line, nor the command or the length of
//   the request it clears the way for, nor the command of the request sent last, nor a kind whose answer may still
//   come, so that neither a late answer or a copy of those nor a copy of the proof's own answer can stand for the
//   other.
// An answer of the proof's kind found anywhere else proves nothing, but tells that whatever was owed before it has
// come (or was lost): the line is then counted afresh. A refusal in the answer's place, or the whole answer with a
// wrong sum, is the relay's whole answer to the proof: nothing more comes for it, and the kind is set aside.
class CLineProof
{
public:
    // Clock, master trip outputs, breaker failure and port settings: four commands of four lengths.
    static std::span<const CProofKind> Kinds();
    // The kind to send, after the one sent last (-1 when none), before a request of that command and length (none:
    // units 0), with lastRequest the command of the request sent last on the line (none: group 0); never a kind of
    // which owedKinds counts reads whose answer may still come; a kind set aside (a bit of setAside) only when no
    // other is left. -1 when none can be sent.
    static int ChooseKind(int lastKind, const CRelayCommand& request, int requestUnits,
                          const CRelayCommand& lastRequest, const int (&owedKinds)[CLineState::kProofKinds] = {},
                          unsigned setAside = 0);
    // The kind whose read has this command, or -1.
    static int KindOf(const CRelayCommand& command);
    // The kind of the checked answer made by the last units of these (decoded, one after the other), or -1.
    static int AnswerEndingAt(const uint8_t* units, int count);

    enum EStep
    {
        kGoOn,    // the answer has not come yet
        kProved,  // the answer came whole, checked, right after everything owed
        kMislaid, // an answer of the proof's kind came, but not in its place: what was owed before it is no more
        kBroken,  // something else stands where the answer belongs (noise, a frame that does not fit): reading on
                  // only looks for a mislaid answer
        kRefused, // the relay answered the proof in its place with a refusal, or with a wrong sum: the proof's whole
                  // answer, of which FramesNotComing() frames counted as owed will never come
    };

    CLineProof(int kind, long long owedAhead);

    // Feeds the frames that come after the proof went out, in order, each whole (decoded or not); bytes between
    // frames belong to none and are not fed.
    EStep Frame(const uint8_t frame[kFrameSize]);
    const CProofKind& Kind() const;
    int KindIndex() const { return m_nKind; }
    // Nothing of the answer has come in its place yet.
    bool NothingInPlace() const { return m_nInPlace == 0; }
    // Frames of what was owed before the proof still to come.
    long long OwedAhead() const { return m_nOwedAhead; }
    // After kRefused: frames of the proof's answer that the relay will not send.
    int FramesNotComing() const { return m_nNotComing; }

private:
    int m_nKind;
    long long m_nOwedAhead;
    // Frames of the answer read so far in its place; -1 once its place holds something else.
    int m_nInPlace = 0;
    int m_nNotComing = 0;
    // The last units that decoded, in order, for an answer found out of its place.
    uint8_t m_abUnits[16 * kUnitSize] = {};
    int m_nUnits = 0;
    // The units in place.
    uint8_t m_abAnswer[16 * kUnitSize] = {};
};
