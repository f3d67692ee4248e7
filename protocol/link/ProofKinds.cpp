#include "ProofKinds.h"

#include "DataUnits.h"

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
static_assert(kKindCount == CProofKinds::kCount);

bool AnswerChecks(const CProofKind& kind, const uint8_t* units)
{
    return units[1] == kind.m_command.CodeByte() &&
           CheckBlockSum(std::span<const uint8_t>(units, size_t(kind.m_nUnits * kUnitSize)));
}

constexpr uint8_t kRefusalLead = 0x15;
} // namespace

std::span<const CProofKind> CProofKinds::Kinds()
{
    return kKinds;
}

int CProofKinds::KindOf(const CRelayCommand& command)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (kKinds[kind].m_command == command)
            return kind;
    return -1;
}

unsigned CProofKinds::KindBits(const CRelayCommand& command)
{
    const int kind = KindOf(command);
    return kind < 0 ? 0u : 1u << kind;
}

int CProofKinds::AnswerEndingAt(const uint8_t* units, int count)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (count >= kKinds[kind].m_nUnits &&
            AnswerChecks(kKinds[kind], units + (count - kKinds[kind].m_nUnits) * kUnitSize))
            return kind;
    return -1;
}

bool CProofKinds::IsRefusal(const uint8_t unit[kUnitSize], unsigned kinds)
{
    if (unit[0] != kRefusalLead)
        return false;
    for (int kind = 0; kind < kKindCount; ++kind)
        if ((kinds & (1u << kind)) && unit[1] == kKinds[kind].m_command.CodeByte())
            return false; // the answer's own head
    return true;
}
