#include "ForcingCalls.h"

#include "RecordCall.h"

#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/PgmPhysicalIO.h"

namespace
{
void BindPgmLogInput(CPgmLogInput& r, CRecordMembers& m)
{
    m.UInt("m_dwForcedMask", &r.m_dwForcedMask);
    m.UInt("m_dwStateMask", &r.m_dwStateMask);
    m.Int("m_anForceFlag", r.m_anForceFlag, CPgmLogInput::kInputs);
    m.Char("m_achForceCode", r.m_achForceCode, CPgmLogInput::kInputs);
}

void BindPgmPhysicalIO(CPgmPhysicalIO& r, CRecordMembers& m)
{
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.UInt("m_dwIncludedMask", &r.m_dwIncludedMask);
    m.UInt("m_dwForcedMask", &r.m_dwForcedMask);
    m.UInt("m_dwStateMask", &r.m_dwStateMask);
    m.Char("m_achForceCode", r.m_achForceCode, CPgmPhysicalIO::kContacts);
}

void BindPgmLogIO(CPgmLogIO& r, CRecordMembers& m)
{
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.Int("m_alStatus", r.m_alStatus, CPgmLogIO::kStatusSlots);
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
