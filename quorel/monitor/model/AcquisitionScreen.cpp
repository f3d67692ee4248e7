/*
 * Builds the screen steps for the acquisition status window from values already read; nothing here
 * talks to the relay. ShowsRecorder picks the source, OpeningScreen prepares the window, and then
 * WaveCaptureScreen or RecorderScreen turns one read into line texts. Each call returns a new
 * CMonitorScreen and keeps no state between reads.
 */
#include "AcquisitionScreen.h"

#include "MonitorIds.h"

#include "quorel/common/WaveCaptureStatusLines.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/WaveCapture.h"

#include <string>

namespace AcquisitionScreen
{
bool ShowsRecorder(float fFirmware, bool bSpecialFirmware)
{
    return AcquisitionShowsRecorder(fFirmware, bSpecialFirmware);
}

CMonitorScreen OpeningScreen(bool bRecorder)
{
    CMonitorScreen screen;
    // For the waveform capture the returned screen holds no steps.
    if (bRecorder)
        screen.Enable(IDC_ACQ_RECORD_TYPE, false).Enable(IDC_ACQ_APPEND, false).Text(IDC_ACQ_STATUS, "DFR Status");
    return screen;
}

CMonitorScreen WaveCaptureScreen(const CWaveCapture& status)
{
    // The wording and the enabled state of the records line come from WaveCaptureStatusLines; this
    // function just assigns them to controls.
    const CWaveCaptureStatusLines lines = WaveCaptureStatusLines(static_cast<int32_t>(status.m_dwMode),
                                                                 status.m_nRemainingRecords, status.m_nCaptureStatus);
    CMonitorScreen screen;
    screen.Text(IDC_ACQ_RECORDS, lines.m_strRemaining)
        .Enable(IDC_ACQ_RECORDS, lines.m_bRemainingEnabled)
        .Text(IDC_ACQ_SINGLE_SHOT, lines.m_strSingleShot)
        .Text(IDC_ACQ_RECORD_TYPE, lines.m_strRecordType)
        .Text(IDC_ACQ_APPEND, lines.m_strAppended)
        .Text(IDC_ACQ_STATUS, lines.m_strStatus);
    return screen;
}

CMonitorScreen RecorderScreen(uint16_t wOneShot, uint16_t wRecordsStored, uint16_t wRunState)
{
    // Starts from the opening steps so the two unused lines are disabled on each read too; the
    // status text set there is then followed by the running or stopped one. Any nonzero word
    // counts as on or running.
    CMonitorScreen screen = OpeningScreen(true);
    screen.Text(IDC_ACQ_SINGLE_SHOT, wOneShot ? "Single Shot Mode:            On" : "Single Shot Mode:            Off")
        .Text(IDC_ACQ_RECORDS, "Records:          " + std::to_string(wRecordsStored))
        .Enable(IDC_ACQ_RECORDS)
        .Text(IDC_ACQ_STATUS,
              wRunState ? "DFR Status:                   Running" : "DFR Status:                   Stopped");
    return screen;
}
} // namespace AcquisitionScreen
