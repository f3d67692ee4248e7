#include "ControlCommands.h"

#include "quorel/control/ClockDlg.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"
#include "resources/quorel/Resource.h"

const CCommandMapBase* CControlCommands::GetCommandMap() const
{
    using Map = CCommandMap<CControlCommands>;
    static const Map map(
        CCmdTarget::GetCommandMap(),
        RuleEntries<CControlCommands>(
            EMenuArea::Control,
            {
                Map::Command(ID_SETTINGS_CLOCK, &CControlCommands::OnClock),
                Map::Command(ID_CONTROL_FORCE_PHYSICAL_INPUTS, &CControlCommands::OnForcePhysicalInputs),
                Map::Command(ID_CONTROL_FORCE_PHYSICAL_OUTPUTS, &CControlCommands::OnForcePhysicalOutputs),
                Map::Command(ID_CONTROL_PULSE_OUTPUTS, &CControlCommands::OnPulsePhysicalOutputs),
            }));
    return &map;
}

void CControlCommands::OnClock()
{
    CClockDlg dlg(GetDocument());
    dlg.DoModal();
}

void CControlCommands::OnForcePhysicalInputs()
{
    CForcePhysicalInputsDlg dlg(GetDocument());
    dlg.m_bOutputMode = 0;
    dlg.DoModal();
}

void CControlCommands::OnForcePhysicalOutputs()
{
    CForcePhysicalInputsDlg dlg(GetDocument());
    dlg.m_bOutputMode = 1;
    dlg.DoModal();
}

void CControlCommands::OnPulsePhysicalOutputs()
{
    CPulseOutputsDlg dlg(GetDocument());
    dlg.DoModal();
}
