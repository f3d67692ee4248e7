/*
 * Stores and loads the points of a DNP point map and reconciles mapped points with the master
 * lists that CDNPdata holds. Removal matches points by variable description, restores the texts a
 * settings file does not keep, and shrinks the master lists in place, so a second run finds only
 * what the first left.
 */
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

void CPointMapData::RemoveMappedPointsOfType(CList& mapped, CList& master)
{
    for (CPointMapData& point : mapped)
    {
        // The search starts afresh for each point because the erase below invalidates iterators.
        // Of two mapped points with one description, the second takes the next equal master entry,
        // or none.
        auto same = std::find_if(master.begin(), master.end(),
                                 [&](const CPointMapData& candidate)
                                 { return candidate.m_strVariable == point.m_strVariable; });
        if (same == master.end())
            continue;
        if (point.m_strOffset.empty())
        {
            point.m_strColumn4 = same->m_strColumn4;
            point.m_strOffset = same->m_strOffset;
            point.m_strComma = same->m_strComma;
            point.m_strExtra = same->m_strExtra;
        }
        // Must follow the copying above, which still reads this entry. The mapped point keeps its
        // own number, class and type.
        master.erase(same);
    }
}

bool CPointMapData::IsPlaceholder() const
{
    return m_strVariable.find("NONE") != std::string::npos;
}

CPointMapData CPointMapData::Placeholder(const std::string& strType)
{
    CPointMapData point;
    point.m_strType = strType;
    point.m_nPoint = 0;
    point.m_strClass = point.m_strColumn4 = point.m_strVariable = point.m_strExtra = "NONE";
    return point;
}

void CPointMapData::RemoveMappedPoints(CList* mappedLists)
{
    // mappedLists must point to at least kPointTypes lists, in the same type order as the master
    // lists.
    for (int type = 0; type < CDNPdata::kPointTypes; ++type)
        RemoveMappedPointsOfType(mappedLists[type], *CDNPdata::MasterList(type));
}
