/*
 * Clears a two-winding differential reading and stores the catalog number, which Initialize leaves
 * alone, so the two calls can come in either order.
 */
#include "VyrMeteringDiff.h"

#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrMeteringDiff, CObject, 0)

void CVyrMeteringDiff::Initialize()
{
    std::fill(std::begin(m_afOperate), std::end(m_afOperate), 0.0f);
    std::fill(std::begin(m_aRestraint), std::end(m_aRestraint), CRestraint{0, 0});
    // The array is two-dimensional, so each row of six values is filled separately.
    for (auto& kind : m_aafHarmonic)
        std::fill(std::begin(kind), std::end(kind), 0.0f);
    std::fill(std::begin(m_afTap), std::end(m_afTap), 0.0f);
    m_nRecordParameter = 0;
}

void CVyrMeteringDiff::SetCatalogNumber(std::string_view catalog)
{
    SetFixedText(m_szCatalog, catalog);
}
} // namespace vyr
