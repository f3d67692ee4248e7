// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "tests/support/ScriptedVyrRecordsRelay.h"
#include "vyrpad/capture/VyrLoadProfileDlg.h"
#include "vyrpad/capture/VyrProgCurveTransferDlg.h"
#include "vyrpad/capture/VyrSelectCurveDlg.h"
#include "vyrpad/capture/VyrWaveCaptureRecordsDlg.h"
#include "vyrpad/capture/model/VyrCaptureIds.h"
#include "vyrpad/shell/VyrPasswordMemory.h"

namespace
{
// The curve, load-profile and waveform record windows over a scripted relay that holds four records of type 1.
struct CRecordsState
{
    CScriptedVyrRecordsRelay m_relay;
    vyr::CVyrPasswordMemory m_memory;
    CRecordsState() { m_relay.m_nRecordType = 1; }
};
} // namespace

std::vector<CDialogRow> VyrCaptureDialogRows()
{
    return {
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
    };
}
