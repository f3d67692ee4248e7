#include "LogicCalls.h"

#include "RecordCall.h"

#include "quorel/records/Fli.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/TimeDelays.h"
#include "quorel/records/UserLogicalIO.h"

namespace
{
void BindPgmInputs(CPgmInputs& r, CRecordMembers& m)
{
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.UInt("m_adwInputMaskA", r.m_adwInputMaskA, CPgmInputs::kEntries);
    m.UInt("m_adwInputMaskB", r.m_adwInputMaskB, CPgmInputs::kEntries);
    m.UInt("m_adwInputMaskC", r.m_adwInputMaskC, CPgmInputs::kEntries);
    m.UInt("m_dwInputSense", &r.m_dwInputSense);
    m.Text("m_aszInputName", r.m_aszInputName[0], CPgmInputs::kNameSize, CPgmInputs::kInputNames);
    m.Text("m_aszBlockName", r.m_aszBlockName[0], CPgmInputs::kNameSize, CPgmInputs::kBlockNames);
    m.UInt("m_adwInputMaskE", r.m_adwInputMaskE, CPgmInputs::kEntries);
    m.UInt("m_adwInputMaskD", r.m_adwInputMaskD, CPgmInputs::kEntries);
}

void BindPgmOutputs(CPgmOutputs& r, CRecordMembers& m)
{
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.UInt("m_adwOutputAnd", r.m_adwOutputAnd, CPgmOutputs::kOutputs);
    m.UInt("m_adwOutputOr", r.m_adwOutputOr, CPgmOutputs::kOutputs);
    m.Int("m_anOutputIndex", r.m_anOutputIndex, CPgmOutputs::kRows);
    m.Int("m_nOutputOption", &r.m_nOutputOption);
    m.Text("m_aszOutputName", r.m_aszOutputName[0], CPgmOutputs::kNameSize, CPgmOutputs::kOutputNames);
    m.Int("m_anTimer", r.m_anTimer, CPgmOutputs::kTimers);
    m.Int("m_anTimerB", r.m_anTimerB, CPgmOutputs::kTimersB);
    m.Text("m_aszUserName", r.m_aszUserName[0], CPgmOutputs::kNameSize, CPgmOutputs::kUserEntries);
    m.UInt("m_adwUserMask", r.m_adwUserMask, CPgmOutputs::kUserEntries);
    m.UInt("m_dwUserOption", &r.m_dwUserOption);
}

void BindTimeDelays(CTimeDelays& r, CRecordMembers& m)
{
    m.Int("m_alTimeDelay", r.m_alTimeDelay, CTimeDelays::kDelays);
}

void BindFli(CFli& r, CRecordMembers& m)
{
    m.Int("m_alIndex", r.m_alIndex, CFli::kEntries);
    m.Text("m_aszName", r.m_aszName[0], CFli::kNameSize, CFli::kEntries);
}

void BindUserLogicalIO(CUserLogicalIO& r, CRecordMembers& m)
{
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.Int("m_nUlioConfig", &r.m_nUlioConfig);
    m.Text("m_aszUliName", r.m_aszUliName[0], CUserLogicalIO::kUliNameSize, CUserLogicalIO::kPairs);
    m.Text("m_aszUloName", r.m_aszUloName[0], CUserLogicalIO::kUloNameSize, CUserLogicalIO::kPairs);
}
} // namespace

int CallPgmInputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPgmInputs, BindPgmInputs>(address, options, out, error);
}

int CallPgmOutputs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPgmOutputs, BindPgmOutputs>(address, options, out, error);
}

int CallTimeDelays(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CTimeDelays, BindTimeDelays>(address, options, out, error);
}

int CallFli(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CFli, BindFli>(address, options, out, error);
}

int CallUserLogicalIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CUserLogicalIO, BindUserLogicalIO>(address, options, out, error);
}
