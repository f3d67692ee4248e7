#pragma once

#include <string>

// The texts of a stored waveform capture record that both families' record lists and capture files show alike.
namespace WaveCaptureRecordText
{
// What a record's header holds until the relay's headers were read.
inline constexpr const char* kDefaultDate = "01/01/1990";
inline constexpr const char* kDefaultTime = "12:00:00.000";

// Why a record is not saved while the headers are not read: the file's header line and its length (the record's
// type) come from them, so a file written without them would carry a made-up date and could be cut short.
inline constexpr const char* kHeadersNotRead =
    "The record headers could not be read from the relay: without its header a record's date, time and length "
    "are unknown, so no file was written.\nClose this window and open it again to read the headers.";

// Why a record read is not saved when the relay's blocks do not make up the record its header announces (nBlocks
// came, the header's record type asks for nAnnounced): empty when they do.
std::string BlockCountProblem(int nBlocks, int nAnnounced);
// The header's time to hundredths: its first 11 characters ("14:05:09.123" gives "14:05:09.12").
std::string TimeToHundredths(const std::string& time);
// The list line of one record: the number its header starts with, its date, and its time to hundredths
// ("%13d %32s %32s").
std::string ListLine(int nHeaderNumber, const std::string& date, const std::string& time);
} // namespace WaveCaptureRecordText
