// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "platform/ResourceModule.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "quorel/controls/RegisterConfigDlg.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/settings/AlarmPage.h"
#include "quorel/settings/Alt1Page.h"
#include "quorel/settings/Alt2Page.h"
#include "quorel/settings/BaudFrameDlg.h"
#include "quorel/settings/BreakerFailPage.h"
#include "quorel/settings/ChangeClassDlg.h"
#include "quorel/settings/CommunicationPage.h"
#include "quorel/settings/ConfigPage.h"
#include "quorel/settings/CounterPage.h"
#include "quorel/settings/DNPCommunicationPage.h"
#include "quorel/settings/FLIIndexNamesPage.h"
#include "quorel/settings/GlobalRegisterPage.h"
#include "quorel/settings/GlobalRegistersDlg.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/InputFunctionDlg.h"
#include "quorel/settings/LogfileDlg.h"
#include "quorel/settings/LogicalInputsPane.h"
#include "quorel/settings/LogicalOutputsPane.h"
#include "quorel/settings/MasterTripOutputPage.h"
#include "quorel/settings/MiscellaneousPage.h"
#include "quorel/settings/OciFrontPanelDlg.h"
#include "quorel/settings/OutputFunctionDlg.h"
#include "quorel/settings/OutputNamesColumn.h"
#include "quorel/settings/PQMPage.h"
#include "quorel/settings/PgmInputControlsDlg.h"
#include "quorel/settings/PgmInputFeedbacksDlg.h"
#include "quorel/settings/PgmInputsDlg.h"
#include "quorel/settings/PgmOutputMapDlg.h"
#include "quorel/settings/PgmOutputsDlg.h"
#include "quorel/settings/PointMapScreen.h"
#include "quorel/settings/PrimaryPage.h"
#include "quorel/settings/ProgrammableIOPage.h"
#include "quorel/settings/SecurityMaskDlg.h"
#include "quorel/settings/TabLegendDlg.h"
#include "quorel/settings/UCACommunicationPage.h"
#include "quorel/settings/ULIULOConfPage.h"
#include "quorel/settings/UploadDownloadOptionDlg.h"
#include "quorel/settings/UserDefRegsPage.h"
#include "quorel/settings/UserDisplayMsgsDlg.h"
#include "quorel/settings/UserLogOutputNamesPage.h"
#include "quorel/settings/WaveFormCapturePage.h"
#include "quorel/settings/WaveForm_DFGCapturePage.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/settings/model/SettingsIds.h"
#include "resources/quorel/Resource.h"

// One row per window: template id, a readable title, two flags and a factory that builds the
// window. None of the lambdas captures anything; the document, or the state around it, arrives as
// a parameter, so the rows themselves are tied to no particular document. The last flag is false
// on the page rows, because a page ends with its sheet and not on Esc. Titles do not identify a
// row: both programmable outputs editors are called Programmable Outputs, and only their template
// ids tell them apart.
std::vector<CDialogRow> SettingsDialogRows()
{
    // The braces form an initializer list whose elements are copied into the vector, so a row and
    // the factory in it have to be copyable. The Primary, Alternate 1 and Alternate 2 rows take
    // their template id from SettingsPageRow, which is asked anew on each call. Pages are built
    // from the document; dialogs get the whole document, one record of it such as m_dnpParameters
    // or m_config, or nothing. The outputs pane and the output names column are built through the
    // editor that shows them, so their lambdas return a CPgmOutputsDlg and a CPgmFeedbacksDlg.
    return {
        {IDD_DNP_PAGE, "DNP Level-2 Parameters page", true, false,
         Factory<CDNPCommunicationPage>([](CQuorelDoc& doc) { return std::make_unique<CDNPCommunicationPage>(doc); })},
        {IDD_POINT_MAP, "DNP Points Map", true, true,
         Factory<CPointMapScreen>([](CQuorelDoc& doc)
                                  { return std::make_unique<CPointMapScreen>(doc.m_dnpParameters); })},
        {IDD_CHANGE_CLASS, "Change Class Assignment", true, true,
         Factory<CChangeClassDlg>([](CQuorelDoc&) { return std::make_unique<CChangeClassDlg>(); })},
        {IDD_UPLOAD_DOWNLOAD_OPTION, "Upload/Download Option", true, true,
         Factory<CUploadDownloadOptionDlg>(
             [](CQuorelDoc& doc) { return std::make_unique<CUploadDownloadOptionDlg>(doc.m_dnpParameters); })},
        {IDD_LOGFILE, "Logfile", true, true,
         Factory<CLogfileDlg>([](CQuorelDoc&) { return std::make_unique<CLogfileDlg>("converter log line\r\n"); })},
        // A page ends with its sheet, not on Esc.
        {IDD_INIT_SETTINGS, "Settings sheet's first page", true, false,
         Factory<CInitSettingsPage>([](CQuorelDoc& doc) { return std::make_unique<CInitSettingsPage>(doc); })},
        {IDD_ALARM_PAGE, "Alarm Thresholds page", true, false,
         Factory<CAlarmPage>([](CQuorelDoc& doc) { return std::make_unique<CAlarmPage>(doc); })},
        {IDD_COUNTER_PAGE, "Counters page", true, false,
         Factory<CCounterPage>([](CQuorelDoc& doc) { return std::make_unique<CCounterPage>(doc); })},
        {CPQMPage::kTemplate, "Power Quality page", true, false,
         Factory<CPQMPage>([](CQuorelDoc& doc) { return std::make_unique<CPQMPage>(doc); })},
        {IDD_SETTING_VALUE, "Setting value", true, true,
         Factory<CSettingValueDlg>(
             [](CQuorelDoc& doc)
             {
                 // This dialog takes nothing through its constructor: caption, label, range, kind
                 // and value are members, and they have to be filled in before the window is
                 // handed over and opened.
                 auto dlg = std::make_unique<CSettingValueDlg>();
                 // Read from the string resources when the factory runs, so the resource module
                 // has to be ready by then.
                 dlg->m_strCaption = LoadString(IDS_ENTER_CAPTION);
                 // Written out here because no page stands behind the editor to supply the
                 // setting's name.
                 dlg->m_strLabel = "Low Power Factor";
                 // The row's only use of the document: entry 10 of its range table supplies the
                 // range, so the editor works with one the program really has and not with an
                 // empty one.
                 dlg->m_Range = doc.GetRangeTable().GetSettingRange(10);
                 // One editor class serves several kinds, so the kind has to be named; this row
                 // shows kKindDisable only.
                 dlg->m_nKind = CSettingValueEditor::kKindDisable;
                 // The start value is given as a number, not as display text.
                 dlg->m_nValue = 90;
                 // Returning the local moves the unique_ptr out, so the window belongs to the
                 // caller and is destroyed with that pointer.
                 return dlg;
             })},
        {IDD_INCOMPATIBLE_FILE, "Incompatible Read File and Online Relay Data", true, true,
         Factory<CIncompatibleFileDlg>(
             [](CQuorelDoc&)
             {
                 // The document parameter has no name because the dialog is fed with texts alone;
                 // nothing is read from a file or a relay.
                 auto dlg = std::make_unique<CIncompatibleFileDlg>();
                 // A complete line, label included: the dialog gets the finished text and not a
                 // bare catalog number.
                 dlg->m_strFileCatalog = "File Catalog #   930R1000061001";
                 // Put together like the catalog line, with label and version in one string.
                 dlg->m_strFileFirmware = "File CPU Firmware #   V5.41";
                 // The two literals are joined into one string, and the blank after "not" at the
                 // end of the first keeps the words apart. With three sentences it also gives the
                 // dialog a long text to find room for.
                 dlg->m_strWarning = "File is \"IEC\" and relay is \"ANSI\".  Primary, Alternate1, Alternate2 will not "
                                     "be read.  Click OK to continue or Cancel to terminate file read.";
                 return dlg;
             })},
        {SettingsPageRow(kPagePrimary).m_nTemplate, "Primary page", true, false,
         Factory<CPrimaryPage>([](CQuorelDoc& doc) { return std::make_unique<CPrimaryPage>(doc); })},
        {SettingsPageRow(kPageAlternate1).m_nTemplate, "Alternate 1 page", true, false,
         Factory<CAlt1Page>([](CQuorelDoc& doc) { return std::make_unique<CAlt1Page>(doc); })},
        {SettingsPageRow(kPageAlternate2).m_nTemplate, "Alternate 2 page", true, false,
         Factory<CAlt2Page>([](CQuorelDoc& doc) { return std::make_unique<CAlt2Page>(doc); })},
        {IDD_INPUT_FUNCTION, "Programmable Inputs (logical input chooser)", true, true,
         Factory<CInputFunctionDlg>(
             [](CQuorelDoc& doc)
             {
                 // The chooser takes the document in its constructor, but its title and selection
                 // are members and are set before it opens.
                 auto dlg = std::make_unique<CInputFunctionDlg>(doc);
                 // The title is supplied by whoever opens the chooser and differs from the row's
                 // own title, which describes the window in the registry.
                 dlg->m_strTitle = "FLI Index & User Names";
                 // The preselected input is given by name and not by index, so the text has to be
                 // written as the chooser spells it.
                 dlg->m_strSelection = "TCM (TCS)";
                 return dlg;
             })},
        {IDD_OUTPUT_FUNCTION, "Programmable Outputs (logical output chooser)", true, true,
         Factory<COutputFunctionDlg>(
             [](CQuorelDoc& doc)
             {
                 // Unlike the input chooser, this one is given no title here, only the name of the
                 // output to start with.
                 auto dlg = std::make_unique<COutputFunctionDlg>(doc);
                 // Again a name and not an index; the outputs editor test gives the same name to
                 // its first output.
                 dlg->m_strSelection = "TRIP";
                 return dlg;
             })},
        {IDD_FLI_INDEX_NAMES, "FLI Index && User Names page", true, false,
         Factory<CFLIIndexNamesPage>([](CQuorelDoc& doc) { return std::make_unique<CFLIIndexNamesPage>(doc); })},
        {IDD_MASTER_TRIP_PAGE, "Master Trip Output page", true, false,
         Factory<CMasterTripOutputPage>([](CQuorelDoc& doc) { return std::make_unique<CMasterTripOutputPage>(doc); })},
        {IDD_BREAKER_FAIL_PAGE, "Breaker Fail page", true, false,
         Factory<CBreakerFailPage>([](CQuorelDoc& doc) { return std::make_unique<CBreakerFailPage>(doc); })},
        {IDD_ULIO_CONFIG_PAGE, "ULI/ULO Configuration page", true, false,
         Factory<CULIULOConfPage>([](CQuorelDoc& doc) { return std::make_unique<CULIULOConfPage>(doc); })},
        {IDD_ULO_NAMES_PAGE, "ULO Names page", true, false,
         Factory<CUserLogOutputNamesPage>([](CQuorelDoc& doc)
                                          { return std::make_unique<CUserLogOutputNamesPage>(doc); })},
        {174, "Programmable I/O page", true, false,
         Factory<CProgrammableIOPage>([](CQuorelDoc& doc) { return std::make_unique<CProgrammableIOPage>(doc); })},
        {IDD_GLOBAL_REGISTER_PAGE, "Global Register Mapping page", true, false,
         Factory<CGlobalRegisterPage>([](CQuorelDoc& doc) { return std::make_unique<CGlobalRegisterPage>(doc); })},
        {IDD_GLOBAL_REGISTERS, "Global Register Mapping", true, true,
         Factory<CGlobalRegistersDlg>([](CQuorelDoc& doc)
                                      { return std::make_unique<CGlobalRegistersDlg>(doc, nullptr); })},
        {IDD_SECURITY_MASK, "Security Mask", true, true,
         Factory<CSecurityMaskDlg>([](CQuorelDoc&) { return std::make_unique<CSecurityMaskDlg>(); })},
        {IDD_MISCELLANEOUS_PAGE, "Miscellaneous page", true, false,
         Factory<CMiscellaneousPage>([](CQuorelDoc& doc) { return std::make_unique<CMiscellaneousPage>(doc); })},
        {IDD_USER_DISPLAY_MSGS, "User Display Messages", true, true,
         Factory<CUserDisplayMsgsDlg>([](CQuorelDoc& doc)
                                      { return std::make_unique<CUserDisplayMsgsDlg>(doc, nullptr); })},
        {IDD_USER_DEF_REGS_PAGE, "User Definable Registers page", true, false,
         Factory<CUserDefRegsPage>([](CQuorelDoc& doc) { return std::make_unique<CUserDefRegsPage>(doc); })},
        {IDD_REGISTER_CONFIG, "Register Configuration", true, true,
         Factory<CRegisterConfigDlg>(
             [](CQuorelDoc& doc)
             {
                 // The second argument is null, as in the rows of the global registers and the
                 // user display messages. The register number and the two texts follow as members,
                 // since the constructor does not take them.
                 auto dlg = std::make_unique<CRegisterConfigDlg>(doc, nullptr);
                 // Counts from 0, while the header counts from 1: 31 is column 31 of the user
                 // register table, and the header says Register 32. The two have to be changed
                 // together, or the dialog would show one register under the name of another.
                 dlg->m_nRegister = 31;
                 dlg->m_strHeader = "Register 32";
                 // The same title that the page test expects when the User Definable Registers
                 // page opens this dialog.
                 dlg->m_strTitle = "Register Configuration";
                 return dlg;
             })},
        {IDD_CONFIG_PAGE, "Configuration page", true, false,
         Factory<CConfigPage>([](CQuorelDoc& doc) { return std::make_unique<CConfigPage>(doc); })},
        {IDD_COMMUNICATION_PAGE, "Communications page", true, false,
         Factory<CCommunicationPage>([](CQuorelDoc& doc) { return std::make_unique<CCommunicationPage>(doc); })},
        {IDD_UCA_PAGE, "UCA Communications page", true, false,
         Factory<CUCACommunicationPage>([](CQuorelDoc& doc) { return std::make_unique<CUCACommunicationPage>(doc); })},
        {IDD_WAVEFORM_CAPTURE_PAGE, "Waveform Capture page", true, false,
         Factory<CWaveFormCapturePage>([](CQuorelDoc& doc) { return std::make_unique<CWaveFormCapturePage>(doc); })},
        {IDD_DFR_CAPTURE_PAGE, "Digital Fault Recorder page", true, false,
         Factory<CWaveForm_DFGCapturePage>([](CQuorelDoc& doc)
                                           { return std::make_unique<CWaveForm_DFGCapturePage>(doc); })},
        {IDD_BAUD_FRAME, "Communications Port Setup", true, true,
         Factory<CBaudFrameDlg>(
             [](CQuorelDoc&)
             {
                 // The document is not used; the two texts and the two choices below are all that
                 // the dialog is given.
                 auto dlg = std::make_unique<CBaudFrameDlg>();
                 // The title names one port, while the prompt carries the general wording that is
                 // also the row's title.
                 dlg->m_strTitle = "Rear Port RS485 (AUX.)";
                 dlg->m_strPrompt = "Communications Port Setup";
                 // Baud and frame are given as small numbers that stand for a choice, not as the
                 // speed itself.
                 dlg->m_nBaud = 4;
                 dlg->m_nFrame = 2;
                 return dlg;
             })},
        {IDD_OCI_FRONT_PANEL, "OCI Front Panel", true, true,
         Factory<COciFrontPanelDlg>([](CQuorelDoc& doc) { return std::make_unique<COciFrontPanelDlg>(doc.m_config); })},
        {IDD_TAB_LEGEND, "Tab icon legend", false, true,
         Factory<CTabLegendDlg>([](CQuorelDoc&) { return std::make_unique<CTabLegendDlg>(); })},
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
    };
}
