#pragma once

#include "quorel/records/DNPdata.h"
#include "quorel/records/PointMapData.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

class CDNPParameters;

// The DNP 3.0 point lists as text files: the master point-list file "dnpMaster.txt" (every point a relay offers,
// written by the point-map converter from the relay's binary map) and the point-map file that the Points Map
// dialog writes for the converter. Plain readers and writers over streams; opening and replacing files is the
// caller's part.

// What a master point-list file holds: its header line (with its line feed when the line was shorter than 40
// characters), the three heading lines as the point-map file repeats them, the converter version named in the
// second heading, and the points of each point type index in file order.
struct CMasterPointList
{
    std::string m_strMasterHeader;
    std::string m_strHeadingA;
    std::string m_strHeadingB;
    std::string m_strHeadingC;
    std::string m_strMapxdnpVersion;
    CPointMapData::CList m_aPoints[CDNPdata::kPointTypes];
};

enum EMasterListRead
{
    kMasterListRead,      // the file was read; a last point line without its line feed is not taken
    kMasterListWrongType, // the header line lacks kMasterListMark: not a master point-list file
    kMasterListDamaged,   // a word or description longer than kMasterListMaxWord, or a file above kMasterListMaxBytes
};

inline constexpr const char* kMasterListMark = "# kzr6100x dnp v4.4 point list";
inline constexpr const char* kWrongMasterListText = "This isn't the correct file type!";
inline constexpr size_t kMasterListMaxWord = 255;
inline constexpr size_t kMasterListMaxBytes = 4 * 1024 * 1024;

// Reads a master point-list file (CR LF or LF line ends). The header line is at most 40 characters up to its
// line feed; then an optional number and a word, the four words of heading A, the five of heading B (its second
// word the converter version) and the five of heading C; then one point per line: type code, point number,
// class, fourth column, an optional offset, the marker "#" and the description (the variable, optionally a
// comma and the extra text). A point of an unknown type code is skipped. list is filled only as far as it got;
// on a failure its points are empty.
EMasterListRead ReadMasterPointList(std::string_view text, CMasterPointList& list);
EMasterListRead ReadMasterPointList(std::istream& in, CMasterPointList& list);

// The version text of the converter's description file "mapxbin": its second line with its line feed, read
// within the file's first 40 characters (a zero byte ends it too).
std::string ReadMapxbinVersion(std::string_view text);

// The point-map file for the converter, as bytes with CR LF line ends: the master file's header, "#", the three
// headings each closed by a zero byte, then for point type index 0 to 9 one line per mapped point with its
// position in its list as record number. A placeholder (its variable holds "NONE") writes no line but uses up
// its record number; a class text is written without its blanks.
std::string PointMapFileText(const CDNPParameters& texts, const CPointMapData::CList* mappedLists);
