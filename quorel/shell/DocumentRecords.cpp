#include "DocumentRecords.h"

#include "QuorelDoc.h"

#include <iterator>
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

template <int N> constexpr CDocumentRecord Group(const char* pszName)
{
    return {pszName, CDocumentRecord::kResetWithSettings, &InitializeGroup<N>, &ApplyGroup<N>, -1};
}

// In the order of the reset, which is also the order in which a connection applies them. The comments name the
// records of the document that join the table at their places.
constexpr CDocumentRecord kDocumentRecords[] = {
    Record<&CQuorelDoc::m_commPort>("port record"), Group<0>("primary settings"), Group<1>("alternate 1 settings"),
    Group<2>("alternate 2 settings"), Record<&CQuorelDoc::m_masterTrip>("master trip output"),
    IndexedRecord<&CQuorelDoc::m_alarm>("alarms"), IndexedRecord<&CQuorelDoc::m_globRegMapping>("global register map"),
    IndexedRecord<&CQuorelDoc::m_userDisplayMsgs>("user display messages"),
    IndexedRecord<&CQuorelDoc::m_bftData>("breaker failure"),
    // configuration (range rows); programmable inputs (kept with tab 12 from a file); programmable outputs (range
    // rows, kept with tab 12); forced-logical-input names (kept with tab 4)
    IndexedRecord<&CQuorelDoc::m_counter>("counters"),
    // UCA communication
    IndexedRecord<&CQuorelDoc::m_communication>("communication"),
    // user logical I/O; waveform capture (its record limit on a connection); fault-recorder capture; DNP parameters
    IndexedRecord<&CQuorelDoc::m_userReg>("user definable registers"),
    // power-quality settings; then, reset with the history: operation records, power-quality records, the first
    // 32 records of each fault-record array
};
} // namespace

std::span<const CDocumentRecord> DocumentRecords()
{
    return kDocumentRecords;
}
