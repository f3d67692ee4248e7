#pragma once

#include "resources/quorel/Resource.h"

#include <array>
#include <string>
#include <vector>

class CCounter;
class CQuorelDoc;
class IHistoryRelay;

// The kinds of history the History window moves, in the order a multi-kind upload takes them.
enum EHistoryUploadKind : int
{
    kUploadOperationRecords,
    kUploadFaultSummaries,
    kUploadFaultRecords,
    kUploadOperationsSummary, // the relay's counters, into the History window's own counter record
    kUploadKindCount,
};

// The program-wide state the operation records share between the History window and its pages: whether the
// document's operation records were fetched as unreported, and how many unreported ones the relay last
// reported. 0 at program start.
struct CHistoryUnreportedState
{
    int m_bOpRecUnreported = 0;
    int m_nUnreportedOperations = 0;
};
CHistoryUnreportedState& HistoryUnreportedState();

// How an upload ended, for the window to tell the user: the messages in the order they arose, and per kind
// whether it was attempted and succeeded.
struct CHistoryUploadResult
{
    enum EOutcome
    {
        kNotAttempted,
        kSucceeded,
        kNoRecords, // the relay answered but had none of that kind
        kFailed,
    };
    bool m_bLinkOpened = false;
    std::array<EOutcome, kUploadKindCount> m_aeOutcome{};
    std::vector<std::string> m_astrMessages;

    bool Succeeded(EHistoryUploadKind eKind) const { return m_aeOutcome[eKind] == kSucceeded; }
};

// The uploads of the History window. Each kind is read into a copy and the document (or the window's counter
// record) takes the copy only when the kind was read whole; the kind's tab then gets data state 23. A failed
// request ends that kind with its own message and leaves the document's records as they were; the other kinds
// are still attempted. A record that repeats the one read before it in every value the relay sent is the answer
// to another request, not the next record: it fails like a failed request, with a line saying so. "Upload from the
// relay was successful." follows only when every kind attempted succeeded.
class CHistoryUpload
{
public:
    // Messages by their numbers in the program's string table.
    static constexpr unsigned kGoOnlineFailed = IDS_GO_ONLINE_FAILED;
    static constexpr unsigned kSuccessful = IDS_UPLOAD_SUCCESSFUL;
    // A failed counters read: "Failed to Upload the Counters Settings!" (string IDS_UPLOAD_COUNTERS_FAILED).
    static constexpr const char* kNoUnreportedFaults = "There are no Unreported Fault Records available to upload.";
    static constexpr const char* kUnreportedCountFailed =
        "Get Unreported Fault Record Count Failed !\nAborting Upload.";
    static constexpr const char* kUnreportedFaultFailed =
        "Get Fault Unreported Record Number %d Failed !\nAborting Upload.";
    static constexpr const char* kNoUnreportedOperations =
        "There are no Unreported Operations Records available to upload.";
    static constexpr const char* kUnreportedOperationCountFailed =
        "Get Unreported Operation Record Count Failed !\nAborting Upload.";
    static constexpr const char* kUnreportedOperationFailed =
        "Get Unreported Operation Record Number %d Failed !\nAborting Upload.";

    // counter is the History window's own counter record.
    CHistoryUpload(CQuorelDoc& doc, IHistoryRelay& relay, CCounter& counter);

    // Opens the link, uploads the kinds ticked in the order of EHistoryUploadKind and closes the link. An upload
    // from the Operations Records tab (bFromOperationsTab) first forgets that the records were unreported.
    CHistoryUploadResult Upload(const std::array<bool, kUploadKindCount>& abKinds, bool bFromOperationsTab = false);

    // "Upload Unreported Fault Records": the relay's count of unreported fault records, then that many (at most
    // 32) from the highest index down, so the first one fetched lands at the highest index and record 1 is the
    // last one the relay returned. The data state of the tab does not change.
    CHistoryUploadResult UploadUnreportedFaultRecords();

    // "Upload Unreported Operations Records": the relay's count of unreported operation records (at most 256),
    // then that many records from index 0 up, a record without a record code ending them. The document's records
    // are replaced only when every request succeeded, and a count of 0 empties them; only then do they become the
    // unreported ones (the program-wide flag) and the count the program's unreported operation count. A failed
    // request (the count's included, which is told as a failure, not as none) leaves the records, the flag and the
    // count as they were, so the list goes on showing what the document holds. The data state of the tab does not
    // change.
    CHistoryUploadResult UploadUnreportedOperationRecords();

private:
    CHistoryUploadResult::EOutcome UploadOperationRecords(std::vector<std::string>& messages);
    CHistoryUploadResult::EOutcome UploadFaults(bool bSummaries, std::vector<std::string>& messages);
    CHistoryUploadResult::EOutcome UploadCounters(std::vector<std::string>& messages);

    CQuorelDoc& m_doc;
    IHistoryRelay& m_relay;
    CCounter& m_counter;
};
