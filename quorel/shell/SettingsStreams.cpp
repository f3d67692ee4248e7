/*
 * Ties each stream name of the settings file to the document record it holds and to the operations
 * file code needs on that record. Small templates make plain functions for one member or class
 * each, Row packs them into a CSettingsStream, and kSettingsStreams lists the rows in file order.
 * Code that has only a name and a CObject can thus find the row, reach the record, check its
 * class, copy it and put the copy back without naming the class.
 */
#include "SettingsStreams.h"

#include "DataState.h"
#include "QuorelDoc.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace
{
template <class T> bool IsRecord(const CObject& record)
{
    // typeid on a polymorphic reference gives the object's own class, so a derived record fails.
    // CopyRecord and AssignRecord cast without checking and rely on this test having passed.
    return typeid(record) == typeid(T);
}

template <class T> std::unique_ptr<CObject> CopyRecord(const CObject& record)
{
    return std::make_unique<T>(static_cast<const T&>(record));
}

template <class T> void AssignRecord(CObject& target, const CObject& source)
{
    // Assigns into the existing object, so references to the document's record stay valid.
    static_cast<T&>(target) = static_cast<const T&>(source);
}

// The member is a template argument, so each one gets its own captureless function that fits
// m_pfnRecord.
template <auto Member> CObject& MemberRecord(CQuorelDoc& doc)
{
    return doc.*Member;
}

template <int N> CObject& GroupRecord(CQuorelDoc& doc)
{
    // A group number outside the document's array stops the build instead of indexing past its
    // end.
    static_assert(N >= 0 && N < CQuorelDoc::kSettingsGroups);
    return doc.m_aGroups[N];
}

template <class T>
constexpr CSettingsStream Row(const char* pszName, CSettingsStream::EWholeFile eWholeFile, int nTab, int nTab2,
                              int nLayout, CObject& (*pfnRecord)(CQuorelDoc&))
{
    // The values follow the declaration order of CSettingsStream's fields; reordering those means
    // reordering these.
    return {pszName, eWholeFile, {nTab, nTab2}, nLayout, pfnRecord, &IsRecord<T>, &CopyRecord<T>, &AssignRecord<T>};
}

// A stream holding a record member of the document.
template <auto Member>
constexpr CSettingsStream Stream(const char* pszName, CSettingsStream::EWholeFile eWholeFile, int nTab, int nTab2 = -1,
                                 int nLayout = CSettingsStream::kFixedLayout)
{
    using T = std::remove_reference_t<decltype(std::declval<CQuorelDoc&>().*Member)>;
    // The class comes from the member's declared type, so the accessor and the three class
    // functions cannot disagree.
    return Row<T>(pszName, eWholeFile, nTab, nTab2, nLayout, &MemberRecord<Member>);
}

template <int N> constexpr CSettingsStream GroupStream(const char* pszName)
{
    // Tabs are counted from kTabPrimary, so group 2 marks kTabPrimary + 2: the groups' tab values
    // must stay consecutive.
    return Row<CSettings>(pszName, CSettingsStream::kWholeFileReadWrite, kTabPrimary + N, -1,
                          CSettingsStream::kFixedLayout, &GroupRecord<N>);
}

constexpr auto kBoth = CSettingsStream::kWholeFileReadWrite;
constexpr auto kStreamReadOnly = CSettingsStream::kWholeFileRead;
constexpr int kVersion = CSettingsStream::kFollowsFileVersion;

// The whole-file open reads these in this order after the header, the whole-file save writes those marked
// kBoth.
const CSettingsStream kSettingsStreams[] = {
    GroupStream<0>("Primary Settings"),
    GroupStream<1>("Alt1 Settings"),
    GroupStream<2>("Alt2 Settings"),
    Stream<&CQuorelDoc::m_config>("Config Settings", kBoth, kTabConfiguration, -1, kVersion),
    Stream<&CQuorelDoc::m_pgmInputs>("Programmable Input Settings", kBoth, kTabPgmInputsOutputs, -1, kVersion),
    Stream<&CQuorelDoc::m_pgmOutputs>("Programmable Output Settings", kBoth, kTabPgmInputsOutputs, -1,
                                      kVersion | CSettingsStream::kMarksSpecialFirmware),
    Stream<&CQuorelDoc::m_userLogicalIO>("ULIO Settings", kBoth, kTabUserLogicalIoConfig, kTabUserLogicalIoNames),
    Stream<&CQuorelDoc::m_alarm>("Alarm Settings", kBoth, kTabAlarms),
    Stream<&CQuorelDoc::m_fli>("Fli Index & Names Settings", kBoth, kTabFliNames),
    Stream<&CQuorelDoc::m_globRegMapping>("Global Reg Map Settings", kBoth, kTabGlobalRegisterMap),
    Stream<&CQuorelDoc::m_userDisplayMsgs>("User Display Msg Settings", kBoth, kTabUserDisplayMessages),
    Stream<&CQuorelDoc::m_bftData>("Breaker Fail Settings", kBoth, kTabBreakerFailure),
    Stream<&CQuorelDoc::m_masterTrip>("MasterTripOutput Settings", kBoth, kTabMasterTrip),
    Stream<&CQuorelDoc::m_communication>("Communication Settings", kBoth, kTabCommunication),
    Stream<&CQuorelDoc::m_counter>("Counter Settings", kBoth, kTabCounters),
    Stream<&CQuorelDoc::m_userReg>("User Definable Reg Settings", kBoth, kTabUserRegisters),
    Stream<&CQuorelDoc::m_waveCapture>("Waveform Capture Settings", kStreamReadOnly, kTabWaveCapture),
    Stream<&CQuorelDoc::m_dfrWaveCapture>("DFR Waveform Capture Settings", kStreamReadOnly, kTabDfrWaveCapture),
    Stream<&CQuorelDoc::m_ucaCommunication>("UCA Communication Settings", kStreamReadOnly, kTabUcaCommunication),
    Stream<&CQuorelDoc::m_pqmSettings>("PQM Settings", kBoth, kTabPowerQuality),
    Stream<&CQuorelDoc::m_dnpParameters>("DNP Parameters Settings", CSettingsStream::kSheetOnly, -1),
};

bool SameStreamName(std::string_view a, std::string_view b)
{
    // Names of different length are unequal, so "Alarm" does not find "Alarm Settings". The casts
    // are needed because toupper is undefined for negative char values.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y)
        { return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y)); });
}
} // namespace

std::span<const CSettingsStream> SettingsStreams()
{
    return kSettingsStreams;
}

const CSettingsStream* FindSettingsStream(std::string_view name)
{
    // The first match wins, so two rows must not differ only in case.
    for (const CSettingsStream& stream : kSettingsStreams)
        if (SameStreamName(stream.m_pszName, name))
            return &stream;
    // Header and version stream names end here too, as they have no row.
    return nullptr;
}
