#pragma once

#include "quorel/records/LoadProfile.h"

#include <functional>
#include <string>

class CQuorelDoc;

// The retrieval of a KZR relay's load profile into the text of a load-profile file (".dla"): the link is opened,
// the profile frozen (accumulated when the freeze is refused), its header read for the latest or for all records,
// then its blocks one by one until the relay has none left. Between blocks the caller's poll lets the user act
// and tells a cancel. Every ending after the link opened tells the relay to accumulate again, so a frozen profile
// never stays frozen; when the relay does not confirm that, the outcome says so.
class CLoadProfileRetrieval
{
public:
    enum EResult
    {
        kDone,
        kLinkFailed,
        kFreezeFailed, // freeze and accumulate both refused: nothing read
        kHeaderFailed,
        kBlockFailed,
        kCancelled,
    };
    struct COutcome
    {
        EResult m_eResult = kDone;
        bool m_bAccumFailed = false; // the profile was frozen and the closing accumulate was not acknowledged
    };
    // What the window shows while the retrieval runs.
    struct CEvents
    {
        std::function<void(const std::string& text)> m_status;
        std::function<void(const std::string& time)> m_firstBlock; // the profile's first block time
        std::function<void(const std::string& time)> m_nextBlock;  // the block being written
        std::function<bool()> m_poll;                              // lets the user act; true once cancelled
    };

    static constexpr const char* kSelected = "Retrieving the Load Profile Data";
    static constexpr const char* kRetrievingLast = "Retrieving the Load Profile LAST ";
    static constexpr const char* kRetrievingAll = "Retrieving the Load Profile ALL ";
    static constexpr const char* kDoneText = " Data Successfully Transfered to a File";
    static constexpr const char* kErrorText = " ERROR in Retrieving Data from a Unit";
    static constexpr const char* kNoDataText = "No Data collected of Profile Data";
    static constexpr const char* kCancelledText = "Load Profile Cancelled";
    static constexpr const char* kAccumFailedText = "The relay did not confirm that it records its load profile again.";
    // The value bytes of one record: nine two-byte values.
    static constexpr int kRecordBytes = 18;
    // GetNextLoadProfile's answer when no block is left.
    static constexpr int kNoBlockLeft = 99;

    explicit CLoadProfileRetrieval(CQuorelDoc& doc) : m_doc(doc) {}

    // Reads all records (nMode 0) or the latest (nMode 1) into fileText: the six header lines and one line per
    // record. On kBlockFailed and kCancelled fileText holds what was read; before the header it stays empty.
    COutcome Run(int nMode, std::string& fileText, const CEvents& events);

    // The message box text of an outcome.
    static std::string ResultText(const COutcome& outcome);
    // Whether an outcome leaves a file: a retrieval that got as far as the header does.
    static bool KeepsFile(EResult eResult);
    // The profile's start as the file and the window show it, YYMMDDhhmm: the record keeps the year with three
    // digits from 2000 on ("10303051430"), the file with two.
    static std::string FirstBlockText(const CLoadProfile& profile);

    // The record the protocol library fills block by block.
    CLoadProfile m_LoadProfile;

private:
    CQuorelDoc& m_doc;
};
