#pragma once

#include "quorel/common/LoadProfileFile.h"

#include <cstdint>
#include <functional>
#include <string>

// How a load-profile retrieval reaches the relay: each family speaks its own frames into its own record and
// gives the walk what it reads from there.
class ILoadProfileRelay
{
public:
    using CRecordValues = int32_t[LoadProfileFile::kChannels];

    virtual ~ILoadProfileRelay() = default;
    virtual bool FreezeLoadProfile() = 0;
    virtual bool AccumLoadProfile() = 0;
    // Reads the profile's header for the latest records (bLastOnly) or for all of them; false when refused.
    virtual bool ReportLoadProfileHead(bool bLastOnly) = 0;
    virtual std::string UnitName() const = 0;
    // The profile's first block time as the file and the window show it.
    virtual std::string FirstBlockTime() const = 0;
    // Reads the next block: 1 read, 0 failed, CLoadProfileWalk::kNoBlockLeft when the relay has none left.
    virtual int GetNextLoadProfile() = 0;
    // The value bytes the relay gave with the block just read, and how many records the family's record holds.
    virtual int BlockValueBytes() const = 0;
    virtual int RecordCapacity() const = 0;
    virtual std::string RecordTime(int nRecord) const = 0;
    virtual const CRecordValues& RecordValues(int nRecord) const = 0;
};

// The load-profile retrieval both families walk alike, with the link open: the profile is frozen (accumulated
// when the freeze is refused), its header read for the latest or for all records, then its blocks one by one
// until the relay has none left, each block's whole records written as lines of the load-profile file. Each block
// starts one block's records after the one before it, so a block whose first record has the time of the block
// before it is that block again (a late answer, or a block asked for again that the relay had not moved past):
// the retrieval fails then and leaves no file. Between blocks the caller's poll lets the user act and tells a
// cancel. Every ending tells the relay to accumulate again.
class CLoadProfileWalk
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
        kBlockRepeated, // a block that the relay sent again in place of the next one: nothing is kept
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
    static constexpr const char* kRepeatedText =
        "The relay sent a block of the load profile twice, so the records would not follow each other: no file was "
        "written.";
    // The value bytes of one record: nine two-byte values.
    static constexpr int kRecordBytes = 18;
    // GetNextLoadProfile's answer when no block is left.
    static constexpr int kNoBlockLeft = 99;

    // Reads the latest records (bLastOnly) or all of them into fileText: the six header lines and one line per
    // record. On kBlockFailed and kCancelled fileText holds what was read; before the header it stays empty.
    static COutcome Walk(ILoadProfileRelay& relay, bool bLastOnly, std::string& fileText, const CEvents& events);

    // The message box text of a result; linkFailedText is the family's own for kLinkFailed.
    static std::string ResultText(EResult eResult, const std::string& linkFailedText);
    // Whether a result leaves a file: a retrieval that got as far as the header does.
    static bool KeepsFile(EResult eResult);
};
