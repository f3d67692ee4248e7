/*
 * Joins two sources for the records transfers: connection state and catalog number come from the
 * relay facts, while the transfers go to the proxy. Both are kept by reference and must outlive
 * this object. Nothing here tests the connection before a transfer call; off line, the proxy
 * answers 0.
 */
#include "VyrProxyRecordsRelay.h"

#include "VyrLinkInUse.h"
#include "VyrProtocolProxy.h"
#include "VyrRelayFacts.h"

namespace vyr
{
bool CVyrProxyRecordsRelay::IsConnected() const
{
    return m_facts.IsOnLine();
}

std::string CVyrProxyRecordsRelay::GetCatalogNumber() const
{
    return m_facts.GetCatalogNumber();
}

IVyrRecordsRelay::CLinkHold CVyrProxyRecordsRelay::HoldLink()
{
    // Each call creates a separate hold; copies of one result share it.
    return std::make_shared<CVyrLinkInUse>();
}

int CVyrProxyRecordsRelay::GetProgCurveData(CCurveData* pRecord)
{
    return m_proxy.GetProgCurveData(pRecord);
}

int CVyrProxyRecordsRelay::SendProgCurveData(CCurveData* pRecord)
{
    return m_proxy.SendProgCurveData(pRecord);
}

int CVyrProxyRecordsRelay::FreezeLoadProfile()
{
    return m_proxy.FreezeLoadProfile();
}

int CVyrProxyRecordsRelay::AccumLoadProfile()
{
    return m_proxy.AccumLoadProfile();
}

int CVyrProxyRecordsRelay::ReportLoadProfileHead(CLoadProfile* pRecord)
{
    return m_proxy.ReportLoadProfileHead(pRecord);
}

int CVyrProxyRecordsRelay::GetNextLoadProfile(CLoadProfile* pRecord)
{
    // The end value 99 passes through unchanged, so callers must compare with 1 rather than test
    // for non-zero.
    return m_proxy.GetNextLoadProfile(pRecord);
}

int CVyrProxyRecordsRelay::GetVyrWcapStat(CVyrWaveCapture* pRecord)
{
    return m_proxy.GetVyrWcapStat(pRecord);
}

int CVyrProxyRecordsRelay::GetVyrWcapHeaders(CVyrWaveCapture* pRecord)
{
    return m_proxy.GetVyrWcapHeaders(pRecord);
}

int CVyrProxyRecordsRelay::VyrWcapStartStop(int nStart)
{
    return m_proxy.VyrWcapStartStop(nStart);
}

int CVyrProxyRecordsRelay::GetVyrWcapRecord(CVyrWaveCapture* pHeaders, CVyrWcapDataRecd* pRecord)
{
    return m_proxy.GetVyrWcapRecord(pHeaders, pRecord);
}
} // namespace vyr
