/*
 * Routes the oscillographics export command to one of two modal dialogs. The choice is made anew
 * at each command from the current document's relay type, firmware and special-firmware flag, so a
 * changed document needs no update here.
 */
#include "CaptureCommands.h"

#include "WaveCaptureRecordsDlg.h"
#include "WaveformDFRCaptureRecords.h"

#include "quorel/capture/model/CaptureRelay.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/MainWindow.h"

const CCommandMapBase* CCaptureCommands::GetCommandMap() const
{
    using Map = CCommandMap<CCaptureCommands>;
    // Built at the first call and shared by all instances afterwards; it can be static because it
    // holds member pointers and no object state.
    static const Map map(CCmdTarget::GetCommandMap(),
                         {
                             Map::Command(ID_FILE_EXPORT_OSCILLOGRAPHICS, &CCaptureCommands::OnExportOscillographics),
                         });
    return &map;
}

bool CCaptureCommands::UsesFaultRecords(const CQuorelDoc& doc)
{
    return UsesDigitalFaultRecorder(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware,
                                    doc.m_model.m_bSpecialFirmware != 0);
}

void CCaptureCommands::OnExportOscillographics()
{
    CQuorelDoc& doc = GetDocument();
    // The dialog gets this local by reference and runs modally, so the relay outlives its use.
    CBoundCaptureRelay relay(doc);
    if (UsesFaultRecords(doc))
    {
        WaveformDFRCaptureRecords dlg(doc, relay, GetMainWindow());
        dlg.DoModal();
    }
    else
    {
        CWaveCaptureRecordsDlg dlg(doc, relay, GetMainWindow());
        dlg.DoModal();
    }
}
