// The mode object's record exports: the waveform capture records, the load profile and the programmable curves.
#include "VyrMode.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/link/VyrProxyRecordsRelay.h"

#include "vyrpad/capture/VyrLoadProfileDlg.h"
#include "vyrpad/capture/VyrProgCurveTransferDlg.h"
#include "vyrpad/capture/VyrWaveCaptureRecordsDlg.h"

#include "platform/ui/ModalRunner.h"

namespace vyr
{
namespace
{
// The file choice comes first, so giving it up returns before the window is shown or a retrieval
// starts. The resource switch is declared first and therefore destroyed last, which keeps the
// plug-in's resources in force while the dialog is torn down. nLastOnly reaches StartRetrieval
// unchanged: 1 from ExportLoadProfile, 0 from ExportLoadProfileAll.
void RunLoadProfile(CVyrMode& mode, int nLastOnly)
{
    CResourceSwitch resources;
    CVyrProxyRecordsRelay relay(mode.GetProxy(), mode.RelayFacts());
    CVyrLoadProfileDlg dlg(relay);
    if (!dlg.SelectOutputFile())
        return;
    dlg.ShowForTransfer();
    dlg.StartRetrieval(nLastOnly);
}

void RunCurveTransfer(CVyrMode& mode, CVyrCurveTransfer::EDirection eDirection)
{
    CResourceSwitch resources;
    CVyrProxyRecordsRelay relay(mode.GetProxy(), mode.RelayFacts());
    // The dialog works on the mode's own password memory, the same one the breaker trip's password
    // step uses.
    CVyrProgCurveTransferDlg dlg(relay, mode.State().m_passwordMemory, eDirection);
    const bool bFromRelay = eDirection == CVyrCurveTransfer::kFromRelay;
    // The flag is true for a send, where the file is the source, and false for a fetch, where it
    // is the destination.
    if (!dlg.SelectCurveFile(!bFromRelay))
        return;
    dlg.ShowForTransfer();
    if (bFromRelay)
        dlg.GetCurveFromRelay();
    else
        dlg.SendCurveToRelay();
}
} // namespace

void CVyrMode::ExportWaveCapture()
{
    CResourceSwitch resources;
    CVyrProxyRecordsRelay relay(*m_pProxy, m_relayFacts);
    CVyrWaveCaptureRecordsDlg dlg(relay);
    DoModal(dlg);
}

void CVyrMode::ExportLoadProfile()
{
    RunLoadProfile(*this, 1);
}

void CVyrMode::ExportLoadProfileAll()
{
    RunLoadProfile(*this, 0);
}

void CVyrMode::ExportProgramCurves()
{
    RunCurveTransfer(*this, CVyrCurveTransfer::kFromRelay);
}

void CVyrMode::ImportProgramCurves()
{
    RunCurveTransfer(*this, CVyrCurveTransfer::kToRelay);
}
} // namespace vyr
