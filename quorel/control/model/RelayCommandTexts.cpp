/*
 * Decides from the document's relay type and firmware whether Start and Stop drive the fault
 * recorder or the waveform capture, and words the outcome. CaptureResult is told which one it was
 * and does not work it out again, so one answer must serve both the command and its message.
 */
#include "RelayCommandTexts.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

bool CRelayCommandTexts::CaptureUsesFaultRecorder(const CQuorelDoc& doc)
{
    return CaptureCommandsUseFaultRecorder(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware,
                                           doc.m_model.m_bSpecialFirmware != 0);
}

std::string CRelayCommandTexts::CaptureResult(bool bFaultRecorder, bool bStart, bool bSucceeded)
{
    if (bFaultRecorder)
    {
        if (bSucceeded)
            return bStart ? "DFR Enabled" : "DFR Disabled";
        return bStart ? "WcapDFRStartStop(START) Failed !" : "WcapDFRStartStop(STOP) Failed !";
    }
    if (bSucceeded)
        return bStart ? "Waveform Capture Started." : "Waveform Capture Stopped.";
    return bStart ? "WcapStartStop(START) Failed !" : "WcapStartStop(STOP) Failed !";
}
