/*
 * Ties each relaycall command name to the library export it stands for and to the function that
 * makes the call, in one constant table that the lookup, the usage text and the password rule all
 * work from. ParseCallOptions finds a row by name and asks CommandNeedsPassword about it; the
 * row's function is then given the export's address, the parsed options, a printer and an error
 * string. A row's export and function have to agree, because the address arrives untyped and the
 * function casts it to the signature it expects. The table never changes at run time, so these
 * functions can be called in any order.
 */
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
#include "VyrCalls.h"

#include <string>

namespace
{
// An export that takes nothing and moves no record: resets and the link test.
int CallWithoutRecord(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    // Parsing accepts member=value pairs and an unneeded --password for any known command, since
    // it only checks that a required password is there. The refusal therefore has to come here,
    // ahead of the call, so that "resettargalm x=1" or "commtest" with a --password stops with a
    // reason and never reaches the export.
    if (!options.m_values.empty() || options.m_bPassword)
    {
        // The text is set only on this path. A call that goes through leaves error as it came, so
        // the text, and not just the number, marks a refusal.
        error = options.m_strCommand + " takes no values and no password";
        return CCallCommand::kCannotCall;
    }
    // The address carries no type, so this cast is the only statement of the signature: no
    // arguments and an int result. A row whose export takes arguments must not use this function,
    // because calling it through the wrong type is undefined behavior. The export's result goes
    // back unchanged and nothing is printed.
    return reinterpret_cast<int (*)()>(address)();
}

// The columns are the command as typed, the export's name and the function that calls it. Rows can
// share a function, which may then go by the command text: CallUcaSettings serves getucasettings
// and senducasettings and takes the writing path when the command begins with "send", so renaming
// such a row changes what it does. The beginning of the export name decides the password rule. Row
// order is also the order in the usage text, and a second row with the same command name would
// never be found by the lookup.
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
    {"getuloutputnames", "GetUlOutputNames", &CallUserLogicalIOOfLibrary},
    {"getulinputnames", "GetUlInputNames", &CallUserLogicalIOOfLibrary},
    {"senduloutputnames", "SendUlOutputNames", &CallUserLogicalIOOfLibrary},
    {"sendulinputnames", "SendUlInputNames", &CallUserLogicalIOOfLibrary},
    {"senduliocfg", "SendUlioCfg", &CallUserLogicalIOOfLibrary},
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
    {"getvyrsettings", "GetVyrSettings", &CallVyrSettings},
    {"sendvyrsettings", "SendVyrSettings", &CallVyrSettings},
    {"getvyralarm", "GetVyrAlarm", &CallVyrAlarm},
    {"sendvyralarm", "SendVyrAlarm", &CallVyrAlarm},
    {"getvyrconfig", "GetVyrConfig", &CallVyrConfig},
    {"sendvyrconfig", "SendVyrConfig", &CallVyrConfig},
    {"getvyrcount", "GetVyrCount", &CallVyrCounter},
    {"sendvyrcount", "SendVyrCount", &CallVyrCounter},
    {"getvyrloadmetervals", "GetVyrLoadMeterVals", &CallVyrMeteringLoad},
    {"getvyrloadmetervolts", "GetVyrLoadMeterVolts", &CallVyrMeteringLoad},
    {"getvyrmeteravg", "GetVyrMeterAvg", &CallVyrMeteringLoad},
    {"getvyrloadmetervals3", "GetVyrLoadMeterVals3", &CallVyrMeteringLoad3},
    {"getvyrdemandvals", "GetVyrDemandVals", &CallVyrMeteringDemand},
    {"getvyrpeakvals", "GetVyrPeakVals", &CallVyrPeakData},
    {"getvyrdiffmetervals", "GetVyrDiffMeterVals", &CallVyrMeteringDiff},
    {"getvyrdiffrecparam", "GetVyrDiffRecParam", &CallVyrMeteringDiff},
    {"getvyrdiffmetervals3", "GetVyrDiffMeterVals3", &CallVyrMeteringDiff3},
    {"receivevyrpgminputs", "ReceiveVyrPgmInputs", &CallVyrPgmInputs},
    {"sendvyrpgminputs", "SendVyrPgmInputs", &CallVyrPgmInputs},
    {"receivevyrpgmoutputs", "ReceiveVyrPgmOutputs", &CallVyrPgmOutputs},
    {"sendvyrpgmoutputs", "SendVyrPgmOutputs", &CallVyrPgmOutputs},
    {"getvyrpgmoutputtimers", "GetVyrPgmOutputTimers", &CallVyrOutputTimers},
    {"sendvyrpgmoutputtimers", "SendVyrPgmOutputTimers", &CallVyrOutputTimers},
    {"getvyrfliindices", "GetVyrFliIndices", &CallVyrFli},
    {"sendvyrfliindices", "SendVyrFliIndices", &CallVyrFli},
    {"getvyrfliusrnames", "GetVyrFliUsrNames", &CallVyrFli},
    {"sendvyrfliusrnames", "SendVyrFliUsrNames", &CallVyrFli},
    {"getvyrinusernames", "GetVyrInUserNames", &CallVyrInNames},
    {"sendvyrinusernames", "SendVyrInUserNames", &CallVyrInNames},
    {"getvyrusernames", "GetVyrUserNames", &CallVyrOutNames},
    {"getvyrforcephys", "GetVyrForcePhys", &CallVyrPhysicalIO},
    {"sendvyrforcephys", "SendVyrForcePhys", &CallVyrPhysicalIO},
    {"getvyrfliinfo", "GetVyrFliInfo", &CallVyrLogicalInputs},
    {"sendvyrfliinfo", "SendVyrFliInfo", &CallVyrLogicalInputs},
    {"sendvyrresetcmd", "SendVyrResetCmd", &CallVyrReset},
    {"getvyrlogiostatus", "GetVyrLogIoStatus", &CallVyrLogIoStatus},
    {"getvyrunrepcount", "GetVyrUnrepCount", &CallVyrUnrepCounts},
    {"getvyroperrec", "GetVyrOperRec", &CallVyrOperationRecord},
    {"getvyrfaultrec", "GetVyrFaultRec", &CallVyrFaultRecord},
    {"getfaultrec3", "GetFaultRec3", &CallFaultRecord3},
    {"getrestrec", "GetRestRec", &CallRestraintRecord},
    {"getdiffrec", "GetDiffRec", &CallDiffRecord},
    {"getvyrwcapset", "GetVyrWcapSet", &CallVyrWaveCapture},
    {"sendvyrwcapset", "SendVyrWcapSet", &CallVyrWaveCapture},
    {"getvyrwcapstat", "GetVyrWcapStat", &CallVyrWaveCapture},
    {"getvyrwcapheaders", "GetVyrWcapHeaders", &CallVyrWaveCapture},
    {"vyrwcapstartstop", "VyrWcapStartStop", &CallVyrWcapStartStop},
    {"getvyrwcaprecord", "GetVyrWcapRecord", &CallVyrWcapRecord},
    {"reportloadprofilehead", "ReportLoadProfileHead", &CallLoadProfileOfLibrary},
    {"getnextloadprofile", "GetNextLoadProfile", &CallLoadProfileOfLibrary},
    {"getdiffcurvedata", "GetDiffCurveData", &CallVyrDiffCurve},
    {"senddiffcurvedata", "SendDiffCurveData", &CallVyrDiffCurve},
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

// Gives a view of the table and not a copy. CallUsage walks it, so a new row appears in the usage
// text without any further change.
std::span<const CCallCommand> CallCommands()
{
    // The table has static storage, so the span and pointers to its rows stay valid for the whole
    // run. The span takes its length from the array type, so there is no separate count to keep in
    // step.
    return kCommands;
}

// Answers from the export name alone, without looking at the options. ParseCallOptions refuses the
// command line when this is true and no --password was given. A false answer does not forbid a
// password: that refusal is left to the row's function, as in CallWithoutRecord.
bool CommandNeedsPassword(const CCallCommand& command)
{
    // The export name is tested because the command name need not show that it writes: "trip"
    // calls SendTripCmd and "setclock" calls SendDateTime, so both need the password, while
    // "getclock" calls GetDateTime and does not. The test is case-sensitive and looks only at the
    // start of the name, so a writing export that begins in another way needs a condition of its
    // own here.
    const std::string_view name = command.m_pszExport;
    // SendDNP_PointMap's second text is not the password: the point-map file goes without one.
    return (name.starts_with("Send") && name != "SendDNP_PointMap") || name.starts_with("DfrWcapStartStop");
}

// Compares whole names and tells upper from lower case: "getcomm" finds its row, while "GetComm"
// and "getcom" find none. An empty name finds none either.
const CCallCommand* FindCallCommand(std::string_view name)
{
    // The scan stops at the first match and returns a pointer into the table itself, so the caller
    // may keep the pointer but must not free it.
    for (const CCallCommand& command : kCommands)
        if (name == command.m_pszName)
            return &command;
    // Callers have to test for this before using the row. ParseCallOptions does so in the branch
    // just ahead of its password check, which dereferences the result.
    return nullptr;
}
