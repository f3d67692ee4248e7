/*
 * Adapts the protocol proxy to the interface the settings sheet calls, so that the sheet can
 * depend on IVyrSettingsLink rather than on the proxy. An object is bound to one proxy at
 * construction and adds no state of its own; the overrides are forwards defined in the source
 * file. In direct mode, calls between KeepPortOpen(true) and KeepPortOpen(false) run on one
 * opening of the port.
 */
#pragma once

#include "VyrSettingsLink.h"

namespace vyr
{
// The declaration is enough here because only a reference is held; the calls that need the full
// type are in the source file.
class CVyrProtocolProxy;

// The settings sheet's relay calls through the plug-in's protocol proxy (a batch keeps the proxy's port open).
class CProxySettingsLink : public IVyrSettingsLink
{
public:
    explicit CProxySettingsLink(CVyrProtocolProxy& proxy) : m_proxy(proxy) {}

    void KeepPortOpen(bool bKeep) override;
    int GetVyrSettings(CVyrSettings* pRecord) override;
    int SendVyrSettings(CVyrSettings* pRecord) override;
    int GetVyrConfig(CVyrConfig* pRecord) override;
    int SendVyrConfig(CVyrConfig* pRecord) override;
    int ReceiveVyrPgmInputs(CVyrPgmInputs* pRecord) override;
    int SendVyrPgmInputs(CVyrPgmInputs* pRecord) override;
    int ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord) override;
    int SendVyrPgmOutputs(CVyrPgmOutputs* pRecord) override;
    int GetVyrWcapSet(CVyrWaveCapture* pRecord) override;
    int SendVyrWcapSet(CVyrWaveCapture* pRecord) override;
    int GetVyrCount(CVyrCounter* pRecord) override;
    int SendVyrCount(CVyrCounter* pRecord) override;
    int GetVyrAlarm(CVyrAlarm* pRecord) override;
    int SendVyrAlarm(CVyrAlarm* pRecord) override;
    int GetVyrFliIndices(CVyrFli* pRecord) override;
    int SendVyrFliIndices(CVyrFli* pRecord) override;
    int GetVyrFliUsrNames(CVyrFli* pRecord) override;
    int SendVyrFliUsrNames(CVyrFli* pRecord) override;
    int GetComm(CCommunication* pRecord) override;
    int SendComm(CCommunication* pRecord) override;
    int GetUlOutputNames(CUserLogicalIO* pRecord) override;
    int GetUlInputNames(CUserLogicalIO* pRecord) override;
    int SendUlOutputNames(CUserLogicalIO* pRecord) override;
    int SendUlInputNames(CUserLogicalIO* pRecord) override;
    int SendUlioCfg(CUserLogicalIO* pRecord) override;
    int GetGlobReg(CGlobRegMapping* pRecord) override;
    int SendGlobReg(CGlobRegMapping* pRecord) override;
    int GetVyrConfigReg(CUserReg* pRecord) override;
    int SendConfigReg(CUserReg* pRecord) override;
    int GetUsrMsg(CUserDisplayMsgs* pRecord) override;
    int SendUsrMsg(CUserDisplayMsgs* pRecord) override;

private:
    // Not owned: the proxy must outlive this object, whose destructor does nothing to it.
    CVyrProtocolProxy& m_proxy;
};
} // namespace vyr
