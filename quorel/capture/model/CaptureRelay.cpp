/*
 * Carries the capture windows' requests to the bound protocol exports and opens and closes the
 * link they need. Open must succeed before the reads, starts and stops, which pass straight
 * through without looking at m_bOpen. That flag lets Open and Close be called repeatedly, as the
 * destructor does when it closes once more.
 */
#include "CaptureRelay.h"

#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

bool CBoundCaptureRelay::Open()
{
    if (m_bOpen)
        return true;
    const int nResult = OpenRelayLink(m_doc.m_commPort, m_doc.m_bRemote != 0);
    // A port that was open already serves as well as one opened here.
    m_bOpen = nResult == kPortInfoOpened || nResult == kPortInfoAlreadyOpen;
    return m_bOpen;
}

void CBoundCaptureRelay::Close()
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    CloseRelayLink(m_doc.m_bRemote != 0);
}

int CBoundCaptureRelay::GetWcapStat(CWaveCapture& record)
{
    return ProtoGetWcapStat(&record);
}

int CBoundCaptureRelay::WcapStartStop(int nStart)
{
    return ProtoWcapStartStop(nStart);
}

int CBoundCaptureRelay::GetWcapHeaders(CWaveCapture& record)
{
    return ProtoGetWcapHeaders(&record);
}

int CBoundCaptureRelay::GetWcapRecord(CWaveCapture& headers, CWcapDataRecd& data)
{
    return ProtoGetWcapRecord(&headers, &data);
}

int CBoundCaptureRelay::GetDfrWcapStat(CDfrWaveCapture& record)
{
    return ProtoGetDfrWcapStat(&record);
}

int CBoundCaptureRelay::GetDfrWcapConfigHeaders(CDfrWaveCapture& record)
{
    return ProtoGetDfrWcapConfigHeaders(&record);
}

int CBoundCaptureRelay::GetDfrWcapConfig(CDfrWaveCapture& record)
{
    return ProtoGetDfrWcapConfig(&record);
}

int CBoundCaptureRelay::GetDfrWcapQcyDataPoints(CDfrWaveCapture& record)
{
    return ProtoGetDfrWcapQcyDataPoints(&record);
}

int CBoundCaptureRelay::DfrWcapStartStopWOPasswd(const std::string& password, int nStart)
{
    return ProtoDfrWcapStartStopWOPasswd(password.c_str(), nStart);
}

int CBoundCaptureRelay::CheckIfDFRrunning(float fFirmware)
{
    // The control structure (20 bytes) and the record status (202 bytes) as the relay lays them out, zeroed
    // first; the read fills the run state among the first words.
    uint16_t awControl[10] = {};
    uint16_t awRecordStatus[101] = {};
    float fVersion = fFirmware;
    // The && binds tighter than the ?:, so 1 needs both a successful read and a first control word
    // other than 0. The export gets the address of a local copy of the firmware version.
    return ProtoGetControlAndRecordStat(awControl, awRecordStatus, &fVersion, 0) && awControl[0] != 0 ? 1 : 0;
}
