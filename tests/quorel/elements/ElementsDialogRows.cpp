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

// Builds the table afresh on each call. A row joins a dialog's resource ID and name with two flags
// and a factory, which takes a document and returns a newly built dialog that the caller owns. The
// element dialogs are built on the document's first settings group, the power-quality ones on the
// document alone.
std::vector<CDialogRow> ElementsDialogRows()
{
    // The lambdas capture nothing and get the document as an argument, so the rows stay usable
    // after this function has returned. The element dialogs are handed the group inside that
    // document, and OK writes back to it, so the document has to outlive them.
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
        {IDD_RECLOSER, "Recloser", true, true,
         Factory<CRecloserDlg>([](CQuorelDoc& doc) { return std::make_unique<CRecloserDlg>(doc, doc.m_aGroups[0]); })},
        // The recloser names the shot dialog when it opens it.
        {IDD_RECLOSE_SHOT, "Reclose shot", false, true,
         Factory<CRecloseShotDlg>(
             [](CQuorelDoc& doc)
             {
                 // Unlike the others, this dialog is given neither document nor group when it is
                 // constructed. What it works on arrives through m_rules, which is therefore
                 // filled before the dialog is returned.
                 auto dlg = std::make_unique<CRecloseShotDlg>(nullptr);
                 // Plays the recloser dialog's part without building that window: the rules get
                 // the first group, the document's range table and the context derived from the
                 // same document, so all three agree.
                 CRecloserRules recloser(doc.m_aGroups[0], doc.GetRangeTable(), ElementContextOf(doc));
                 // Comes before ShotClick, so that the click is answered by rules that have
                 // already been opened.
                 recloser.Open();
                 // Asks for what a click on the first shot's select field would open. The result
                 // is dereferenced at once, so this row depends on the document given to it being
                 // one for which that click yields shot rules; a change to the defaults or to
                 // ShotClick has to keep that true.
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
