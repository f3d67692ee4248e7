/*
 * Declares the abstract interface through which settings records are read from and written to the
 * relay. The record types are only forward declared, so a caller or implementer that touches a
 * record's members must include its definition itself. Apart from SendUlioCfg, each record call
 * has a counterpart for the other direction.
 */
#pragma once

// These four belong to the global namespace. Declared inside vyr they would be different types,
// and the signatures below would no longer accept the real records.
class CCommunication;
class CGlobRegMapping;
class CUserDisplayMsgs;
class CUserReg;

namespace vyr
{
class CUserLogicalIO;
class CVyrAlarm;
class CVyrConfig;
class CVyrCounter;
class CVyrFli;
class CVyrPgmInputs;
class CVyrPgmOutputs;
class CVyrSettings;
class CVyrWaveCapture;

// The relay calls of the settings sheet's transfers: each moves one record and answers 1 (done) or 0 (failed),
// as the protocol proxy's calls of the same names do. KeepPortOpen brackets a batch.
class IVyrSettingsLink
{
public:
    virtual ~IVyrSettingsLink() = default;

    virtual void KeepPortOpen(bool bKeep) = 0;
    // The record pointer is non-const in both directions, so the signature does not promise that a
    // Send call leaves the record unchanged.
    virtual int GetVyrSettings(CVyrSettings* pRecord) = 0;
    virtual int SendVyrSettings(CVyrSettings* pRecord) = 0;
    virtual int GetVyrConfig(CVyrConfig* pRecord) = 0;
    virtual int SendVyrConfig(CVyrConfig* pRecord) = 0;
    virtual int ReceiveVyrPgmInputs(CVyrPgmInputs* pRecord) = 0;
    virtual int SendVyrPgmInputs(CVyrPgmInputs* pRecord) = 0;
    virtual int ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord) = 0;
    virtual int SendVyrPgmOutputs(CVyrPgmOutputs* pRecord) = 0;
    virtual int GetVyrWcapSet(CVyrWaveCapture* pRecord) = 0;
    virtual int SendVyrWcapSet(CVyrWaveCapture* pRecord) = 0;
    virtual int GetVyrCount(CVyrCounter* pRecord) = 0;
    virtual int SendVyrCount(CVyrCounter* pRecord) = 0;
    virtual int GetVyrAlarm(CVyrAlarm* pRecord) = 0;
    virtual int SendVyrAlarm(CVyrAlarm* pRecord) = 0;
    virtual int GetVyrFliIndices(CVyrFli* pRecord) = 0;
    virtual int SendVyrFliIndices(CVyrFli* pRecord) = 0;
    virtual int GetVyrFliUsrNames(CVyrFli* pRecord) = 0;
    virtual int SendVyrFliUsrNames(CVyrFli* pRecord) = 0;
    virtual int GetComm(CCommunication* pRecord) = 0;
    virtual int SendComm(CCommunication* pRecord) = 0;
    // Five calls share CUserLogicalIO. Each answers for itself, so one part of the record can fail
    // after another has been transferred.
    virtual int GetUlOutputNames(CUserLogicalIO* pRecord) = 0;
    virtual int GetUlInputNames(CUserLogicalIO* pRecord) = 0;
    virtual int SendUlOutputNames(CUserLogicalIO* pRecord) = 0;
    virtual int SendUlInputNames(CUserLogicalIO* pRecord) = 0;
    virtual int SendUlioCfg(CUserLogicalIO* pRecord) = 0;
    virtual int GetGlobReg(CGlobRegMapping* pRecord) = 0;
    virtual int SendGlobReg(CGlobRegMapping* pRecord) = 0;
    virtual int GetVyrConfigReg(CUserReg* pRecord) = 0;
    virtual int SendConfigReg(CUserReg* pRecord) = 0;
    virtual int GetUsrMsg(CUserDisplayMsgs* pRecord) = 0;
    virtual int SendUsrMsg(CUserDisplayMsgs* pRecord) = 0;
};
} // namespace vyr
