#pragma once

#include "VyrRecordsRelay.h"

namespace vyr
{
class CVyrProtocolProxy;
class IVyrRelayFacts;

// What the curve transfer, the load-profile retrieval and the waveform capture records reach of the relay: the
// relay's connection and catalog number, the protocol proxy, and the plug-in's link-in-use count.
class CVyrProxyRecordsRelay : public IVyrRecordsRelay
{
public:
    CVyrProxyRecordsRelay(CVyrProtocolProxy& proxy, const IVyrRelayFacts& facts) : m_proxy(proxy), m_facts(facts) {}

    bool IsConnected() const override;
    std::string GetCatalogNumber() const override;
    CLinkHold HoldLink() override;

    int GetProgCurveData(CCurveData* pRecord) override;
    int SendProgCurveData(CCurveData* pRecord) override;
    int FreezeLoadProfile() override;
    int AccumLoadProfile() override;
    int ReportLoadProfileHead(CLoadProfile* pRecord) override;
    int GetNextLoadProfile(CLoadProfile* pRecord) override;
    int GetVyrWcapStat(CVyrWaveCapture* pRecord) override;
    int GetVyrWcapHeaders(CVyrWaveCapture* pRecord) override;
    int VyrWcapStartStop(int nStart) override;
    int GetVyrWcapRecord(CVyrWaveCapture* pHeaders, CVyrWcapDataRecd* pRecord) override;

private:
    CVyrProtocolProxy& m_proxy;
    const IVyrRelayFacts& m_facts;
};
} // namespace vyr
