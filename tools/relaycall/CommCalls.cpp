/*
 * Makes the calls for the communication, UCA and DNP settings, each on a local record whose
 * members are bound by name so that the command line can set them and the printer can show them.
 * CallCommunication leaves the whole sequence to CallWithRecord. The other two pass their record
 * as a block of 32-bit values to CallWithBlock, which checks the password, assigns the values,
 * calls the export and prints.
 */
#include "CommCalls.h"

#include "RecordCall.h"

#include "quorel/records/Communication.h"
#include "quorel/records/DNPParameters.h"
#include "quorel/records/UCACommunication.h"

namespace
{
void BindCommunication(CCommunication& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nUnitAddress);
    RECORD_MEMBER(r, m_nFrontPortCode);
    RECORD_MEMBER(r, m_nRearPort1Code);
    RECORD_MEMBER(r, m_nRearPort2Code);
    RECORD_MEMBER(r, m_nIrigMode);
    RECORD_MEMBER(r, m_nPortValue6);
    RECORD_MEMBER(r, m_nPortValue7);
    RECORD_MEMBER(r, m_anParameter);
    RECORD_MEMBER(r, m_dwModeParameters);
}

// The authentication value can be set for a write but is never printed.
void BindUcaData(CUCASettingsData& d, CRecordMembers& m)
{
    RECORD_MEMBER(d, m_anApTitle);
    RECORD_MEMBER(d, m_nAeQualifier);
    RECORD_MEMBER(d, m_nMechanismName);
    m.SecretText("m_szAuthentication", d.m_szAuthentication, CUCASettingsData::kAuthenticationSize);
    RECORD_MEMBER(d, m_awPSelector);
    RECORD_MEMBER(d, m_awSSelector);
    RECORD_MEMBER(d, m_awTsapId);
    RECORD_MEMBER(d, m_awNsap);
    RECORD_MEMBER(d, m_abMacAddress);
    RECORD_MEMBER(d, m_dwEsInterval);
    RECORD_MEMBER(d, m_dwAckTime);
    RECORD_MEMBER(d, m_dwClnpLifetime);
    RECORD_MEMBER(d, m_dwInactivityTime);
    RECORD_MEMBER(d, m_dwTransitDelay);
    RECORD_MEMBER(d, m_nMaxRetrans);
    RECORD_MEMBER(d, m_nMaxPduSize);
    RECORD_MEMBER(d, m_nMaxSduSize);
    RECORD_MEMBER(d, m_nMaxCredit);
    RECORD_MEMBER(d, m_nMaxInQueue);
    RECORD_MEMBER(d, m_nMaxOutQueue);
    RECORD_MEMBER(d, m_nMaxConnections);
    RECORD_MEMBER(d, m_nBufferPoolSize);
    RECORD_MEMBER(d, m_abIpAddress);
    RECORD_MEMBER(d, m_abGooseInAddress);
    RECORD_MEMBER(d, m_abGooseOutAddress);
}

// An export that takes a block of 32-bit values by its first one: the read (get...) alone, the write (send...)
// with the password text, which it needs.
int CallWithBlock(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error,
                  CRecordMembers& members, int32_t* block)
{
    // The command name and not the export picks the signature below, so commands routed here must
    // begin with "send" exactly when their export takes a password.
    const bool write = options.m_strCommand.starts_with("send");
    if (write != options.m_bPassword)
    {
        error = options.m_strCommand + (write ? " needs --password" : " takes no password");
        return CCallCommand::kCannotCall;
    }
    // Assignment comes before the call, so a refused value means nothing is sent. On a write the
    // whole block is passed, and members not named keep what the record started with.
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    const int result =
        write ? reinterpret_cast<int (*)(int32_t*, const char*)>(address)(block, options.m_strPassword.c_str())
              : reinterpret_cast<int (*)(int32_t*)>(address)(block);
    // Printed after reads and writes alike, whatever the result, so check the returned number
    // before relying on the values.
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
    // The export gets the record by its first value, so the record's layout has to match the block
    // the export expects; reordering its members would break the call.
    return CallWithBlock(address, options, out, error, members, reinterpret_cast<int32_t*>(&data));
}

int CallDnpParameters(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    CDNPParameters dnp;
    CRecordMembers members;
    members.Int("m_nParams", dnp.m_nParams, CDNPParameters::kParams);
    return CallWithBlock(address, options, out, error, members, dnp.m_nParams);
}
