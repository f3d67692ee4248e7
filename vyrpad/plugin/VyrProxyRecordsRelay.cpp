/*
 * Passes the record dialogs' requests on to the mode object and its protocol proxy, so that those
 * dialogs depend on an interface and not on the mode. The proxy is asked for again at each call
 * instead of being kept, and its result codes and the caller's record pointers go through
 * unchanged. The mode is held by reference and must outlive this object.
 */
#include "VyrProxyRecordsRelay.h"

#include "VyrLinkInUse.h"
#include "VyrMode.h"
#include "VyrProtocolProxy.h"

namespace vyr
{
bool CVyrProxyRecordsRelay::IsConnected() const
{
    return m_mode.IsConnected() != 0;
}

std::string CVyrProxyRecordsRelay::GetCatalogNumber() const
{
    return m_mode.GetCatalogNumber();
}

IVyrRecordsRelay::CLinkHold CVyrProxyRecordsRelay::HoldLink()
{
    // The hold lasts until the last copy of the returned handle is gone, so a caller must keep the
    // handle for its whole exchange; while it lives, PollMonitors skips its tick.
    return std::make_shared<CVyrLinkInUse>();
}

int CVyrProxyRecordsRelay::GetProgCurveData(CCurveData* pRecord)
{
    return m_mode.GetProxy().GetProgCurveData(pRecord);
}

int CVyrProxyRecordsRelay::SendProgCurveData(CCurveData* pRecord)
{
    return m_mode.GetProxy().SendProgCurveData(pRecord);
}

int CVyrProxyRecordsRelay::FreezeLoadProfile()
{
    return m_mode.GetProxy().FreezeLoadProfile();
}

int CVyrProxyRecordsRelay::AccumLoadProfile()
{
    return m_mode.GetProxy().AccumLoadProfile();
}

int CVyrProxyRecordsRelay::ReportLoadProfileHead(CLoadProfile* pRecord)
{
    return m_mode.GetProxy().ReportLoadProfileHead(pRecord);
}

int CVyrProxyRecordsRelay::GetNextLoadProfile(CLoadProfile* pRecord)
{
    return m_mode.GetProxy().GetNextLoadProfile(pRecord);
}

int CVyrProxyRecordsRelay::GetVyrWcapStat(CVyrWaveCapture* pRecord)
{
    return m_mode.GetProxy().GetVyrWcapStat(pRecord);
}

int CVyrProxyRecordsRelay::GetVyrWcapHeaders(CVyrWaveCapture* pRecord)
{
    return m_mode.GetProxy().GetVyrWcapHeaders(pRecord);
}

int CVyrProxyRecordsRelay::VyrWcapStartStop(int nStart)
{
    return m_mode.GetProxy().VyrWcapStartStop(nStart);
}

int CVyrProxyRecordsRelay::GetVyrWcapRecord(CVyrWaveCapture* pHeaders, CVyrWcapDataRecd* pRecord)
{
    return m_mode.GetProxy().GetVyrWcapRecord(pHeaders, pRecord);
}
} // namespace vyr
