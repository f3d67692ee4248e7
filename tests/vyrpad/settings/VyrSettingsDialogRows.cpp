// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "platform/ui/IncompatibleFileDlg.h"
#include "resources/vyrpad/Resource.h"
#include "vyrpad/elements/model/VyrElementIds.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/settings/PrimaryInitial.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/TabIconLegendDlg.h"
#include "vyrpad/settings/TapCalculatorDlg.h"
#include "vyrpad/settings/VyrAlarmPage.h"
#include "vyrpad/settings/VyrAlternate1Page.h"
#include "vyrpad/settings/VyrAlternate2Page.h"
#include "vyrpad/settings/VyrBaudFrameDlg.h"
#include "vyrpad/settings/VyrCommunicationPage.h"
#include "vyrpad/settings/VyrConfigPage.h"
#include "vyrpad/settings/VyrCounterPage.h"
#include "vyrpad/settings/VyrFLIIndexNamesPage.h"
#include "vyrpad/settings/VyrFunctionDlg.h"
#include "vyrpad/settings/VyrGlobalRegisterPage.h"
#include "vyrpad/settings/VyrGlobalRegistersDlg.h"
#include "vyrpad/settings/VyrMiscellaneousPage.h"
#include "vyrpad/settings/VyrPgmInputsDlg.h"
#include "vyrpad/settings/VyrPgmOutputsDlg.h"
#include "vyrpad/settings/VyrPrimaryPage.h"
#include "vyrpad/settings/VyrProgrammableIOPage.h"
#include "vyrpad/settings/VyrSecurityMaskDlg.h"
#include "vyrpad/settings/VyrULIULOConfPage.h"
#include "vyrpad/settings/VyrUserDefRegsPage.h"
#include "vyrpad/settings/VyrUserDisplayMsgsDlg.h"
#include "vyrpad/settings/VyrUserLogOutputNamesPage.h"
#include "vyrpad/settings/VyrWaveFormCapturePage.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

namespace
{
// The VYR settings sheet (without its window) that its first page works for.
struct CVyrSheetState
{
    // The mode is dereferenced without a check, so GetVyrMode() must already return one before
    // this state, or a type derived from it, is built. The sheet has no window here, and the last
    // argument is null.
    vyr::CSettingsManager m_manager{vyr::GetVyrMode()->State(), vyr::GetVyrMode()->GetProxy(), nullptr};
};

// The sheet with the working state of its two programmable maps, which the maps' panes and feedbacks dialogs show.
struct CVyrPgmMapsState : CVyrSheetState
{
    // Construction order carries this type. The base builds m_manager first, then the two maps are
    // initialised from the mode although they are declared below, and only then does this body
    // run, with the records and both maps ready. Destruction goes the other way, so the maps are
    // gone before the manager whose records they were opened on.
    CVyrPgmMapsState()
    {
        // The feedbacks dialogs receive only a map, with no record and no manager, so each map
        // must be opened on its record here. Without these calls the dialogs would be given maps
        // that had been told the relay type but never any settings.
        m_inputs.Open(m_manager.Model().Records().m_pgmInputs);
        m_outputs.Open(m_manager.Model().Records().m_pgmOutputs);
    }
    // The map takes its relay type from the mode at construction and its record later, through
    // Open. The type comes from the same State() that the manager is built with, so the map and
    // the records belong to one relay.
    vyr::CVyrPgmInputsMap m_inputs{vyr::GetVyrMode()->State().GetRelayType()};
    // The outputs map needs the firmware version besides the relay type, as does the outputs
    // dialog in the rows below. The inputs side takes the relay type alone.
    vyr::CVyrPgmOutputsMap m_outputs{vyr::GetVyrMode()->State().GetRelayType(),
                                     vyr::GetVyrMode()->State().GetFirmwareVersion()};
};
} // namespace

// Gives one row for each window: its template number, a text, two flags, a factory and the module.
// The second flag is false for windows that end with their owner and not on Esc. The factory's
// state type follows from what the constructor takes: CNoState when it needs nothing or only the
// mode, CVyrSheetState when it needs the manager or one of its records, and CVyrPgmMapsState when
// it needs an opened map.
std::vector<CDialogRow> VyrSettingsDialogRows()
{
    // The vector is filled from an initializer list, whose elements can only be copied, so a row
    // and the factory in it must stay copyable. The lambdas capture nothing: what they use comes
    // from the state argument, from GetVyrMode() or from literals. A new row should keep to that,
    // because a captured local of this function would be gone once it returns.
    return {
        {CIncompatibleFileDlg::IDD, "VYR Incompatible Read File and Online Relay Data", true, true,
         PluginFactory<CIncompatibleFileDlg, CNoState>(
             [](CNoState&)
             {
                 // This dialog takes its content through public members and not through its
                 // constructor, so the texts are filled in before the object is handed over. Each
                 // of the two file lines carries its label and its value in one string.
                 auto dlg = std::make_unique<CIncompatibleFileDlg>();
                 dlg->m_strFileCatalog = "File Catalog #   831V0406-61110";
                 dlg->m_strFileFirmware = "File CPU Firmware #   V2.40";
                 // Two adjacent literals form one string here. The space that ends the first half
                 // separates "Counters" from "will", so it has to stay if the text is wrapped
                 // differently.
                 dlg->m_strWarning = "Curve option mismatch.  Primary, Alternate1, Alternate2, Configuration, Counters "
                                     "will not be read.  Click OK to continue or Cancel to terminate file read.";
                 return dlg;
             }),
         kPluginModule},
        // A page ends with its sheet, not on Esc.
        {vyr::IDD_VYR_PAGE_SELECTION, "VYR settings sheet's first page", true, false,
         PluginFactory<vyr::CPrimaryInitial, CVyrSheetState>(
             [](CVyrSheetState& state)
             { return std::make_unique<vyr::CPrimaryInitial>(state.m_manager, state.m_manager.Model().m_anSelected); }),
         kPluginModule},
        {vyr::IDD_VYR_ALARM_PAGE, "VYR Alarm Thresholds page", true, false,
         PluginFactory<vyr::CVyrAlarmPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 // A settings page gets the manager and the address of its own record inside the
                 // manager's model. The address points into the state, not to a copy, so the state
                 // has to live for as long as the page uses it. The other group pages below are
                 // built by the same pattern.
                 return std::make_unique<vyr::CVyrAlarmPage>(state.m_manager,
                                                             &state.m_manager.Model().Records().m_alarm);
             }),
         kPluginModule},
        {vyr::IDD_VYR_COUNTER_PAGE, "VYR Counters page", true, false,
         PluginFactory<vyr::CVyrCounterPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 // The record passed must be the one that matches the page class. Each record is a
                 // separate member of Records(), so a new page needs its own member there as well
                 // as its own row here.
                 return std::make_unique<vyr::CVyrCounterPage>(state.m_manager,
                                                               &state.m_manager.Model().Records().m_counter);
             }),
         kPluginModule},
        {vyr::IDD_VYR_PGM_IO_PAGE, "VYR Programmable I/O page", true, false,
         PluginFactory<vyr::CVyrProgrammableIOPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 // Both maps' records are needed, so the record set is bound by reference. A copy
                 // would leave the page with addresses of a local that ends with this lambda.
                 vyr::CVyrSettingsRecords& records = state.m_manager.Model().Records();
                 // This page covers inputs and outputs together and so takes two record addresses,
                 // while the dialogs for the single maps below take one record each.
                 return std::make_unique<vyr::CVyrProgrammableIOPage>(state.m_manager, &records.m_pgmInputs,
                                                                      &records.m_pgmOutputs);
             }),
         kPluginModule},
        {vyr::IDD_VYR_INPUT_FUNCTION, "VYR logical-input chooser", true, true,
         PluginFactory<vyr::CVyrInputFunctionDlg, CNoState>(
             [](CNoState&)
             { return std::make_unique<vyr::CVyrInputFunctionDlg>(vyr::GetVyrMode()->State().GetRelayType()); }),
         kPluginModule},
        {vyr::IDD_VYR_OUTPUT_FUNCTION, "VYR logical-output chooser", true, true,
         PluginFactory<vyr::CVyrOutputFunctionDlg, CNoState>(
             [](CNoState&)
             { return std::make_unique<vyr::CVyrOutputFunctionDlg>(vyr::GetVyrMode()->State().GetRelayType()); }),
         kPluginModule},
        {vyr::IDD_VYR_PGM_INPUTS, "VYR Programmable Inputs", true, true,
         PluginFactory<vyr::CVyrPgmInputsDlg, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 // The map dialog works without the manager: it gets the record itself and the
                 // relay type. The type is read from the manager's State(), so it comes from the
                 // same source as the record.
                 return std::make_unique<vyr::CVyrPgmInputsDlg>(state.m_manager.Model().Records().m_pgmInputs,
                                                                state.m_manager.State().GetRelayType());
             }),
         kPluginModule},
        {vyr::IDD_VYR_INPUT_FEEDBACKS, "VYR Programmable Inputs - Feedbacks", true, true,
         PluginFactory<vyr::CVyrInputFeedbackDlg, CVyrPgmMapsState>(
             [](CVyrPgmMapsState& state) { return std::make_unique<vyr::CVyrInputFeedbackDlg>(state.m_inputs); }),
         kPluginModule},
        // The maps' name columns: child windows without a caption, closed with their owner, shown as their maps
        // show them (a window of the map's names area, the rows scrolled under it).
        {vyr::IDD_VYR_LOGICAL_INPUTS, "VYR logical inputs pane", false, false,
         MapNamesFactory<CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 // The pane is not built by itself. The whole inputs map is constructed, exactly
                 // as in the Programmable Inputs row, and MapNamesFactory is used in place of
                 // PluginFactory to reach the names pane in it. A change to the map's constructor
                 // therefore has to be made in both rows.
                 return std::make_unique<vyr::CVyrPgmInputsDlg>(state.m_manager.Model().Records().m_pgmInputs,
                                                                state.m_manager.State().GetRelayType());
             }),
         kPluginModule},
        {vyr::IDD_VYR_PGM_OUTPUTS, "VYR Programmable Outputs", true, true,
         PluginFactory<vyr::CVyrPgmOutputsDlg, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 // The outputs map also depends on the firmware version, so it takes three
                 // arguments, in the same order of type and version as m_outputs in
                 // CVyrPgmMapsState.
                 return std::make_unique<vyr::CVyrPgmOutputsDlg>(state.m_manager.Model().Records().m_pgmOutputs,
                                                                 state.m_manager.State().GetRelayType(),
                                                                 state.m_manager.State().GetFirmwareVersion());
             }),
         kPluginModule},
        {vyr::IDD_VYR_OUTPUT_FEEDBACKS, "VYR Programmable Outputs - Feedbacks", true, true,
         PluginFactory<vyr::CVyrOutputFeedbackDlg, CVyrPgmMapsState>(
             [](CVyrPgmMapsState& state) { return std::make_unique<vyr::CVyrOutputFeedbackDlg>(state.m_outputs); }),
         kPluginModule},
        {vyr::IDD_VYR_LOGICAL_OUTPUTS, "VYR logical outputs pane", false, false,
         MapNamesFactory<CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 // The owner of the logical outputs pane is again the full map, built with the
                 // same three arguments as in the Programmable Outputs row. The row's template
                 // number names the pane, while the object returned is the map that owns it.
                 return std::make_unique<vyr::CVyrPgmOutputsDlg>(state.m_manager.Model().Records().m_pgmOutputs,
                                                                 state.m_manager.State().GetRelayType(),
                                                                 state.m_manager.State().GetFirmwareVersion());
             }),
         kPluginModule},
        {vyr::IDD_VYR_CONFIG_PAGE, "VYR Configuration page", true, false,
         PluginFactory<vyr::CVyrConfigPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 // The configuration page edits m_config alone, but still takes the manager first,
                 // like the other pages built on a record.
                 return std::make_unique<vyr::CVyrConfigPage>(state.m_manager,
                                                              &state.m_manager.Model().Records().m_config);
             }),
         kPluginModule},
        {vyr::IDD_VYR_COMMUNICATION_PAGE, "VYR Communications page", true, false,
         PluginFactory<vyr::CVyrCommunicationPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrCommunicationPage>(
                     state.m_manager, &state.m_manager.Model().Records().m_communication);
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
                 // Alternate 1 and Alternate 2 are two page classes with two records, not one
                 // class with an index. A row that mixed them up by copying would pass the wrong
                 // record, so the number in the template, the class and the record must agree.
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
                 // This page and the ULO Names page in the next row are given the same record,
                 // m_userLogicalIO. A change to that record concerns both rows.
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
                 // The mapping page edits the m_globReg record. The register list further down has
                 // a similar name but is built from the manager's range table and takes no record.
                 return std::make_unique<vyr::CVyrGlobalRegisterPage>(state.m_manager,
                                                                      &state.m_manager.Model().Records().m_globReg);
             }),
         kPluginModule},
        {vyr::IDD_VYR_USER_REGISTERS_PAGE, "VYR User Definable Registers page", true, false,
         PluginFactory<vyr::CVyrUserDefRegsPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 return std::make_unique<vyr::CVyrUserDefRegsPage>(state.m_manager,
                                                                   &state.m_manager.Model().Records().m_userReg);
             }),
         kPluginModule},
        {vyr::IDD_VYR_MISCELLANEOUS_PAGE, "VYR Miscellaneous page", true, false,
         PluginFactory<vyr::CVyrMiscellaneousPage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 // The page's record is m_displayMsgs, which does not share the page's name. The
                 // user display messages dialog below is built on the same record.
                 return std::make_unique<vyr::CVyrMiscellaneousPage>(state.m_manager,
                                                                     &state.m_manager.Model().Records().m_displayMsgs);
             }),
         kPluginModule},
        {vyr::IDD_VYR_FLI_PAGE, "VYR FLI Index && User Names page", true, false,
         PluginFactory<vyr::CVyrFLIIndexNamesPage, CVyrSheetState>(
             [](CVyrSheetState& state) {
                 // In the row's text the doubled ampersand is the Windows way to write a literal
                 // one, since a single ampersand marks a shortcut key.
                 return std::make_unique<vyr::CVyrFLIIndexNamesPage>(state.m_manager,
                                                                     &state.m_manager.Model().Records().m_fli);
             }),
         kPluginModule},
        {vyr::IDD_VYR_WAVE_CAPTURE_PAGE, "VYR Waveform Capture page", true, false,
         PluginFactory<vyr::CVyrWaveFormCapturePage, CVyrSheetState>(
             [](CVyrSheetState& state)
             {
                 return std::make_unique<vyr::CVyrWaveFormCapturePage>(
                     state.m_manager, &state.m_manager.Model().Records().m_waveCapture);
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
                 // Unlike the Miscellaneous page, this dialog takes the message record itself and
                 // not its address, and it does not get the manager.
                 return std::make_unique<vyr::CVyrUserDisplayMsgsDlg>(state.m_manager.Model().Records().m_displayMsgs);
             }),
         kPluginModule},
        {vyr::IDD_VYR_TAP_CALCULATOR, "VYR tap calculator", true, true,
         PluginFactory<vyr::CTapCalculatorDlg, CNoState>(
             [](CNoState&) { return std::make_unique<vyr::CTapCalculatorDlg>(vyr::GetVyrMode()->State()); }),
         kPluginModule},
        {vyr::IDD_VYR_BAUD_FRAME, "VYR Communications Port Setup", true, true,
         PluginFactory<vyr::CVyrBaudFrameDlg, CNoState>(
             [](CNoState&)
             {
                 // The port setup dialog is also configured through its members, so title, caption
                 // and selections are all set before the object is returned. The two texts are
                 // separate: m_strPortTitle names the port and m_strCaption is the general
                 // heading.
                 auto dlg = std::make_unique<vyr::CVyrBaudFrameDlg>();
                 dlg->m_strPortTitle = "Front Port RS232 (or COM1)";
                 dlg->m_strCaption = "Communications Port Setup";
                 // Two frames are switched on in m_choice before the baud and frame values are
                 // given, so the row builds the dialog with this option on and with explicit
                 // selections for both.
                 dlg->m_choice.m_bTwoFrames = true;
                 dlg->m_nBaud = 4;
                 dlg->m_nFrame = 6;
                 return dlg;
             }),
         kPluginModule},
    };
}
