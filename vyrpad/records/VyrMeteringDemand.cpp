/*
 * Zeroes a demand reading, so power values that are not read for a model hold nothing from
 * earlier.
 */
#include "VyrMeteringDemand.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrMeteringDemand, CObject, 0)

void CVyrMeteringDemand::Initialize()
{
    m_nModeWord = 0;
    std::fill(std::begin(m_alCurrentDemand), std::end(m_alCurrentDemand), 0);
    std::fill(std::begin(m_alPowerDemand), std::end(m_alPowerDemand), 0);
}
} // namespace vyr
