/*
 * Gives the breaker failure record its defaults, its range rows and its stored form. Initialize
 * and SetIndex fill separate members, so they can run in either order.
 */
#include "BftData.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CBftData, CObject, 0)

namespace
{
constexpr int32_t kDefaults[CBftData::kValues] = {0, 0, 0, 0, 0, 0, 0, 10, 10};

// Range rows of index entries 0 to 5, which range values 1, 2, 4, 5, 7 and 8.
constexpr int32_t kIndexRows[CBftDataIndex::kEntries] = {58, 59, 58, 59, 60, 60};
} // namespace

void CBftData::Initialize()
{
    std::copy(std::begin(kDefaults), std::end(kDefaults), m_alBft);
}

void CBftData::SetIndex()
{
    std::copy(std::begin(kIndexRows), std::end(kIndexRows), m_index.m_anRow);
}

void CBftData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alBft);
        return;
    }
    // The values are read through the reference handed in, which leaves the handling of a failed
    // read to LoadAllOrNothing.
    LoadAllOrNothing(*this, [&](CBftData& loaded) { ReadValues(ar, loaded.m_alBft); });
}
