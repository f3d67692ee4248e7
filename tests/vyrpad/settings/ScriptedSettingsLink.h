/*
 * Stands in for the relay behind the settings sheet: it implements IVyrSettingsLink without a
 * port, so a test can steer and inspect the traffic. Reads share the private Call, while sends are
 * written out by a macro, apart from the configuration send, which has a body of its own. Reads,
 * sends and port calls go into one list, so their order can be checked together. A test fills
 * m_failing and the hooks before it starts a transfer, then looks at m_calls.
 */
#pragma once

#include "vyrpad/link/VyrSettingsLink.h"

#include "vyrpad/settings/model/VyrSettingsRecords.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// The settings sheet's relay calls as a script: every call is written down by name (with the password it carried),
// the calls named in m_failing answer 0, a read may change the record it fills (m_fnOnRead), and a send shows the
// record as it goes out (m_fnOnSend).
class CScriptedSettingsLink : public vyr::IVyrSettingsLink
{
public:
    // In call order. A read is its bare name, a send is name, blank and password: SendComm with
    // the password ABCD gives "SendComm ABCD", and an empty password leaves the blank at the end.
    std::vector<std::string> m_calls;
    // Bare method names without a password, such as "SendVyrPgmInputs". A name stays in force for
    // later calls until the test takes it out.
    std::set<std::string> m_failing;
    // One hook serves all the reads, so it must know from the name, or from the page being
    // transferred, which record type the void pointer has.
    std::function<void(const std::string&, void*)> m_fnOnRead;
    std::function<void(const std::string&, const void*)> m_fnOnSend;

    void KeepPortOpen(bool bKeep) override { m_calls.push_back(bKeep ? "KeepPortOpen(1)" : "KeepPortOpen(0)"); }

#define SCRIPTED_GET(Name, Type)                                                                                       \
    int Name(Type* pRecord) override                                                                                   \
    {                                                                                                                  \
        return Call(#Name, pRecord);                                                                                   \
    }
// The send is logged and shown to the hook before m_failing is looked up, so a send that fails
// still leaves its trace and its record can be inspected.
#define SCRIPTED_SEND(Name, Type)                                                                                      \
    int Name(Type* pRecord) override                                                                                   \
    {                                                                                                                  \
        m_calls.push_back(std::string(#Name) + " " + pRecord->m_strPassword);                                          \
        if (m_fnOnSend)                                                                                                \
            m_fnOnSend(#Name, pRecord);                                                                                \
        return m_failing.count(#Name) ? 0 : 1;                                                                         \
    }
    SCRIPTED_GET(GetVyrSettings, vyr::CVyrSettings)
    SCRIPTED_GET(GetVyrConfig, vyr::CVyrConfig)
    SCRIPTED_GET(ReceiveVyrPgmInputs, vyr::CVyrPgmInputs)
    SCRIPTED_GET(ReceiveVyrPgmOutputs, vyr::CVyrPgmOutputs)
    SCRIPTED_GET(GetVyrWcapSet, vyr::CVyrWaveCapture)
    SCRIPTED_GET(GetVyrCount, vyr::CVyrCounter)
    SCRIPTED_GET(GetVyrAlarm, vyr::CVyrAlarm)
    SCRIPTED_GET(GetVyrFliIndices, vyr::CVyrFli)
    SCRIPTED_GET(GetVyrFliUsrNames, vyr::CVyrFli)
    SCRIPTED_GET(GetComm, CCommunication)
    SCRIPTED_GET(GetUlOutputNames, vyr::CUserLogicalIO)
    SCRIPTED_GET(GetUlInputNames, vyr::CUserLogicalIO)
    SCRIPTED_GET(GetGlobReg, CGlobRegMapping)
    SCRIPTED_GET(GetVyrConfigReg, CUserReg)
    SCRIPTED_GET(GetUsrMsg, CUserDisplayMsgs)
    SCRIPTED_SEND(SendVyrSettings, vyr::CVyrSettings)
    SCRIPTED_SEND(SendVyrPgmInputs, vyr::CVyrPgmInputs)
    SCRIPTED_SEND(SendVyrPgmOutputs, vyr::CVyrPgmOutputs)
    SCRIPTED_SEND(SendVyrWcapSet, vyr::CVyrWaveCapture)
    SCRIPTED_SEND(SendVyrCount, vyr::CVyrCounter)
    SCRIPTED_SEND(SendVyrAlarm, vyr::CVyrAlarm)
    SCRIPTED_SEND(SendVyrFliIndices, vyr::CVyrFli)
    SCRIPTED_SEND(SendVyrFliUsrNames, vyr::CVyrFli)
    SCRIPTED_SEND(SendComm, CCommunication)
    SCRIPTED_SEND(SendUlOutputNames, vyr::CUserLogicalIO)
    SCRIPTED_SEND(SendUlInputNames, vyr::CUserLogicalIO)
    SCRIPTED_SEND(SendUlioCfg, vyr::CUserLogicalIO)
    SCRIPTED_SEND(SendGlobReg, CGlobRegMapping)
    SCRIPTED_SEND(SendConfigReg, CUserReg)
    SCRIPTED_SEND(SendUsrMsg, CUserDisplayMsgs)
#undef SCRIPTED_GET
#undef SCRIPTED_SEND

    // The configuration send also names the new relay password it carries.
    int SendVyrConfig(vyr::CVyrConfig* pRecord) override
    {
        // With the password ABCD and a change to WXYZ the entry reads "SendVyrConfig ABCD new
        // WXYZ"; in another change state it ends after the first password.
        std::string call = "SendVyrConfig " + pRecord->m_strPassword;
        if (pRecord->m_nPasswordChangeState == vyr::CVyrConfig::kChangeRelayPassword)
            call += " new " + std::string(pRecord->m_szNewPassword);
        m_calls.push_back(call);
        return m_failing.count("SendVyrConfig") ? 0 : 1;
    }

private:
    // The failure check comes before the hook, so a failed read leaves the record as the caller
    // passed it.
    int Call(const char* name, void* pRecord)
    {
        m_calls.push_back(name);
        if (m_failing.count(name))
            return 0;
        if (m_fnOnRead)
            m_fnOnRead(name, pRecord);
        return 1;
    }
};
