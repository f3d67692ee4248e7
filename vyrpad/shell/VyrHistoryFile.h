#pragma once

#include "vyrpad/shell/VyrHistoryRecords.h"

#include "quorel/common/HistoryTextHeader.h"

#include <iosfwd>
#include <string>

namespace vyr
{
// What the files of one history record type are called: string numbers of the plug-in's table.
struct CVyrHistoryFileType
{
    int m_nType;
    unsigned m_nTitleId; // the file's kind name, the first line of its header
    unsigned m_nExtensionId;
    unsigned m_nFilterId;
    unsigned m_nSaveTitleId;
    unsigned m_nReadTitleId;
};

// The history text files of a VYR relay, one per record type (".dif", ".thr", ".har", ".opr", ".ops"): the
// common header, then for the record lists the number of records and the records, for the counters their lines.
// The third-winding lines are there exactly when the header's catalog number names a three-winding relay.
// Lines end in CR LF; readers also take LF. Values are printed and parsed in the "C" form whatever the locale.
class CVyrHistoryFile
{
public:
    // The messages of a file that cannot be opened or written and of a file of another kind or a damaged one.
    static constexpr unsigned kOpenFailedId = 45401;
    static constexpr unsigned kWrongTypeId = 45402;
    static constexpr size_t kTextLimit = 15; // date and time texts are cut to this many characters

    // The type's names, nullptr for a number outside 1 to 5.
    static const CVyrHistoryFileType* Type(int type);

    // Writes the file of the type: the header, then the records that lead the list with a non-zero validity
    // field (at most 32, 128 operation records), numbered from 1. False only for an unknown type.
    static bool Write(std::ostream& out, int type, const CHistoryTextHeader& header, const CVyrHistoryRecords& records);
    // Reads a file of the type. On success the type's records are those of the file (the rest of the list at
    // their defaults; records past the list's limit are ignored) and header holds the file's header. False with
    // the kWrongTypeId message when the header is not the type's or the file is truncated or garbled; nothing is
    // changed then.
    static bool Read(std::istream& in, int type, CVyrHistoryRecords& records, CHistoryTextHeader& header,
                     std::string& strError);

    // The same on a file: written through a temporary file renamed over path, read from a regular file only.
    // False with the kOpenFailedId message when the file cannot be written or opened.
    static bool WriteFile(const std::string& path, int type, const CHistoryTextHeader& header,
                          const CVyrHistoryRecords& records, std::string& strError);
    static bool ReadFile(const std::string& path, int type, CVyrHistoryRecords& records, CHistoryTextHeader& header,
                         std::string& strError);
};
} // namespace vyr
