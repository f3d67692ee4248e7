#include "CallCommands.h"

#include "CallOptions.h"
#include "CommCalls.h"
#include "MemberPrinter.h"
#include "MeteringCalls.h"
#include "PowerQualityCalls.h"

#include <string>

namespace
{
// An export that takes nothing and moves no record: resets and the link test.
int CallWithoutRecord(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    if (!options.m_values.empty() || options.m_bPassword)
    {
        error = options.m_strCommand + " takes no values and no password";
        return CCallCommand::kCannotCall;
    }
    return reinterpret_cast<int (*)()>(address)();
}

constexpr CCallCommand kCommands[] = {
    {"commtest", "CommTest", &CallWithoutRecord},
    {"resettargalm", "ResetTargAlm", &CallWithoutRecord},
    {"resetpeakdemand", "ResetPeakDemand", &CallWithoutRecord},
    {"getcomm", "GetComm", &CallGetComm},
    {"sendcomm", "SendComm", &CallSendComm},
    {"getdnpparams", "GetDNP_ParamSettings", &CallGetDnpParameters},
    {"senddnpparams", "SendDNP_ParamSettings", &CallSendDnpParameters},
    {"getpqmsettings", "GetPQMSettings", &CallGetPqmSettings},
    {"sendpqmsettings", "SendPQMSettings", &CallSendPqmSettings},
    {"getloadmetervals", "GetLoadMeterVals", &CallGetLoadMeterVals},
    {"getloadmetercurrs", "GetLoadMeterCurrs", &CallGetLoadMeterCurrs},
    {"getdemandvals", "GetDemandVals", &CallGetDemandVals},
    {"getpeakvals", "GetPeakVals", &CallGetPeakVals},
    {"getmonitorpqmvals", "GetMonitorPQMVals", &CallGetMonitorPQMVals},
};
} // namespace

std::span<const CCallCommand> CallCommands()
{
    return kCommands;
}

const CCallCommand* FindCallCommand(std::string_view name)
{
    for (const CCallCommand& command : kCommands)
        if (name == command.m_pszName)
            return &command;
    return nullptr;
}
