/*
 * Binds the load-profile, unreported-count, operation, fault and PQM records to member names and
 * passes each, with its Bind function, to CallWithRecord. A bound member can be both an argument
 * and a printed result, so request members and the values the relay returns stand side by side in
 * one list. The fault record is the one with a nested structure, whose members are bound by hand
 * under their full path. address must be an export that takes the record named in the template
 * arguments, since a plain pointer carries no type to check.
 */
#include "HistoryCalls.h"

#include "RecordCall.h"

#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/LoadProfile.h"
#include "quorel/records/OperationRecordLong.h"
#include "quorel/records/PQMRecordFile.h"
#include "quorel/records/UnreportedRecords.h"

namespace
{
void BindLoadProfile(CLoadProfile& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nHeaderChoice);
    RECORD_MEMBER(r, m_szUnitName);
    RECORD_MEMBER(r, m_szStartText);
    RECORD_MEMBER(r, m_alScale);
    RECORD_MEMBER(r, m_aszRowTime);
    // Two-dimensional, so it goes in as a pointer to the first element with both dimensions. The
    // rows lie one after another: element [2][1] is 2 * kColumns + 1 elements from the start, so
    // swapping the two counts would mix up the cells.
    m.Table("m_aalValue", r.m_aalValue[0], CLoadProfile::kRows, CLoadProfile::kColumns);
    RECORD_MEMBER(r, m_nLastByteCount);
}

void BindUnreportedRecords(CUnreportedRecords& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nFaultRecords);
    RECORD_MEMBER(r, m_nOperationRecords);
}

void BindOperationRecord(COperationRecordLong& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRecordNumber);
    RECORD_MEMBER(r, m_bFirstRead);
    RECORD_MEMBER(r, m_nSequence);
    RECORD_MEMBER(r, m_nSeriesMark);
    RECORD_MEMBER(r, m_alTime);
    RECORD_MEMBER(r, m_nOperationCode);
    RECORD_MEMBER(r, m_nValue);
    RECORD_MEMBER(r, m_nSequenceCopy);
    RECORD_MEMBER(r, m_szDate);
    RECORD_MEMBER(r, m_szTime);
}

void BindFaultRecord(CFaultRecordLong& r, CRecordMembers& m)
{
    CFaultValues& v = r.m_values;
    RECORD_MEMBER(r, m_nRecordNumber);
    RECORD_MEMBER(r, m_bFirstRead);
    RECORD_MEMBER(r, m_nSequence);
    RECORD_MEMBER(r, m_nSeriesMark);
    RECORD_MEMBER(r, m_fFirmware);
    RECORD_MEMBER(r, m_nRelayType);
    // From here the members belong to the nested m_values, and the names are spelled out with that
    // prefix. They are what a caller types, so a renamed member needs its text changed by hand.
    m.Int("m_values.m_alTime", v.m_alTime, kHistoryTimeFields);
    m.Int("m_values.m_nFaultCode", &v.m_nFaultCode);
    m.Int("m_values.m_nHeadValue", &v.m_nHeadValue);
    // Not the record's own m_nSequence bound above; only the m_values. prefix keeps the two apart.
    m.Int("m_values.m_nSequence", &v.m_nSequence);
    m.Int("m_values.m_alCurrent", v.m_alCurrent, CFaultValues::kCurrents);
    m.Int("m_values.m_alFurtherCurrent", v.m_alFurtherCurrent, CFaultValues::kFurtherCurrents);
    // The literal counts have to follow the array lengths in CFaultValues. They differ between
    // neighbours (three elements of m_alValueB, but two of m_afValueB and of m_alValueC); a count
    // too large would reach past the array, one too small would leave elements that cannot be set
    // or shown.
    m.Int("m_values.m_alValueA", v.m_alValueA, 3);
    m.Float("m_values.m_afValueA", v.m_afValueA, 3);
    m.Int("m_values.m_alValueB", v.m_alValueB, 3);
    m.Float("m_values.m_afValueB", v.m_afValueB, 2);
    m.Int("m_values.m_alValueC", v.m_alValueC, 2);
    m.Float("m_values.m_fValueC", &v.m_fValueC);
    m.Float("m_values.m_afValueD", v.m_afValueD, 3);
    m.Int("m_values.m_nValueD", &v.m_nValueD);
    RECORD_MEMBER(r, m_szDate);
    RECORD_MEMBER(r, m_szTime);
    RECORD_MEMBER(r, m_alExtra);
}

void BindPqmRecord(CPQMRecordFile& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nCount);
    RECORD_MEMBER(r, m_alTime);
    RECORD_MEMBER(r, m_alValueA);
    RECORD_MEMBER(r, m_alValueB);
    RECORD_MEMBER(r, m_szDate);
    RECORD_MEMBER(r, m_szTime);
}
} // namespace

int CallLoadProfile(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CLoadProfile, &BindLoadProfile>(address, options, out, error);
}

int CallUnreportedRecords(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CUnreportedRecords, &BindUnreportedRecords>(address, options, out, error);
}

int CallOperationRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<COperationRecordLong, &BindOperationRecord>(address, options, out, error);
}

int CallFaultRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CFaultRecordLong, &BindFaultRecord>(address, options, out, error);
}

int CallPqmRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPQMRecordFile, &BindPqmRecord>(address, options, out, error);
}
