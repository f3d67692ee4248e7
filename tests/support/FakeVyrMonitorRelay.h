#pragma once

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrPeakData.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include <functional>
#include <string>
#include <vector>

// A VYR relay as the monitor windows and control commands see it: facts a test sets, and each read answering the
// records the test filled (copied into the caller's record) with the result it chose. Every call is logged by
// name; the link holds are counted.
class CFakeVyrMonitorRelay : public vyr::IVyrMonitorRelay
{
public:
    bool IsConnected() const override { return m_bConnected; }
    int GetRelayType() const override { return m_nRelayType; }
    bool HasThreeWindings() const override { return m_nRelayType == 3 || m_nRelayType == 5; }
    bool HasVoltageInputs() const override { return m_nRelayType == 4 || m_nRelayType == 5; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }
    void HoldLink(bool bHold) override { m_nHolds += bHold ? 1 : -1; }

    int GetVyrLoadMeterVals(vyr::CVyrMeteringLoad* p) override { return Read("GetVyrLoadMeterVals", p, m_load); }
    int GetVyrLoadMeterVolts(vyr::CVyrMeteringLoad* p) override { return Read("GetVyrLoadMeterVolts", p, m_load); }
    int GetVyrLoadMeterVals3(vyr::CVyrMeteringLoad3* p) override { return Read("GetVyrLoadMeterVals3", p, m_load3); }
    int GetVyrDemandVals(vyr::CVyrMeteringDemand* p) override
    {
        m_nDemandRelayType = p->m_nRelayType;
        return Read("GetVyrDemandVals", p, m_demand);
    }
    int GetVyrPeakVals(vyr::CVyrPeakData* p) override { return Read("GetVyrPeakVals", p, m_peaks); }
    int GetVyrDiffMeterVals(vyr::CVyrMeteringDiff* p) override
    {
        m_strDiffCatalog = p->m_szCatalog;
        return Read("GetVyrDiffMeterVals", p, m_diff);
    }
    int GetVyrDiffMeterVals3(vyr::CVyrMeteringDiff3* p) override
    {
        m_strDiffCatalog = p->m_szCatalog;
        return Read("GetVyrDiffMeterVals3", p, m_diff3);
    }
    int GetVyrWcapStat(vyr::CVyrWaveCapture* p) override
    {
        m_calls.push_back("GetVyrWcapStat");
        if (m_onRead)
            m_onRead();
        if (m_nResult == 1)
        {
            p->m_nModeWord = m_nWcapMode;
            p->m_nRemainingRecords = m_nWcapRemaining;
            p->m_nCaptureStatus = m_nWcapRunning;
        }
        return m_nResult;
    }
    int SendVyrTripCmd(vyr::CVyrEnergizeOutputContacts* p) override
    {
        m_strSentPassword = p->m_strPassword;
        return Call("SendVyrTripCmd");
    }
    int ResetTargAlm() override { return Call("ResetTargAlm"); }
    int ResetPeakDemand() override { return Call("ResetPeakDemand"); }
    int VyrWcapStartStop(int nStart) override { return Call(nStart ? "VyrWcapStartStop(1)" : "VyrWcapStartStop(0)"); }

    bool m_bConnected = true;
    int m_nRelayType = 2;
    std::string m_strCatalog = "831V0402-61110";
    int m_nResult = 1; // what every call answers
    std::function<void()> m_onRead;

    vyr::CVyrMeteringLoad m_load;
    vyr::CVyrMeteringLoad3 m_load3;
    vyr::CVyrMeteringDemand m_demand;
    vyr::CVyrPeakData m_peaks;
    vyr::CVyrMeteringDiff m_diff;
    vyr::CVyrMeteringDiff3 m_diff3;
    int m_nWcapMode = 0;
    int m_nWcapRemaining = 0;
    int m_nWcapRunning = 0;

    std::vector<std::string> m_calls;
    int m_nHolds = 0;
    int m_nDemandRelayType = -99;
    std::string m_strDiffCatalog;
    std::string m_strSentPassword;

private:
    int Call(const char* name)
    {
        m_calls.push_back(name);
        return m_nResult;
    }
    // A read copies the relay's values into the caller's record only when it succeeds; the fields the caller set
    // before the call (relay type, catalog number) are the relay's copy's then.
    template <class T> int Read(const char* name, T* p, const T& values)
    {
        m_calls.push_back(name);
        if (m_onRead)
            m_onRead();
        if (m_nResult == 1)
            *p = values;
        return m_nResult;
    }
};
