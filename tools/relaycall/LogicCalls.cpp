/*
 * Names the members of the programmable input and output maps, the time delays, the FLI record and
 * the user logical I/O record, and runs each record's exports through CallWithRecord. The Bind
 * function is the only part that differs from record to record; setting, calling and printing are
 * common to all. A member left out of its Bind function could be neither given as an argument nor
 * seen in the output.
 */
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
    // Bound like a result although it is an input: it has to be given on a read as well, because
    // the record's layout depends on it.
    RECORD_MEMBER(r, m_fFirmware);
    RECORD_MEMBER(r, m_adwInputMaskA);
    RECORD_MEMBER(r, m_adwInputMaskB);
    RECORD_MEMBER(r, m_adwInputMaskC);
    RECORD_MEMBER(r, m_dwInputSense);
    RECORD_MEMBER(r, m_aszInputName);
    RECORD_MEMBER(r, m_aszBlockName);
    // E comes before D here. Each mask is bound under its own name, so the order does not affect
    // which value goes to which mask.
    RECORD_MEMBER(r, m_adwInputMaskE);
    RECORD_MEMBER(r, m_adwInputMaskD);
}

void BindPgmOutputs(CPgmOutputs& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_fFirmware);
    // The output map needs the relay type besides the firmware version; the other records bound
    // here have no such member.
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_adwOutputAnd);
    RECORD_MEMBER(r, m_adwOutputOr);
    RECORD_MEMBER(r, m_anOutputIndex);
    RECORD_MEMBER(r, m_nOutputOption);
    RECORD_MEMBER(r, m_aszOutputName);
    RECORD_MEMBER(r, m_anTimer);
    RECORD_MEMBER(r, m_anTimerB);
    RECORD_MEMBER(r, m_aszUserName);
    RECORD_MEMBER(r, m_adwUserMask);
    RECORD_MEMBER(r, m_dwUserOption);
}

void BindTimeDelays(CTimeDelays& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alTimeDelay);
}

void BindFli(CFli& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alIndex);
    RECORD_MEMBER(r, m_aszName);
}

void BindUserLogicalIO(CUserLogicalIO& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_fFirmware);
    RECORD_MEMBER(r, m_nUlioConfig);
    RECORD_MEMBER(r, m_aszUliName);
    RECORD_MEMBER(r, m_aszUloName);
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
