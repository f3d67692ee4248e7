#pragma once

#include "HistoryRows.h"

#include "quorel/common/HistoryTextHeader.h"

#include <ctime>
#include <iosfwd>
#include <string>

class CQuorelDoc;

// The KZR history text files: fault summaries (".sum"), fault records (".flt") and operation records (".opr"),
// each on the header both families' history files share, then the number of records, an empty line and the
// records, numbered from 1 and separated by ", ". Lines end in CR LF and values are printed in the "C" form;
// readers also take LF, read every token within a bound and refuse a file that is not of its kind or ends
// before its last record, with nothing changed. Plain C++.
namespace HistoryFiles
{
enum EKind : int
{
    kOperationRecords,
    kFaultSummaries,
    kFaultRecords,
    kKindCount,
};

inline constexpr const char* kOpenFailed = "Open file failed!";
inline constexpr const char* kWrongType = "This isn't the correct file type!";
// Date and time texts are kept to what the records' text fields hold with their terminator.
inline constexpr size_t kTextLimit = 15;

// The kind name on the first line of each kind's files: "Operation Records", "Fault Summary", "Fault Records".
const char* KindName(EKind eKind);

using COperationArray = std::array<COperationRecordLong, 256>;

// The records' numbers of present records from the first: at most 32 fault summaries or fault records, at most
// 256 operation records.
int PresentSummaries(const HistoryRows::CFaultArray& summaries);
int PresentFaultRecords(const HistoryRows::CFaultArray& records);
int PresentOperations(const COperationArray& operations);

// The writers. With bUnreported the operation records go from the last present one to the first, each line
// still numbered by its place in the list, as the unreported list shows them.
void WriteFaultSummaries(std::ostream& out, const CHistoryTextHeader& header, const HistoryRows::CFaultArray& array);
void WriteFaultRecords(std::ostream& out, const CHistoryTextHeader& header, const HistoryRows::CFaultArray& array);
void WriteOperationRecords(std::ostream& out, const CHistoryTextHeader& header, const COperationArray& array,
                           bool bUnreported);

// The readers: on success the array holds the file's records (at most 32 or 256 of a longer list) with the
// defaults after them, and header the file's header. False with kWrongType when the file is of another kind,
// garbled or cut short; array and header are then unchanged.
bool ReadFaultSummaries(std::istream& in, CHistoryTextHeader& header, HistoryRows::CFaultArray& array,
                        std::string& strError);
bool ReadFaultRecords(std::istream& in, CHistoryTextHeader& header, HistoryRows::CFaultArray& array,
                      std::string& strError);
bool ReadOperationRecords(std::istream& in, CHistoryTextHeader& header, COperationArray& array, std::string& strError);

// The header of a file the document writes now: its catalog number, the firmware text its status bar shows,
// the program's version, the local time of writing and the unit name.
CHistoryTextHeader DocumentHeader(const CQuorelDoc& doc, const std::string& strVersion, const std::tm& local);

// The document's records of the kind written to path through a temporary file renamed over it. False with
// kOpenFailed when the file could not be written; the old file is then as it was.
bool WriteDocumentFile(const CQuorelDoc& doc, EKind eKind, const std::string& path, bool bUnreported,
                       const CHistoryTextHeader& header, std::string& strError);
// Reads path (a regular file only) into the document's records of the kind, and the file's catalog number, unit
// name and firmware number (0 unless the firmware text starts with a number) into the document's file identity.
// False with the open failure's text (a special file named as such) or kWrongType; the document is then
// unchanged.
bool ReadDocumentFile(CQuorelDoc& doc, EKind eKind, const std::string& path, std::string& strError);
} // namespace HistoryFiles
