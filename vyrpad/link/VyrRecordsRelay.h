#pragma once

#include <memory>
#include <string>

class CCurveData;

namespace vyr
{
class CLoadProfile;
class CVyrWaveCapture;
class CVyrWcapDataRecd;

// What the curve transfer, the load-profile retrieval and the waveform capture records reach of the relay: the
// relay's connection and catalog number, the protocol proxy's calls (the plug-in's protocol proxy in the
// plug-in, a scripted link in tests) and the plug-in's link-in-use count, held over a whole transfer. Each call
// answers as the export does: 1 done, 0 failed; GetNextLoadProfile also 99 when no block is left.
class IVyrRecordsRelay
{
public:
    // Keeps the link held until the last copy is released.
    using CLinkHold = std::shared_ptr<void>;

    virtual ~IVyrRecordsRelay() = default;

    virtual bool IsConnected() const = 0;
    virtual std::string GetCatalogNumber() const = 0;
    virtual CLinkHold HoldLink() = 0;

    virtual int GetProgCurveData(CCurveData* pRecord) = 0;
    virtual int SendProgCurveData(CCurveData* pRecord) = 0;

    virtual int FreezeLoadProfile() = 0;
    virtual int AccumLoadProfile() = 0;
    virtual int ReportLoadProfileHead(CLoadProfile* pRecord) = 0;
    virtual int GetNextLoadProfile(CLoadProfile* pRecord) = 0;

    virtual int GetVyrWcapStat(CVyrWaveCapture* pRecord) = 0;
    virtual int GetVyrWcapHeaders(CVyrWaveCapture* pRecord) = 0;
    // nStart 1 starts the capture, 0 stops it.
    virtual int VyrWcapStartStop(int nStart) = 0;
    virtual int GetVyrWcapRecord(CVyrWaveCapture* pHeaders, CVyrWcapDataRecd* pRecord) = 0;
};
} // namespace vyr
