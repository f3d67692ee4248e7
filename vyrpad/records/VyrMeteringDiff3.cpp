/*
 * Clears a three-winding differential reading, mode word included, and stores the catalog number
 * separately so that it survives a reset.
 */
#include "VyrMeteringDiff3.h"

#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrMeteringDiff3, CObject, 0)

void CVyrMeteringDiff3::Initialize()
{
    m_nModeWord = 0;
    std::fill(std::begin(m_afOperate), std::end(m_afOperate), 0.0f);
    std::fill(std::begin(m_afRestraintMagnitude), std::end(m_afRestraintMagnitude), 0.0f);
    std::fill(std::begin(m_anRestraintAngle), std::end(m_anRestraintAngle), 0);
    // One flat array indexed winding * 9 + kind * 3 + phase, from zero: 5th harmonic B of winding
    // 3 is 22.
    std::fill(std::begin(m_afHarmonic), std::end(m_afHarmonic), 0.0f);
    std::fill(std::begin(m_afTap), std::end(m_afTap), 0.0f);
}

void CVyrMeteringDiff3::SetCatalogNumber(std::string_view catalog)
{
    SetFixedText(m_szCatalog, catalog);
}
} // namespace vyr
