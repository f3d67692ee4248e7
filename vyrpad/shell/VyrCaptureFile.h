#pragma once

#include <string>

namespace vyr
{
class CVyrWaveCapture;
class CVyrWcapDataRecd;

// The waveform capture file (".cap") of one stored VYR record: the model mark, the record's header line (trigger
// position, date with a two-digit year, time to hundredths, its type byte), nine lines per sample group (eight
// of eight samples, one of the ten status values), the capture header text and the catalog number without its
// "-". Every value is written as an unsigned 16-bit number in five digits; every line ends with CR LF.
namespace VyrCaptureFile
{
inline constexpr const char* kModelMark = "VYR6100        ";

// The record's date as the file carries it: "mm/dd/yyyy" becomes "mm/dd/yy"; a text of another length is kept.
std::string FileDate(const std::string& date);
// The catalog number as the file's last line carries it: the part before the first "-" and the last five
// characters ("831T0402-61110" gives "831T040261110"); a number without "-" is written unchanged.
std::string FileCatalog(const std::string& catalog);
// The whole file for stored record nRecord (0 to 7) of headers, whose samples data holds. The sample groups
// follow the record's own type byte (32, 64, 128 or 256).
std::string Text(const CVyrWaveCapture& headers, const CVyrWcapDataRecd& data, int nRecord, const std::string& catalog);
} // namespace VyrCaptureFile
} // namespace vyr
