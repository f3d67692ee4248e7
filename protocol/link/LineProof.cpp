#include "LineProof.h"

#include "DataUnits.h"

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

int CLineProof::ChooseKind(const CLineState& line, long long nowMs, int requestUnits, unsigned tried)
{
    const unsigned busy = line.BusyKinds(nowMs);
    const unsigned spent = line.SpentKinds(nowMs);
    const unsigned setAside = line.SetAsideKinds(nowMs);
    const bool copies = line.BringsCopies(nowMs);
    int best = -1;
    int bestRank = 8;
    for (int kind = 0; kind < kKindCount; ++kind)
    {
        const unsigned bit = 1u << kind;
        if ((busy & bit) || (copies && kKinds[kind].m_nUnits == requestUnits))
            continue;
        const int rank = ((tried & bit) ? 4 : 0) + ((setAside & bit) ? 2 : 0) + ((spent & bit) ? 1 : 0);
        if (rank < bestRank)
        {
            best = kind;
            bestRank = rank;
        }
    }
    if (best >= 0)
        return best;
    for (auto read = line.m_reads.rbegin(); read != line.m_reads.rend(); ++read)
        if (read->m_nKinds != 0)
            return std::countr_zero(read->m_nKinds);
    // Busy only with copies that may still come: the kind whose copies are due soonest.
    best = 0;
    for (int kind = 1; kind < kKindCount; ++kind)
        if (line.m_anCopyUntilMs[kind] < line.m_anCopyUntilMs[best])
            best = kind;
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
