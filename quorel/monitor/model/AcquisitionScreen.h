#pragma once

#include "MonitorScreen.h"

#include <cstdint>

class CWaveCapture;

// What "Acquisition Status" (267) shows: the waveform capture's status read with the capture status, or from
// firmware 5.2 (special firmware excepted, the relay type not looked at) the recorder's one-shot mode, records
// stored and run state.
namespace AcquisitionScreen
{
constexpr const char* kNotOnline = "Currently Not Online.";
constexpr const char* kCaptureStatusFailed = "Failed to Get Waveform Capture Status!";
constexpr const char* kInitialStatus = "WFC Status:                      ---";

// Whether the window reads the recorder instead of the waveform capture.
bool ShowsRecorder(float fFirmware, bool bSpecialFirmware);
// When the window opens on a relay whose recorder it reads: the record type and appended-record lines disabled,
// the status line "DFR Status".
CMonitorScreen OpeningScreen(bool bRecorder);
// The lines of the waveform capture's status as the capture status read gave it.
CMonitorScreen WaveCaptureScreen(const CWaveCapture& status);
// The lines of the recorder's status: one-shot word, records stored, run state; the waveform capture's lines
// stay disabled.
CMonitorScreen RecorderScreen(uint16_t wOneShot, uint16_t wRecordsStored, uint16_t wRunState);
} // namespace AcquisitionScreen
