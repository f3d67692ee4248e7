// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "platform/ui/LocalePictures.h"
#include "resources/vyrpad/Resource.h"
#include "tests/support/FakeVyrClockRelay.h"
#include "tests/support/FakeVyrMonitorRelay.h"
#include "tests/support/ScriptedVyrRecordsRelay.h"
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
#include "vyrpad/screens/VyrLoadProfileDlg.h"
#include "vyrpad/screens/VyrLoadValuesDlg.h"
#include "vyrpad/screens/VyrMaxMinDemandDlg.h"
#include "vyrpad/screens/VyrOpRecPage.h"
#include "vyrpad/screens/VyrPasswordDlg.h"
#include "vyrpad/screens/VyrProgCurveTransferDlg.h"
#include "vyrpad/screens/VyrRestraintDlg.h"
#include "vyrpad/screens/VyrRestraintPage.h"
#include "vyrpad/screens/VyrSelectCurveDlg.h"
#include "vyrpad/screens/VyrThroughFaultPage.h"
#include "vyrpad/screens/VyrWaveCaptureRecordsDlg.h"
#include "vyrpad/screens/model/MonitorIds.h"
#include "vyrpad/screens/model/VyrHistoryHost.h"
#include "vyrpad/screens/model/VyrHistoryIds.h"
#include "vyrpad/screens/model/VyrPasswordMemory.h"

namespace
{
// The VYR clock over a relay clock of the test's, with the mode object's password memory.
struct CVyrClockState
{
    // Both members are passed to the clock window's constructor, so they live together in one
    // state that is complete before the window is made.
    vyr::CVyrPasswordMemory m_memory;
    CFakeVyrClockRelay m_relay;
};

// A monitor window's relay: on line, a three-winding relay with voltage inputs, every value zero.
struct CMonitorState
{
    CFakeVyrMonitorRelay m_relay;
    // The type code 5 is the one that the history host below also reports, together with three
    // windings. Everything else stays as the fake relay sets it up.
    CMonitorState() { m_relay.m_nRelayType = 5; }
};

// The curve, load-profile and waveform record windows over a scripted relay that holds four records of type 1.
struct CRecordsState
{
    // All three windows take the relay, but only the curve transfer window is also given the
    // password memory.
    CScriptedVyrRecordsRelay m_relay;
    vyr::CVyrPasswordMemory m_memory;
    // The type is set in the constructor, so the relay is ready before a factory's function
    // receives the state and builds its window.
    CRecordsState() { m_relay.m_nRecordType = 1; }
};

// The history sheet of a three-winding relay off line, its records at their defaults.
struct CHistoryState
{
    // Gives fixed answers in place of a live connection. The relay type and the winding answer
    // describe the same relay and have to be changed together.
    class CHost : public vyr::IVyrHistoryHost
    {
    public:
        bool IsConnected() const override { return false; }
        int GetRelayType() const override { return 5; }
        bool HasThreeWindings() const override { return true; }
        // There is no link in this state, so requests to keep the port open or hold the link are
        // accepted and ignored.
        void SetKeepPortOpen(bool) override {}
        void HoldLink(bool) override {}
    };
    // The host must stay declared before the sheet. Members are built in this order and the
    // sheet's initializer uses the host; on destruction the sheet goes first.
    CHost m_host;
    vyr::CHistoryManager m_sheet{m_host, nullptr};
};

// For history pages whose constructor takes nothing but the sheet. The restraint and differential
// fault dialogs also need a number, so their rows call PluginFactory themselves.
template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> HistoryFactory()
{
    return PluginFactory<T, CHistoryState>([](CHistoryState& state) { return std::make_unique<T>(state.m_sheet); });
}

// For monitor windows, which share one constructor form: a null first argument and then the relay.
// A window with other arguments can't use this helper.
template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> MonitorFactory()
{
    return PluginFactory<T, CMonitorState>([](CMonitorState& state)
                                           { return std::make_unique<T>(nullptr, state.m_relay); });
}
} // namespace

// Each row pairs a template's number and a title with a factory for its window. The second of the
// two flags tells whether Esc closes the window: it is false for the monitor windows and the
// history pages, and true for the rest. The window is made when a row's factory is called, not
// while the list is built.
std::vector<CDialogRow> VyrScreensDialogRows()
{
    return {
        {vyr::IDD_VYR6100X_CATALOG, "VYR6100X catalog builder", true, true,
         PluginFactory<vyr::CVyr6100XCatalog, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 // The builder starts from a catalog number loaded from the string resources, set
                 // before the window is handed over. The password memory only fills the state's
                 // place in the template; this window does not use it, so the parameter has no
                 // name.
                 auto dlg = std::make_unique<vyr::CVyr6100XCatalog>();
                 dlg->SetCatalogNumber(vyr::LoadVyrString(vyr::IDS_VYR6100X_CATALOG));
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR6100_CATALOG, "VYR6100 catalog builder", true, true,
         PluginFactory<vyr::CVyr6100Catalog, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 // This builder has a catalog string of its own. Its number must not be swapped
                 // with the one of the row above, as each belongs to its own window type.
                 auto dlg = std::make_unique<vyr::CVyr6100Catalog>();
                 dlg->SetCatalogNumber(vyr::LoadVyrString(vyr::IDS_VYR6100_CATALOG));
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_FIRMWARE_VERSION, "VYR Version", true, true,
         PluginFactory<vyr::CVyrFirmwareVersionDlg, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 // The catalog number goes into the window's choice member and not through a
                 // setter. It is the same string that the VYR6100X builder starts from.
                 auto dlg = std::make_unique<vyr::CVyrFirmwareVersionDlg>();
                 dlg->m_choice.m_strCatalog = vyr::LoadVyrString(vyr::IDS_VYR6100X_CATALOG);
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_PASSWORD, "VYR Password", true, true,
         PluginFactory<vyr::CVyrPasswordDlg, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory& memory)
             {
                 // Here the password memory is really used: the window is constructed on it. The
                 // change option is switched on before the window is handed over.
                 auto dlg = std::make_unique<vyr::CVyrPasswordDlg>(memory);
                 dlg->m_bAllowChange = 1;
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_ENTER_STRING, "VYR Enter String", true, true,
         PluginFactory<vyr::CVyrEnterStringDlg, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 // Sets the window up as for a password change. Both entries are switched on, and
                 // each has its label: the new password first, then its repetition. The third
                 // label and the caption are filled as well, so no text is left at its default.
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
        {vyr::IDD_VYR_CLOCK, "VYR Clock", true, true,
         PluginFactory<vyr::CVyrClockDlg, CVyrClockState>(
             [](CVyrClockState& state)
             { return std::make_unique<vyr::CVyrClockDlg>(state.m_memory, state.m_relay, CClockPictures{}); }),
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
                 // The window gets its relay through the constructor but its headline through a
                 // member, so the text has to be set before the window is returned.
                 auto dlg = std::make_unique<vyr::CVyrLoadProfileDlg>(state.m_relay);
                 dlg->m_strHeadline = "Retrieving the Load Profile Data";
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_PROG_CURVE_TRANSFER, "VYR Programmable Curve Transfer", true, true,
         PluginFactory<vyr::CVyrProgCurveTransferDlg, CRecordsState>(
             [](CRecordsState& state)
             {
                 // The direction given here and the progress text below belong together:
                 // kFromRelay goes with "From Unit". Change both if the row is to show the other
                 // direction.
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
}
