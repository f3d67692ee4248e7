/*
 * Reads the relay's waveform capture status and turns it into the texts of the window's controls.
 * Update either returns a message, leaving the earlier texts in m_screen, or passes three words of
 * the record to Show and returns an empty string.
 */
#include "AcquisitionStatusScreen.h"

#include "MonitorIds.h"
#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrWaveCapture.h"

#include "quorel/common/WaveCaptureStatusLines.h"

#include "resources/vyrpad/Resource.h"

namespace vyr
{
std::string CAcquisitionStatusScreen::Update(IVyrMonitorRelay& relay)
{
    if (!relay.IsConnected())
        return m_texts(IDS_NOT_ONLINE);
    CVyrWaveCapture record;
    if (!relay.GetVyrWcapStat(&record))
        return m_texts(IDS_WCAP_STATUS_FAILED);
    Show(record.m_nModeWord, record.m_nRemainingRecords, record.m_nCaptureStatus);
    return {};
}

// Works from the plain words, without a relay. WaveCaptureStatusLines decides the wording, and
// only the remaining-records control also has its enabling set.
void CAcquisitionStatusScreen::Show(int32_t nModeWord, int32_t nRemaining, int32_t nRunning)
{
    const CWaveCaptureStatusLines lines = WaveCaptureStatusLines(nModeWord, nRemaining, nRunning);
    m_screen.SetText(IDC_ACQ_REMAINING, lines.m_strRemaining);
    m_screen.Enable(IDC_ACQ_REMAINING, lines.m_bRemainingEnabled);
    m_screen.SetText(IDC_ACQ_SINGLE_SHOT, lines.m_strSingleShot);
    m_screen.SetText(IDC_ACQ_RECORD_TYPE, lines.m_strRecordType);
    m_screen.SetText(IDC_ACQ_APPEND, lines.m_strAppended);
    m_screen.SetText(IDC_ACQ_STATUS, lines.m_strStatus);
}
} // namespace vyr
