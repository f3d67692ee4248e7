#pragma once

#include <string>

namespace vyr
{
class CUserLogicalIO;
class CVyrEnergizeOutputContacts;
class CVyrFli;
class CVyrInNames;
class CVyrInputContacts;
class CVyrMeteringDemand;
class CVyrMeteringDiff;
class CVyrMeteringDiff3;
class CVyrMeteringLoad;
class CVyrMeteringLoad3;
class CVyrOutNames;
class CVyrPeakData;
class CVyrPgmLogInput;
class CVyrPgmLogIO;
class CVyrPgmOutputs;
class CVyrPgmPhysicalIO;
class CVyrWaveCapture;

// What the monitor windows, the control commands and the control dialogs know of the relay: the relay's facts and the
// protocol proxy's calls (1 success, 0 failure), and the plug-in's link-in-use count, which a window holds over a
// refresh and its message boxes so that no poll tick runs under it. CVyrScreensRelay implements it over the proxy;
// tests fake it.
class IVyrMonitorRelay
{
public:
    virtual ~IVyrMonitorRelay() = default;

    virtual bool IsConnected() const = 0;
    // The model code (0 VYR6100, 2 to 5 VYR6100X, -1 unknown).
    virtual int GetRelayType() const = 0;
    virtual bool HasThreeWindings() const = 0;
    virtual bool HasVoltageInputs() const = 0;
    virtual std::string GetCatalogNumber() const = 0;
    virtual float GetFirmwareVersion() const = 0;

    // Holds (true) or releases (false) the link; holds nest.
    virtual void HoldLink(bool bHold) = 0;

    virtual int GetVyrLoadMeterVals(CVyrMeteringLoad* pRecord) = 0;
    virtual int GetVyrLoadMeterVolts(CVyrMeteringLoad* pRecord) = 0;
    virtual int GetVyrLoadMeterVals3(CVyrMeteringLoad3* pRecord) = 0;
    virtual int GetVyrDemandVals(CVyrMeteringDemand* pRecord) = 0;
    virtual int GetVyrPeakVals(CVyrPeakData* pRecord) = 0;
    virtual int GetVyrDiffMeterVals(CVyrMeteringDiff* pRecord) = 0;
    virtual int GetVyrDiffMeterVals3(CVyrMeteringDiff3* pRecord) = 0;
    virtual int GetVyrWcapStat(CVyrWaveCapture* pRecord) = 0;
    // The input and output status windows.
    virtual int GetVyrInUserNames(CVyrInNames* pRecord) = 0;
    virtual int GetVyrUserNames(CVyrOutNames* pRecord) = 0;
    virtual int GetVyrContactInputs(CVyrInputContacts* pRecord) = 0;
    // bThreeWinding: the three-winding groups too.
    virtual int GetVyrLogIoStatus(CVyrPgmLogIO* pRecord, int bThreeWinding) = 0;

    virtual int SendVyrTripCmd(CVyrEnergizeOutputContacts* pRecord) = 0;
    virtual int ResetTargAlm() = 0;
    virtual int ResetPeakDemand() = 0;
    virtual int VyrWcapStartStop(int nStart) = 0;
    // The forcing, pulse, sealed-in alarm and user logical output dialogs.
    virtual int GetVyrForcePhys(CVyrPgmPhysicalIO* pRecord) = 0;
    virtual int SendVyrForcePhys(CVyrPgmPhysicalIO* pRecord) = 0;
    virtual int GetVyrFliUsrNames(CVyrFli* pRecord) = 0;
    virtual int GetVyrFliIndices(CVyrFli* pRecord) = 0;
    virtual int GetVyrFliInfo(CVyrPgmLogInput* pRecord) = 0;
    virtual int SendVyrFliInfo(CVyrPgmLogInput* pRecord) = 0;
    virtual int GetUlOutputNames(CUserLogicalIO* pRecord) = 0;
    virtual int ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord) = 0;
    virtual int SendVyrEnergizeBits(CVyrEnergizeOutputContacts* pRecord) = 0;
    virtual int SendVyrResetCmd(CVyrEnergizeOutputContacts* pRecord) = 0;
};

// Holds the link of a relay for a scope.
class CMonitorLinkHold
{
public:
    explicit CMonitorLinkHold(IVyrMonitorRelay& relay) : m_relay(relay) { m_relay.HoldLink(true); }
    ~CMonitorLinkHold() { m_relay.HoldLink(false); }
    CMonitorLinkHold(const CMonitorLinkHold&) = delete;
    CMonitorLinkHold& operator=(const CMonitorLinkHold&) = delete;

private:
    IVyrMonitorRelay& m_relay;
};
} // namespace vyr
