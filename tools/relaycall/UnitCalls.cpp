/*
 * Makes the unit identity, clock, output control and contact state exports callable with members
 * given by name. Each Bind function maps one record's fields to their names, and the Call function
 * of the same record instantiates CallWithRecord with the two, so record and binder are paired at
 * compile time. Results and error text pass straight through to the caller.
 */
#include "UnitCalls.h"

#include "RecordCall.h"

#include "quorel/records/DateTime.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/UnitInfo.h"

#include <iterator>

namespace
{
void BindUnitInfo(CUnitInfo& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nProductId);
    RECORD_MEMBER(r, m_szProduct);
    RECORD_MEMBER(r, m_szCatalog);
    RECORD_MEMBER(r, m_fCpuVersion);
    RECORD_MEMBER(r, m_fDspVersion);
    RECORD_MEMBER(r, m_fFrontPanelVersion);
    RECORD_MEMBER(r, m_fRearCommVersion);
    RECORD_MEMBER(r, m_dwSerialNumber);
    RECORD_MEMBER(r, m_nVersionFlags);
}

// Hour, minute, second, day, month, four-digit year and the status byte of the last read.
void BindDateTime(CDateTime& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alDateTime);
}

// The bit word and the arrays are bound separately and nothing here derives one from the other, so
// a value given for m_alSelect does not carry over into m_dwEnergizeBits.
void BindEnergizeOutputContacts(CEnergizeOutputContacts& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alAction);
    RECORD_MEMBER(r, m_alSelect);
    RECORD_MEMBER(r, m_alFurther);
    RECORD_MEMBER(r, m_dwEnergizeBits);
}

void BindInputContacts(CInputContacts& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_InputWord);
    RECORD_MEMBER(r, m_StateWord);
    RECORD_MEMBER(r, m_OutputWord);
    RECORD_MEMBER(r, m_FeedbackWord);
}
} // namespace

// A function name used as a template argument turns into its address, so BindUnitInfo needs no
// ampersand.
int CallUnitInfo(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CUnitInfo, BindUnitInfo>(address, options, out, error);
}

int CallDateTime(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CDateTime, BindDateTime>(address, options, out, error);
}

int CallEnergizeOutputContacts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CEnergizeOutputContacts, BindEnergizeOutputContacts>(address, options, out, error);
}

int CallInputContacts(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CInputContacts, BindInputContacts>(address, options, out, error);
}
