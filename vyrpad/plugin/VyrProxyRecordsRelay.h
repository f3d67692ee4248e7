#pragma once

#include "vyrpad/link/VyrRecordsRelay.h"

namespace vyr
{
class CVyrMode;

// What the curve transfer, the load-profile retrieval and the waveform capture records reach of the relay: the
// mode object's connection and catalog number, its protocol proxy, and the plug-in's link-in-use count.
class CVyrProxyRecordsRelay : public IVyrRecordsRelay
{
public:
    explicit CVyrProxyRecordsRelay(CVyrMode& mode) : m_mode(mode) {}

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
    CVyrMode& m_mode;
};
} // namespace vyr
