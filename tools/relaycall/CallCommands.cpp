#include "CallCommands.h"

#include "CallOptions.h"
#include "HistoryCalls.h"
#include "LogicCalls.h"
#include "MemberPrinter.h"
#include "NamesCalls.h"
#include "OscillographyCalls.h"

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
    {"getusernames", "GetUserNames", &CallOutNames},
    {"getinusernames", "GetInUserNames", &CallInNames},
    {"getmtripoutputs", "GetMtripOutputs", &CallMasterTrip},
    {"sendmtripoutputs", "SendMtripOutputs", &CallMasterTrip},
    {"getbrkrfail", "GetBrkrFail", &CallBftData},
    {"sendbrkrfail", "SendBrkrFail", &CallBftData},
    {"getglobreg", "GetGlobReg", &CallGlobRegMapping},
    {"sendglobreg", "SendGlobReg", &CallGlobRegMapping},
    {"getusrmsg", "GetUsrMsg", &CallUserDisplayMsgs},
    {"sendusrmsg", "SendUsrMsg", &CallUserDisplayMsgs},
    {"getconfigreg", "GetConfigReg", &CallUserReg},
    {"getvyrconfigreg", "GetVyrConfigReg", &CallUserReg},
    {"sendconfigreg", "SendConfigReg", &CallUserReg},
    {"receivepgminputs", "ReceivePgmInputs", &CallPgmInputs},
    {"sendpgminputs", "SendPgmInputs", &CallPgmInputs},
    {"receivepgmoutputs", "ReceivePgmOutputs", &CallPgmOutputs},
    {"sendpgmoutputs", "SendPgmOutputs", &CallPgmOutputs},
    {"getpgmoutputtimers", "GetPgmOutputTimers", &CallTimeDelays},
    {"sendpgmoutputtimers", "SendPgmOutputTimers", &CallTimeDelays},
    {"getfliindices", "GetFliIndices", &CallFli},
    {"sendfliindices", "SendFliIndices", &CallFli},
    {"getfliusrnames", "GetFliUsrNames", &CallFli},
    {"sendfliusrnames", "SendFliUsrNames", &CallFli},
    {"getuloutputnames", "GetUlOutputNames", &CallUserLogicalIO},
    {"getulinputnames", "GetUlInputNames", &CallUserLogicalIO},
    {"senduloutputnames", "SendUlOutputNames", &CallUserLogicalIO},
    {"sendulinputnames", "SendUlInputNames", &CallUserLogicalIO},
    {"senduliocfg", "SendUlioCfg", &CallUserLogicalIO},
    {"reportloadprofilehead", "ReportLoadProfileHead", &CallLoadProfile},
    {"getnextloadprofile", "GetNextLoadProfile", &CallLoadProfile},
    {"accumloadprofile", "AccumLoadProfile", &CallWithoutRecord},
    {"freezeloadprofile", "FreezeLoadProfile", &CallWithoutRecord},
    {"getunrepcount", "GetUnrepCount", &CallUnreportedRecords},
    {"getoperrec", "GetOperRec", &CallOperationRecord},
    {"getunrepoperrec", "GetUnrepOperRec", &CallOperationRecord},
    {"getfaultsumm", "GetFaultSumm", &CallFaultRecord},
    {"getfaultrec", "GetFaultRec", &CallFaultRecord},
    {"getfaultunreportedrec", "GetFaultUnreportedRec", &CallFaultRecord},
    {"getpqmrec", "GetPQMRec", &CallPqmRecord},
    {"getwcapset", "GetWcapSet", &CallWaveCapture},
    {"sendwcapset", "SendWcapSet", &CallWaveCapture},
    {"getwcapstat", "GetWcapStat", &CallWaveCapture},
    {"wcapstartstop", "WcapStartStop", &CallWcapStartStop},
    {"getwcapheaders", "GetWcapHeaders", &CallWaveCapture},
    {"getwcaprecord", "GetWcapRecord", &CallWcapRecord},
    {"getdfrwcapconfig", "GetDfrWcapConfig", &CallDfrWaveCapture},
    {"getdfrwcapconfigheaders", "GetDfrWcapConfigHeaders", &CallDfrWaveCapture},
    {"getdfrwcapstat", "GetDfrWcapStat", &CallDfrWaveCapture},
    {"getdfrwcapstatinstruct", "GetDfrWcapStatInStruct", &CallDfrStatusBytes},
    {"senddfrwcwcapstat", "SendDfrWCWcapStat", &CallDfrWaveCapture},
    {"dfrwcapstartstop", "DfrWcapStartStop", &CallDfrStartStop},
    {"getdfrwcapqcydatapoints", "GetDfrWcapQcyDataPoints", &CallDfrWaveCapture},
    {"dfrwcapstartstopwopasswd", "DfrWcapStartStopWOPasswd", &CallDfrStartStopWithoutRecord},
    {"getcontrolandrecordstat", "GetControlAndRecordStat", &CallControlAndRecordStat},
    {"dfrntohs", "DfrNtoHs", &CallByteOrder16},
    {"dfrntohl", "DfrNtoHl", &CallByteOrder32},
    {"dfrhtons", "DfrHtoNs", &CallByteOrder16},
    {"dfrhtonl", "DfrHtoNl", &CallByteOrder32},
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
