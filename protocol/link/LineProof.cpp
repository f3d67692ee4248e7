#include "LineProof.h"

#include "LineState.h"
#include "ProofKinds.h"

#include <algorithm>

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
        for (int kind = 0; kind < CProofKinds::kCount; ++kind)
            if (CProofKinds::Kinds()[size_t(kind)].m_nUnits == requestUnits)
                waits |= 1u << kind;
    // The place in the account of the read an answer of each kind would be taken for.
    long long takenFor[CProofKinds::kCount] = {-1, -1, -1, -1};
    for (int kind = 0; kind < CProofKinds::kCount; ++kind)
        if (const CLineRead* read = line.TakenFor(kind, 0, nowMs))
            takenFor[kind] = read - line.Reads().data();
    int best = 0;
    long long bestKey[4] = {};
    for (int kind = 0; kind < CProofKinds::kCount; ++kind)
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
