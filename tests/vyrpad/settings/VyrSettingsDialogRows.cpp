// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "resources/vyrpad/Resource.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/settings/PrimaryInitial.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/TabIconLegendDlg.h"
#include "vyrpad/settings/TapCalculatorDlg.h"
#include "vyrpad/settings/VyrAlarmPage.h"
#include "vyrpad/settings/VyrAlternate1Page.h"
#include "vyrpad/settings/VyrAlternate2Page.h"
#include "vyrpad/settings/VyrCounterPage.h"
#include "vyrpad/settings/VyrPrimaryPage.h"
#include "vyrpad/settings/VyrGlobalRegisterPage.h"
#include "vyrpad/settings/VyrGlobalRegistersDlg.h"
#include "vyrpad/settings/VyrMiscellaneousPage.h"
#include "vyrpad/settings/VyrSecurityMaskDlg.h"
#include "vyrpad/settings/VyrULIULOConfPage.h"
#include "vyrpad/settings/VyrUserDefRegsPage.h"
#include "vyrpad/settings/VyrUserDisplayMsgsDlg.h"
#include "vyrpad/settings/VyrUserLogOutputNamesPage.h"
#include "vyrpad/elements/model/VyrElementIds.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

namespace
{
// The VYR settings sheet (without its window) that its first page works for.
struct CVyrSheetState
{
    vyr::CSettingsManager m_manager{vyr::GetVyrMode()->State(), vyr::GetVyrMode()->GetProxy(), nullptr};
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
        {vyr::IDD_VYR_ULIO_CONFIG_PAGE, "VYR ULI/ULO Configuration page", true, false,
         PluginFactory<vyr::CVyrULIULOConfPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrULIULOConfPage>(state.m_manager,
                                                                  &state.m_manager.Model().Records().m_userLogicalIO);
             }),
         kPluginModule},
        {vyr::IDD_VYR_ULO_NAMES_PAGE, "VYR ULO Names page", true, false,
         PluginFactory<vyr::CVyrUserLogOutputNamesPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrUserLogOutputNamesPage>(
                     state.m_manager, &state.m_manager.Model().Records().m_userLogicalIO);
             }),
         kPluginModule},
        {vyr::IDD_VYR_GLOBAL_REGISTER_PAGE, "VYR Global Register Mapping page", true, false,
         PluginFactory<vyr::CVyrGlobalRegisterPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrGlobalRegisterPage>(state.m_manager,
                                                                      &state.m_manager.Model().Records().m_globReg);
             }),
         kPluginModule},
        {vyr::IDD_VYR_USER_REGISTERS_PAGE, "VYR User Definable Registers page", true, false,
         PluginFactory<vyr::CVyrUserDefRegsPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrUserDefRegsPage>(state.m_manager,
                                                                   &state.m_manager.Model().Records().m_userReg);
             }),
         kPluginModule},
        {vyr::IDD_VYR_MISCELLANEOUS_PAGE, "VYR Miscellaneous page", true, false,
         PluginFactory<vyr::CVyrMiscellaneousPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrMiscellaneousPage>(
                     state.m_manager, &state.m_manager.Model().Records().m_displayMsgs);
             }),
         kPluginModule},
        {vyr::IDD_VYR_GLOBAL_REGISTERS, "VYR register list", true, true,
         PluginFactory<vyr::CVyrGlobalRegistersDlg, CVyrSheetState>(
             [](CVyrSheetState& state)
             { return std::make_unique<vyr::CVyrGlobalRegistersDlg>(state.m_manager.RangeTable()); }),
         kPluginModule},
        {vyr::IDD_VYR_SECURITY_MASK, "VYR security mask", true, true,
         PluginFactory<vyr::CVyrSecurityMaskDlg, CNoState>([](CNoState&)
                                                           { return std::make_unique<vyr::CVyrSecurityMaskDlg>(); }),
         kPluginModule},
        {vyr::IDD_VYR_USER_DISPLAY_MSGS, "VYR user display messages", true, true,
         PluginFactory<vyr::CVyrUserDisplayMsgsDlg, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 return std::make_unique<vyr::CVyrUserDisplayMsgsDlg>(state.m_manager.Model().Records().m_displayMsgs);
             }),
         kPluginModule},
        {vyr::IDD_VYR_TAP_CALCULATOR, "VYR tap calculator", true, true,
         PluginFactory<vyr::CTapCalculatorDlg, CNoState>(
             [](CNoState&) { return std::make_unique<vyr::CTapCalculatorDlg>(vyr::GetVyrMode()->State()); }),
         kPluginModule},
    };
}
