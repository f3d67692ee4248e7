// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "vyrpad/history/HistoryInitialPage.h"
#include "vyrpad/history/HistoryLegendDlg.h"
#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/history/VyrDiffFaultDlg.h"
#include "vyrpad/history/VyrDiffFaultPage.h"
#include "vyrpad/history/VyrOpRecPage.h"
#include "vyrpad/history/VyrRestraintDlg.h"
#include "vyrpad/history/VyrRestraintPage.h"
#include "vyrpad/history/VyrThroughFaultPage.h"
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/link/VyrHistoryHost.h"

namespace
{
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
} // namespace

std::vector<CDialogRow> VyrHistoryDialogRows()
{
    return {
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
