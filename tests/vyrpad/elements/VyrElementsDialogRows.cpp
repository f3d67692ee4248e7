// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "vyrpad/elements/VyrDifferentialDlg.h"
#include "vyrpad/elements/VyrGroundOvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding1OvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding2OvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding3OvercurrentDlg.h"
#include "vyrpad/elements/model/VyrElementIds.h"
#include "vyrpad/records/VyrSettings.h"

namespace
{
// A settings group at its defaults with the user curves (the longest lists) and 51G disabled (its OA-G rating).
struct CVyrGroupState
{
    vyr::CVyrSettings m_group;
    CVyrGroupState()
    {
        m_group.Initialize(vyr::CVyrSettings::kGroupPrimary);
        m_group.m_bUserCurves = 1;
        m_group.m_l51GCurve = 9;
        m_group.SetIndex();
    }
};
} // namespace

std::vector<CDialogRow> VyrElementsDialogRows()
{
    return {
        {vyr::IDD_VYR_DIFFERENTIAL, "VYR Differential", true, true,
         PluginFactory<vyr::CVyrDifferentialDlg, CVyrGroupState>(
             [](CVyrGroupState& state) { return std::make_unique<vyr::CVyrDifferentialDlg>(&state.m_group, true); }),
         kPluginModule},
        {vyr::IDD_VYR_WINDING1_OVERCURRENT, "VYR Winding 1 Overcurrent", true, true,
         PluginFactory<vyr::CVyrWinding1OvercurrentDlg, CVyrGroupState>(
             [](CVyrGroupState& state) { return std::make_unique<vyr::CVyrWinding1OvercurrentDlg>(&state.m_group); }),
         kPluginModule},
        {vyr::IDD_VYR_WINDING2_OVERCURRENT, "VYR Winding 2 Overcurrent", true, true,
         PluginFactory<vyr::CVyrWinding2OvercurrentDlg, CVyrGroupState>(
             [](CVyrGroupState& state) { return std::make_unique<vyr::CVyrWinding2OvercurrentDlg>(&state.m_group); }),
         kPluginModule},
        {vyr::IDD_VYR_WINDING3_OVERCURRENT, "VYR Winding 3 Overcurrent", true, true,
         PluginFactory<vyr::CVyrWinding3OvercurrentDlg, CVyrGroupState>(
             [](CVyrGroupState& state) { return std::make_unique<vyr::CVyrWinding3OvercurrentDlg>(&state.m_group); }),
         kPluginModule},
        {vyr::IDD_VYR_GROUND_OVERCURRENT, "VYR Ground Overcurrent", true, true,
         PluginFactory<vyr::CVyrGroundOvercurrentDlg, CVyrGroupState>(
             [](CVyrGroupState& state) { return std::make_unique<vyr::CVyrGroundOvercurrentDlg>(&state.m_group); }),
         kPluginModule},
    };
}
