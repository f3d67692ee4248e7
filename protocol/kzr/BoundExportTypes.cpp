// The program binds this library's exports by name into pointers of the types in quorel/link/KzrExports.h and
// calls them through those. A name alone does not carry a type across dlsym, so each export is pinned here to
// the type the program calls it with: an export whose declaration drifts from the binding does not build.
// An export joins this list when it is added to the library.

#include "CurveExports.h"
#include "FliExports.h"
#include "ForcingExports.h"
#include "HistoryExports.h"
#include "MeteringExports.h"
#include "NamesExports.h"
#include "OscillographyExports.h"
#include "PgmLogicExports.h"
#include "PointMapExports.h"
#include "PortExports.h"
#include "PqmSettingsExports.h"
#include "ProtocolExports.h"
#include "SettingsExports.h"
#include "UlioExports.h"

#include "quorel/link/KzrExports.h"

#include <type_traits>

#define QUOREL_BOUND_EXPORT(name)                                                                                      \
    static_assert(std::is_same_v<decltype(name), name##Fn>, #name " has the type the program binds it with")

// Connection, unit identity, clock and control, resets and link test
QUOREL_BOUND_EXPORT(ProtocolDllTest);
QUOREL_BOUND_EXPORT(SetCommPortHandle);
QUOREL_BOUND_EXPORT(SetUnitAddress);
QUOREL_BOUND_EXPORT(GetUnitInfo);
QUOREL_BOUND_EXPORT(GetDateTime);
QUOREL_BOUND_EXPORT(SendDateTime);
QUOREL_BOUND_EXPORT(SendTripCmd);
QUOREL_BOUND_EXPORT(SendCloseCmd);
QUOREL_BOUND_EXPORT(SendResetCmd);
QUOREL_BOUND_EXPORT(SendEnergizeBits);
QUOREL_BOUND_EXPORT(GetContactInputs);
QUOREL_BOUND_EXPORT(GetContactFeedbacks);
QUOREL_BOUND_EXPORT(ResetTargAlm);
QUOREL_BOUND_EXPORT(ResetPeakDemand);
QUOREL_BOUND_EXPORT(CommTest);

// Metering
QUOREL_BOUND_EXPORT(GetLoadMeterVals);
QUOREL_BOUND_EXPORT(GetLoadMeterCurrs);
QUOREL_BOUND_EXPORT(GetDemandVals);
QUOREL_BOUND_EXPORT(GetPeakVals);
QUOREL_BOUND_EXPORT(GetMonitorPQMVals);

// Port, UCA and DNP parameters, DNP point map
QUOREL_BOUND_EXPORT(GetComm);
QUOREL_BOUND_EXPORT(SendComm);
QUOREL_BOUND_EXPORT(GetUCASettings);
QUOREL_BOUND_EXPORT(SendUCASettings);
QUOREL_BOUND_EXPORT(GetDNP_ParamSettings);
QUOREL_BOUND_EXPORT(SendDNP_ParamSettings);
QUOREL_BOUND_EXPORT(GetDNP_PointMap);
QUOREL_BOUND_EXPORT(SendDNP_PointMap);

// Forcing and logical I/O status
QUOREL_BOUND_EXPORT(GetFliInfo);
QUOREL_BOUND_EXPORT(SendFliInfo);
QUOREL_BOUND_EXPORT(GetForcePhys);
QUOREL_BOUND_EXPORT(SendForcePhys);
QUOREL_BOUND_EXPORT(GetLogIoStatus);

// Power-quality settings
QUOREL_BOUND_EXPORT(GetPQMSettings);
QUOREL_BOUND_EXPORT(SendPQMSettings);

// Settings groups, configuration, alarms and counters, programmable curves
QUOREL_BOUND_EXPORT(GetSettings);
QUOREL_BOUND_EXPORT(SendSettings);
QUOREL_BOUND_EXPORT(GetConfig);
QUOREL_BOUND_EXPORT(SendConfig);
QUOREL_BOUND_EXPORT(GetAlarm);
QUOREL_BOUND_EXPORT(SendAlarm);
QUOREL_BOUND_EXPORT(GetCount);
QUOREL_BOUND_EXPORT(SendCount);
QUOREL_BOUND_EXPORT(GetProgCurveData);
QUOREL_BOUND_EXPORT(SendProgCurveData);

// Names, master trip, breaker failure, registers and messages
QUOREL_BOUND_EXPORT(GetUserNames);
QUOREL_BOUND_EXPORT(GetInUserNames);
QUOREL_BOUND_EXPORT(GetMtripOutputs);
QUOREL_BOUND_EXPORT(SendMtripOutputs);
QUOREL_BOUND_EXPORT(GetBrkrFail);
QUOREL_BOUND_EXPORT(SendBrkrFail);
QUOREL_BOUND_EXPORT(GetGlobReg);
QUOREL_BOUND_EXPORT(SendGlobReg);
QUOREL_BOUND_EXPORT(GetUsrMsg);
QUOREL_BOUND_EXPORT(SendUsrMsg);
QUOREL_BOUND_EXPORT(GetConfigReg);
QUOREL_BOUND_EXPORT(SendConfigReg);

// Programmable logic
QUOREL_BOUND_EXPORT(ReceivePgmInputs);
QUOREL_BOUND_EXPORT(SendPgmInputs);
QUOREL_BOUND_EXPORT(ReceivePgmOutputs);
QUOREL_BOUND_EXPORT(SendPgmOutputs);
QUOREL_BOUND_EXPORT(GetPgmOutputTimers);
QUOREL_BOUND_EXPORT(SendPgmOutputTimers);

// Forced logical input indexes and names
QUOREL_BOUND_EXPORT(GetFliIndices);
QUOREL_BOUND_EXPORT(SendFliIndices);
QUOREL_BOUND_EXPORT(GetFliUsrNames);
QUOREL_BOUND_EXPORT(SendFliUsrNames);

// User logical I/O names and configuration
QUOREL_BOUND_EXPORT(GetUlOutputNames);
QUOREL_BOUND_EXPORT(GetUlInputNames);
QUOREL_BOUND_EXPORT(SendUlOutputNames);
QUOREL_BOUND_EXPORT(SendUlInputNames);
QUOREL_BOUND_EXPORT(SendUlioCfg);

// Load profile and history
QUOREL_BOUND_EXPORT(ReportLoadProfileHead);
QUOREL_BOUND_EXPORT(GetNextLoadProfile);
QUOREL_BOUND_EXPORT(AccumLoadProfile);
QUOREL_BOUND_EXPORT(FreezeLoadProfile);
QUOREL_BOUND_EXPORT(GetUnrepCount);
QUOREL_BOUND_EXPORT(GetOperRec);
QUOREL_BOUND_EXPORT(GetUnrepOperRec);
QUOREL_BOUND_EXPORT(GetFaultSumm);
QUOREL_BOUND_EXPORT(GetFaultRec);
QUOREL_BOUND_EXPORT(GetFaultUnreportedRec);
QUOREL_BOUND_EXPORT(GetPQMRec);

// Waveform capture and digital fault recorder
QUOREL_BOUND_EXPORT(GetWcapSet);
QUOREL_BOUND_EXPORT(SendWcapSet);
QUOREL_BOUND_EXPORT(GetWcapStat);
QUOREL_BOUND_EXPORT(WcapStartStop);
QUOREL_BOUND_EXPORT(GetWcapHeaders);
QUOREL_BOUND_EXPORT(GetWcapRecord);
QUOREL_BOUND_EXPORT(GetDfrWcapConfig);
QUOREL_BOUND_EXPORT(GetDfrWcapConfigHeaders);
QUOREL_BOUND_EXPORT(GetDfrWcapStat);
QUOREL_BOUND_EXPORT(GetDfrWcapStatInStruct);
QUOREL_BOUND_EXPORT(SendDfrWCWcapStat);
QUOREL_BOUND_EXPORT(DfrWcapStartStop);
QUOREL_BOUND_EXPORT(GetDfrWcapQcyDataPoints);
QUOREL_BOUND_EXPORT(DfrWcapStartStopWOPasswd);
QUOREL_BOUND_EXPORT(GetControlAndRecordStat);
QUOREL_BOUND_EXPORT(DfrNtoHs);
QUOREL_BOUND_EXPORT(DfrNtoHl);
QUOREL_BOUND_EXPORT(DfrHtoNs);
QUOREL_BOUND_EXPORT(DfrHtoNl);
