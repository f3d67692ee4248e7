#pragma once

#include <cstddef>
#include <ctime>
#include <iosfwd>
#include <string>

// The identification header that both relay families' history text files begin with: the file's kind name
// and a 0 byte, the format number 1000, the catalog number, the firmware and program versions, the local date
// and time of writing and the unit name, then one empty line. Lines end in CR LF; readers also take LF.
struct CHistoryTextHeader
{
    static constexpr int kFormat = 1000;
    static constexpr size_t kKindLimit = 50;      // the kind name and its 0 byte come within this many bytes
    static constexpr size_t kTokenLimit = 255;    // tokens and the unit name are cut to this many characters
    static constexpr size_t kFileLimit = 1 << 20; // history text files are far smaller; more is no such file

    std::string m_strCatalog;
    std::string m_strFirmware; // "V%.2f" of the firmware version
    std::string m_strVersion;  // the program's version (string 41000)
    int m_nMonth = 1, m_nDay = 1, m_nYear = 2000, m_nHour = 0, m_nMinute = 0, m_nSecond = 0; // local time
    std::string m_strUnitName;

    // Takes the date and time of writing from a local broken-down time.
    void SetTime(const std::tm& local);
    // Writes the header of a file of the kind, its empty line included. Relay texts cannot break its lines: the
    // catalog number, firmware and version are written as the single word readers take them as ("?" for an empty
    // text or one of control characters and blanks only), control characters in the unit name as blanks.
    void WriteHeader(std::ostream& out, const std::string& kind) const;
    // Reads the header of a file of the kind and the empty line after it: the catalog number, firmware,
    // version and unit name (the whole line after the date line, even when empty; the date and time are read
    // over). Control characters are taken as the writer writes them, as blanks: between tokens and in the unit
    // name, so that a header read and written again reads back the same. False when the file does not begin with the
    // kind name and its 0 byte (a name of kKindLimit characters or more never matches) or ends before its unit-name
    // line; *this is then unchanged.
    bool ReadHeader(std::istream& in, const std::string& kind);

    // The bytes of the regular file at path. False, with bytes unchanged, when it cannot be read or holds more
    // than kFileLimit bytes.
    static bool ReadTextFile(const std::string& path, std::string& bytes);
    // Writes bytes to path through a temporary file renamed over it, so that a failed write leaves the old
    // file as it was. False when the file could not be written: strError is then the refusal of a special file
    // under the name ("Cannot save ...: it is a FIFO, not a regular file."), else failedText.
    static bool ReplaceTextFile(const std::string& path, const std::string& bytes, const std::string& failedText,
                                std::string& strError);
};
