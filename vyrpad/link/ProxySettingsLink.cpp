/*
 * Carries the settings sheet's relay calls to the protocol proxy, one forward per call. The record
 * pointer is passed on unchanged, null included, and the proxy's int comes back as it is, 0 being
 * a failure. No state is kept here: the port, the mode and the loaded library belong to the proxy,
 * so other users of the same proxy share them. A batch starts with KeepPortOpen(true) and must end
 * with KeepPortOpen(false), or the proxy keeps its link hold and, in direct mode, the port.
 */
#include "ProxySettingsLink.h"

#include "VyrProtocolProxy.h"

namespace vyr
{
void CProxySettingsLink::KeepPortOpen(bool bKeep)
{
    // SetKeepPortOpen answers 0 in every case, a failed open included, so its result is dropped
    // here; a caller notices a failed open only by the calls that follow.
    m_proxy.SetKeepPortOpen(bKeep);
}
int CProxySettingsLink::GetVyrSettings(CVyrSettings* pRecord)
{
    // The proxy stamps its model code into the record's relay type before this call and the send
    // below, so a value the caller put there is overwritten.
    return m_proxy.GetVyrSettings(pRecord);
}
int CProxySettingsLink::SendVyrSettings(CVyrSettings* pRecord)
{
    return m_proxy.SendVyrSettings(pRecord);
}
int CProxySettingsLink::GetVyrConfig(CVyrConfig* pRecord)
{
    return m_proxy.GetVyrConfig(pRecord);
}
int CProxySettingsLink::SendVyrConfig(CVyrConfig* pRecord)
{
    return m_proxy.SendVyrConfig(pRecord);
}
int CProxySettingsLink::ReceiveVyrPgmInputs(CVyrPgmInputs* pRecord)
{
    return m_proxy.ReceiveVyrPgmInputs(pRecord);
}
int CProxySettingsLink::SendVyrPgmInputs(CVyrPgmInputs* pRecord)
{
    return m_proxy.SendVyrPgmInputs(pRecord);
}
int CProxySettingsLink::ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord)
{
    return m_proxy.ReceiveVyrPgmOutputs(pRecord);
}
int CProxySettingsLink::SendVyrPgmOutputs(CVyrPgmOutputs* pRecord)
{
    return m_proxy.SendVyrPgmOutputs(pRecord);
}
int CProxySettingsLink::GetVyrWcapSet(CVyrWaveCapture* pRecord)
{
    return m_proxy.GetVyrWcapSet(pRecord);
}
int CProxySettingsLink::SendVyrWcapSet(CVyrWaveCapture* pRecord)
{
    return m_proxy.SendVyrWcapSet(pRecord);
}
int CProxySettingsLink::GetVyrCount(CVyrCounter* pRecord)
{
    return m_proxy.GetVyrCount(pRecord);
}
int CProxySettingsLink::SendVyrCount(CVyrCounter* pRecord)
{
    return m_proxy.SendVyrCount(pRecord);
}
int CProxySettingsLink::GetVyrAlarm(CVyrAlarm* pRecord)
{
    return m_proxy.GetVyrAlarm(pRecord);
}
int CProxySettingsLink::SendVyrAlarm(CVyrAlarm* pRecord)
{
    return m_proxy.SendVyrAlarm(pRecord);
}
// Indices and user names travel in the same record type but by separate calls, so a caller that
// wants both makes both.
int CProxySettingsLink::GetVyrFliIndices(CVyrFli* pRecord)
{
    return m_proxy.GetVyrFliIndices(pRecord);
}
int CProxySettingsLink::SendVyrFliIndices(CVyrFli* pRecord)
{
    return m_proxy.SendVyrFliIndices(pRecord);
}
int CProxySettingsLink::GetVyrFliUsrNames(CVyrFli* pRecord)
{
    return m_proxy.GetVyrFliUsrNames(pRecord);
}
int CProxySettingsLink::SendVyrFliUsrNames(CVyrFli* pRecord)
{
    return m_proxy.SendVyrFliUsrNames(pRecord);
}
int CProxySettingsLink::GetComm(CCommunication* pRecord)
{
    return m_proxy.GetComm(pRecord);
}
int CProxySettingsLink::SendComm(CCommunication* pRecord)
{
    return m_proxy.SendComm(pRecord);
}
int CProxySettingsLink::GetUlOutputNames(CUserLogicalIO* pRecord)
{
    return m_proxy.GetUlOutputNames(pRecord);
}
int CProxySettingsLink::GetUlInputNames(CUserLogicalIO* pRecord)
{
    return m_proxy.GetUlInputNames(pRecord);
}
int CProxySettingsLink::SendUlOutputNames(CUserLogicalIO* pRecord)
{
    return m_proxy.SendUlOutputNames(pRecord);
}
int CProxySettingsLink::SendUlInputNames(CUserLogicalIO* pRecord)
{
    return m_proxy.SendUlInputNames(pRecord);
}
int CProxySettingsLink::SendUlioCfg(CUserLogicalIO* pRecord)
{
    return m_proxy.SendUlioCfg(pRecord);
}
int CProxySettingsLink::GetGlobReg(CGlobRegMapping* pRecord)
{
    return m_proxy.GetGlobReg(pRecord);
}
int CProxySettingsLink::SendGlobReg(CGlobRegMapping* pRecord)
{
    return m_proxy.SendGlobReg(pRecord);
}
int CProxySettingsLink::GetVyrConfigReg(CUserReg* pRecord)
{
    return m_proxy.GetVyrConfigReg(pRecord);
}
int CProxySettingsLink::SendConfigReg(CUserReg* pRecord)
{
    return m_proxy.SendConfigReg(pRecord);
}
int CProxySettingsLink::GetUsrMsg(CUserDisplayMsgs* pRecord)
{
    return m_proxy.GetUsrMsg(pRecord);
}
int CProxySettingsLink::SendUsrMsg(CUserDisplayMsgs* pRecord)
{
    return m_proxy.SendUsrMsg(pRecord);
}
} // namespace vyr
