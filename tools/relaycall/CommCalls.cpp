#include "CommCalls.h"

#include "RecordCall.h"

#include "quorel/records/Communication.h"
#include "quorel/records/DNPParameters.h"
#include "quorel/records/UCACommunication.h"

namespace
{
void BindCommunication(CCommunication& r, CRecordMembers& m)
{
    m.Int("m_nUnitAddress", &r.m_nUnitAddress);
    m.Int("m_nFrontPortCode", &r.m_nFrontPortCode);
    m.Int("m_nRearPort1Code", &r.m_nRearPort1Code);
    m.Int("m_nRearPort2Code", &r.m_nRearPort2Code);
    m.Int("m_nIrigMode", &r.m_nIrigMode);
    m.Int("m_nPortValue6", &r.m_nPortValue6);
    m.Int("m_nPortValue7", &r.m_nPortValue7);
    m.Int("m_anParameter", r.m_anParameter, CCommunication::kParameters);
    m.Int("m_dwModeParameters", &r.m_dwModeParameters);
}

// The authentication value can be set for a write but is never printed.
void BindUcaData(CUCASettingsData& d, CRecordMembers& m)
{
    m.Int("m_anApTitle", d.m_anApTitle, CUCASettingsData::kApTitle);
    m.Int("m_nAeQualifier", &d.m_nAeQualifier);
    m.Int("m_nMechanismName", &d.m_nMechanismName);
    m.SecretText("m_szAuthentication", d.m_szAuthentication, CUCASettingsData::kAuthenticationSize);
    m.UInt16("m_awPSelector", d.m_awPSelector, CUCASettingsData::kSelector);
    m.UInt16("m_awSSelector", d.m_awSSelector, CUCASettingsData::kSelector);
    m.UInt16("m_awTsapId", d.m_awTsapId, CUCASettingsData::kSelector);
    m.UInt16("m_awNsap", d.m_awNsap, CUCASettingsData::kSelector);
    m.Byte("m_abMacAddress", d.m_abMacAddress, CUCASettingsData::kMacAddress);
    m.UInt("m_dwEsInterval", &d.m_dwEsInterval);
    m.UInt("m_dwAckTime", &d.m_dwAckTime);
    m.UInt("m_dwClnpLifetime", &d.m_dwClnpLifetime);
    m.UInt("m_dwInactivityTime", &d.m_dwInactivityTime);
    m.UInt("m_dwTransitDelay", &d.m_dwTransitDelay);
    m.Int("m_nMaxRetrans", &d.m_nMaxRetrans);
    m.Int("m_nMaxPduSize", &d.m_nMaxPduSize);
    m.Int("m_nMaxSduSize", &d.m_nMaxSduSize);
    m.Int("m_nMaxCredit", &d.m_nMaxCredit);
    m.Int("m_nMaxInQueue", &d.m_nMaxInQueue);
    m.Int("m_nMaxOutQueue", &d.m_nMaxOutQueue);
    m.Int("m_nMaxConnections", &d.m_nMaxConnections);
    m.Int("m_nBufferPoolSize", &d.m_nBufferPoolSize);
    m.Byte("m_abIpAddress", d.m_abIpAddress, CUCASettingsData::kIpAddress);
    m.Byte("m_abGooseInAddress", d.m_abGooseInAddress, CUCASettingsData::kGooseAddress);
    m.Byte("m_abGooseOutAddress", d.m_abGooseOutAddress, CUCASettingsData::kGooseAddress);
}

// An export that takes a block of 32-bit values by its first one: the read (get...) alone, the write (send...)
// with the password text, which it needs.
int CallWithBlock(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error,
                  CRecordMembers& members, int32_t* block)
{
    const bool write = options.m_strCommand.starts_with("send");
    if (write != options.m_bPassword)
    {
        error = options.m_strCommand + (write ? " needs --password" : " takes no password");
        return CCallCommand::kCannotCall;
    }
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    const int result =
        write ? reinterpret_cast<int (*)(int32_t*, const char*)>(address)(block, options.m_strPassword.c_str())
              : reinterpret_cast<int (*)(int32_t*)>(address)(block);
    members.Print(out);
    return result;
}
} // namespace

int CallCommunication(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CCommunication, BindCommunication>(address, options, out, error);
}

int CallUcaSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    CUCASettingsData data;
    CRecordMembers members;
    BindUcaData(data, members);
    return CallWithBlock(address, options, out, error, members, reinterpret_cast<int32_t*>(&data));
}

int CallDnpParameters(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    CDNPParameters dnp;
    CRecordMembers members;
    members.Int("m_nParams", dnp.m_nParams, CDNPParameters::kParams);
    return CallWithBlock(address, options, out, error, members, dnp.m_nParams);
}
