/*
 * Describes each bound export once, as a macro row that an includer expands by passing in its own
 * row macro, so declarations, types and wrappers can be made from the same text and cannot drift
 * apart. Here the rows are expanded into function types. Code for both families can expand the
 * common list alone, while KZR code needs both lists. Since records appear only as pointers, the
 * class names below are enough to compile the tables, but code that touches a record's members
 * must include its definition. ProtocolInstanceFn stands outside the tables because it belongs to
 * another library.
 */
#pragma once

#include <cstdint>

// The exports of the KZR protocol library that the program binds, with their argument and result types, as
// tables in binding order: the common list (26 names, shared with the VYR family's library) first, then the
// KZR list (76 names). Each row is NAME(export, result, (parameters), (arguments)); the common list marks the
// two connection setters, whose wrappers return nothing, with SETTER instead of NAME.
//
// Records cross the boundary by address: the library reads and writes their members in place. The records
// are named here only; their definitions live with the records. Texts cross as zero-terminated strings.
// Exports return 1 on success and 0 on failure unless their row says otherwise.

class CAlarm;
class CBftData;
class CCommunication;
class CConfig;
class CCounter;
class CCurveData;
class CDateTime;
// Six exports take this record. Two related ones do not: GetDfrWcapStatInStruct fills a plain
// block of memory whose size the compiler cannot check, and DfrWcapStartStopWOPasswd takes the
// password as its own text argument instead of a record.
class CDfrWaveCapture;
// One record type serves SendTripCmd, SendCloseCmd, SendResetCmd and SendEnergizeBits. The four
// rows have the same signature, so the compiler cannot catch one being bound or called in place of
// another.
class CEnergizeOutputContacts;
// GetFaultSumm, GetFaultRec and GetFaultUnreportedRec move the same members of this record, so a
// later read can replace what an earlier one stored. A caller that needs both results must use two
// records or keep a copy.
class CFaultRecordLong;
// Used for the indices and the user names only. GetFliInfo and SendFliInfo take CPgmLogInput, in
// spite of the shared part of their names.
class CFli;
class CGlobRegMapping;
// Belongs to GetInUserNames. The export named just GetUserNames takes COutNames, and the lists
// hold no Send row for either record.
class CInNames;
class CInputContacts;
// GetNextLoadProfile has three outcomes: 1 for a block, 99 at the end and 0 for a failure. A loop
// that tests only for non-zero would take 99 for another block and not stop there, so compare with
// 1 and 99 separately.
class CLoadProfile;
class CMasterTrip;
// A failed GetDemandVals copies nothing back, so the record still holds the values it had before
// the call.
class CMeteringDemand;
// The two reads treat a failure differently. GetLoadMeterVals copies back whatever the steps
// before the failure stored, so after a 0 the record can mix new and old values; GetLoadMeterCurrs
// then leaves the record as it was.
class CMeteringLoad;
class COperationRecordLong;
class COutNames;
// ResetPeakDemand takes no record, so peaks already read into one stay there until GetPeakVals
// succeeds again.
class CPeakData;
class CPgmInputs;
class CPgmLogInput;
class CPgmLogIO;
class CPgmOutputs;
class CPgmPhysicalIO;
// GetMonitorPQMVals copies its values back even when it returns 0, so the record can then be
// partly renewed. Check the result before treating its counts and worst cases as one reading.
class CPQMMonitorValues;
class CPQMRecordFile;
class CPqmSettings;
class CSettings;
class CTimeDelays;
class CUnitInfo;
class CUnreportedRecords;
class CUserDisplayMsgs;
// Input and output names share this record but are read and sent by separate exports, so filling
// both takes two calls. SendUlioCfg has no Get row beside it.
class CUserLogicalIO;
class CUserReg;
// In GetWcapRecord this is the first argument, the headers, and CWcapDataRecd is the second. As
// the two classes differ, swapping the arguments does not compile.
class CWaveCapture;
class CWcapDataRecd;

// clang-format off
#define QUOREL_KZR_COMMON_EXPORTS(NAME, SETTER)                                                                \
    NAME(ProtocolDllTest, int, (unsigned flag), (flag)) /* 10 when flag is non-zero, else 20 */            \
    SETTER(SetCommPortHandle, int, (int handle), (handle)) /* returns the handle */                        \
    SETTER(SetUnitAddress, int, (int address), (address))  /* returns the address */                       \
    NAME(GetUnitInfo, int, (CUnitInfo* record), (record))                                                  \
    NAME(GetDateTime, int, (CDateTime* record), (record))                                                  \
    NAME(SendDateTime, int, (CDateTime* record), (record))                                                 \
    NAME(GetGlobReg, int, (CGlobRegMapping* record), (record))                                             \
    NAME(SendGlobReg, int, (CGlobRegMapping* record), (record))                                            \
    NAME(GetUsrMsg, int, (CUserDisplayMsgs* record), (record))                                             \
    NAME(SendUsrMsg, int, (CUserDisplayMsgs* record), (record))                                            \
    NAME(ResetTargAlm, int, (), ())                                                                        \
    NAME(ResetPeakDemand, int, (), ())                                                                     \
    NAME(GetComm, int, (CCommunication* record), (record))                                                 \
    NAME(SendComm, int, (CCommunication* record), (record))                                                \
    NAME(GetUlOutputNames, int, (CUserLogicalIO* record), (record))                                        \
    NAME(GetUlInputNames, int, (CUserLogicalIO* record), (record))                                         \
    NAME(SendUlOutputNames, int, (CUserLogicalIO* record), (record))                                       \
    NAME(SendUlInputNames, int, (CUserLogicalIO* record), (record))                                        \
    NAME(SendUlioCfg, int, (CUserLogicalIO* record), (record))                                             \
    NAME(ReportLoadProfileHead, int, (CLoadProfile* record), (record))                                     \
    NAME(GetNextLoadProfile, int, (CLoadProfile* record), (record)) /* also 99: no more data */            \
    NAME(AccumLoadProfile, int, (), ())                                                                    \
    NAME(FreezeLoadProfile, int, (), ())                                                                   \
    NAME(GetProgCurveData, int, (CCurveData* record), (record))                                            \
    NAME(SendProgCurveData, int, (CCurveData* record), (record))                                           \
    NAME(CommTest, int, (), ())

// Parameters and arguments stand in parentheses so that a row with several, such as (headers,
// record), still counts as four macro arguments. Notes inside the table must use the block form:
// lines are joined before comments are removed, so a double slash would swallow the rows after it.
// Plain pointers carry no length, so the caller must supply room for the size noted in the row,
// for instance 64 int32_t values for GetUCASettings. DfrNtoHs, DfrNtoHl, DfrHtoNs and DfrHtoNl
// return a value and not a status, so a 0 from them is no failure.
#define QUOREL_KZR_EXPORTS(NAME)                                                                               \
    NAME(GetConfig, int, (CConfig* record), (record))                                                      \
    NAME(SendConfig, int, (CConfig* record), (record))                                                     \
    NAME(SendTripCmd, int, (CEnergizeOutputContacts* record), (record))                                    \
    NAME(SendCloseCmd, int, (CEnergizeOutputContacts* record), (record))                                   \
    NAME(SendResetCmd, int, (CEnergizeOutputContacts* record), (record))                                   \
    NAME(SendEnergizeBits, int, (CEnergizeOutputContacts* record), (record))                               \
    NAME(GetContactInputs, int, (CInputContacts* record), (record))                                        \
    NAME(GetContactFeedbacks, int, (CInputContacts* record), (record))                                     \
    NAME(GetUserNames, int, (COutNames* record), (record))                                                 \
    NAME(GetInUserNames, int, (CInNames* record), (record))                                                \
    NAME(GetMtripOutputs, int, (CMasterTrip* record), (record))                                            \
    NAME(SendMtripOutputs, int, (CMasterTrip* record), (record))                                           \
    NAME(GetBrkrFail, int, (CBftData* record), (record))                                                   \
    NAME(SendBrkrFail, int, (CBftData* record), (record))                                                  \
    NAME(GetConfigReg, int, (CUserReg* record), (record))                                                  \
    NAME(SendConfigReg, int, (CUserReg* record), (record))                                                 \
    NAME(GetLogIoStatus, int, (CPgmLogIO* record), (record))                                               \
    NAME(GetSettings, int, (CSettings* record), (record))                                                  \
    NAME(SendSettings, int, (CSettings* record), (record))                                                 \
    NAME(ReceivePgmInputs, int, (CPgmInputs* record), (record))                                            \
    NAME(SendPgmInputs, int, (CPgmInputs* record), (record))                                               \
    NAME(ReceivePgmOutputs, int, (CPgmOutputs* record), (record))                                          \
    NAME(SendPgmOutputs, int, (CPgmOutputs* record), (record))                                             \
    NAME(GetPgmOutputTimers, int, (CTimeDelays* record), (record))                                         \
    NAME(SendPgmOutputTimers, int, (CTimeDelays* record), (record))                                        \
    NAME(GetCount, int, (CCounter* record), (record))                                                      \
    NAME(SendCount, int, (CCounter* record), (record))                                                     \
    NAME(GetAlarm, int, (CAlarm* record), (record))                                                        \
    NAME(SendAlarm, int, (CAlarm* record), (record))                                                       \
    NAME(GetWcapSet, int, (CWaveCapture* record), (record))                                                \
    NAME(SendWcapSet, int, (CWaveCapture* record), (record))                                               \
    NAME(GetWcapStat, int, (CWaveCapture* record), (record))                                               \
    NAME(WcapStartStop, int, (int start), (start)) /* 1 start, 0 stop */                                   \
    NAME(GetWcapHeaders, int, (CWaveCapture* record), (record))                                            \
    NAME(GetWcapRecord, int, (CWaveCapture* headers, CWcapDataRecd* record), (headers, record))            \
    NAME(GetFliIndices, int, (CFli* record), (record))                                                     \
    NAME(SendFliIndices, int, (CFli* record), (record))                                                    \
    NAME(GetFliUsrNames, int, (CFli* record), (record))                                                    \
    NAME(SendFliUsrNames, int, (CFli* record), (record))                                                   \
    NAME(GetFliInfo, int, (CPgmLogInput* record), (record))                                                \
    NAME(SendFliInfo, int, (CPgmLogInput* record), (record))                                               \
    NAME(GetForcePhys, int, (CPgmPhysicalIO* record), (record))                                            \
    NAME(SendForcePhys, int, (CPgmPhysicalIO* record), (record))                                           \
    NAME(GetLoadMeterVals, int, (CMeteringLoad* record), (record))                                         \
    NAME(GetLoadMeterCurrs, int, (CMeteringLoad* record), (record))                                        \
    NAME(GetDemandVals, int, (CMeteringDemand* record), (record))                                          \
    NAME(GetPeakVals, int, (CPeakData* record), (record))                                                  \
    NAME(GetUnrepCount, int, (CUnreportedRecords* record), (record))                                       \
    NAME(GetFaultSumm, int, (CFaultRecordLong* record), (record))                                          \
    NAME(GetOperRec, int, (COperationRecordLong* record), (record))                                        \
    NAME(GetUnrepOperRec, int, (COperationRecordLong* record), (record))                                   \
    NAME(GetFaultRec, int, (CFaultRecordLong* record), (record))                                           \
    NAME(GetFaultUnreportedRec, int, (CFaultRecordLong* record), (record))                                 \
    NAME(GetPQMSettings, int, (CPqmSettings* record), (record))                                            \
    NAME(SendPQMSettings, int, (CPqmSettings* record), (record))                                           \
    NAME(GetMonitorPQMVals, int, (CPQMMonitorValues* record), (record))                                    \
    NAME(GetPQMRec, int, (CPQMRecordFile* record), (record))                                               \
    NAME(GetUCASettings, int, (int32_t* settings), (settings)) /* 64 values */                             \
    NAME(SendUCASettings, int, (int32_t* settings, const char* password), (settings, password))            \
    NAME(GetDfrWcapConfig, int, (CDfrWaveCapture* record), (record))                                       \
    NAME(GetDfrWcapConfigHeaders, int, (CDfrWaveCapture* record), (record))                                \
    NAME(GetDfrWcapStat, int, (CDfrWaveCapture* record), (record))                                         \
    NAME(GetDfrWcapStatInStruct, int, (void* status), (status)) /* 20 bytes */                             \
    NAME(SendDfrWCWcapStat, int, (CDfrWaveCapture* record), (record))                                      \
    NAME(DfrWcapStartStop, int, (CDfrWaveCapture* record, int start), (record, start))                     \
    NAME(GetDfrWcapQcyDataPoints, int, (CDfrWaveCapture* record), (record))                                \
    NAME(DfrWcapStartStopWOPasswd, int, (const char* password, int start), (password, start))              \
    NAME(GetControlAndRecordStat, int,                                                                     \
         (uint16_t* values, uint16_t* status, float* firmware, int third), (values, status, firmware, third)) \
    NAME(DfrNtoHs, uint16_t, (uint16_t value), (value))                                                    \
    NAME(DfrNtoHl, uint32_t, (uint32_t value), (value))                                                    \
    NAME(DfrHtoNs, uint16_t, (uint16_t value), (value))                                                    \
    NAME(DfrHtoNl, uint32_t, (uint32_t value), (value))                                                    \
    NAME(GetDNP_ParamSettings, int, (int32_t* parameters), (parameters)) /* 27 values */                   \
    NAME(SendDNP_ParamSettings, int, (int32_t* parameters, const char* password), (parameters, password))  \
    NAME(GetDNP_PointMap, int, (const char* path), (path))                                                 \
    NAME(SendDNP_PointMap, int, (const char* path, const char* unused), (path, unused))
// clang-format on

// The function type of each export: GetConfigFn, SendConfigFn, ...
#define QUOREL_KZR_EXPORT_TYPE(name, result, params, args) using name##Fn = result params;
// The same macro is passed twice because setters need a type like the others; SetUnitAddress gives
// SetUnitAddressFn = int(int address), with the result that its wrapper drops. The parameter list
// brings its own parentheses and the argument list is not used, so GetConfig becomes using
// GetConfigFn = int (CConfig* record). These are function types and not pointers, so a variable
// for a bound address is declared as GetConfigFn*. A name put in both lists with different
// signatures fails to compile here. The helper macro is removed afterwards, while the two lists
// stay defined for other expansions.
QUOREL_KZR_COMMON_EXPORTS(QUOREL_KZR_EXPORT_TYPE, QUOREL_KZR_EXPORT_TYPE)
QUOREL_KZR_EXPORTS(QUOREL_KZR_EXPORT_TYPE)
#undef QUOREL_KZR_EXPORT_TYPE

// The one export of the LMOX protocol library that the program binds (it never calls it): delivers a 32-bit
// value through out and returns non-zero on success.
using ProtocolInstanceFn = int(int32_t a, int32_t b, int32_t* out);
