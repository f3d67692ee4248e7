/*
 * Serves the load profile, operation, fault and power quality record reads by handing each to a
 * shared transfer function over the link. Apart from GetUnrepCount, which works on the record
 * itself, the exports give OnRecordValues a values type, a copy function and a read, so the
 * transfers need not know the record classes. One copy function lists the members that a kind of
 * record shares with its values type. Nothing is kept here between calls.
 */
#include "protocol/common/HistoryExports.h"
#include "protocol/common/ExportCall.h"
#include "protocol/common/HistoryTransfers.h"
#include "protocol/common/ProtocolApp.h"
#include "protocol/common/RecordValuesCall.h"

#include "protocol/link/MessObj.h"
#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/LoadProfile.h"
#include "quorel/records/OperationRecordLong.h"
#include "quorel/records/PQMRecordFile.h"
#include "quorel/records/UnreportedRecords.h"

// The record and the transfer values take their dimensions from separate constants. If only one
// side changes, the build stops here instead of the copy meeting two different layouts.
static_assert(CLoadProfile::kUnitNameSize == kLoadProfileUnitNameSize &&
              CLoadProfile::kStartTextSize == kLoadProfileStartTextSize &&
              CLoadProfile::kColumns == kLoadProfileColumns && CLoadProfile::kRows == kLoadProfileRows &&
              CLoadProfile::kRowTimeSize == kLoadProfileRowTimeSize);
static_assert(CFaultRecordLong::kExtraValues == kFaultExtraValues);

namespace
{
// Works in either direction because both types are template parameters and name these members
// alike. A member added to both types must be added here too, or it does not cross.
template <class TFrom, class TTo> void CopyLoadProfile(const TFrom& f, TTo& t)
{
    t.m_nHeaderChoice = f.m_nHeaderChoice;
    CopyArray(f.m_szUnitName, t.m_szUnitName);
    CopyArray(f.m_szStartText, t.m_szStartText);
    CopyArray(f.m_alScale, t.m_alScale);
    CopyArray(f.m_aszRowTime, t.m_aszRowTime);
    CopyArray(f.m_aalValue, t.m_aalValue);
    t.m_nLastByteCount = f.m_nLastByteCount;
}

template <class TFrom, class TTo> void CopyOperation(const TFrom& f, TTo& t)
{
    t.m_nRecordNumber = f.m_nRecordNumber;
    t.m_bFirstRead = f.m_bFirstRead;
    t.m_nSequence = f.m_nSequence;
    t.m_nSeriesMark = f.m_nSeriesMark;
    CopyArray(f.m_alTime, t.m_alTime);
    t.m_nOperationCode = f.m_nOperationCode;
    t.m_nValue = f.m_nValue;
    t.m_nSequenceCopy = f.m_nSequenceCopy;
    CopyArray(f.m_szDate, t.m_szDate);
    CopyArray(f.m_szTime, t.m_szTime);
}

template <class TFrom, class TTo> void CopyFault(const TFrom& f, TTo& t)
{
    t.m_nRecordNumber = f.m_nRecordNumber;
    t.m_bFirstRead = f.m_bFirstRead;
    t.m_nSequence = f.m_nSequence;
    t.m_nSeriesMark = f.m_nSeriesMark;
    t.m_fFirmware = f.m_fFirmware;
    t.m_nRelayType = f.m_nRelayType;
    // Assigned as one object, so a value added inside it needs no change here, unlike the single
    // members around it.
    t.m_values = f.m_values;
    CopyArray(f.m_szDate, t.m_szDate);
    CopyArray(f.m_szTime, t.m_szTime);
    CopyArray(f.m_alExtra, t.m_alExtra);
}

template <class TFrom, class TTo> void CopyPqm(const TFrom& f, TTo& t)
{
    // The arrays below are handed over whole whatever this count says, so entries beyond it move
    // too.
    t.m_nCount = f.m_nCount;
    CopyArray(f.m_alTime, t.m_alTime);
    CopyArray(f.m_alValueA, t.m_alValueA);
    CopyArray(f.m_alValueB, t.m_alValueB);
    CopyArray(f.m_szDate, t.m_szDate);
    CopyArray(f.m_szTime, t.m_szTime);
}

// A function template cannot be passed on without fixing its types, whereas a generic lambda is
// one object that can be called with record and values in either order.
constexpr auto kCopyLoadProfile = [](const auto& f, auto& t) { CopyLoadProfile(f, t); };
constexpr auto kCopyOperation = [](const auto& f, auto& t) { CopyOperation(f, t); };
constexpr auto kCopyFault = [](const auto& f, auto& t) { CopyFault(f, t); };
constexpr auto kCopyPqm = [](const auto& f, auto& t) { CopyPqm(f, t); };
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Load profile

int ReportLoadProfileHead(CLoadProfile* record)
{
    return OnRecordValues<CLoadProfileValues>(record, kCopyLoadProfile, ReadLoadProfileHeader);
}

int GetNextLoadProfile(CLoadProfile* record)
{
    ELoadProfileBlock block = ELoadProfileBlock::Read;
    const int result = OnRecordValues<CLoadProfileValues>(record, kCopyLoadProfile,
                                                          [&block](CMessObj& link, CLoadProfileValues& values)
                                                          { return ReadLoadProfileBlock(link, values, block); });
    // The end of the data counts only after a successful read: result 1 with Complete gives
    // kLoadProfileComplete, result 1 with Read stays 1, and result 0 stays 0 whatever the block
    // says.
    return result == 1 && block == ELoadProfileBlock::Complete ? kLoadProfileComplete : result;
}

// ---------------------------------------------------------------------------------------------------------
// History records

int GetUnrepCount(CUnreportedRecords* record)
{
    // The counts are passed as the record's own members, with no values object in between, so no
    // copy function is needed.
    return OnLink(record, [](CMessObj& link, CUnreportedRecords& r)
                  { return ReadUnreportedCounts(link, r.m_nFaultRecords, r.m_nOperationRecords); });
}

int GetOperRec(COperationRecordLong* record)
{
    return OnRecordValues<COperationValues>(record, kCopyOperation,
                                            [](CMessObj& link, COperationValues& values)
                                            { return ReadOperationRecord(link, values, EHistoryRead::Numbered); });
}

int GetUnrepOperRec(COperationRecordLong* record)
{
    // Differs from GetOperRec only in the read mode, so a change to CopyOperation reaches both.
    return OnRecordValues<COperationValues>(record, kCopyOperation,
                                            [](CMessObj& link, COperationValues& values)
                                            { return ReadOperationRecord(link, values, EHistoryRead::Unreported); });
}

int GetFaultSumm(CFaultRecordLong* record)
{
    return OnRecordValues<CFaultRecordValues>(record, kCopyFault, ReadFaultSummary);
}

int GetFaultRec(CFaultRecordLong* record)
{
    return OnRecordValues<CFaultRecordValues>(record, kCopyFault,
                                              [](CMessObj& link, CFaultRecordValues& values)
                                              { return ReadFaultRecord(link, values, EHistoryRead::Numbered); });
}

int GetFaultUnreportedRec(CFaultRecordLong* record)
{
    return OnRecordValues<CFaultRecordValues>(record, kCopyFault,
                                              [](CMessObj& link, CFaultRecordValues& values)
                                              { return ReadFaultRecord(link, values, EHistoryRead::Unreported); });
}

int GetPQMRec(CPQMRecordFile* record)
{
    return OnRecordValues<CPqmRecordValues>(record, kCopyPqm, ReadPqmRecord);
}
