#pragma once

#include "quorel/records/Counter.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

// The "Operation Summary" text file (".ops"): the relay's 20 operation counters under a short identification
// header. Lines end in CR LF; readers also take LF.
struct COperationSummary
{
    static constexpr const char* kKind = "Operation Summary";
    static constexpr int kFormat = 1000;
    static constexpr const char* kOpenFailed = "Open file failed!";
    static constexpr const char* kWrongKind = "This isn't the correct file type!";
    static constexpr size_t kKindLimit = 50;   // the kind name and its 0 byte come within this many bytes
    static constexpr size_t kTokenLimit = 255; // tokens and the unit name are cut to this many characters

    std::string m_strCatalog;
    std::string m_strFirmware; // "V%.2f" of the firmware version
    std::string m_strVersion;  // the program's version (string 41000)
    int m_nMonth = 1, m_nDay = 1, m_nYear = 2000, m_nHour = 0, m_nMinute = 0, m_nSecond = 0; // local time
    std::string m_strUnitName;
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
