#include "DNPParameters.h"

#include "MasterPointList.h"
#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CDNPParameters, CObject, 0)

namespace
{
constexpr int32_t kDefaultParams[CDNPParameters::kParams] = {
    0,                            // unsolicited response enable
    3000,                         // application-layer confirm time-out
    0,                            // unsolicited response delay
    5,                            // unsolicited response address
    0, 0, 0, 0, 0, 0,             // class event response counts and time-outs 1 to 3
    82, 82, 82, 82, 82, 82, 82,   // deadbands: load current and voltage, sequence current and voltage,
                                  // watts, vars, power factor
    0, 1, 3, 3, 1, 1, 1, 1, 1, 1, // default variations
};
constexpr int32_t kDefaultRangeRows[CDNPParameters::kRangeRows] = {132, 132, 133, 132, 133, 133,
                                                                   133, 133, 133, 133, 133};
} // namespace

void CDNPParameters::Initialize()
{
    std::copy(std::begin(kDefaultParams), std::end(kDefaultParams), m_nParams);
    std::copy(std::begin(kDefaultRangeRows), std::end(kDefaultRangeRows), m_nRangeRows);
    m_bSelectSettings = 0;
    m_bSelectPointMap = 0;
}

void CDNPParameters::SerializeParameters(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_nParams);
        return;
    }
    int32_t params[kParams];
    ReadValues(ar, params);
    std::copy(std::begin(params), std::end(params), m_nParams);
}

void CDNPParameters::SerializePointLists(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_nPointCount = MappedPointCount();
        ar << m_nPointCount;
        for (CPointMapData::CList& list : m_aMappedList)
            for (CPointMapData& point : list)
                point.Serialize(ar);
        return;
    }
    int32_t count = 0;
    ar >> count;
    // Each point takes at least 7 bytes (its number and three empty texts): a count the rest of the stream
    // cannot hold marks the stream damaged before a single point is read.
    constexpr size_t kSmallestPoint = 4 + 1 + 1 + 1;
    if (count > 0 && static_cast<size_t>(count) > ar.GetRemaining() / kSmallestPoint)
        throw CArchiveException(CArchiveException::badLength, "DNP point count beyond the stream");
    CPointMapData::CList lists[kPointTypes];
    // Points are read one at a time as the stream holds them: a damaged count can never size anything.
    for (int32_t i = 0; i < count; ++i)
    {
        CPointMapData point;
        point.Serialize(ar);
        const int type = CDNPdata::TypeIndex(point.m_strType);
        if (type < 0)
            break;
        lists[type].push_back(std::move(point));
    }
    m_nPointCount = count;
    for (int type = 0; type < kPointTypes; ++type)
        m_aMappedList[type] = std::move(lists[type]);
}

void CDNPParameters::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        SerializeParameters(ar);
        SerializePointLists(ar);
        return;
    }
    CDNPParameters loaded;
    loaded.SerializeParameters(ar);
    loaded.SerializePointLists(ar);

    ClearAllLists();
    std::copy(std::begin(loaded.m_nParams), std::end(loaded.m_nParams), m_nParams);
    for (int type = 0; type < kPointTypes; ++type)
        m_aMappedList[type] = std::move(loaded.m_aMappedList[type]);
    m_nPointCount = loaded.m_nPointCount;
    // The master lists offer no point that is mapped now.
    CPointMapData::RemoveMappedPoints(m_aMappedList);
}

void CDNPParameters::ClearList(CPointMapData::CList& list)
{
    list.clear();
}

void CDNPParameters::ClearAllLists()
{
    m_nPointCount = 0;
    for (int type = 0; type < kPointTypes; ++type)
        ClearList(*CDNPdata::MasterList(type));
    for (CPointMapData::CList& list : m_aMappedList)
        ClearList(list);
}

int32_t CDNPParameters::MappedPointCount() const
{
    int32_t nCount = 0;
    for (const CPointMapData::CList& list : m_aMappedList)
        nCount += int32_t(list.size());
    return nCount;
}

void CDNPParameters::SetDataFolder(const std::string& strFolder)
{
    m_strDataFolder = strFolder;
    const std::string base = strFolder.empty() || strFolder.back() == '/' ? strFolder : strFolder + "/";
    m_strMapOutFile = base + "dnp_mapout";
    m_strMapxbinFile = base + "mapxbin";
    m_strMasterFile = base + "dnpMaster.txt";
}

void CDNPParameters::TakeMasterPointList(CMasterPointList&& list)
{
    m_strMasterHeader = std::move(list.m_strMasterHeader);
    m_strHeadingA = std::move(list.m_strHeadingA);
    m_strHeadingB = std::move(list.m_strHeadingB);
    m_strHeadingC = std::move(list.m_strHeadingC);
    m_strMapxdnpVersion = std::move(list.m_strMapxdnpVersion);
    for (int type = 0; type < kPointTypes; ++type)
        *CDNPdata::MasterList(type) = std::move(list.m_aPoints[type]);
    CPointMapData::RemoveMappedPoints(m_aMappedList);
}
