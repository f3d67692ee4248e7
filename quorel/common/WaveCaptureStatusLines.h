#pragma once

#include <cstdint>
#include <string>

// The lines the Acquisition Status windows of both families show of a waveform capture's status: the records
// still to take (only in single-shot mode), single-shot mode, the record type, append-record mode and whether
// the capture runs. nMode is the capture's mode word (bits 0-1 record type, bit 6 single shot, bit 7 appended
// records); nRunning non-zero while it runs.
struct CWaveCaptureStatusLines
{
    std::string m_strRemaining;
    bool m_bRemainingEnabled = false;
    std::string m_strSingleShot;
    std::string m_strRecordType;
    std::string m_strAppended;
    std::string m_strStatus;
};

CWaveCaptureStatusLines WaveCaptureStatusLines(int32_t nMode, int32_t nRemaining, int32_t nRunning);
