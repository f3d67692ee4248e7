#include "DialogRegistry.h"

#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/ConnectIds.h"
#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/UnitInformationDlg.h"
#include "quorel/control/BreakerConfirmDlg.h"
#include "quorel/control/ClockDlg.h"
#include "quorel/control/ControlIds.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"
#include "quorel/elements/DirectionalDlg.h"
#include "quorel/elements/DistanceDlg.h"
#include "quorel/elements/FrequencyDlg.h"
#include "quorel/elements/OvercurrentDlg.h"
#include "quorel/elements/SyncCheckDlg.h"
#include "quorel/elements/VoltageAltDlg.h"
#include "quorel/elements/VoltageDlg.h"
#include "quorel/elements/RecloseShotDlg.h"
#include "quorel/elements/RecloserDlg.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/frame/AboutDlg.h"
#include "quorel/frame/FrameIds.h"
#include "quorel/history/FaultRecordsPage.h"
#include "quorel/history/FaultSummaryPage.h"
#include "quorel/history/HistoryIds.h"
#include "quorel/history/HistoryLegendDlg.h"
#include "quorel/history/InitHistoryPage.h"
#include "quorel/monitor/DemandValuesDlg.h"
#include "quorel/monitor/LoadValuesDlg.h"
#include "quorel/monitor/MaxMinDemandDlg.h"
#include "quorel/monitor/MonitorPQMDlg.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/progress/ProgressWnd.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserReg.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "quorel/settings/AlarmPage.h"
#include "quorel/settings/Alt1Page.h"
#include "quorel/settings/Alt2Page.h"
#include "quorel/settings/CounterPage.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/PrimaryPage.h"
#include "quorel/settings/SettingValueDlg.h"
#include "quorel/settings/SettingsIds.h"
#include "quorel/settings/TabLegendDlg.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/FirmwareVersionDlg.h"
#include "quorel/start/Kzr4300XCatalog.h"
#include "quorel/start/Kzr6100Catalog.h"
#include "quorel/start/Kzr6100XCatalog.h"
#include "quorel/start/OffLineStartDlg.h"
#include "quorel/start/OperatingModeDlg.h"
#include "quorel/start/StartIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"
#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "tests/support/FakeVyrMonitorRelay.h"
#include "vyrpad/controls/SettingChoiceDlg.h"
#include "vyrpad/controls/SettingNumberDlg.h"
#include "vyrpad/controls/SettingValueCell.h"
#include "vyrpad/controls/UnitInfoDlg.h"
#include "vyrpad/controls/VyrBaudFrameDlg.h"
#include "vyrpad/controls/VyrControlsIds.h"
#include "vyrpad/controls/VyrRegisterConfigDlg.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/core/CommonRecordRows.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/screens/HistoryInitialPage.h"
#include "vyrpad/screens/HistoryLegendDlg.h"
#include "vyrpad/screens/HistoryManager.h"
#include "vyrpad/screens/ScreensIds.h"
#include "vyrpad/screens/Vyr6100Catalog.h"
#include "vyrpad/screens/Vyr6100XCatalog.h"
#include "vyrpad/screens/VyrAcquisitionStatusDlg.h"
#include "vyrpad/screens/VyrClockDlg.h"
#include "vyrpad/screens/VyrDemandValuesDlg.h"
#include "vyrpad/screens/VyrDiffFaultDlg.h"
#include "vyrpad/screens/VyrDiffFaultPage.h"
#include "vyrpad/screens/VyrDifferentialValuesDlg.h"
#include "vyrpad/screens/VyrEnterStringDlg.h"
#include "vyrpad/screens/VyrFirmwareVersionDlg.h"
#include "vyrpad/screens/VyrLoadValuesDlg.h"
#include "vyrpad/screens/VyrMaxMinDemandDlg.h"
#include "vyrpad/screens/VyrOpRecPage.h"
#include "vyrpad/screens/VyrPasswordDlg.h"
#include "vyrpad/screens/VyrLoadProfileDlg.h"
#include "vyrpad/screens/VyrProgCurveTransferDlg.h"
#include "vyrpad/screens/VyrSelectCurveDlg.h"
#include "vyrpad/screens/VyrWaveCaptureRecordsDlg.h"
#include "vyrpad/screens/VyrRestraintDlg.h"
#include "vyrpad/screens/VyrRestraintPage.h"
#include "vyrpad/screens/VyrThroughFaultPage.h"
#include "vyrpad/screens/model/MonitorIds.h"
#include "vyrpad/screens/model/VyrHistoryHost.h"
#include "vyrpad/screens/model/VyrHistoryIds.h"
#include "vyrpad/screens/model/VyrPasswordMemory.h"
#include "vyrpad/settings/PrimaryInitial.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/TabIconLegendDlg.h"
#include "vyrpad/settings/VyrAlarmPage.h"
#include "vyrpad/settings/VyrCounterPage.h"
#include "vyrpad/settings/VyrSettingsIds.h"
#include "vyrpad/settings/VyrAlternate1Page.h"
#include "vyrpad/settings/VyrAlternate2Page.h"
#include "vyrpad/settings/VyrDifferentialDlg.h"
#include "vyrpad/settings/VyrGroundOvercurrentDlg.h"
#include "vyrpad/settings/VyrPrimaryPage.h"
#include "vyrpad/settings/VyrWinding1OvercurrentDlg.h"
#include "vyrpad/settings/VyrWinding2OvercurrentDlg.h"
#include "vyrpad/settings/VyrWinding3OvercurrentDlg.h"
#include "vyrpad/settings/model/VyrElementIds.h"

#include "tests/support/FakeVyrClockRelay.h"
#include "tests/support/ScriptedVyrRecordsRelay.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/UiCodes.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace
{
// A template dialog with the document it is built on; the document is made before it.
template <class T> class CTemplateDialog : public CDialogUnderTest
{
public:
    template <class Make> explicit CTemplateDialog(Make make)
    {
        m_doc.ResetToDefaults();
        m_pDlg = make(m_doc);
    }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }
    T& Get() { return *m_pDlg; }

private:
    CQuorelDoc m_doc;
    std::unique_ptr<T> m_pDlg;
};

template <class T, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> Factory(Make make)
{
    return [make] { return std::make_unique<CTemplateDialog<T>>(make); };
}

// A VYR plug-in dialog with what the mode object gives it (its password memory).
template <class T> class CVyrDialog : public CDialogUnderTest
{
public:
    template <class Make> explicit CVyrDialog(Make make) { m_pDlg = make(m_memory); }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }

private:
    vyr::CVyrPasswordMemory m_memory;
    std::unique_ptr<T> m_pDlg;
};

template <class T, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> VyrFactory(Make make)
{
    return [make] { return std::make_unique<CVyrDialog<T>>(make); };
}

// The progress window: three children by id, built in code.
class CProgressUnderTest : public CDialogUnderTest
{
public:
    CProgressUnderTest() : m_wnd(nullptr, "Progress")
    {
        m_wnd.SetRememberPosition(false);
        m_wnd.SetStatusText("Uploading Point Map from a Relay....");
    }
    QWidget* Window() override { return m_wnd.GetWindow(); }
    std::vector<CDialog::CControl> Controls() override
    {
        std::vector<CDialog::CControl> controls;
        for (int nID : {CProgressWnd::kIdStatusText, CProgressWnd::kIdProgressBar, CProgressWnd::kIdCancel})
            if (QWidget* control = m_wnd.GetDlgItem(nID))
                controls.push_back({nID, control, nID == CProgressWnd::kIdCancel ? unsigned(WS_TABSTOP) : 0u});
        return controls;
    }

private:
    CProgressWnd m_wnd;
};

// A plug-in dialog with what it is built on (a record, a value cell), which lives as long as the dialog.
template <class T, class State> class CPluginDialog : public CDialogUnderTest
{
public:
    template <class Make> explicit CPluginDialog(Make make) : m_pState(std::make_unique<State>())
    {
        m_pDlg = make(*m_pState);
    }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }

private:
    std::unique_ptr<State> m_pState; // made first, gone last
    std::unique_ptr<T> m_pDlg;
};

template <class T, class State, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> PluginFactory(Make make)
{
    return [make] { return std::make_unique<CPluginDialog<T, State>>(make); };
}

// A value cell over one setting of a small record: a choice of two or a number of scale row 1.
struct CCellState
{
    vyr::SettingDescriptor m_descriptor;
    int32_t m_lValue = 150;
    std::string m_choices[2] = {"Disable  ", "Enable  "};
    vyr::CSettingValueCell m_cell;

    explicit CCellState(bool bNumeric)
    {
        m_descriptor.m_plValue = &m_lValue;
        m_descriptor.m_bNumeric = bNumeric;
        m_descriptor.m_nRow = 1;
        m_descriptor.m_strCaption = bNumeric ? "Select Pickup" : "Select Curve";
        m_descriptor.m_strLabel = bNumeric ? "51P Pickup" : "150P Enable";
        if (!bNumeric)
        {
            m_lValue = 1;
            m_descriptor.m_nChoiceCount = 2;
            m_descriptor.m_pChoiceTexts = m_choices;
        }
        m_cell.SetSetting(&m_descriptor);
    }
};
struct CChoiceCellState : CCellState
{
    CChoiceCellState() : CCellState(false) {}
};
struct CNumberCellState : CCellState
{
    CNumberCellState() : CCellState(true) {}
};

// The VYR clock over a relay clock of the test's, with the mode object's password memory.
struct CVyrClockState
{
    vyr::CVyrPasswordMemory m_memory;
    CFakeVyrClockRelay m_relay;
};

struct CRegisterState
{
    CUserReg m_record;
    vyr::CSettingRangeTable m_table;
    CRegisterState()
    {
        m_record.Initialize();
        vyr::SetVyrIndex(m_record);
    }
};

struct CNoState
{
};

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

// A monitor window's relay: on line, a three-winding relay with voltage inputs, every value zero.
struct CMonitorState
{
    CFakeVyrMonitorRelay m_relay;
    CMonitorState() { m_relay.m_nRelayType = 5; }
};

// The curve, load-profile and waveform record windows over a scripted relay that holds four records of type 1.
struct CRecordsState
{
    CScriptedVyrRecordsRelay m_relay;
    vyr::CVyrPasswordMemory m_memory;
    CRecordsState() { m_relay.m_nRecordType = 1; }
};

// The history sheet of a three-winding relay off line, its records at their defaults.
struct CHistoryState
{
    class CHost : public vyr::IVyrHistoryHost
    {
    public:
        bool IsConnected() const override { return false; }
        int GetRelayType() const override { return 5; }
        bool HasThreeWindings() const override { return true; }
        void SetKeepPortOpen(bool) override {}
        void HoldLink(bool) override {}
    };
    CHost m_host;
    vyr::CHistoryManager m_sheet{m_host, nullptr};
};

template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> HistoryFactory()
{
    return PluginFactory<T, CHistoryState>([](CHistoryState& state) { return std::make_unique<T>(state.m_sheet); });
}

template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> MonitorFactory()
{
    return PluginFactory<T, CMonitorState>([](CMonitorState& state)
                                           { return std::make_unique<T>(nullptr, state.m_relay); });
}

std::vector<CDialogRow> MakeRows()
{
    std::vector<CDialogRow> rows = {
        {IDD_ABOUTBOX, "About", true, true,
         Factory<CAboutDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CAboutDlg>();
                 dlg->LoadTexts();
                 return dlg;
             })},
        {IDD_OPERATING_MODE, "Operating mode", false, true,
         Factory<COperatingModeDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<COperatingModeDlg>();
                 dlg->m_nMode = COperatingModeDlg::kDirectAccess;
                 dlg->m_strVersion = LoadString(IDS_VERSION);
                 return dlg;
             })},
        {IDD_OFFLINE_START, "Off-line start", false, true,
         Factory<COffLineStartDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<COffLineStartDlg>(doc);
                 dlg->m_strVersion = LoadString(IDS_VERSION);
                 return dlg;
             })},
        {IDD_KZR6100X_CATALOG, "KZR6100X catalog builder", true, true,
         Factory<CKzr6100XCatalog>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CKzr6100XCatalog>(doc);
                 dlg->SetCatalogNumber(LoadString(IDS_KZR6100X_CATALOG));
                 return dlg;
             })},
        {IDD_KZR6100_CATALOG, "KZR6100 catalog builder", true, true,
         Factory<CKzr6100Catalog>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CKzr6100Catalog>(doc);
                 dlg->SetCatalogNumber(LoadString(IDS_KZR6100_CATALOG));
                 return dlg;
             })},
        {IDD_KZR4300X_CATALOG, "KZR4300X catalog builder", true, true,
         Factory<CKzr4300XCatalog>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CKzr4300XCatalog>(doc);
                 dlg->SetCatalogNumber(LoadString(IDS_KZR4300X_CATALOG));
                 return dlg;
             })},
        {IDD_COMM_PORT_SETUP, "Comm Port Setup", true, true,
         Factory<CCommPortSetupDlg>([](CQuorelDoc& doc) { return std::make_unique<CCommPortSetupDlg>(doc); })},
        {IDD_FIRMWARE_VERSION, "Version", true, true,
         Factory<CFirmwareVersionDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CFirmwareVersionDlg>();
                 dlg->m_choice.m_nKind = CFirmwareVersionChoice::kKindKzr6100X;
                 dlg->m_choice.m_strCatalog = LoadString(IDS_KZR6100X_CATALOG);
                 return dlg;
             })},
        {IDD_UNIT_ADDRESS, "Unit Address", true, true,
         Factory<CUnitAddressDlg>([](CQuorelDoc& doc) { return std::make_unique<CUnitAddressDlg>(doc); })},
        {IDD_UNIT_INFORMATION, "Unit Information", true, true,
         Factory<CUnitInformationDlg>([](CQuorelDoc&) { return std::make_unique<CUnitInformationDlg>(); })},
        {IDD_PASSWORD, "Password", true, true,
         Factory<CPasswordDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CPasswordDlg>(doc);
                 dlg->m_bAllowChange = 1;
                 return dlg;
             })},
        {IDD_ENTER_STRING, "Enter String", true, true,
         Factory<CEnterStringDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CEnterStringDlg>();
                 dlg->m_strCaption = "Change Password";
                 dlg->m_bShowFirst = 1;
                 dlg->m_bShowSecond = 1;
                 dlg->m_strLabel1 = "Enter New Password        (0-9, A-Z)";
                 dlg->m_strLabel2 = "Reenter New Password    (0-9, A-Z)";
                 dlg->m_strLabel3 = "Relay Password:  ";
                 return dlg;
             })},
        {IDD_CLOCK, "Clock", true, true,
         Factory<CClockDlg>([](CQuorelDoc& doc) { return std::make_unique<CClockDlg>(doc, CClockPictures{}); })},
        {IDD_TERMINAL, "Terminal", true, true,
         Factory<CTerminal>([](CQuorelDoc& doc) { return std::make_unique<CTerminal>(doc); })},
        {IDD_BREAKER_CONFIRM, "Breaker confirmation", true, true,
         Factory<CBreakerConfirmDlg>([](CQuorelDoc&) { return std::make_unique<CBreakerConfirmDlg>(); })},
        // A page ends with its sheet, not on Esc.
        {IDD_INIT_SETTINGS, "Settings sheet's first page", true, false,
         Factory<CInitSettingsPage>([](CQuorelDoc& doc) { return std::make_unique<CInitSettingsPage>(doc); })},
        {IDD_ALARM_PAGE, "Alarm Thresholds page", true, false,
         Factory<CAlarmPage>([](CQuorelDoc& doc) { return std::make_unique<CAlarmPage>(doc); })},
        {IDD_COUNTER_PAGE, "Counters page", true, false,
         Factory<CCounterPage>([](CQuorelDoc& doc) { return std::make_unique<CCounterPage>(doc); })},
        {IDD_SETTING_VALUE, "Setting value", true, true,
         Factory<CSettingValueDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CSettingValueDlg>();
                 dlg->m_strCaption = LoadString(IDS_ENTER_CAPTION);
                 dlg->m_strLabel = "Low Power Factor";
                 dlg->m_Range = doc.GetRangeTable().GetSettingRange(10);
                 dlg->m_nKind = CSettingValueEditor::kKindDisable;
                 dlg->m_nValue = 90;
                 return dlg;
             })},
        {IDD_INCOMPATIBLE_FILE, "Incompatible Read File and Online Relay Data", true, true,
         Factory<CIncompatibleFileDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CIncompatibleFileDlg>();
                 dlg->m_strFileCatalog = "File Catalog #   930R1000061001";
                 dlg->m_strFileFirmware = "File CPU Firmware #   V5.41";
                 dlg->m_strWarning = "File is \"IEC\" and relay is \"ANSI\".  Primary, Alternate1, Alternate2 will not "
                                     "be read.  Click OK to continue or Cancel to terminate file read.";
                 return dlg;
             })},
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
        {SettingsPageRow(kPagePrimary).m_nTemplate, "Primary page", true, false,
         Factory<CPrimaryPage>([](CQuorelDoc& doc) { return std::make_unique<CPrimaryPage>(doc); })},
        {SettingsPageRow(kPageAlternate1).m_nTemplate, "Alternate 1 page", true, false,
         Factory<CAlt1Page>([](CQuorelDoc& doc) { return std::make_unique<CAlt1Page>(doc); })},
        {SettingsPageRow(kPageAlternate2).m_nTemplate, "Alternate 2 page", true, false,
         Factory<CAlt2Page>([](CQuorelDoc& doc) { return std::make_unique<CAlt2Page>(doc); })},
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
                 auto dlg = std::make_unique<CRecloseShotDlg>(nullptr);
                 CRecloserRules recloser(doc.m_aGroups[0], doc.GetRangeTable(), ElementContextOf(doc));
                 recloser.Open();
                 dlg->m_rules = *recloser.ShotClick(IDC_79_SHOT1_SELECT);
                 return dlg;
             })},
        {IDD_TAB_LEGEND, "Tab icon legend", false, true,
         Factory<CTabLegendDlg>([](CQuorelDoc&) { return std::make_unique<CTabLegendDlg>(); })},
        {IDD_FORCE_PHYSICAL, "Force Physical Inputs", true, true,
         Factory<CForcePhysicalInputsDlg>([](CQuorelDoc& doc)
                                          { return std::make_unique<CForcePhysicalInputsDlg>(doc); })},
        {IDD_PULSE_OUTPUTS, "Pulse Physical Outputs", true, true,
         Factory<CPulseOutputsDlg>([](CQuorelDoc& doc) { return std::make_unique<CPulseOutputsDlg>(doc); })},
        // The metering monitor windows stay open on Enter and Esc.
        {IDD_LOAD_VALUES, "Load Values", true, false,
         Factory<CLoadValuesDlg>([](CQuorelDoc& doc) { return std::make_unique<CLoadValuesDlg>(doc); })},
        {IDD_DEMAND_VALUES, "Demand Values", true, false,
         Factory<CDemandValuesDlg>([](CQuorelDoc& doc) { return std::make_unique<CDemandValuesDlg>(doc); })},
        {IDD_MAXMIN_DEMAND, "Max/Min Demand Values", true, false,
         Factory<CMaxMinDemandDlg>([](CQuorelDoc& doc) { return std::make_unique<CMaxMinDemandDlg>(doc); })},
        {IDD_MONITOR_PQM, "Monitoring PQM", true, false,
         Factory<CMonitorPQMDlg>([](CQuorelDoc& doc) { return std::make_unique<CMonitorPQMDlg>(doc); })},
        // The History sheet's pages end with their sheet, not on Esc.
        {IDD_INIT_HISTORY, "History sheet's first page", true, false,
         Factory<CInitHistoryPage>([](CQuorelDoc&) { return std::make_unique<CInitHistoryPage>(); })},
        {IDD_FAULT_SUMMARY, "Fault Summary", true, false,
         Factory<CFaultSummaryPage>([](CQuorelDoc& doc) { return std::make_unique<CFaultSummaryPage>(doc); })},
        {IDD_FAULT_RECORDS, "Fault Records", true, false,
         Factory<CFaultRecordsPage>([](CQuorelDoc& doc) { return std::make_unique<CFaultRecordsPage>(doc); })},
        {IDD_HISTORY_LEGEND, "History tab icon legend", false, true,
         Factory<CHistoryLegendDlg>([](CQuorelDoc&) { return std::make_unique<CHistoryLegendDlg>(); })},
        // Esc cancels the progress window only while a transfer pumps its events with Esc cancelling.
        {0, "Progress", true, false, [] { return std::make_unique<CProgressUnderTest>(); }},
        {vyr::IDD_VYR6100X_CATALOG, "VYR6100X catalog builder", true, true,
         VyrFactory<vyr::CVyr6100XCatalog>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyr6100XCatalog>();
                 dlg->SetCatalogNumber(vyr::LoadVyrString(vyr::IDS_VYR6100X_CATALOG));
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR6100_CATALOG, "VYR6100 catalog builder", true, true,
         VyrFactory<vyr::CVyr6100Catalog>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyr6100Catalog>();
                 dlg->SetCatalogNumber(vyr::LoadVyrString(vyr::IDS_VYR6100_CATALOG));
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_FIRMWARE_VERSION, "VYR Version", true, true,
         VyrFactory<vyr::CVyrFirmwareVersionDlg>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyrFirmwareVersionDlg>();
                 dlg->m_choice.m_strCatalog = vyr::LoadVyrString(vyr::IDS_VYR6100X_CATALOG);
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_PASSWORD, "VYR Password", true, true,
         VyrFactory<vyr::CVyrPasswordDlg>(
             [](vyr::CVyrPasswordMemory& memory)
             {
                 auto dlg = std::make_unique<vyr::CVyrPasswordDlg>(memory);
                 dlg->m_bAllowChange = 1;
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_ENTER_STRING, "VYR Enter String", true, true,
         VyrFactory<vyr::CVyrEnterStringDlg>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyrEnterStringDlg>();
                 dlg->m_strCaption = vyr::LoadVyrString(vyr::IDS_CHANGE_PASSWORD);
                 dlg->m_bShowFirst = 1;
                 dlg->m_bShowSecond = 1;
                 dlg->m_strLabel3 = vyr::LoadVyrString(vyr::IDS_RELAY_PASSWORD_CHANGE);
                 dlg->m_strLabel1 = vyr::LoadVyrString(vyr::IDS_NEW_PASSWORD_LABEL);
                 dlg->m_strLabel2 = vyr::LoadVyrString(vyr::IDS_REENTER_PASSWORD_LABEL);
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_SETTING_VALUE, "VYR value entry", true, true,
         PluginFactory<vyr::CVyrSettingValueDlg, CNoState>(
             [](CNoState&)
             {
                 auto dlg = std::make_unique<vyr::CVyrSettingValueDlg>();
                 dlg->m_strCaption = "Enter";
                 dlg->m_strLabel = "Trip Failure Time";
                 vyr::CSettingRangeTable().GetSettingRange(dlg->m_entry.m_row, 24);
                 dlg->m_entry.m_lValue = 26;
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_UNIT_INFO, "VYR Unit Information", true, true,
         PluginFactory<vyr::CUnitInfoDlg, CNoState>(
             [](CNoState&)
             {
                 CUnitInfo info;
                 std::snprintf(info.m_szProduct, sizeof info.m_szProduct, "VYR6100X");
                 std::snprintf(info.m_szCatalog, sizeof info.m_szCatalog, "5210SP01-1100");
                 info.m_fCpuVersion = 2.4f;
                 info.m_fDspVersion = 1.05f;
                 info.m_fFrontPanelVersion = 1.1f;
                 info.m_fRearCommVersion = 25.5f;
                 info.m_dwSerialNumber = 123456;
                 auto dlg = std::make_unique<vyr::CUnitInfoDlg>();
                 dlg->SetInfo(info);
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_SETTING_CHOICE, "VYR value cell choice", true, true,
         PluginFactory<vyr::CSettingChoiceDlg, CChoiceCellState>(
             [](CChoiceCellState& state) { return std::make_unique<vyr::CSettingChoiceDlg>(&state.m_cell); }),
         kPluginModule},
        {vyr::IDD_SETTING_NUMBER, "VYR value cell number", true, true,
         PluginFactory<vyr::CSettingNumberDlg, CNumberCellState>(
             [](CNumberCellState& state) { return std::make_unique<vyr::CSettingNumberDlg>(&state.m_cell); }),
         kPluginModule},
        {vyr::IDD_VYR_BAUD_FRAME, "VYR Communications Port Setup", true, true,
         PluginFactory<vyr::CVyrBaudFrameDlg, CNoState>(
             [](CNoState&)
             {
                 auto dlg = std::make_unique<vyr::CVyrBaudFrameDlg>();
                 dlg->m_strPortTitle = "Front Port RS232 (or COM1)";
                 dlg->m_strCaption = "Communications Port Setup";
                 dlg->m_choice.m_bTwoChoice = true;
                 dlg->m_nBaud = 4;
                 dlg->m_nFrame = 6;
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_CLOCK, "VYR Clock", true, true,
         PluginFactory<vyr::CVyrClockDlg, CVyrClockState>(
             [](CVyrClockState& state)
             { return std::make_unique<vyr::CVyrClockDlg>(state.m_memory, state.m_relay, CClockPictures{}); }),
         kPluginModule},
        {vyr::IDD_VYR_REGISTER, "VYR User Definable Register", true, true,
         PluginFactory<vyr::CVyrRegisterConfigDlg, CRegisterState>(
             [](CRegisterState& state)
             {
                 auto dlg = std::make_unique<vyr::CVyrRegisterConfigDlg>(state.m_record, state.m_table);
                 dlg->m_strTitle = "Register 1";
                 dlg->m_strCaption = "Register Configuration";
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
        // A monitor window closes only through its close box: Esc leaves it open.
        {vyr::IDD_VYR_DIFFERENTIAL_VALUES, "VYR Differential Values", true, false,
         MonitorFactory<vyr::CVyrDifferentialValuesDlg>(), kPluginModule},
        {vyr::IDD_VYR_LOAD_VALUES, "VYR Load Values", true, false, MonitorFactory<vyr::CVyrLoadValuesDlg>(),
         kPluginModule},
        {vyr::IDD_VYR_DEMAND_VALUES, "VYR Demand Values", true, false, MonitorFactory<vyr::CVyrDemandValuesDlg>(),
         kPluginModule},
        {vyr::IDD_VYR_MAXMIN_DEMAND, "VYR Max/Min Demand Values", true, false,
         MonitorFactory<vyr::CVyrMaxMinDemandDlg>(), kPluginModule},
        {vyr::IDD_VYR_ACQUISITION_STATUS, "VYR Acquisition Status", true, false,
         MonitorFactory<vyr::CVyrAcquisitionStatusDlg>(), kPluginModule},
        {vyr::IDD_VYR_WAVE_CAPTURE_RECORDS, "VYR Waveform Capture Records", true, true,
         PluginFactory<vyr::CVyrWaveCaptureRecordsDlg, CRecordsState>(
             [](CRecordsState& state) { return std::make_unique<vyr::CVyrWaveCaptureRecordsDlg>(state.m_relay); }),
         kPluginModule},
        // The progress windows of a transfer: Esc asks the transfer to stop, or closes the window after it.
        {vyr::IDD_VYR_LOAD_PROFILE, "VYR Load Profile", true, true,
         PluginFactory<vyr::CVyrLoadProfileDlg, CRecordsState>(
             [](CRecordsState& state)
             {
                 auto dlg = std::make_unique<vyr::CVyrLoadProfileDlg>(state.m_relay);
                 dlg->m_strHeadline = "Retrieving the Load Profile Data";
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_PROG_CURVE_TRANSFER, "VYR Programmable Curve Transfer", true, true,
         PluginFactory<vyr::CVyrProgCurveTransferDlg, CRecordsState>(
             [](CRecordsState& state)
             {
                 auto dlg = std::make_unique<vyr::CVyrProgCurveTransferDlg>(state.m_relay, state.m_memory,
                                                                            vyr::CVyrCurveTransfer::kFromRelay);
                 dlg->m_strProgress = "Retrieving the Programmable Curve Data From Unit";
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_SELECT_CURVE, "VYR Select Curve", true, true,
         PluginFactory<vyr::CVyrSelectCurveDlg, CNoState>([](CNoState&)
                                                          { return std::make_unique<vyr::CVyrSelectCurveDlg>(); }),
         kPluginModule},
        // The history sheet's pages end with their sheet, not on Esc.
        {vyr::IDD_VYR_HISTORY_INITIAL, "VYR history sheet's first page", true, false,
         HistoryFactory<vyr::CHistoryInitialPage>(), kPluginModule},
        {vyr::IDD_VYR_OPREC_PAGE, "VYR Operations Records", true, false, HistoryFactory<vyr::CVyrOpRecPage>(),
         kPluginModule},
        {vyr::IDD_VYR_RESTRAINT_DLG, "VYR Harmonic Restraint Records", true, true,
         PluginFactory<vyr::CVyrRestraintDlg, CHistoryState>(
             [](CHistoryState& state) { return std::make_unique<vyr::CVyrRestraintDlg>(state.m_sheet, 0); }),
         kPluginModule},
        {vyr::IDD_VYR_RESTRAINT_PAGE, "VYR Harmonic Restraint", true, false, HistoryFactory<vyr::CVyrRestraintPage>(),
         kPluginModule},
        {vyr::IDD_VYR_DIFF_FAULT_PAGE, "VYR Differential Fault Records", true, false,
         HistoryFactory<vyr::CVyrDiffFaultPage>(), kPluginModule},
        {vyr::IDD_VYR_HISTORY_LEGEND, "VYR history tab icon legend", false, true,
         PluginFactory<vyr::CHistoryLegendDlg, CNoState>([](CNoState&)
                                                         { return std::make_unique<vyr::CHistoryLegendDlg>(); }),
         kPluginModule},
        {vyr::IDD_VYR_THROUGH_FAULT_PAGE, "VYR Through Fault", true, false, HistoryFactory<vyr::CVyrThroughFaultPage>(),
         kPluginModule},
        {vyr::IDD_VYR_DIFF_FAULT_DLG, "VYR Differential Fault", true, true,
         PluginFactory<vyr::CVyrDiffFaultDlg, CHistoryState>(
             [](CHistoryState& state) { return std::make_unique<vyr::CVyrDiffFaultDlg>(state.m_sheet, 0); }),
         kPluginModule},
    };
    return rows;
}
} // namespace

const std::vector<CDialogRow>& DialogRegistry()
{
    QuorelResources();
    // Rows are written where their windows' work added them; the dump and the sweep list them in a fixed order:
    // the program's, then each plug-in's, each in template order with windows without a template last.
    static const std::vector<CDialogRow> rows = []
    {
        std::vector<CDialogRow> made = MakeRows();
        std::stable_sort(made.begin(), made.end(),
                         [](const CDialogRow& a, const CDialogRow& b)
                         {
                             auto key = [](const CDialogRow& r)
                             { return std::tuple(r.m_strModule != kProgramModule, r.m_nTemplate == 0, r.m_nTemplate); };
                             return key(a) < key(b);
                         });
        return made;
    }();
    return rows;
}

const CDialogRow* FindDialogRow(int nTemplate, const std::string& module)
{
    for (const CDialogRow& row : DialogRegistry())
        if (row.m_nTemplate == nTemplate && row.m_strModule == module)
            return &row;
    return nullptr;
}
