#pragma once

struct CLineState;

// Which proof read to send (CProofKinds): a proof goes of a kind of which nothing can still come on the line
// (CLineState's account), and the answer of that kind is then its own wherever it stands.
class CLineProof
{
public:
    // The kind to send before a request answered with requestUnits units (0: none). The kinds are compared by these,
    // each deciding only between kinds alike in those before it:
    // - a kind of which no awaited read may still be answered before one of which one may; among kinds that all have
    //   such a read (only when every kind has one), one not refused or passed over lately first, and of those the
    //   kind whose answer would be taken for the latest read (CLineState::TakenFor), as it passes over the most;
    // - of the others, one not yet tried in this round of proofs (CLineState::m_nTriedKinds) before one tried;
    // - one the relay has not refused or passed over lately before one it has;
    // - one free before one that costs a wait: a copy of an answer of the kind may still come, or on a line that
    //   brings copies the kind is as long as the request's answer (the request then waits until a copy of the
    //   proof's answer can no longer come);
    // - one whose awaited reads' frames have not all come before one whose have (CLineState::SpentKinds);
    // - one the relay answered lately (CLineState::AnsweredKinds), else the one tried longest ago.
    // A kind of which a copy may still come is sent only after its copy time: the proof waits for it.
    static int ChooseKind(const CLineState& line, long long nowMs, int requestUnits);
};
