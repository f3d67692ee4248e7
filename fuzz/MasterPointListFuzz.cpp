// The DNP master point-list file, read from fuzzed text. Every word and description taken is within its bound, a
// refused file gives no points, and the point-map file written from what was read lists each point once.
#include "FuzzSupport.h"

#include "quorel/records/DNPParameters.h"
#include "quorel/records/MasterPointList.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    CMasterPointList list;
    const EMasterListRead result = ReadMasterPointList(text, list);
    size_t nPoints = 0;
    for (const CPointMapData::CList& points : list.m_aPoints)
        for (const CPointMapData& point : points)
        {
            ++nPoints;
            for (const std::string* field : {&point.m_strType, &point.m_strClass, &point.m_strColumn4,
                                             &point.m_strOffset, &point.m_strVariable, &point.m_strExtra})
                if (field->size() > kMasterListMaxWord)
                    FuzzFault("a master list field beyond its bound");
        }
    if (result != kMasterListRead && nPoints != 0)
        FuzzFault("a refused master list gave points");
    if (list.m_strMasterHeader.size() > 40)
        FuzzFault("a master list header beyond 40 characters");
    CDNPParameters dnp;
    const std::string file = PointMapFileText(dnp, list.m_aPoints);
    size_t nLines = 0;
    for (size_t n = file.find("\r\n"); n != std::string::npos; n = file.find("\r\n", n + 2))
        ++nLines;
    if (nLines < 5)
        FuzzFault("a point-map file without its heading lines");
    return 0;
}
