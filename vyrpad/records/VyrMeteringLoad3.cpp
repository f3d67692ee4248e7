/*
 * Puts a three-winding load reading back to zero, angles included. m_nReserved is not reset, so
 * whatever a caller left in slot 1 is still there after Initialize.
 */
#include "VyrMeteringLoad3.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrMeteringLoad3, CObject, 0)

void CVyrMeteringLoad3::Initialize()
{
    m_nModeWord = 0;
    std::fill(std::begin(m_alPhaseMagnitude), std::end(m_alPhaseMagnitude), 0);
    std::fill(std::begin(m_anPhaseAngle), std::end(m_anPhaseAngle), 0);
    std::fill(std::begin(m_alSequenceMagnitude), std::end(m_alSequenceMagnitude), 0);
    std::fill(std::begin(m_anSequenceAngle), std::end(m_anSequenceAngle), 0);
    m_lGroundMagnitude = 0;
    m_nGroundAngle = 0;
}
} // namespace vyr
