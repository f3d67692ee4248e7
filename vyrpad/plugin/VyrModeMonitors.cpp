// The mode object's monitor windows (slots 48 to 56), the control commands that send one command to the relay and
// the control dialogs (forcing, pulses, sealed-in alarms, user logical outputs).

#include "VyrMode.h"
#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/link/VyrLinkInUse.h"
#include "vyrpad/link/VyrScreensRelay.h"

#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/control/VyrForceLogicalInputDlg.h"
#include "vyrpad/control/VyrForcePhysicalInputsDlg.h"
#include "vyrpad/control/VyrPulseOutputsDlg.h"
#include "vyrpad/control/VyrSealedInAlarmsDlg.h"
#include "vyrpad/control/VyrSetClrULODlg.h"
#include "vyrpad/control/model/VyrControlCommands.h"
#include "vyrpad/monitor/MonitorManager.h"
#include "vyrpad/shell/VyrPasswordMemory.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
namespace
{
// The relay password step over the mode object's remembered password.
bool AskPassword(CVyrMode& mode, std::string& strPassword)
{
    std::string strNewPassword;
    const bool bTaken =
        CVyrPasswordDlg::AskRelayPassword(mode.State().m_passwordMemory, false, strPassword, strNewPassword);
    return bTaken;
}
} // namespace

void CVyrMode::MakeMonitorManager()
{
    m_pScreensRelay = std::make_unique<CVyrScreensRelay>(*m_pProxy, m_relayFacts);
    m_pMonitors = std::make_unique<CMonitorManager>(*m_pScreensRelay, m_state);
}

void CVyrMode::DestroyMonitorManager()
{
    m_pMonitors.reset();
    m_pScreensRelay.reset();
}

int CVyrMode::ShowLoadMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowLoadValues();
    return kDone;
}

int CVyrMode::ShowDifferentialMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowDifferentialValues();
    return kDone;
}

int CVyrMode::ShowDemandMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowDemandValues();
    return kDone;
}

int CVyrMode::ShowMaxMinDemandMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowMaxMinDemand();
    return kDone;
}

int CVyrMode::ShowPhysicalIOMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowPhysicalIO();
    return kDone;
}

int CVyrMode::ShowLogicalInputsMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowLogicalInputStatus();
    return kDone;
}

int CVyrMode::ShowLogicalOutputsMonitor()
{
    CResourceSwitch resources;
    m_pMonitors->ShowLogicalOutputStatus();
    return kDone;
}

int CVyrMode::ShowAcquisitionStatus()
{
    CResourceSwitch resources;
    m_pMonitors->ShowAcquisitionStatus();
    return kDone;
}

int CVyrMode::PollMonitors()
{
    // A relay command or window holds the link: this tick leaves the port to it.
    if (!CVyrLinkInUse::IsHeld())
    {
        CResourceSwitch resources;
        m_pMonitors->PollNextMonitor();
    }
    return m_pMonitors->GetFailure() ? 0 : 1;
}

int CVyrMode::OnBreakerTrip()
{
    CResourceSwitch resources;
    // The link is held from the password question to the end of the result's message.
    CVyrLinkInUse hold;
    std::string strPassword;
    if (!AskPassword(*this, strPassword))
        return kDone;
    CVyrControlCommands commands(*m_pScreensRelay, &LoadVyrString);
    std::optional<std::string> message;
    {
        CWaitCursor wait;
        message = commands.IssueTripCommand(m_tripRecord,
                                            [&strPassword](std::string& strOut)
                                            {
                                                strOut = strPassword;
                                                return true;
                                            });
    }
    if (message)
        MessageBox(*message, {}, MB_OK);
    return kDone;
}

namespace
{
// One control command without a password: the call, then its message, with the link held throughout.
template <class TCommand> void RunControlCommand(IVyrMonitorRelay& relay, TCommand command)
{
    CResourceSwitch resources;
    CVyrLinkInUse hold;
    CVyrControlCommands commands(relay, &LoadVyrString);
    std::string message;
    {
        CWaitCursor wait;
        message = command(commands);
    }
    MessageBox(message, {}, MB_OK);
}
} // namespace

int CVyrMode::OnResetTargetsAlarms()
{
    RunControlCommand(*m_pScreensRelay, [](CVyrControlCommands& c) { return c.ResetTargetsAndAlarms(); });
    return kDone;
}

int CVyrMode::OnResetMaxMinDemand()
{
    RunControlCommand(*m_pScreensRelay, [](CVyrControlCommands& c) { return c.ResetMaxMinDemand(); });
    return kDone;
}

int CVyrMode::OnStartWaveCapture()
{
    RunControlCommand(*m_pScreensRelay, [](CVyrControlCommands& c) { return c.StartWaveformCapture(); });
    return kDone;
}

int CVyrMode::OnStopWaveCapture()
{
    RunControlCommand(*m_pScreensRelay, [](CVyrControlCommands& c) { return c.StopWaveformCapture(); });
    return kDone;
}

// The control dialogs: each made fresh for one modal run under the plug-in's resources; each holds the link over
// its own reads and sends, so that the poll keeps off the port while they talk to the relay.
int CVyrMode::OnForcePhysicalInputs()
{
    CResourceSwitch resources;
    CVyrForcePhysicalInputsDlg dialog(m_state, *m_pScreensRelay, 0);
    dialog.DoModal();
    return kDone;
}

int CVyrMode::OnForcePhysicalOutputs()
{
    CResourceSwitch resources;
    CVyrForcePhysicalInputsDlg dialog(m_state, *m_pScreensRelay, 1);
    dialog.DoModal();
    return kDone;
}

int CVyrMode::OnForceLogicalInputs()
{
    CResourceSwitch resources;
    CVyrForceLogicalInputDlg dialog(m_state, *m_pScreensRelay);
    dialog.DoModal();
    return kDone;
}

int CVyrMode::OnPulsePhysicalOutputs()
{
    CResourceSwitch resources;
    CVyrPulseOutputsDlg dialog(m_state, *m_pScreensRelay, m_tripRecord);
    dialog.DoModal();
    return kDone;
}

int CVyrMode::OnSetClearUlos()
{
    CResourceSwitch resources;
    CVyrSetClrULODlg dialog(m_state, *m_pScreensRelay);
    dialog.DoModal();
    return kDone;
}

int CVyrMode::OnResetSealedInAlarms()
{
    CResourceSwitch resources;
    CVyrSealedInAlarmsDlg dialog(m_state, *m_pScreensRelay);
    dialog.DoModal();
    return kDone;
}
} // namespace vyr
