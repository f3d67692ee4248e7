/*
 * Gives the members of three forcing and I/O records names, through which a command's member=value
 * pairs set them and the result is printed. Each Call function only pairs a record type with its
 * Bind function as template arguments of CallWithRecord. The record does not decide whether the
 * call reads or writes: that depends on which export address points to, and it must be one that
 * takes this record.
 */
#include "ForcingCalls.h"

#include "RecordCall.h"

#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/PgmPhysicalIO.h"

namespace
{
void BindPgmLogInput(CPgmLogInput& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_dwForcedMask);
    RECORD_MEMBER(r, m_dwStateMask);
    RECORD_MEMBER(r, m_anForceFlag);
    // Bound with Char and an explicit count because the array is a row of separate one-character
    // codes, not a zero-terminated text. The count has to match the array's length.
    m.Char("m_achForceCode", r.m_achForceCode, CPgmLogInput::kInputs);
}

void BindPgmPhysicalIO(CPgmPhysicalIO& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_dwIncludedMask);
    RECORD_MEMBER(r, m_dwForcedMask);
    RECORD_MEMBER(r, m_dwStateMask);
    m.Char("m_achForceCode", r.m_achForceCode, CPgmPhysicalIO::kContacts);
}

void BindPgmLogIO(CPgmLogIO& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_fFirmware);
    RECORD_MEMBER(r, m_alStatus);
}
} // namespace

int CallPgmLogInput(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPgmLogInput, BindPgmLogInput>(address, options, out, error);
}

int CallPgmPhysicalIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPgmPhysicalIO, BindPgmPhysicalIO>(address, options, out, error);
}

int CallPgmLogIO(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPgmLogIO, BindPgmLogIO>(address, options, out, error);
}
