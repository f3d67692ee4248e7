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
    m.Int("m_nHeaderChoice", &r.m_nHeaderChoice);
    m.Text("m_szUnitName", r.m_szUnitName, CLoadProfile::kUnitNameSize);
    m.Text("m_szStartText", r.m_szStartText, CLoadProfile::kStartTextSize);
    m.Int("m_alScale", r.m_alScale, CLoadProfile::kColumns);
    m.Text("m_aszRowTime", r.m_aszRowTime[0], CLoadProfile::kRowTimeSize, CLoadProfile::kRows);
    m.Table("m_aalValue", r.m_aalValue[0], CLoadProfile::kRows, CLoadProfile::kColumns);
    m.Int("m_nLastByteCount", &r.m_nLastByteCount);
}

void BindUnreportedRecords(CUnreportedRecords& r, CRecordMembers& m)
{
    m.Int("m_nFaultRecords", &r.m_nFaultRecords);
    m.Int("m_nOperationRecords", &r.m_nOperationRecords);
}

void BindOperationRecord(COperationRecordLong& r, CRecordMembers& m)
{
    m.Int("m_nRecordNumber", &r.m_nRecordNumber);
    m.Int("m_bFirstRead", &r.m_bFirstRead);
    m.Int("m_nSequence", &r.m_nSequence);
    m.Int("m_nSeriesMark", &r.m_nSeriesMark);
    m.Int("m_alTime", r.m_alTime, kHistoryTimeFields);
    m.Int("m_nOperationCode", &r.m_nOperationCode);
    m.Int("m_nValue", &r.m_nValue);
    m.Int("m_nSequenceCopy", &r.m_nSequenceCopy);
    m.Text("m_szDate", r.m_szDate, kHistoryTextSize);
    m.Text("m_szTime", r.m_szTime, kHistoryTextSize);
}

void BindFaultRecord(CFaultRecordLong& r, CRecordMembers& m)
{
    CFaultValues& v = r.m_values;
    m.Int("m_nRecordNumber", &r.m_nRecordNumber);
    m.Int("m_bFirstRead", &r.m_bFirstRead);
    m.Int("m_nSequence", &r.m_nSequence);
    m.Int("m_nSeriesMark", &r.m_nSeriesMark);
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_values.m_alTime", v.m_alTime, kHistoryTimeFields);
    m.Int("m_values.m_nFaultCode", &v.m_nFaultCode);
    m.Int("m_values.m_nHeadValue", &v.m_nHeadValue);
    m.Int("m_values.m_nSequence", &v.m_nSequence);
    m.Int("m_values.m_alCurrent", v.m_alCurrent, CFaultValues::kCurrents);
    m.Int("m_values.m_alFurtherCurrent", v.m_alFurtherCurrent, CFaultValues::kFurtherCurrents);
    m.Int("m_values.m_alValueA", v.m_alValueA, 3);
    m.Float("m_values.m_afValueA", v.m_afValueA, 3);
    m.Int("m_values.m_alValueB", v.m_alValueB, 3);
    m.Float("m_values.m_afValueB", v.m_afValueB, 2);
    m.Int("m_values.m_alValueC", v.m_alValueC, 2);
    m.Float("m_values.m_fValueC", &v.m_fValueC);
    m.Float("m_values.m_afValueD", v.m_afValueD, 3);
    m.Int("m_values.m_nValueD", &v.m_nValueD);
    m.Text("m_szDate", r.m_szDate, kHistoryTextSize);
    m.Text("m_szTime", r.m_szTime, kHistoryTextSize);
    m.Int("m_alExtra", r.m_alExtra, CFaultRecordLong::kExtraValues);
}

void BindPqmRecord(CPQMRecordFile& r, CRecordMembers& m)
{
    m.Int("m_nCount", &r.m_nCount);
    m.Int("m_alTime", r.m_alTime, kHistoryTimeFields);
    m.Int("m_alValueA", r.m_alValueA, 3);
    m.Int("m_alValueB", r.m_alValueB, 7);
    m.Text("m_szDate", r.m_szDate, kHistoryTextSize);
    m.Text("m_szTime", r.m_szTime, kHistoryTextSize);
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
