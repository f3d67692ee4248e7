#pragma once

#include "vyrpad/monitor/model/MonitorScreen.h"

#include <functional>
#include <optional>
#include <string>

namespace vyr
{
class CVyrEnergizeOutputContacts;
class IVyrMonitorRelay;

// The VYR control commands that send one command to the relay: the breaker trip (after the relay password step),
// the targets and alarms reset, the max/min demand reset, and waveform capture start and stop (no password). Each
// answers the text its message box shows, from the relay call's result; nothing is retried.
class CVyrControlCommands
{
public:
    // The relay password step: the remembered password or the password dialog's; false when the user cancelled.
    using CPasswordStep = std::function<bool(std::string& strPassword)>;

    static constexpr const char* kCaptureStarted = "Waveform Capture Started.";
    static constexpr const char* kCaptureStopped = "Waveform Capture Stopped.";
    static constexpr const char* kStartFailed = "WcapStartStop(START) Failed !";
    static constexpr const char* kStopFailed = "WcapStartStop(STOP) Failed !";

    CVyrControlCommands(IVyrMonitorRelay& relay, CTextSource texts) : m_relay(relay), m_texts(std::move(texts)) {}

    // The password step, then the trip with that password in the record. Nothing (no message) when the step was
    // cancelled: nothing was sent. The password step is the trip's confirmation; no breaker state is read.
    std::optional<std::string> IssueTripCommand(CVyrEnergizeOutputContacts& record, const CPasswordStep& askPassword);
    std::string ResetTargetsAndAlarms();
    std::string ResetMaxMinDemand();
    std::string StartWaveformCapture();
    std::string StopWaveformCapture();

private:
    IVyrMonitorRelay& m_relay;
    CTextSource m_texts;
};
} // namespace vyr
