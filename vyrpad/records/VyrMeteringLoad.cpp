/*
 * Zeroes a load reading before reuse, covering currents, voltages, powers, frequency and power
 * factor.
 */
#include "VyrMeteringLoad.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrMeteringLoad, CObject, 0)

void CVyrMeteringLoad::Initialize()
{
    m_nModeWord = 0;
    std::fill(std::begin(m_aCurrent), std::end(m_aCurrent), CCurrent{0, 0});
    std::fill(std::begin(m_afPhaseVoltage), std::end(m_afPhaseVoltage), 0.0f);
    std::fill(std::begin(m_anPhaseVoltageAngle), std::end(m_anPhaseVoltageAngle), 0);
    std::fill(std::begin(m_afSequenceVoltage), std::end(m_afSequenceVoltage), 0.0f);
    std::fill(std::begin(m_anSequenceVoltageAngle), std::end(m_anSequenceVoltageAngle), 0);
    // Covers energies as well as powers; kWHr-3P, for example, is entry 14.
    std::fill(std::begin(m_alPower), std::end(m_alPower), 0);
    m_fFrequency = 0;
    m_bLeading = 0;
    // The reset ends here: m_nAverageStatus and m_lAverage keep their values.
    m_fPowerFactor = 0;
}
} // namespace vyr
