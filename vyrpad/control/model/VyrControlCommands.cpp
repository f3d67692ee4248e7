/*
 * Each command makes one relay call and turns its result into the text to show, where 1 means
 * success and any other value failure. The trip and the two resets look their text up by resource
 * id through m_texts, while the waveform capture methods answer fixed strings.
 */
#include "VyrControlCommands.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"

#include "resources/vyrpad/Resource.h"

namespace vyr
{
std::optional<std::string> CVyrControlCommands::IssueTripCommand(CVyrEnergizeOutputContacts& record,
                                                                 const CPasswordStep& askPassword)
{
    std::string password;
    // An empty callback counts as a cancel, so the record keeps its old password.
    if (!askPassword || !askPassword(password))
        return std::nullopt;
    record.m_strPassword = password;
    return m_texts(m_relay.SendVyrTripCmd(&record) == 1 ? IDS_DOWNLOAD_SUCCESSFUL : IDS_TRIP_FAILED);
}

std::string CVyrControlCommands::ResetTargetsAndAlarms()
{
    return m_texts(m_relay.ResetTargAlm() == 1 ? IDS_DOWNLOAD_SUCCESSFUL : IDS_RESET_TARGETS_FAILED);
}

std::string CVyrControlCommands::ResetMaxMinDemand()
{
    return m_texts(m_relay.ResetPeakDemand() == 1 ? IDS_DOWNLOAD_SUCCESSFUL : IDS_RESET_DEMAND_FAILED);
}

std::string CVyrControlCommands::StartWaveformCapture()
{
    return m_relay.VyrWcapStartStop(1) == 1 ? kCaptureStarted : kStartFailed;
}

std::string CVyrControlCommands::StopWaveformCapture()
{
    return m_relay.VyrWcapStartStop(0) == 1 ? kCaptureStopped : kStopFailed;
}
} // namespace vyr
