/*
 * Reads history records from the relay one request at a time and gives up a list when a request
 * fails or an answer repeats the one before it. Each list is gathered in a copy that replaces the
 * document's array only after its requests have succeeded, so a failed upload leaves the old
 * records in place. Upload and the two unreported uploads open the link first and close it before
 * each return that follows a successful open. Outcomes and messages travel back in the result,
 * while a process-wide state holds the order and count of the unreported operation list.
 */
#include "HistoryUpload.h"

#include "HistoryRelay.h"
#include "HistoryRows.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

namespace
{
using EOutcome = CHistoryUploadResult::EOutcome;

// The texts of a record kind: the first record failed, the relay has none, record n failed.
struct CKindTexts
{
    const char* m_pszFirstFailed;
    const char* m_pszNone;
    // A printf format for the record's number counted from 1; the other two texts are shown as
    // they stand.
    const char* m_pszNumberFailed;
};

constexpr CKindTexts kOperationTexts = {"Get Operation Record Number 1 Failed !\nAborting Upload.",
                                        "There are no Operations Records available to upload.",
                                        "Get Operation Record Number %d Failed !\nAborting Upload."};
constexpr CKindTexts kSummaryTexts = {"Get Fault Summary Record Number 1 Failed !\nAborting Upload.",
                                      "There are no Fault Summary Records available to upload.",
                                      "Get Fault Summary Record Number %d Failed !\nAborting Upload."};
constexpr CKindTexts kFaultTexts = {"Get Fault Record Number 1 Failed !\nAborting Upload.",
                                    "There are no Fault Records available to upload.",
                                    "Get Fault Record Number %d Failed !\nAborting Upload."};

// pszFormat must take exactly one int. A text longer than 127 characters is cut.
std::string Numbered(const char* pszFormat, int nNumber)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pszFormat, nNumber);
    return buffer;
}

// Whether two records read one after the other hold the same record: every value the relay's answer fills is the
// same. No two records of the relay's memory are: one is then an answer to another request (a late answer, or one
// the relay gave twice), and the list would be out of step with the relay from there on.
bool IsSameRecord(const COperationRecordLong& a, const COperationRecordLong& b)
{
    // The request fields m_nRecordNumber and m_bFirstRead are left out on purpose: the first
    // record is requested with the flag at 1 and the second at 0, so comparing it would hide a
    // repeat of the first.
    return a.m_nSequence == b.m_nSequence && std::equal(std::begin(a.m_alTime), std::end(a.m_alTime), b.m_alTime) &&
           a.m_nOperationCode == b.m_nOperationCode && a.m_nValue == b.m_nValue &&
           std::memcmp(a.m_szDate, b.m_szDate, sizeof a.m_szDate) == 0 &&
           std::memcmp(a.m_szTime, b.m_szTime, sizeof a.m_szTime) == 0;
}

bool IsSameRecord(const CFaultRecordLong& a, const CFaultRecordLong& b)
{
    // The values are compared byte for byte, floats included. A repeated record holding a NaN is
    // therefore still recognised, which a comparison with == would miss.
    return a.m_nSequence == b.m_nSequence && std::memcmp(&a.m_values, &b.m_values, sizeof a.m_values) == 0 &&
           std::memcmp(a.m_szDate, b.m_szDate, sizeof a.m_szDate) == 0 &&
           std::memcmp(a.m_szTime, b.m_szTime, sizeof a.m_szTime) == 0 &&
           std::equal(std::begin(a.m_alExtra), std::end(a.m_alExtra), b.m_alExtra);
}

constexpr const char* kSameRecordText = "\nThe relay sent the record before it again in place of this one.";

// Reads the newest record into element 0 and the next ones after it, up to nLimit, into a copy whose first
// nLimit elements start from their defaults; the first absent element ends the list and stays as its end mark.
// The document's array takes the copy when every request succeeded.
template <class TArray, class TRead, class TPresent, class TPrepare>
EOutcome ReadNewestFirst(TArray& target, int nLimit, const CKindTexts& texts, TRead read, TPresent present,
                         TPrepare prepare, std::vector<std::string>& messages)
{
    // Starting from the target keeps the elements from nLimit on as they were, such as 32 to 34 of
    // a fault array. The copy lives on the heap because an array may hold 256 records.
    auto copy = std::make_unique<TArray>(target);
    for (int i = 0; i < nLimit; ++i)
        (*copy)[size_t(i)].Initialize();
    for (int i = 0; i < nLimit; ++i)
    {
        auto& record = (*copy)[size_t(i)];
        record.m_nRecordNumber = 99;
        record.m_bFirstRead = i == 0 ? 1 : 0;
        // Runs before the request, since a fault record must carry the firmware and relay type
        // when it is read.
        prepare(record);
        // Returning here drops the copy, so even the records already read are not kept and the
        // target stays unchanged.
        if (read(record) == 0)
        {
            messages.push_back(i == 0 ? std::string(texts.m_pszFirstFailed) : Numbered(texts.m_pszNumberFailed, i + 1));
            return CHistoryUploadResult::kFailed;
        }
        // Only neighbours are compared. If the fourth request brings the third record again, i is
        // 3 and the message names record 4.
        if (i > 0 && present(record) && IsSameRecord(record, (*copy)[size_t(i - 1)]))
        {
            messages.push_back(Numbered(texts.m_pszNumberFailed, i + 1) + kSameRecordText);
            return CHistoryUploadResult::kFailed;
        }
        if (!present(record))
        {
            // Stored even when the very first record is absent: the document's list then begins
            // with an absent record and reads as empty, although the outcome is kNoRecords.
            target = *copy;
            if (i > 0)
                return CHistoryUploadResult::kSucceeded;
            messages.push_back(texts.m_pszNone);
            return CHistoryUploadResult::kNoRecords;
        }
    }
    // All nLimit records were present, so no end mark was stored; whoever walks the array must
    // also stop at its bound.
    target = *copy;
    return CHistoryUploadResult::kSucceeded;
}

// Indexed by upload kind, so the order must follow that enumeration; otherwise an upload would
// mark another tab as holding relay data.
constexpr EHistoryKind kTabOfKind[kUploadKindCount] = {kHistoryOperationRecords, kHistoryFaultSummary,
                                                       kHistoryFaultRecords, kHistoryOperationsSummary};
} // namespace

CHistoryUnreportedState& HistoryUnreportedState()
{
    // One instance for the whole process, created at the first call, so every caller sees the same
    // order flag and count.
    static CHistoryUnreportedState state;
    return state;
}

CHistoryUpload::CHistoryUpload(CQuorelDoc& doc, IHistoryRelay& relay, CCounter& counter)
    : m_doc(doc), m_relay(relay), m_counter(counter)
{
}

EOutcome CHistoryUpload::UploadOperationRecords(std::vector<std::string>& messages)
{
    // ReadNewestFirst indexes up to this limit without a check, so it must not exceed the array's
    // size.
    const int nLimit = OperationRecordLimit(m_doc.m_model.m_fFirmware, m_doc.m_model.m_bSpecialFirmware != 0);
    const EOutcome eOutcome = ReadNewestFirst(
        m_doc.m_aOperationRecords, nLimit, kOperationTexts,
        [this](COperationRecordLong& r) { return m_relay.GetOperRec(r); }, &HistoryRows::IsOperationPresent,
        [](COperationRecordLong&) {}, messages);
    // The array now holds the ordinary list. With the flag left set, OperationRows would turn it
    // round and cut it to the old unreported count.
    if (eOutcome == CHistoryUploadResult::kSucceeded)
        HistoryUnreportedState().m_bOpRecUnreported = 0;
    return eOutcome;
}

EOutcome CHistoryUpload::UploadFaults(bool bSummaries, std::vector<std::string>& messages)
{
    // Summaries and fault records share one record type but not one presence test: a summary goes
    // by m_nSequence, a fault record by its reclose code. Array, request, test and texts must
    // therefore be changed together.
    if (bSummaries)
        return ReadNewestFirst(
            HistoryRows::FaultSummaries(m_doc), HistoryRows::kFaultRows, kSummaryTexts,
            [this](CFaultRecordLong& r) { return m_relay.GetFaultSumm(r); }, &HistoryRows::IsSummaryPresent,
            [](CFaultRecordLong&) {}, messages);
    return ReadNewestFirst(
        HistoryRows::FaultRecords(m_doc), HistoryRows::kFaultRows, kFaultTexts,
        [this](CFaultRecordLong& r) { return m_relay.GetFaultRec(r); }, &HistoryRows::IsFaultRecordPresent,
        [this](CFaultRecordLong& r)
        {
            // The relay's reply layout follows its firmware and type.
            r.m_fFirmware = m_doc.m_model.m_fFirmware;
            r.m_nRelayType = m_doc.m_model.m_nRelayType;
        },
        messages);
}

EOutcome CHistoryUpload::UploadCounters(std::vector<std::string>& messages)
{
    // m_counter refers to the caller's object, so the request fills a copy and a failed one leaves
    // the caller's counters alone.
    CCounter copy = m_counter;
    if (m_relay.GetCount(copy) == 0)
    {
        messages.push_back(LoadString(IDS_UPLOAD_COUNTERS_FAILED));
        return CHistoryUploadResult::kFailed;
    }
    m_counter = copy;
    return CHistoryUploadResult::kSucceeded;
}

CHistoryUploadResult CHistoryUpload::Upload(const std::array<bool, kUploadKindCount>& abKinds, bool bFromOperationsTab)
{
    CHistoryUploadResult result;
    // Done before the link is opened, so an upload started from the operations tab returns the
    // list to normal order even when going online fails.
    if (bFromOperationsTab)
        HistoryUnreportedState().m_bOpRecUnreported = 0;
    result.m_bLinkOpened = m_relay.Open();
    if (!result.m_bLinkOpened)
    {
        result.m_astrMessages.push_back(LoadString(kGoOnlineFailed));
        return result;
    }
    // bAll starts true, so bAny is needed to keep a call with no kind ticked from reporting
    // success.
    bool bAny = false;
    bool bAll = true;
    for (int k = 0; k < kUploadKindCount; ++k)
    {
        if (!abKinds[size_t(k)])
            continue;
        EOutcome eOutcome = CHistoryUploadResult::kFailed;
        switch (k)
        {
        case kUploadOperationRecords:
            eOutcome = UploadOperationRecords(result.m_astrMessages);
            break;
        case kUploadFaultSummaries:
        case kUploadFaultRecords:
            eOutcome = UploadFaults(k == kUploadFaultSummaries, result.m_astrMessages);
            break;
        // Takes every kind not named above, so a kind added to the enumeration needs its own case
        // or it would read the counters.
        default:
            eOutcome = UploadCounters(result.m_astrMessages);
            break;
        }
        result.m_aeOutcome[size_t(k)] = eOutcome;
        if (eOutcome == CHistoryUploadResult::kSucceeded)
            m_doc.m_anHistoryState[kTabOfKind[k]] = kDataFromRelay;
        bAny = true;
        // A kind that fails does not stop the ones after it. An empty kind counts as not
        // successful: with two kinds ticked and one of them empty, the final success message is
        // not added.
        bAll = bAll && eOutcome == CHistoryUploadResult::kSucceeded;
    }
    m_relay.Close();
    if (bAny && bAll)
        result.m_astrMessages.push_back(LoadString(kSuccessful));
    return result;
}

CHistoryUploadResult CHistoryUpload::UploadUnreportedFaultRecords()
{
    CHistoryUploadResult result;
    result.m_bLinkOpened = m_relay.Open();
    if (!result.m_bLinkOpened)
    {
        result.m_astrMessages.push_back(LoadString(kGoOnlineFailed));
        return result;
    }
    // A reference into the result, so an outcome set before an early return is already in what the
    // caller gets.
    EOutcome& eOutcome = result.m_aeOutcome[kUploadFaultRecords];
    CUnreportedRecords counts = m_doc.m_unreportedRecords;
    if (m_relay.GetUnrepCount(counts) == 0)
    {
        eOutcome = CHistoryUploadResult::kFailed;
        result.m_astrMessages.push_back(kUnreportedCountFailed);
        m_relay.Close();
        return result;
    }
    // The new counts stay in the document even if reading the records fails afterwards.
    m_doc.m_unreportedRecords = counts;
    // With nothing unreported the document's fault records stay as they are, whereas the operation
    // upload below replaces its list in the same case.
    if (counts.m_nFaultRecords <= 0)
    {
        eOutcome = CHistoryUploadResult::kNoRecords;
        result.m_astrMessages.push_back(kNoUnreportedFaults);
        m_relay.Close();
        return result;
    }

    HistoryRows::CFaultArray& target = HistoryRows::FaultRecords(m_doc);
    auto copy = std::make_unique<HistoryRows::CFaultArray>(target);
    for (int i = 0; i < HistoryRows::kFaultRows; ++i)
        (*copy)[size_t(i)].Initialize();
    // The count is the relay's; the page holds 32.
    const int nCount = std::min<int>(counts.m_nFaultRecords, HistoryRows::kFaultRows);
    // Filled from the last place down, so the record fetched last comes first: with a count of 3
    // the answers go to elements 2, 1 and 0.
    for (int k = nCount - 1; k >= 0; --k)
    {
        CFaultRecordLong& record = (*copy)[size_t(k)];
        record.m_nRecordNumber = 0;
        const bool bRead = m_relay.GetFaultUnreportedRec(record) != 0;
        // Since the loop runs downwards, the answer before this one is at k + 1. For the first
        // answer k + 1 equals nCount and there is nothing to compare.
        const bool bSame = bRead && k + 1 < nCount && HistoryRows::IsFaultRecordPresent(record) &&
                           IsSameRecord(record, (*copy)[size_t(k + 1)]);
        if (!bRead || bSame)
        {
            eOutcome = CHistoryUploadResult::kFailed;
            // The number is the record's place, not the count of requests: if the first of three
            // requests fails, the message names record 3.
            result.m_astrMessages.push_back(Numbered(kUnreportedFaultFailed, k + 1) + (bSame ? kSameRecordText : ""));
            m_relay.Close();
            return result;
        }
        if (!HistoryRows::IsFaultRecordPresent(record))
            break;
    }
    target = *copy;
    eOutcome = CHistoryUploadResult::kSucceeded;
    m_relay.Close();
    return result;
}

CHistoryUploadResult CHistoryUpload::UploadUnreportedOperationRecords()
{
    CHistoryUploadResult result;
    result.m_bLinkOpened = m_relay.Open();
    if (!result.m_bLinkOpened)
    {
        result.m_astrMessages.push_back(LoadString(kGoOnlineFailed));
        return result;
    }
    EOutcome& eOutcome = result.m_aeOutcome[kUploadOperationRecords];
    CUnreportedRecords counts = m_doc.m_unreportedRecords;
    if (m_relay.GetUnrepCount(counts) == 0)
    {
        eOutcome = CHistoryUploadResult::kFailed;
        result.m_astrMessages.push_back(kUnreportedOperationCountFailed);
        m_relay.Close();
        return result;
    }
    m_doc.m_unreportedRecords = counts;
    // The count is the relay's; the list holds 256.
    const int nCount = std::clamp<int>(counts.m_nOperationRecords, 0, CQuorelDoc::kOperationRecords);
    // The list shows the document's records in the unreported order from the moment they are the unreported ones.
    auto takeRecords = [this, nCount](const std::array<COperationRecordLong, CQuorelDoc::kOperationRecords>& records)
    {
        // Records, flag and count change together. The flag alone would make OperationRows turn an
        // ordinary list round.
        m_doc.m_aOperationRecords = records;
        HistoryUnreportedState().m_bOpRecUnreported = 1;
        // This is the count asked for, not the number read. If the relay ends the list after 3 of
        // 5 records, 5 is kept and OperationRows cuts it to the 3 present.
        HistoryUnreportedState().m_nUnreportedOperations = nCount;
    };

    // Starts from defaults instead of the document's array, because all 256 elements are replaced
    // and no older record may follow the new ones.
    auto copy = std::make_unique<std::array<COperationRecordLong, CQuorelDoc::kOperationRecords>>();
    for (COperationRecordLong& record : *copy)
        record.Initialize();
    // A negative count from the relay was clamped to 0 and also ends here. The default records
    // still replace the document's, so the list shows that nothing is unreported.
    if (nCount == 0)
    {
        takeRecords(*copy);
        eOutcome = CHistoryUploadResult::kNoRecords;
        result.m_astrMessages.push_back(kNoUnreportedOperations);
        m_relay.Close();
        return result;
    }
    // Filled upwards in the order fetched, unlike the fault records; OperationRows does the
    // reversing when the list is shown.
    for (int k = 0; k < nCount; ++k)
    {
        COperationRecordLong& record = (*copy)[size_t(k)];
        record.m_nRecordNumber = 0;
        record.m_bFirstRead = 0;
        const bool bRead = m_relay.GetUnrepOperRec(record) != 0;
        const bool bSame =
            bRead && k > 0 && HistoryRows::IsOperationPresent(record) && IsSameRecord(record, (*copy)[size_t(k - 1)]);
        // takeRecords has not run yet, so the document keeps its old records together with the
        // order and count that belong to them.
        if (!bRead || bSame)
        {
            eOutcome = CHistoryUploadResult::kFailed;
            result.m_astrMessages.push_back(Numbered(kUnreportedOperationFailed, k + 1) +
                                            (bSame ? kSameRecordText : ""));
            m_relay.Close();
            return result;
        }
        if (!HistoryRows::IsOperationPresent(record))
            break;
    }
    takeRecords(*copy);
    // No success text is added, unlike in Upload; the caller learns of success from the outcome
    // alone.
    eOutcome = CHistoryUploadResult::kSucceeded;
    m_relay.Close();
    return result;
}
