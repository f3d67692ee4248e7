#pragma once

#include "VyrLinkInUse.h"
#include "vyrpad/link/VyrHistoryLink.h"

namespace vyr
{
class CVyrProtocolProxy;

// The history uploads' relay calls through the plug-in's protocol proxy. It holds the link for its whole life,
// so that the monitor poll never touches the port between the requests of an upload.
class CVyrProxyHistoryLink : public IVyrHistoryLink
{
public:
    explicit CVyrProxyHistoryLink(CVyrProtocolProxy& proxy) : m_proxy(proxy) {}

    void KeepPortOpen(bool bKeep) override;
    int GetDiffRec(CDiffRecord* pRecord) override;
    int GetVyrFaultRec(CVyrFaultRecord* pRecord) override;
    int GetFaultRec3(CFaultRecord3* pRecord) override;
    int GetRestRec(CRestraintRecord* pRecord) override;
    int GetVyrOperRec(CVyrOperationRecord* pRecord) override;
    int GetVyrCount(CVyrCounter* pRecord) override;

private:
    CVyrProtocolProxy& m_proxy;
    CVyrLinkInUse m_hold;
};
} // namespace vyr
