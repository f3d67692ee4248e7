// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/elements/DirectionalDlg.h"
#include "quorel/elements/DistanceDlg.h"
#include "quorel/elements/FrequencyDlg.h"
#include "quorel/elements/OvercurrentDlg.h"
#include "quorel/elements/PQMCurrentTDDDlg.h"
#include "quorel/elements/PQMInterruptionDlg.h"
#include "quorel/elements/PQMOverVoltageDlg.h"
#include "quorel/elements/PQMSagDlg.h"
#include "quorel/elements/PQMSwellDlg.h"
#include "quorel/elements/PQMUnderVoltageDlg.h"
#include "quorel/elements/PQMVoltageTHDDlg.h"
#include "quorel/elements/RecloseShotDlg.h"
#include "quorel/elements/RecloserDlg.h"
#include "quorel/elements/SyncCheckDlg.h"
#include "quorel/elements/VoltageAltDlg.h"
#include "quorel/elements/VoltageDlg.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/elements/model/PqmIds.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/settings/LogicalInputsPane.h"
#include "quorel/settings/LogicalOutputsPane.h"
#include "quorel/settings/OutputNamesColumn.h"
#include "quorel/settings/PgmInputControlsDlg.h"
#include "quorel/settings/PgmInputFeedbacksDlg.h"
#include "quorel/settings/PgmInputsDlg.h"
#include "quorel/settings/PgmOutputMapDlg.h"
#include "quorel/settings/PgmOutputsDlg.h"
#include "quorel/settings/model/PgmMapIds.h"

std::vector<CDialogRow> ElementsDialogRows()
{
    return {
        {IDD_FREQUENCY, "Frequency", true, true,
         Factory<CFrequencyDlg>([](CQuorelDoc& doc)
                                { return std::make_unique<CFrequencyDlg>(doc, doc.m_aGroups[0]); })},
        {IDD_OVERCURRENT, "Overcurrent", true, true,
         Factory<COvercurrentDlg>([](CQuorelDoc& doc)
                                  { return std::make_unique<COvercurrentDlg>(doc, doc.m_aGroups[0]); })},
        {IDD_SYNC_CHECK, "Synchronism Check", true, true,
         Factory<CSyncCheckDlg>([](CQuorelDoc& doc)
                                { return std::make_unique<CSyncCheckDlg>(doc, doc.m_aGroups[0]); })},
        {IDD_VOLTAGE, "Voltage", true, true,
         Factory<CVoltageDlg>([](CQuorelDoc& doc) { return std::make_unique<CVoltageDlg>(doc, doc.m_aGroups[0]); })},
        {IDD_VOLTAGE_ALT, "Voltage (27 only)", true, true,
         Factory<CVoltageAltDlg>([](CQuorelDoc& doc)
                                 { return std::make_unique<CVoltageAltDlg>(doc, doc.m_aGroups[0]); })},
        {IDD_DIRECTIONAL, "Directional", true, true,
         Factory<CDirectionalDlg>([](CQuorelDoc& doc)
                                  { return std::make_unique<CDirectionalDlg>(doc, doc.m_aGroups[0]); })},
        {IDD_DISTANCE, "Distance", true, true,
         Factory<CDistanceDlg>([](CQuorelDoc& doc) { return std::make_unique<CDistanceDlg>(doc, doc.m_aGroups[0]); })},
        // The map editors' name columns: child windows without a caption, closed with their owner.
        {IDD_LOGICAL_INPUTS, "Logical inputs pane", false, false,
         Factory<CLogicalInputsPane>([](CQuorelDoc& doc) { return std::make_unique<CLogicalInputsPane>(doc); })},
        // The outputs pane as the programmable outputs editor shows it: its column, the rows scrolled under it.
        {IDD_LOGICAL_OUTPUTS, "Logical outputs pane", false, false,
         MapNamesFactory<CDefaultDocument>([](CDefaultDocument& state)
                                           { return std::make_unique<CPgmOutputsDlg>(state.m_doc); })},
        // The programmable input maps: the editor and the two dialogs it opens (here on copies of their own).
        {IDD_PGM_INPUTS, "Programmable Inputs", true, true,
         Factory<CPgmInputsDlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmInputsDlg>(doc); })},
        {IDD_PGM_INPUT_FEEDBACKS, "Programmable Inputs - Feedbacks", true, true,
         Factory<CPgmInputFeedbacksDlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmInputFeedbacksDlg>(doc); })},
        {IDD_PGM_INPUT_CONTROLS, "Programmable Inputs - Controls", true, true,
         Factory<CPgmInputControlsDlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmInputControlsDlg>(doc); })},
        // The output feedback and target maps, and the names column they show (as the feedbacks map shows it: a
        // window of its names area, the rows scrolled under it).
        {IDD_PGM_FEEDBACKS, "Programmable Outputs - Feedbacks", true, true,
         Factory<CPgmFeedbacksDlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmFeedbacksDlg>(doc); })},
        {IDD_PGM_OUTPUT_NAMES, "Output names column", false, false,
         MapNamesFactory<CDefaultDocument>([](CDefaultDocument& state)
                                           { return std::make_unique<CPgmFeedbacksDlg>(state.m_doc); })},
        {IDD_PGM_TARGETS1, "Programmable Outputs - Targets 1", true, true,
         Factory<CPgmTargets1Dlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmTargets1Dlg>(doc); })},
        {IDD_PGM_TARGETS2, "Programmable Outputs - Targets 2", true, true,
         Factory<CPgmTargets2Dlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmTargets2Dlg>(doc); })},
        {IDD_PGM_TARGETS3, "Programmable Outputs - Targets 3", true, true,
         Factory<CPgmTargets3Dlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmTargets3Dlg>(doc); })},
        {IDD_PGM_FEEDBACKS_TIMERS, "Programmable Outputs - Feedbacks1", true, true,
         Factory<CPgmFeedbacksTimersDlg>([](CQuorelDoc& doc)
                                         { return std::make_unique<CPgmFeedbacksTimersDlg>(doc); })},
        // The programmable outputs editors: the classic one and the one with the soft timers.
        {IDD_PGM_OUTPUTS, "Programmable Outputs", true, true,
         Factory<CPgmOutputsDlg>([](CQuorelDoc& doc) { return std::make_unique<CPgmOutputsDlg>(doc); })},
        {IDD_PGM_OUTPUTS_SOFT_TIMERS, "Programmable Outputs", true, true,
         Factory<CPgmOutputsSoftTimersDlg>([](CQuorelDoc& doc)
                                           { return std::make_unique<CPgmOutputsSoftTimersDlg>(doc); })},
        {IDD_RECLOSER, "Recloser", true, true,
         Factory<CRecloserDlg>([](CQuorelDoc& doc) { return std::make_unique<CRecloserDlg>(doc, doc.m_aGroups[0]); })},
        // The recloser names the shot dialog when it opens it.
        {IDD_RECLOSE_SHOT, "Reclose shot", false, true,
         Factory<CRecloseShotDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CRecloseShotDlg>(nullptr);
                 CRecloserRules recloser(doc.m_aGroups[0], doc.GetRangeTable(), ElementContextOf(doc));
                 recloser.Open();
                 dlg->m_rules = *recloser.ShotClick(IDC_79_SHOT1_SELECT);
                 return dlg;
             })},
        // The power-quality unit dialogs, on the document's power-quality settings.
        {IDD_PQM_SWELL, "SWELL Unit", true, true,
         Factory<CPQMSwellDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMSwellDlg>(doc); })},
        {IDD_PQM_INTERRUPTION, "Interruption Unit", true, true,
         Factory<CPQMInterruptionDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMInterruptionDlg>(doc); })},
        {IDD_PQM_SAG, "Sag Unit", true, true,
         Factory<CPQMSagDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMSagDlg>(doc); })},
        {IDD_PQM_OVERVOLTAGE, "OVERVOLTAGE Unit", true, true,
         Factory<CPQMOverVoltageDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMOverVoltageDlg>(doc); })},
        {IDD_PQM_CURRENT_TDD, "Current TDD Unit", true, true,
         Factory<CPQMCurrentTDDDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMCurrentTDDDlg>(doc); })},
        {IDD_PQM_UNDERVOLTAGE, "UnderVoltage Unit", true, true,
         Factory<CPQMUnderVoltageDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMUnderVoltageDlg>(doc); })},
        {IDD_PQM_VOLTAGE_THD, "Voltage THD Unit", true, true,
         Factory<CPQMVoltageTHDDlg>([](CQuorelDoc& doc) { return std::make_unique<CPQMVoltageTHDDlg>(doc); })},
    };
}
