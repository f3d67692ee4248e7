#include "CommCalls.h"

#include "MemberPrinter.h"
#include "RecordCall.h"

#include "quorel/link/Communication.h"
#include "quorel/link/DNPParameters.h"

namespace
{
void TakePort(CMemberValues& values, CCommunication& r)
{
    values.Take("m_nUnitAddress", r.m_nUnitAddress);
    values.Take("m_nFrontPortCode", r.m_nFrontPortCode);
    values.Take("m_nRearPort1Code", r.m_nRearPort1Code);
    values.Take("m_nRearPort2Code", r.m_nRearPort2Code);
    values.Take("m_nIrigMode", r.m_nIrigMode);
    values.Take("m_nPortValue6", r.m_nPortValue6);
    values.Take("m_nPortValue7", r.m_nPortValue7);
    values.TakeArray("m_anParameter", r.m_anParameter, CCommunication::kParameters);
    values.Take("m_dwModeParameters", r.m_dwModeParameters);
}

void PrintPort(const CCommunication& r, CMemberPrinter& out)
{
    out.Print("m_nUnitAddress", int64_t(r.m_nUnitAddress));
    out.Print("m_nFrontPortCode", int64_t(r.m_nFrontPortCode));
    out.Print("m_nRearPort1Code", int64_t(r.m_nRearPort1Code));
    out.Print("m_nRearPort2Code", int64_t(r.m_nRearPort2Code));
    out.Print("m_nIrigMode", int64_t(r.m_nIrigMode));
    out.Print("m_nPortValue6", int64_t(r.m_nPortValue6));
    out.Print("m_nPortValue7", int64_t(r.m_nPortValue7));
    for (size_t i = 0; i < CCommunication::kParameters; ++i)
        out.PrintElement("m_anParameter", i, r.m_anParameter[i]);
    out.Print("m_dwModeParameters", int64_t(r.m_dwModeParameters));
}

void NoValues(CMemberValues&, auto&) {}
} // namespace

int CallGetComm(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return ReadWithRecord<CCommunication>(address, options, out, error, NoValues<CCommunication>, PrintPort);
}

int CallSendComm(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    // Unless told otherwise the relay keeps the address it is called at, and the defaults for the rest.
    const auto take = [&](CMemberValues& values, CCommunication& r)
    {
        r.Initialize();
        r.m_nUnitAddress = options.m_nUnitAddress;
        TakePort(values, r);
    };
    return WriteWithRecord<CCommunication>(address, options, error, &CCommunication::m_strPassword, take);
}

// The DNP exports take the record's parameter block and, to write, the password text.
int CallGetDnpParameters(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    CMemberValues values(options);
    if (options.m_bPassword)
        error = options.m_strCommand + " takes no password";
    if (options.m_bPassword || !values.Finish(error))
        return CCallCommand::kCannotCall;
    CDNPParameters dnp;
    const int result = reinterpret_cast<int (*)(int32_t*)>(address)(dnp.m_nParams);
    for (size_t i = 0; i < CDNPParameters::kParams; ++i)
        out.PrintElement("m_nParams", i, dnp.m_nParams[i]);
    return result;
}

int CallSendDnpParameters(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    if (!options.m_bPassword)
    {
        error = options.m_strCommand + " needs --password";
        return CCallCommand::kCannotCall;
    }
    CDNPParameters dnp;
    dnp.Initialize();
    CMemberValues values(options);
    values.TakeArray("m_nParams", dnp.m_nParams, CDNPParameters::kParams);
    if (!values.Finish(error))
        return CCallCommand::kCannotCall;
    return reinterpret_cast<int (*)(const int32_t*, const char*)>(address)(dnp.m_nParams,
                                                                           options.m_strPassword.c_str());
}
