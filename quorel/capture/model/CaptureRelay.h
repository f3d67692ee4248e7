#pragma once

#include "quorel/link/LinkInUse.h"

#include <cstdint>
#include <string>

class CDfrWaveCapture;
class CQuorelDoc;
class CWaveCapture;
class CWcapDataRecd;

// The relay as the capture windows reach it: the link opened and closed again, and the waveform capture's and
// the fault recorder's reads, starts and stops. Each call returns 1 on success and 0 on failure, as the protocol
// library's exports do.
class ICaptureRelay
{
public:
    virtual ~ICaptureRelay() = default;

    // True when the link can be used (also when the port was open already).
    virtual bool Open() = 0;
    // Closes the link when Open opened it (a modem link stays up).
    virtual void Close() = 0;

    virtual int GetWcapStat(CWaveCapture& record) = 0;
    virtual int WcapStartStop(int nStart) = 0; // 1 start, 0 stop
    virtual int GetWcapHeaders(CWaveCapture& record) = 0;
    virtual int GetWcapRecord(CWaveCapture& headers, CWcapDataRecd& data) = 0;

    virtual int GetDfrWcapStat(CDfrWaveCapture& record) = 0;
    virtual int GetDfrWcapConfigHeaders(CDfrWaveCapture& record) = 0;
    virtual int GetDfrWcapConfig(CDfrWaveCapture& record) = 0;
    virtual int GetDfrWcapQcyDataPoints(CDfrWaveCapture& record) = 0;
    virtual int DfrWcapStartStopWOPasswd(const std::string& password, int nStart) = 0;
    // Whether the recorder runs: its control structure and record status read, and the run state non-zero.
    // 0 also when the read fails.
    virtual int CheckIfDFRrunning(float fFirmware) = 0;
};

// The connected relay: the document's port record and the bound protocol exports. It holds the link
// (CLinkInUse) for its whole life, so that the poll never touches the port under a capture window, and closes the
// link at the latest when it ends.
class CBoundCaptureRelay : public ICaptureRelay
{
public:
    explicit CBoundCaptureRelay(CQuorelDoc& doc) : m_doc(doc) {}
    ~CBoundCaptureRelay() override { Close(); }
    CBoundCaptureRelay(const CBoundCaptureRelay&) = delete;
    CBoundCaptureRelay& operator=(const CBoundCaptureRelay&) = delete;

    bool Open() override;
    void Close() override;
    int GetWcapStat(CWaveCapture& record) override;
    int WcapStartStop(int nStart) override;
    int GetWcapHeaders(CWaveCapture& record) override;
    int GetWcapRecord(CWaveCapture& headers, CWcapDataRecd& data) override;
    int GetDfrWcapStat(CDfrWaveCapture& record) override;
    int GetDfrWcapConfigHeaders(CDfrWaveCapture& record) override;
    int GetDfrWcapConfig(CDfrWaveCapture& record) override;
    int GetDfrWcapQcyDataPoints(CDfrWaveCapture& record) override;
    int DfrWcapStartStopWOPasswd(const std::string& password, int nStart) override;
    int CheckIfDFRrunning(float fFirmware) override;

private:
    CQuorelDoc& m_doc;
    CLinkInUse m_hold;
    bool m_bOpen = false;
};
