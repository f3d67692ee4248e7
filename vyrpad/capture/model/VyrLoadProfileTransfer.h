#pragma once

#include "vyrpad/monitor/model/MonitorScreen.h"

#include "vyrpad/records/LoadProfile.h"

#include "quorel/common/LoadProfileWalk.h"

#include <functional>
#include <string>

namespace vyr
{
class IVyrRecordsRelay;

// The retrieval of a VYR relay's load profile into the text of a load-profile file: the profile is frozen
// (accumulated when the freeze is refused), its header read for the latest or for all records, then its blocks
// one by one until the relay has none left. Between blocks the caller's poll lets the user act and tells a
// cancel. Whatever ends the retrieval, the relay is told to accumulate again.
class CVyrLoadProfileTransfer : public CLoadProfileWalk
{
public:
    // The VYR transfer finds the link open or not at all.
    static constexpr EResult kNotConnected = kLinkFailed;
    // What the window shows while the retrieval runs.
    struct CEvents
    {
        std::function<void(const std::string& text)> m_headline;
        std::function<void(const std::string& time)> m_firstBlock; // the profile's first block time
        std::function<void(const std::string& time)> m_nextBlock;  // the block being read
        std::function<bool()> m_poll;                              // lets the user act; true once cancelled
    };

    explicit CVyrLoadProfileTransfer(IVyrRecordsRelay& relay) : m_relay(relay) {}

    // Reads the latest records (bLastOnly) or all of them into fileText: the six header lines and one line per
    // record. On kBlockFailed and kCancelled fileText holds what was read; before the header it stays empty.
    EResult Run(bool bLastOnly, std::string& fileText, const CEvents& events);

    // The message box text of a result; texts names the plug-in's strings.
    static std::string ResultText(EResult eResult, const CTextSource& texts);

    // The record the protocol library fills block by block.
    CLoadProfile m_record;

private:
    IVyrRecordsRelay& m_relay;
};
} // namespace vyr
