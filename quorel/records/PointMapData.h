#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>
#include <vector>

// One point of a DNP 3.0 point map: which relay variable the relay reports at a point of a point type.
class CPointMapData : public CObject
{
    QUOREL_DECLARE_SERIAL(CPointMapData)

    using CList = std::vector<CPointMapData>;

    // The point number, the variable description, the class and the type code, in that order. The other
    // texts are not stored: a point read back from a settings file has them empty.
    void Serialize(CArchive& ar) override;

    // For each point of mapped, in order: the first point of master with the same variable description
    // (compared exactly) is taken out of master. A mapped point read back from a settings file (it has no
    // offset text) first takes the columns the file does not keep from that master point, so that the point-map
    // file written from it is whole.
    static void RemoveMappedPointsOfType(CList& mapped, CList& master);
    // RemoveMappedPointsOfType for every point type, each mapped list against the master list of its type.
    static void RemoveMappedPoints(CList* mappedLists);

    // A placeholder keeps a record number of the point map free: its variable holds "NONE"; it is never offered
    // in a master list, has no class and writes no line to the point-map file.
    bool IsPlaceholder() const;
    static CPointMapData Placeholder(const std::string& strType);

    std::string m_strType;     // point type code, "BI" to "EVCNT"
    int32_t m_nPoint = 0;      // point number the master point list gives it (the old number)
    std::string m_strClass;    // event class
    std::string m_strColumn4;  // fourth column of a point line, carried unchanged
    std::string m_strComma;    // "," when the description held a comma, else empty
    std::string m_strVariable; // variable description
    std::string m_strExtra;    // the text after that comma; a copy of m_strVariable when there is none
    std::string m_strOffset;   // offset text; a single blank when the point line has none
};
