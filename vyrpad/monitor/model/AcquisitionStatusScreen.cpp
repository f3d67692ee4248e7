#include "AcquisitionStatusScreen.h"

#include "MonitorIds.h"
#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrWaveCapture.h"

namespace vyr
{
namespace
{
// The record types by bits 0-1 of the capture mode byte.
constexpr const char* kRecordTypes[4] = {
    "Record Type:                    8/8 Cycle",
    "Record Type:                    4/16 Cycle",
    "Record Type:                    2/32 Cycle",
    "Record Type:                    1/64 Cycle",
};
} // namespace

std::string CAcquisitionStatusScreen::Update(IVyrMonitorRelay& relay)
{
    if (!relay.IsConnected())
        return kNotOnline;
    CVyrWaveCapture record;
    if (!relay.GetVyrWcapStat(&record))
        return kReadFailed;
    Show(record.m_nModeWord, record.m_nRemainingRecords, record.m_nCaptureStatus);
    return {};
}

void CAcquisitionStatusScreen::Show(int32_t nModeWord, int32_t nRemaining, int32_t nRunning)
{
    if (nModeWord & CVyrWaveCapture::kSingleShot)
    {
        m_screen.SetText(IDC_ACQ_REMAINING,
                         FormatValue("Remaining Records:          %ld", static_cast<long>(nRemaining)));
        m_screen.Enable(IDC_ACQ_REMAINING, true);
        m_screen.SetText(IDC_ACQ_SINGLE_SHOT, "Single Shot Mode:             On");
    }
    else
    {
        m_screen.SetText(IDC_ACQ_REMAINING, "Remaining Records:          - - - -");
        m_screen.Enable(IDC_ACQ_REMAINING, false);
        m_screen.SetText(IDC_ACQ_SINGLE_SHOT, "Single Shot Mode:             Off");
    }
    m_screen.SetText(IDC_ACQ_RECORD_TYPE, kRecordTypes[nModeWord & CVyrWaveCapture::kRecordTypeMask]);
    m_screen.SetText(IDC_ACQ_APPEND, (nModeWord & CVyrWaveCapture::kAppendedRecords)
                                         ? "Append Rec Mode:           On"
                                         : "Append Rec Mode:           Off");
    m_screen.SetText(IDC_ACQ_STATUS, nRunning ? "WFC Status:                      Running"
                                              : "WFC Status:                      Stopped");
}
} // namespace vyr
