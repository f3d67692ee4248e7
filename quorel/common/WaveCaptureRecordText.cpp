/*
 * Builds the list line of a capture record and the message for a wrong block count.
 */
#include "WaveCaptureRecordText.h"

#include <cstdio>

namespace WaveCaptureRecordText
{
std::string TimeToHundredths(const std::string& time)
{
    constexpr size_t kWaveTimeToHundredths = 11;
    // Cuts without rounding, so "14:05:09.129" gives "14:05:09.12"; a shorter time comes back
    // whole.
    return time.substr(0, kWaveTimeToHundredths);
}

std::string ListLine(int nHeaderNumber, const std::string& date, const std::string& time)
{
    char line[128];
    // The widths are minimums; longer texts push the line out, up to 127 characters.
    std::snprintf(line, sizeof line, "%13d %32s %32s", nHeaderNumber, date.c_str(), TimeToHundredths(time).c_str());
    return line;
}
} // namespace WaveCaptureRecordText

std::string WaveCaptureRecordText::BlockCountProblem(int nBlocks, int nAnnounced)
{
    if (nBlocks == nAnnounced)
        return {};
    return "The record's header announces " + std::to_string(nAnnounced) + " data blocks, the relay sent " +
           std::to_string(nBlocks) + ": no file was written.";
}
