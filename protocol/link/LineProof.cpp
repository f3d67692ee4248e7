#include "LineProof.h"

#include "DataUnits.h"

#include <algorithm>
#include <cstring>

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

bool AnswerChecks(const CProofKind& kind, const uint8_t* units)
{
    return units[1] == kind.m_command.CodeByte() &&
           CheckBlockSum(std::span<const uint8_t>(units, size_t(kind.m_nUnits * kUnitSize)));
}

// A relay refuses a read it does not serve with one frame, led by the NAK character.
constexpr uint8_t kRefusalLead = 0x15;
} // namespace

std::span<const CProofKind> CLineProof::Kinds()
{
    return kKinds;
}

int CLineProof::ChooseKind(int lastKind, const CRelayCommand& request, int requestUnits,
                           const CRelayCommand& lastRequest, const int (&owedKinds)[CLineState::kProofKinds],
                           unsigned setAside)
{
    static_assert(kKindCount == CLineState::kProofKinds);
    // The last proof's kind, the request's command or length and the last request's command rule out three kinds at
    // the most (each one: the lengths differ); kinds still owed may rule out the rest, until their answers have come
    // or are given up.
    int fallback = -1;
    for (int step = 1; step <= kKindCount; ++step)
    {
        const int kind = ((lastKind < 0 ? -1 : lastKind) + step + kKindCount) % kKindCount;
        const CProofKind& k = kKinds[kind];
        if (kind == lastKind || k.m_command == request || k.m_nUnits == requestUnits || k.m_command == lastRequest ||
            owedKinds[kind] > 0)
            continue;
        if (!(setAside & (1u << kind)))
            return kind;
        if (fallback < 0)
            fallback = kind;
    }
    return fallback;
}

int CLineProof::KindOf(const CRelayCommand& command)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (kKinds[kind].m_command == command)
            return kind;
    return -1;
}

int CLineProof::AnswerEndingAt(const uint8_t* units, int count)
{
    for (int kind = 0; kind < kKindCount; ++kind)
        if (count >= kKinds[kind].m_nUnits &&
            AnswerChecks(kKinds[kind], units + (count - kKinds[kind].m_nUnits) * kUnitSize))
            return kind;
    return -1;
}

CLineProof::CLineProof(int kind, long long owedAhead)
    : m_nKind(std::clamp(kind, 0, kKindCount - 1)), m_nOwedAhead(std::max(0LL, owedAhead))
{
}

const CProofKind& CLineProof::Kind() const
{
    return kKinds[m_nKind];
}

CLineProof::EStep CLineProof::Frame(const uint8_t frame[kFrameSize])
{
    const CProofKind& kind = Kind();
    const size_t answerBytes = size_t(kind.m_nUnits * kUnitSize);
    uint8_t unit[kUnitSize];
    const bool decoded = DecodeDataFrame(frame, unit) == kDecodeOk;

    if (m_nOwedAhead > 0)
        --m_nOwedAhead;
    else if (m_nInPlace >= 0)
    {
        // The answer's place: its frames one after the other, the first with the echo, the last with the sum.
        if (decoded && m_nInPlace == 0 && unit[1] != kind.m_command.CodeByte() && unit[0] == kRefusalLead)
        {
            // The relay refused the read: that one frame is its whole answer.
            m_nInPlace = -1;
            m_nNotComing = kind.m_nUnits - 1;
            return kRefused;
        }
        if (!decoded || (m_nInPlace == 0 && unit[1] != kind.m_command.CodeByte()))
            m_nInPlace = -1;
        else
        {
            std::memcpy(m_abAnswer + m_nInPlace * kUnitSize, unit, kUnitSize);
            if (++m_nInPlace == kind.m_nUnits)
            {
                if (AnswerChecks(kind, m_abAnswer))
                    return kProved;
                // The whole answer came, with a sum that does not check: the relay spoils this read.
                m_nInPlace = -1;
                m_nNotComing = 0;
                return kRefused;
            }
        }
    }

    // Any run of frames that makes the answer, wherever it stands.
    if (!decoded)
    {
        m_nUnits = 0;
        return m_nInPlace < 0 ? kBroken : kGoOn;
    }
    if (m_nUnits == kind.m_nUnits)
    {
        std::memmove(m_abUnits, m_abUnits + kUnitSize, answerBytes - kUnitSize);
        --m_nUnits;
    }
    std::memcpy(m_abUnits + m_nUnits * kUnitSize, unit, kUnitSize);
    ++m_nUnits;
    if (m_nUnits == kind.m_nUnits && AnswerChecks(kind, m_abUnits))
        return kMislaid;
    return m_nInPlace < 0 ? kBroken : kGoOn;
}
