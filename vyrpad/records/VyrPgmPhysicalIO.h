#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// Forcing of the physical inputs (16 points, bits 0 to 15) or outputs (8 points, bits 1 to 8; bit 0, the
// trip output, is never forced). Each point carries a state character: 'E' forced energized (closed), 'D'
// forced de-energized (open), any other not forced. Carries data to and from the relay only; never stored.
class CVyrPgmPhysicalIO : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrPgmPhysicalIO)

    enum EKind
    {
        kPhysicalOutputs = 3, // any kind but kPhysicalInputs means the outputs
        kPhysicalInputs = 4,
    };
    static constexpr int kPoints = 16;
    static constexpr int kOutputPoints = 8;
    static constexpr char kForceEnergized = 'E';
    static constexpr char kForceDeEnergized = 'D';
    static constexpr char kNotForced = 'N';

    // 16 for the inputs, 8 for the outputs.
    int GetPointCount() const;
    // The mask bit of point 0 .. GetPointCount() - 1.
    uint32_t GetPointBit(int point) const;

    // Before a send: every point of the kind in the point mask, 'E' points in the forced and energized masks,
    // 'D' points in the forced mask only; the three masks are kept in the record.
    void BuildMasks();
    // After a read: keeps the two masks and gives every forced point 'E' (energized bit set too) or 'D'; the
    // characters of points not forced stay as they were.
    void ApplyForcedState(uint32_t forcedMask, uint32_t energizedMask);

    int32_t m_nKind = 0; // EKind
    std::string m_strPassword;
    uint32_t m_dwPointMask = 0; // the points the command covers
    uint32_t m_dwForcedMask = 0;
    uint32_t m_dwEnergizedMask = 0;
    char m_achState[kPoints] = {};
};
} // namespace vyr
