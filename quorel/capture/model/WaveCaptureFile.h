#pragma once

#include <string>

class CWaveCapture;
class CWcapDataRecd;

// The waveform capture file (".cap") of one stored KZR record: the model mark, the record's header line
// (trigger position, date with a two-digit year, time to hundredths, header word, record type code, 0), nine
// lines per block (eight rows of seven samples, then the six block values), the capture's identification text
// and the catalog number without its "-". Every value is an unsigned number in at least five digits; every line
// ends with CR LF.
namespace WaveCaptureFile
{
inline constexpr const char* kModelMark = "KZR6100        ";

// The header's date as the file carries it: "mm/dd/yyyy" becomes "mm/dd/yy" (its first six characters and the
// last two); a shorter text is kept.
std::string FileDate(const std::string& date);
// The header's time to hundredths: its first 11 characters ("14:05:09.123" gives "14:05:09.12").
std::string FileTime(const std::string& time);
// The catalog number as the last line carries it: the part before the first "-" followed by the number's last
// five characters ("830R0412-61110" gives "830R041261110"; a number without "-" is followed by its own last five).
std::string FileCatalog(const std::string& catalog);
// The whole file for stored record nRecord (0 to 7) of headers, whose samples data holds: 32 << (the header's
// record type & 3) blocks. Texts from the relay are written with their control characters as blanks.
std::string Text(const CWaveCapture& headers, const CWcapDataRecd& data, int nRecord, const std::string& catalog);
} // namespace WaveCaptureFile
