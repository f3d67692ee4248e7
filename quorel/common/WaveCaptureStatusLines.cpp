/*
 * Turns a capture's mode word, remaining count and running flag into ready-to-show texts, one for
 * each status line. It keeps no state between calls and works from its arguments alone.
 */
#include "WaveCaptureStatusLines.h"

#include <cstdio>

namespace
{
constexpr int32_t kStatusRecordTypeMask = 0x03;
constexpr int32_t kStatusSingleShot = 0x40;
constexpr int32_t kStatusAppendedRecords = 0x80;

// By bits 0-1 of the mode word.
constexpr const char* kStatusRecordTypes[4] = {
    "Record Type:                    8/8 Cycle",
    "Record Type:                    4/16 Cycle",
    "Record Type:                    2/32 Cycle",
    "Record Type:                    1/64 Cycle",
};
} // namespace

CWaveCaptureStatusLines WaveCaptureStatusLines(int32_t nMode, int32_t nRemaining, int32_t nRunning)
{
    CWaveCaptureStatusLines lines;
    if (nMode & kStatusSingleShot)
    {
        // The 64 bytes hold the label and the longest 32-bit value with its sign; the cast makes
        // the argument match %ld.
        char szRemaining[64];
        std::snprintf(szRemaining, sizeof szRemaining, "Remaining Records:          %ld",
                      static_cast<long>(nRemaining));
        lines.m_strRemaining = szRemaining;
        lines.m_bRemainingEnabled = true;
        lines.m_strSingleShot = "Single Shot Mode:             On";
    }
    else
    {
        // nRemaining is ignored here, and m_bRemainingEnabled keeps its default of false.
        lines.m_strRemaining = "Remaining Records:          - - - -";
        lines.m_strSingleShot = "Single Shot Mode:             Off";
    }
    // The mask keeps the index within 0 to 3, so no mode word can read past the table: 0xC2 gives
    // index 2, "2/32 Cycle", with single shot and appending both on.
    lines.m_strRecordType = kStatusRecordTypes[nMode & kStatusRecordTypeMask];
    lines.m_strAppended =
        (nMode & kStatusAppendedRecords) ? "Append Rec Mode:           On" : "Append Rec Mode:           Off";
    lines.m_strStatus =
        nRunning ? "WFC Status:                      Running" : "WFC Status:                      Stopped";
    return lines;
}
