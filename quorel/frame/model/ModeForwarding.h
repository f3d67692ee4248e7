#pragma once

#include <span>

class CRelayMode;
class QWidget;

// The operations of a plug-in's mode object that the commands of the plug-in menus (129 VYR, 130 LMOX) call, each
// named after the operation. Their enable and check rules are the commands' rows of the menu rules (MenuRules.h).
enum class EModeCommand
{
    OnClearAllRecords,
    OnResetAllSealIns,
    OnResetEnergyMeters,
    OnResetTargets,
    OnGroundTrip,
    OnReclosing,
    OnSupervisory,
    OnBreakerTrip,
    OnBreakerClose,
    OnForcePhysicalInputs,
    OnForceLogicalInputs,
    OnForcePhysicalOutputs,
    OnPulsePhysicalOutputs,
    OnSetClearUlos,
    OnResetTargetsAlarms,
    OnResetMaxMinDemand,
    OnStartWaveCapture,
    OnStopWaveCapture,
    OnResetSealedInAlarms,
    ShowLoadMonitor,
    ShowDifferentialMonitor,
    ShowDemandMonitor,
    ShowMaxMinDemandMonitor,
    ShowPhysicalIOMonitor,
    ShowLogicalInputsMonitor,
    ShowLogicalOutputsMonitor,
    ShowAcquisitionStatus,
    ShowSettings, // with the view as parent
    ShowHistory,  // with the view as parent
    OnCopy,
    OnPaste,
    ShowClock,
    ExportWaveCapture,
    ExportLoadProfile,
    ExportLoadProfileAll,
    ExportProgramCurves,
    ImportProgramCurves,
    ShowUnitInformation,
    ShowCommStatistics,
    ShowTapCalculator,
};

// One command of a plug-in menu and the operation it calls, unchanged.
struct CModeForwardRow
{
    int m_nID;
    EModeCommand m_eCommand;
};

// Every forwarded command of menus 129 and 130, in menu order. Commands of those menus that are not here are the
// application's (the connection commands, New Session, Exit), the sibling programs, the terminal, or have no action
// (VYR Close).
std::span<const CModeForwardRow> ModeForwardRows();
// The row of command nID, or null.
const CModeForwardRow* FindModeForward(int nID);
// Calls the operation on mode; the settings and history sheets get pView as their parent. Results are not used: each
// operation reports its own failures.
void CallModeCommand(CRelayMode& mode, EModeCommand eCommand, QWidget* pView);
