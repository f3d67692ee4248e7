/*
 * Passes history requests straight to the proxy and returns its results unchanged, so success and
 * failure keep the proxy's meaning.
 */
#include "VyrProxyHistoryLink.h"

#include "VyrProtocolProxy.h"

namespace vyr
{
void CVyrProxyHistoryLink::KeepPortOpen(bool bKeep)
{
    // Each true needs its own false: destroying this object releases m_hold but does not end the
    // proxy's batch.
    m_proxy.SetKeepPortOpen(bKeep);
}
int CVyrProxyHistoryLink::GetDiffRec(CDiffRecord* pRecord)
{
    return m_proxy.GetDiffRec(pRecord);
}
int CVyrProxyHistoryLink::GetVyrFaultRec(CVyrFaultRecord* pRecord)
{
    return m_proxy.GetVyrFaultRec(pRecord);
}
int CVyrProxyHistoryLink::GetFaultRec3(CFaultRecord3* pRecord)
{
    return m_proxy.GetFaultRec3(pRecord);
}
int CVyrProxyHistoryLink::GetRestRec(CRestraintRecord* pRecord)
{
    return m_proxy.GetRestRec(pRecord);
}
int CVyrProxyHistoryLink::GetVyrOperRec(CVyrOperationRecord* pRecord)
{
    return m_proxy.GetVyrOperRec(pRecord);
}
int CVyrProxyHistoryLink::GetVyrCount(CVyrCounter* pRecord)
{
    return m_proxy.GetVyrCount(pRecord);
}
} // namespace vyr
