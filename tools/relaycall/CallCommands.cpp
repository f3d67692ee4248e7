#include "CallCommands.h"

#include "CallOptions.h"
#include "MemberPrinter.h"
#include "PathCalls.h"
#include "RecordMembers.h"
#include "UnitRecordMembers.h"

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
    {"unitinfo", "GetUnitInfo", &CallWithRecord<CUnitInfo, ERecordCall::Read>},
    {"getclock", "GetDateTime", &CallWithRecord<CDateTime, ERecordCall::Read>},
    {"setclock", "SendDateTime", &CallWithRecord<CDateTime, ERecordCall::Write>},
    {"trip", "SendTripCmd", &CallWithRecord<CEnergizeOutputContacts, ERecordCall::Write>},
    {"close", "SendCloseCmd", &CallWithRecord<CEnergizeOutputContacts, ERecordCall::Write>},
    {"reset", "SendResetCmd", &CallWithRecord<CEnergizeOutputContacts, ERecordCall::Write>},
    {"energize", "SendEnergizeBits", &CallWithRecord<CEnergizeOutputContacts, ERecordCall::Write>},
    {"inputs", "GetContactInputs", &CallWithRecord<CInputContacts, ERecordCall::Read>},
    {"feedbacks", "GetContactFeedbacks", &CallWithRecord<CInputContacts, ERecordCall::Read>},
    {"getpointmap", "GetDNP_PointMap", &CallWithPath},
    {"sendpointmap", "SendDNP_PointMap", &CallWithPathAndText},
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
