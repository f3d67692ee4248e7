#include "CallCommands.h"

#include "CallOptions.h"
#include "CommCalls.h"
#include "ForcingCalls.h"
#include "HistoryCalls.h"
#include "LogicCalls.h"
#include "MemberPrinter.h"
#include "MeteringCalls.h"
#include "NamesCalls.h"
#include "OscillographyCalls.h"
#include "PathCalls.h"
#include "PowerQualityCalls.h"
#include "SettingsCalls.h"
#include "UnitCalls.h"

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
    {"unitinfo", "GetUnitInfo", &CallUnitInfo},
    {"getclock", "GetDateTime", &CallDateTime},
    {"setclock", "SendDateTime", &CallDateTime},
    {"trip", "SendTripCmd", &CallEnergizeOutputContacts},
    {"close", "SendCloseCmd", &CallEnergizeOutputContacts},
    {"reset", "SendResetCmd", &CallEnergizeOutputContacts},
    {"energize", "SendEnergizeBits", &CallEnergizeOutputContacts},
    {"inputs", "GetContactInputs", &CallInputContacts},
    {"feedbacks", "GetContactFeedbacks", &CallInputContacts},
    {"getpointmap", "GetDNP_PointMap", &CallWithPath},
    {"sendpointmap", "SendDNP_PointMap", &CallWithPathAndText},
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
    {"getsettings", "GetSettings", &CallSettings},
    {"sendsettings", "SendSettings", &CallSettings},
    {"getconfig", "GetConfig", &CallConfig},
    {"sendconfig", "SendConfig", &CallConfig},
    {"getalarm", "GetAlarm", &CallAlarm},
    {"sendalarm", "SendAlarm", &CallAlarm},
    {"getcount", "GetCount", &CallCounter},
    {"sendcount", "SendCount", &CallCounter},
    {"getprogcurvedata", "GetProgCurveData", &CallCurveData},
    {"sendprogcurvedata", "SendProgCurveData", &CallCurveData},
    {"getcomm", "GetComm", &CallCommunication},
    {"sendcomm", "SendComm", &CallCommunication},
    {"getucasettings", "GetUCASettings", &CallUcaSettings},
    {"senducasettings", "SendUCASettings", &CallUcaSettings},
    {"getdnpparamsettings", "GetDNP_ParamSettings", &CallDnpParameters},
    {"senddnpparamsettings", "SendDNP_ParamSettings", &CallDnpParameters},
    {"getpqmsettings", "GetPQMSettings", &CallPqmSettings},
    {"sendpqmsettings", "SendPQMSettings", &CallPqmSettings},
    {"getloadmetervals", "GetLoadMeterVals", &CallMeteringLoad},
    {"getloadmetercurrs", "GetLoadMeterCurrs", &CallMeteringLoad},
    {"getdemandvals", "GetDemandVals", &CallMeteringDemand},
    {"getpeakvals", "GetPeakVals", &CallPeakData},
    {"getmonitorpqmvals", "GetMonitorPQMVals", &CallPQMMonitorValues},
    {"getfliinfo", "GetFliInfo", &CallPgmLogInput},
    {"sendfliinfo", "SendFliInfo", &CallPgmLogInput},
    {"getforcephys", "GetForcePhys", &CallPgmPhysicalIO},
    {"sendforcephys", "SendForcePhys", &CallPgmPhysicalIO},
    {"getlogiostatus", "GetLogIoStatus", &CallPgmLogIO},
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
