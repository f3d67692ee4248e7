/*
 * Turns a menu command id into a call on the mode object in two steps. A constant table pairs each
 * id with an EModeCommand value, so ids of different menus can share one operation, and
 * FindModeForward searches that table. CallModeCommand then maps the value to the member function
 * of the same name on the mode it is given. Nothing here keeps state: a caller looks up the row,
 * checks it for null and passes on its m_eCommand. A new operation needs an enumerator, a row and
 * a case in the switch.
 */
#include "ModeForwarding.h"

#include "quorel/records/RelayMode.h"

#include <algorithm>
#include <iterator>

namespace
{
using enum EModeCommand;

// The rows follow the menus, not the numbers: 32831 stands between 32828 and 32829, and 32816
// comes after 32835. A lookup must therefore scan the table and cannot use a binary search. An
// operation may appear twice under different ids, as ShowClock does under 32836 and 32868.
constexpr CModeForwardRow kForwardRows[] = {
    // Menu 129 (VYR).
    {32818, ExportLoadProfile},
    {32819, ExportLoadProfileAll},
    {32820, ExportWaveCapture},
    {32821, ExportProgramCurves},
    {32822, ImportProgramCurves},
    {32826, OnCopy},
    {32827, OnPaste},
    {32828, ShowLoadMonitor},
    {32831, ShowDifferentialMonitor},
    {32829, ShowDemandMonitor},
    {32830, ShowMaxMinDemandMonitor},
    {32832, ShowPhysicalIOMonitor},
    {32833, ShowLogicalInputsMonitor},
    {32834, ShowLogicalOutputsMonitor},
    {32835, ShowAcquisitionStatus},
    {32816, ShowSettings},
    {32836, ShowClock},
    {32861, ShowTapCalculator},
    {32837, OnBreakerTrip},
    {32839, OnForcePhysicalInputs},
    {32840, OnForceLogicalInputs},
    {32841, OnForcePhysicalOutputs},
    {32842, OnPulsePhysicalOutputs},
    {32843, OnSetClearUlos},
    {32844, OnResetTargetsAlarms},
    {32845, OnResetSealedInAlarms},
    {32846, OnResetMaxMinDemand},
    {32847, OnStartWaveCapture},
    {32848, OnStopWaveCapture},
    {32849, ShowHistory},
    {32858, ShowUnitInformation},
    // Menu 130 (LMOX).
    {32863, ShowLoadMonitor},
    {32864, ShowDemandMonitor},
    {32865, ShowPhysicalIOMonitor},
    {32866, ShowLogicalInputsMonitor},
    {32867, ShowLogicalOutputsMonitor},
    {32880, ShowSettings},
    {32868, ShowClock},
    {32869, OnBreakerTrip},
    {32870, OnBreakerClose},
    {32875, OnClearAllRecords},
    {32872, OnResetEnergyMeters},
    {32873, OnResetTargets},
    {32874, OnResetAllSealIns},
    {32876, OnPulsePhysicalOutputs},
    {32877, OnReclosing},
    {32878, OnSupervisory},
    {32879, OnGroundTrip},
    {32871, ShowHistory},
    {41010, ShowCommStatistics},
    {32883, ShowUnitInformation},
};

// Compares the id of each row with the ids of the rows after it. Being constexpr, it runs inside
// the static_assert below, so the pairwise comparison costs nothing when the program runs. Only
// ids have to differ; repeated operations pass.
constexpr bool EachCommandOnce()
{
    // Starting b one past a keeps a row from being compared with itself; for the last row the
    // inner loop does not run.
    for (auto a = std::begin(kForwardRows); a != std::end(kForwardRows); ++a)
        for (auto b = a + 1; b != std::end(kForwardRows); ++b)
            if (a->m_nID == b->m_nID)
                return false;
    return true;
}
// FindModeForward stops at the first match, so a second row with the same id could never be
// reached. The build fails instead.
static_assert(EachCommandOnce(), "a command forwards to one operation");
} // namespace

// The span refers to the static table itself, so it stays valid as long as the program runs and
// nothing is copied.
std::span<const CModeForwardRow> ModeForwardRows()
{
    return kForwardRows;
}

// The pointer leads into the static table and must not be freed. For example, 32868 gives the row
// with ShowClock, while 32825 has no row and gives null.
const CModeForwardRow* FindModeForward(int nID)
{
    const auto it = std::find_if(std::begin(kForwardRows), std::end(kForwardRows),
                                 [nID](const auto& row) { return row.m_nID == nID; });
    // The iterators of a built-in array are plain pointers, so the match can be returned as it is;
    // the end pointer has to become null because it points at no row.
    return it == std::end(kForwardRows) ? nullptr : it;
}

// The mode is taken by reference, so the caller must already have made sure that a mode object
// exists.
void CallModeCommand(CRelayMode& mode, EModeCommand eCommand, QWidget* pView)
{
    // There is no default case: a value without a case calls nothing, and a compiler that checks
    // switches over enums can name an enumerator left out here.
    switch (eCommand)
    {
    // The bare label is the enumerator, brought in by the using enum above; the same name after
    // "mode." is the member function.
    case OnClearAllRecords:
        mode.OnClearAllRecords();
        break;
    case OnResetAllSealIns:
        mode.OnResetAllSealIns();
        break;
    case OnResetEnergyMeters:
        mode.OnResetEnergyMeters();
        break;
    case OnResetTargets:
        mode.OnResetTargets();
        break;
    case OnGroundTrip:
        mode.OnGroundTrip();
        break;
    case OnReclosing:
        mode.OnReclosing();
        break;
    case OnSupervisory:
        mode.OnSupervisory();
        break;
    case OnBreakerTrip:
        mode.OnBreakerTrip();
        break;
    case OnBreakerClose:
        mode.OnBreakerClose();
        break;
    case OnForcePhysicalInputs:
        mode.OnForcePhysicalInputs();
        break;
    case OnForceLogicalInputs:
        mode.OnForceLogicalInputs();
        break;
    case OnForcePhysicalOutputs:
        mode.OnForcePhysicalOutputs();
        break;
    case OnPulsePhysicalOutputs:
        mode.OnPulsePhysicalOutputs();
        break;
    case OnSetClearUlos:
        mode.OnSetClearUlos();
        break;
    case OnResetTargetsAlarms:
        mode.OnResetTargetsAlarms();
        break;
    case OnResetMaxMinDemand:
        mode.OnResetMaxMinDemand();
        break;
    case OnStartWaveCapture:
        mode.OnStartWaveCapture();
        break;
    case OnStopWaveCapture:
        mode.OnStopWaveCapture();
        break;
    case OnResetSealedInAlarms:
        mode.OnResetSealedInAlarms();
        break;
    case ShowLoadMonitor:
        mode.ShowLoadMonitor();
        break;
    case ShowDifferentialMonitor:
        mode.ShowDifferentialMonitor();
        break;
    case ShowDemandMonitor:
        mode.ShowDemandMonitor();
        break;
    case ShowMaxMinDemandMonitor:
        mode.ShowMaxMinDemandMonitor();
        break;
    case ShowPhysicalIOMonitor:
        mode.ShowPhysicalIOMonitor();
        break;
    case ShowLogicalInputsMonitor:
        mode.ShowLogicalInputsMonitor();
        break;
    case ShowLogicalOutputsMonitor:
        mode.ShowLogicalOutputsMonitor();
        break;
    case ShowAcquisitionStatus:
        mode.ShowAcquisitionStatus();
        break;
    // This case and ShowHistory are the two that use pView; for the other commands its value does
    // not matter.
    case ShowSettings:
        mode.ShowSettings(pView);
        break;
    case ShowHistory:
        mode.ShowHistory(pView);
        break;
    case OnCopy:
        mode.OnCopy();
        break;
    case OnPaste:
        mode.OnPaste();
        break;
    case ShowClock:
        mode.ShowClock();
        break;
    case ExportWaveCapture:
        mode.ExportWaveCapture();
        break;
    case ExportLoadProfile:
        mode.ExportLoadProfile();
        break;
    case ExportLoadProfileAll:
        mode.ExportLoadProfileAll();
        break;
    case ExportProgramCurves:
        mode.ExportProgramCurves();
        break;
    case ImportProgramCurves:
        mode.ImportProgramCurves();
        break;
    case ShowUnitInformation:
        mode.ShowUnitInformation();
        break;
    case ShowCommStatistics:
        mode.ShowCommStatistics();
        break;
    case ShowTapCalculator:
        mode.ShowTapCalculator();
        break;
    }
}
