#pragma once

#include "quorel/records/DNPdata.h"
#include "quorel/records/Object.h"
#include "quorel/records/PointMapData.h"

#include <cstdint>
#include <string>

struct CMasterPointList;

// The DNP 3.0 data of a KZR relay with the DNP level-2 option: the 27 communication parameters the relay
// takes as one block, and the point map (which relay variable is reported at which point of which type).
// Stream "DNP Parameters Settings".
class CDNPParameters : public CObject
{
    QUOREL_DECLARE_SERIAL(CDNPParameters)

    static constexpr int kParams = 27;
    static constexpr int kRangeRows = 11;
    static constexpr int kPointTypes = CDNPdata::kPointTypes;

    // The defaults of the parameters and range rows; both selection flags 0. Lists and paths stay.
    void Initialize();
    // The parameter block, then the point count and the mapped points in point type order. Loading reads the
    // whole stream first and changes nothing when it is short or damaged; on success it empties the master
    // and mapped lists and takes the points (a point of an unknown type ends them: it and the rest of the
    // stream are dropped). Reading the master point-list file again is its reader's work, not the stream's.
    void Serialize(CArchive& ar) override;
    void SerializeParameters(CArchive& ar);
    void SerializePointLists(CArchive& ar);

    // Empties one list of points.
    static void ClearList(CPointMapData::CList& list);
    // m_nPointCount 0; empties the master point lists, then the mapped ones.
    void ClearAllLists();

    // The paths of the point-map tool chain under the data folder: the binary point map "dnp_mapout", the
    // converter's description file "mapxbin" and the master point-list file "dnpMaster.txt".
    void SetDataFolder(const std::string& strFolder);
    // A master point-list file just read becomes the master point lists (replacing them) with its header texts;
    // the mapped points take the columns the settings file does not keep from their master entries and leave the
    // master lists (RemoveMappedPoints).
    void TakeMasterPointList(CMasterPointList&& list);
    // The points of every mapped list.
    int32_t MappedPointCount() const;

    // The parameter block, in the relay's order: the protocol library reads and writes all 27 in place from
    // the first one, so the block stays one contiguous run of 32-bit values.
    int32_t m_nParams[kParams] = {};
    int32_t m_nRangeRows[kRangeRows] = {}; // setting range rows of parameters 1 to 11; never stored or sent
    int32_t m_bSelectSettings = 0;         // upload/download choice: the parameter block
    int32_t m_bSelectPointMap = 0;         // upload/download choice: the point map
    // The point-map tool chain.
    std::string m_strPointMapFile;
    std::string m_strMapOutFile;
    std::string m_strMapxbinFile;
    std::string m_strDataFolder;
    std::string m_strMasterFile;
    // Texts of the master point-list file and the converter's description file.
    std::string m_strMasterHeader;
    std::string m_strHeadingA;
    std::string m_strHeadingB;
    std::string m_strHeadingC;
    std::string m_strMapxdnpVersion;
    std::string m_strMapxbinVersion;
    CPointMapData::CList m_aMappedList[kPointTypes]; // the mapped points, one list per point type index
    int32_t m_nPointCount = 0;                       // points of the mapped lists as last stored or loaded
};
static_assert(sizeof(CDNPParameters::m_nParams) == CDNPParameters::kParams * 4);
