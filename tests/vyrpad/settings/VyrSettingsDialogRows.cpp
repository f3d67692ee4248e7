// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "resources/vyrpad/Resource.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/settings/PrimaryInitial.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/TabIconLegendDlg.h"
#include "vyrpad/settings/VyrAlarmPage.h"
#include "vyrpad/settings/VyrAlternate1Page.h"
#include "vyrpad/settings/VyrAlternate2Page.h"
#include "vyrpad/settings/VyrCounterPage.h"
#include "vyrpad/settings/VyrDifferentialDlg.h"
#include "vyrpad/settings/VyrGroundOvercurrentDlg.h"
#include "vyrpad/settings/VyrPrimaryPage.h"
#include "vyrpad/settings/VyrSettingsIds.h"
#include "vyrpad/settings/VyrWinding1OvercurrentDlg.h"
#include "vyrpad/settings/VyrWinding2OvercurrentDlg.h"
#include "vyrpad/settings/VyrWinding3OvercurrentDlg.h"
#include "vyrpad/settings/model/VyrElementIds.h"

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

// The VYR settings sheet (without its window) that its first page works for.
struct CVyrSheetState
{
    vyr::CSettingsManager m_manager{*vyr::GetVyrMode(), nullptr};
};
} // namespace

std::vector<CDialogRow> VyrSettingsDialogRows()
{
    return {
        // A page ends with its sheet, not on Esc.
        {vyr::IDD_VYR_PAGE_SELECTION, "VYR settings sheet's first page", true, false,
         PluginFactory<vyr::CPrimaryInitial, CVyrSheetState>(
             [](CVyrSheetState& state)
             { return std::make_unique<vyr::CPrimaryInitial>(state.m_manager, state.m_manager.Model().m_anSelected); }),
         kPluginModule},
        {vyr::IDD_VYR_ALARM_PAGE, "VYR Alarm Thresholds page", true, false,
         PluginFactory<vyr::CVyrAlarmPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 return std::make_unique<vyr::CVyrAlarmPage>(state.m_manager,
                                                             &state.m_manager.Model().Records().m_alarm);
             }),
         kPluginModule},
        {vyr::IDD_VYR_COUNTER_PAGE, "VYR Counters page", true, false,
         PluginFactory<vyr::CVyrCounterPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 return std::make_unique<vyr::CVyrCounterPage>(state.m_manager,
                                                               &state.m_manager.Model().Records().m_counter);
             }),
         kPluginModule},
        {vyr::IDD_VYR_TAB_LEGEND, "VYR tab icon legend", false, true,
         PluginFactory<vyr::CTabIconLegendDlg, CNoState>([](CNoState&)
                                                         { return std::make_unique<vyr::CTabIconLegendDlg>(); }),
         kPluginModule},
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
        // The settings group pages end with their sheet, not on Esc.
        {vyr::IDD_VYR_PRIMARY_PAGE, "VYR Primary page", true, false,
         PluginFactory<vyr::CVyrPrimaryPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 return std::make_unique<vyr::CVyrPrimaryPage>(state.m_manager,
                                                               &state.m_manager.Model().Records().m_primary);
             }),
         kPluginModule},
        {vyr::IDD_VYR_ALTERNATE1_PAGE, "VYR Alternate 1 page", true, false,
         PluginFactory<vyr::CVyrAlternate1Page, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrAlternate1Page>(state.m_manager,
                                                                  &state.m_manager.Model().Records().m_alternate1);
             }),
         kPluginModule},
        {vyr::IDD_VYR_ALTERNATE2_PAGE, "VYR Alternate 2 page", true, false,
         PluginFactory<vyr::CVyrAlternate2Page, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrAlternate2Page>(state.m_manager,
                                                                  &state.m_manager.Model().Records().m_alternate2);
             }),
         kPluginModule},
    };
}
