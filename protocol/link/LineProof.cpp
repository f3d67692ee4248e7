#include "LineProof.h"

#include "DataUnits.h"

#include <algorithm>
#include <bit>

namespace
{
// Reads every relay of both families answers with the echo and the block sum, and that change nothing. Their
// lengths differ, so that an answer of one never fills the place of another's.
constexpr CProofKind kKinds[] = {
    {{4, 14}, 4}, // the clock
    {{3, 3}, 5},  // the master trip outputs
    {{3, 4}, 7},  // breaker failure
    {{3, 1}, 9},  // the port settings
};
constexpr int kKindCount = int(std::size(kKinds));
static_assert(kKindCount == CLineState::kProofKinds);

bool AnswerChecks(const CProofKind& kind, const uint8_t* units)
{
    return units[1] == kind.m_command.CodeByte() &&
           CheckBlockSum(std::span<const uint8_t>(units, size_t(kind.m_nUnits * kUnitSize)));
}

constexpr uint8_t kRefusalLead = 0x15;
} // namespace

std::span<const CProofKind> CLineProof::Kinds()
{
    return kKinds;
}

int CLineProof::ChooseKind(const CLineState& line, long long nowMs, int requestUnits)
{
    const unsigned awaited = line.AwaitedKinds(nowMs);
    const unsigned copying = line.CopyingKinds(nowMs) & ~awaited;
    const unsigned spent = line.SpentKinds(nowMs);
    const unsigned answered = line.AnsweredKinds(nowMs);
    const unsigned setAside = line.SetAsideKinds(nowMs);
    // On a line that brings copies, a kind as long as the request's answer holds the request until a copy of the
    // proof's answer can no longer come: a wait, as for a kind of which a copy may still come.
    const bool bringsCopies = line.BringsCopies(nowMs);
    unsigned waits = copying;
    if (bringsCopies)
        for (int kind = 0; kind < kKindCount; ++kind)
            if (kKinds[kind].m_nUnits == requestUnits)
                waits |= 1u << kind;
    // The place in the account of the read an answer of each kind would be taken for.
    long long takenFor[kKindCount] = {-1, -1, -1, -1};
    for (int kind = 0; kind < kKindCount; ++kind)
        if (const CLineRead* read = line.TakenFor(kind, 0, nowMs))
            takenFor[kind] = read - line.Reads().data();
    int best = 0;
    long long bestKey[4] = {};
    for (int kind = 0; kind < kKindCount; ++kind)
    {
        const unsigned bit = 1u << kind;
        // A kind with an awaited read only when every kind has one: then one not refused lately, and of those the one
        // whose answer would be taken for the latest read, as it passes over the most. Of the others, one not tried in
        // this round; then one free before one that costs a wait (a copy of it may still come, or it is as long as the
        // request's answer on a line that brings copies), and that before one refused lately, which costs a whole
        // proof; then one the relay answered lately, else the one tried longest ago.
        const long long key[4] = {
            (awaited & bit) ? 32 + ((setAside & bit) ? 4 : 0)
                            : ((line.m_nTriedKinds & bit) ? 8 : 0) + ((setAside & bit) ? 4 : 0) +
                                  ((waits & bit) ? 2 : 0) + ((spent & bit) ? 1 : 0),
            (awaited & bit) ? -takenFor[kind] : 0,
            (answered & bit) ? 0 : 1,
            line.m_anTriedAtMs[kind],
        };
        if (kind == 0 || std::lexicographical_compare(key, key + 4, bestKey, bestKey + 4))
        {
            best = kind;
            std::copy(key, key + 4, bestKey);
        }
    }
    return best;
}

int CLineProof::KindOf(const CRelayCommand& command)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (kKinds[kind].m_command == command)
            return kind;
    return -1;
}

unsigned CLineProof::KindBits(const CRelayCommand& command)
{
    const int kind = KindOf(command);
    return kind < 0 ? 0u : 1u << kind;
}

int CLineProof::AnswerEndingAt(const uint8_t* units, int count)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (count >= kKinds[kind].m_nUnits &&
            AnswerChecks(kKinds[kind], units + (count - kKinds[kind].m_nUnits) * kUnitSize))
            return kind;
    return -1;
}

bool CLineProof::IsRefusal(const uint8_t unit[kUnitSize], unsigned kinds)
{
    if (unit[0] != kRefusalLead)
        return false;
    for (int kind = 0; kind < kKindCount; ++kind)
        if ((kinds & (1u << kind)) && unit[1] == kKinds[kind].m_command.CodeByte())
            return false; // the answer's own head
    return true;
}
