#include "DocumentRecords.h"

#include "QuorelDoc.h"

#include <array>
#include <iterator>
#include <type_traits>
#include <utility>

namespace
{
// Initialize and SetIndex of a record member, with the document as the record context when the record takes one.
template <auto Member> void InitializeRecord(CQuorelDoc& doc)
{
    auto& record = doc.*Member;
    if constexpr (requires { record.Initialize(std::declval<const IRecordContext&>()); })
        record.Initialize(static_cast<const IRecordContext&>(doc));
    else
        record.Initialize();
}

template <auto Member> void SetRecordIndex(CQuorelDoc& doc)
{
    auto& record = doc.*Member;
    if constexpr (requires { record.SetIndex(std::declval<const IRecordContext&>()); })
        record.SetIndex(static_cast<const IRecordContext&>(doc));
    else
        record.SetIndex();
}

// A settings group: its group id and defaults; on a connection its flag routine, then its range rows.
template <int N> void InitializeGroup(CQuorelDoc& doc)
{
    static_assert(N >= 0 && N < CQuorelDoc::kSettingsGroups);
    doc.m_aGroups[N].Initialize(doc, CSettings::kGroupPrimary + N);
}

template <int N> void ApplyGroup(CQuorelDoc& doc)
{
    doc.m_aGroups[N].SetFlags(doc);
    doc.m_aGroups[N].SetIndex(doc);
}

// A record that a connection leaves alone, and one whose range rows a connection fills.
template <auto Member> constexpr CDocumentRecord Record(const char* pszName)
{
    return {pszName, CDocumentRecord::kResetWithSettings, &InitializeRecord<Member>, nullptr, -1};
}

template <auto Member> constexpr CDocumentRecord IndexedRecord(const char* pszName)
{
    return {pszName, CDocumentRecord::kResetWithSettings, &InitializeRecord<Member>, &SetRecordIndex<Member>, -1};
}

// Programmable logic: a connection gives it its defaults again unless the tab holds data read from a file.
template <auto Member> constexpr CDocumentRecord LogicRecord(const char* pszName, int nTab)
{
    return {pszName, CDocumentRecord::kResetWithSettings, &InitializeRecord<Member>, nullptr, nTab};
}

template <auto Member> constexpr CDocumentRecord IndexedLogicRecord(const char* pszName, int nTab)
{
    return {pszName, CDocumentRecord::kResetWithSettings, &InitializeRecord<Member>, &SetRecordIndex<Member>, nTab};
}

// The waveform capture's trigger-position row follows its record type once a relay is connected.
void ApplyWaveCaptureLimit(CQuorelDoc& doc)
{
    doc.m_waveCapture.SetRecordLimit();
}

template <int N> constexpr CDocumentRecord Group(const char* pszName)
{
    return {pszName, CDocumentRecord::kResetWithSettings, &InitializeGroup<N>, &ApplyGroup<N>, -1};
}

// The first Count records of a history array take their defaults with the history.
template <auto Member, size_t Count> void InitializeHistory(CQuorelDoc& doc)
{
    auto& records = doc.*Member;
    static_assert(Count <= std::tuple_size_v<std::remove_reference_t<decltype(records)>>);
    for (size_t n = 0; n < Count; ++n)
        records[n].Initialize();
}

template <int N> void InitializeFaultRecords(CQuorelDoc& doc)
{
    for (int n = 0; n < CQuorelDoc::kFaultRecordsReset; ++n)
        doc.m_aFaultRecords[N][n].Initialize();
}

template <auto Member, size_t Count> constexpr CDocumentRecord History(const char* pszName)
{
    return {pszName, CDocumentRecord::kResetWithHistory, &InitializeHistory<Member, Count>, nullptr, -1};
}

template <int N> constexpr CDocumentRecord FaultRecords(const char* pszName)
{
    return {pszName, CDocumentRecord::kResetWithHistory, &InitializeFaultRecords<N>, nullptr, -1};
}

// In the order of the reset, which is also the order in which a connection applies them.
constexpr CDocumentRecord kDocumentRecords[] = {
    Record<&CQuorelDoc::m_commPort>("port record"),
    Group<0>("primary settings"),
    Group<1>("alternate 1 settings"),
    Group<2>("alternate 2 settings"),
    Record<&CQuorelDoc::m_masterTrip>("master trip output"),
    IndexedRecord<&CQuorelDoc::m_alarm>("alarms"),
    IndexedRecord<&CQuorelDoc::m_globRegMapping>("global register map"),
    IndexedRecord<&CQuorelDoc::m_userDisplayMsgs>("user display messages"),
    IndexedRecord<&CQuorelDoc::m_bftData>("breaker failure"),
    IndexedRecord<&CQuorelDoc::m_config>("configuration"),
    LogicRecord<&CQuorelDoc::m_pgmInputs>("programmable inputs", kTabPgmInputsOutputs),
    IndexedLogicRecord<&CQuorelDoc::m_pgmOutputs>("programmable outputs", kTabPgmInputsOutputs),
    LogicRecord<&CQuorelDoc::m_fli>("forced-logical-input names", kTabFliNames),
    IndexedRecord<&CQuorelDoc::m_counter>("counters"),
    Record<&CQuorelDoc::m_ucaCommunication>("UCA communication"),
    IndexedRecord<&CQuorelDoc::m_communication>("communication"),
    Record<&CQuorelDoc::m_userLogicalIO>("user logical I/O"),
    {"waveform capture", CDocumentRecord::kResetWithSettings, &InitializeRecord<&CQuorelDoc::m_waveCapture>,
     &ApplyWaveCaptureLimit, -1},
    Record<&CQuorelDoc::m_dfrWaveCapture>("fault-recorder capture"),
    Record<&CQuorelDoc::m_dnpParameters>("DNP parameters"),
    IndexedRecord<&CQuorelDoc::m_userReg>("user definable registers"),
    IndexedRecord<&CQuorelDoc::m_pqmSettings>("power-quality settings"),
    History<&CQuorelDoc::m_aOperationRecords, CQuorelDoc::kOperationRecords>("operation records"),
    History<&CQuorelDoc::m_aPqmRecords, CQuorelDoc::kPqmRecords>("power-quality records"),
    FaultRecords<0>("fault records"),
    FaultRecords<1>("second fault records"),
};
} // namespace

std::span<const CDocumentRecord> DocumentRecords()
{
    return kDocumentRecords;
}
