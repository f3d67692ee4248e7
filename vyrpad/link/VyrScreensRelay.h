/*
 * Adapts the protocol proxy and the relay facts to the IVyrMonitorRelay interface, so that its
 * users need to know neither class. The constructor only binds the two references; the overrides
 * forward to them, and HoldLink manages m_holds. VyrLinkInUse.h is included in full, while the
 * proxy and the facts are only declared, because the implicit destructor must be able to destroy
 * the holds.
 */
#pragma once

#include "VyrLinkInUse.h"

#include "MonitorRelay.h"

#include <memory>
#include <vector>

namespace vyr
{
class CVyrProtocolProxy;
class IVyrRelayFacts;

// What the plug-in's monitor windows, control commands and control dialogs reach of the relay: the relay's facts and
// the protocol proxy's calls, and the plug-in's link-in-use count, which they hold over a refresh or a command.
class CVyrScreensRelay : public IVyrMonitorRelay
{
public:
    // Both objects are borrowed: they must outlive this one, and the references cannot be bound to
    // another proxy or other facts later.
    CVyrScreensRelay(CVyrProtocolProxy& proxy, const IVyrRelayFacts& facts) : m_proxy(proxy), m_facts(facts) {}

    bool IsConnected() const override;
    int GetRelayType() const override;
    bool HasThreeWindings() const override;
    bool HasVoltageInputs() const override;
    std::string GetCatalogNumber() const override;
    float GetFirmwareVersion() const override;
    void HoldLink(bool bHold) override;

    int GetVyrLoadMeterVals(CVyrMeteringLoad* pRecord) override;
    int GetVyrLoadMeterVolts(CVyrMeteringLoad* pRecord) override;
    int GetVyrLoadMeterVals3(CVyrMeteringLoad3* pRecord) override;
    int GetVyrDemandVals(CVyrMeteringDemand* pRecord) override;
    int GetVyrPeakVals(CVyrPeakData* pRecord) override;
    int GetVyrDiffMeterVals(CVyrMeteringDiff* pRecord) override;
    int GetVyrDiffMeterVals3(CVyrMeteringDiff3* pRecord) override;
    int GetVyrWcapStat(CVyrWaveCapture* pRecord) override;
    int GetVyrInUserNames(CVyrInNames* pRecord) override;
    int GetVyrUserNames(CVyrOutNames* pRecord) override;
    int GetVyrContactInputs(CVyrInputContacts* pRecord) override;
    int GetVyrLogIoStatus(CVyrPgmLogIO* pRecord, int bThreeWinding) override;
    int SendVyrTripCmd(CVyrEnergizeOutputContacts* pRecord) override;
    int ResetTargAlm() override;
    int ResetPeakDemand() override;
    int VyrWcapStartStop(int nStart) override;
    int GetVyrForcePhys(CVyrPgmPhysicalIO* pRecord) override;
    int SendVyrForcePhys(CVyrPgmPhysicalIO* pRecord) override;
    int GetVyrFliUsrNames(CVyrFli* pRecord) override;
    int GetVyrFliIndices(CVyrFli* pRecord) override;
    int GetVyrFliInfo(CVyrPgmLogInput* pRecord) override;
    int SendVyrFliInfo(CVyrPgmLogInput* pRecord) override;
    int GetUlOutputNames(CUserLogicalIO* pRecord) override;
    int ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord) override;
    int SendVyrEnergizeBits(CVyrEnergizeOutputContacts* pRecord) override;
    int SendVyrResetCmd(CVyrEnergizeOutputContacts* pRecord) override;

private:
    CVyrProtocolProxy& m_proxy;
    const IVyrRelayFacts& m_facts;
    // One entry per HoldLink(true) not yet matched by a HoldLink(false). The entries own their
    // objects, so holds still open when this object is destroyed end with it.
    std::vector<std::unique_ptr<CVyrLinkInUse>> m_holds;
};
} // namespace vyr
