#include "PointMapData.h"

#include "DNPdata.h"

#include "LoadAllOrNothing.h"
#include "platform/Archive.h"

#include <algorithm>

QUOREL_IMPLEMENT_SERIAL(CPointMapData, CObject, 0)

void CPointMapData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nPoint << m_strVariable << m_strClass << m_strType;
        return;
    }
    LoadAllOrNothing(*this, [&](CPointMapData& loaded)
                     { ar >> loaded.m_nPoint >> loaded.m_strVariable >> loaded.m_strClass >> loaded.m_strType; });
}

void CPointMapData::RemoveMappedPointsOfType(const CList& mapped, CList& master)
{
    for (const CPointMapData& point : mapped)
    {
        auto same = std::find_if(master.begin(), master.end(),
                                 [&](const CPointMapData& candidate)
                                 { return candidate.m_strVariable == point.m_strVariable; });
        if (same != master.end())
            master.erase(same);
    }
}

void CPointMapData::RemoveMappedPoints(const CList* mappedLists)
{
    for (int type = 0; type < CDNPdata::kPointTypes; ++type)
        RemoveMappedPointsOfType(mappedLists[type], *CDNPdata::MasterList(type));
}
