#pragma once

#include "quorel/common/HistoryTextHeader.h"
#include "quorel/records/Counter.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

// The "Operation Summary" text file (".ops"): the relay's 20 operation counters under a short identification
// header. Lines end in CR LF; readers also take LF.
struct COperationSummary : CHistoryTextHeader
{
    static constexpr const char* kKind = "Operation Summary";
    static constexpr const char* kOpenFailed = "Open file failed!";
    static constexpr const char* kWrongKind = "This isn't the correct file type!";
    std::array<int32_t, CCounter::kCounters> m_alCounter{};

    // The file's bytes.
    void Write(std::ostream& out) const;
    // Reads a file's bytes: the catalog number, the unit name and the counters (those the file does not supply
    // are 0); the firmware, version and date are read over. False with kWrongKind when the file does not begin
    // with the kind name and its 0 byte, or ends before its unit-name line; *this is then unchanged.
    bool Read(std::istream& in, std::string& strError);

    // Writes path through a temporary file renamed over it. False with kOpenFailed.
    bool WriteFile(const std::string& path, std::string& strError) const;
    // Reads path (a regular file only). False with kOpenFailed or kWrongKind; *this is then unchanged.
    bool ReadFile(const std::string& path, std::string& strError);
};
