#pragma once

#include "quorel/common/LoadProfileWalk.h"
#include "quorel/records/LoadProfile.h"

#include <string>

class CQuorelDoc;

// The retrieval of a KZR relay's load profile into the text of a load-profile file (".dla"): the link is opened,
// the profile frozen (accumulated when the freeze is refused), its header read for the latest or for all records,
// then its blocks one by one until the relay has none left. Between blocks the caller's poll lets the user act
// and tells a cancel. Every ending after the link opened tells the relay to accumulate again, so a frozen profile
// never stays frozen; when the relay does not confirm that, the outcome says so.
class CLoadProfileRetrieval : public CLoadProfileWalk
{
public:
    static constexpr const char* kAccumFailedText = "The relay did not confirm that it records its load profile again.";

    explicit CLoadProfileRetrieval(CQuorelDoc& doc) : m_doc(doc) {}

    // Reads all records (nMode 0) or the latest (nMode 1) into fileText: the six header lines and one line per
    // record. On kBlockFailed and kCancelled fileText holds what was read; before the header it stays empty.
    COutcome Run(int nMode, std::string& fileText, const CEvents& events);

    // The message box text of an outcome.
    static std::string ResultText(const COutcome& outcome);
    // The profile's start as the file and the window show it, YYMMDDhhmm: the record keeps the year with three
    // digits from 2000 on ("10303051430"), the file with two.
    static std::string FirstBlockText(const CLoadProfile& profile);

    // The record the protocol library fills block by block.
    CLoadProfile m_LoadProfile;

private:
    CQuorelDoc& m_doc;
};
