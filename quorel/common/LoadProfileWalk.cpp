#include "LoadProfileWalk.h"

#include <algorithm>

CLoadProfileWalk::COutcome CLoadProfileWalk::Walk(ILoadProfileRelay& relay, bool bLastOnly, std::string& fileText,
                                                  const CEvents& events)
{
    fileText.clear();
    bool bFrozen = false;
    // Every ending resumes the relay's recording, whether the freeze was taken or not; after a freeze a refused
    // resume is told, since the relay then records nothing until told again.
    auto end = [&relay, &bFrozen](EResult eResult)
    {
        const bool bAccumulating = relay.AccumLoadProfile();
        return COutcome{eResult, bFrozen && !bAccumulating};
    };
    bFrozen = relay.FreezeLoadProfile();
    if (!bFrozen && !relay.AccumLoadProfile())
        return end(kFreezeFailed);

    if (!relay.ReportLoadProfileHead(bLastOnly))
        return end(kHeaderFailed);
    const std::string first = relay.FirstBlockTime();
    fileText = LoadProfileFile::Header(relay.UnitName(), first);
    events.m_firstBlock(first);
    events.m_status(bLastOnly ? kRetrievingLast : kRetrievingAll);

    // One block a turn, as long as the relay has blocks: a loop, since a relay may hold many.
    std::string lastFirst;
    for (;;)
    {
        if (events.m_poll())
            return end(kCancelled);
        const int nAnswer = relay.GetNextLoadProfile();
        if (nAnswer == kNoBlockLeft)
        {
            events.m_status(kDoneText);
            return end(kDone);
        }
        if (nAnswer == 0)
        {
            events.m_status(kErrorText);
            return end(kBlockFailed);
        }
        // Consecutive blocks start seven records apart; the same start is the same block (a clock put back by
        // an hour never gives it, as no whole number of minutes times seven makes an hour).
        const std::string blockStart = relay.RecordTime(0);
        if (!lastFirst.empty() && blockStart == lastFirst)
        {
            events.m_status(kErrorText);
            fileText.clear();
            return end(kBlockRepeated);
        }
        lastFirst = blockStart;
        events.m_nextBlock(blockStart);
        // Only whole records are written, never more than the record holds.
        const int nRecords = std::clamp(relay.BlockValueBytes() / kRecordBytes, 0, relay.RecordCapacity());
        for (int r = 0; r < nRecords; ++r)
            fileText += LoadProfileFile::RecordLine(relay.RecordTime(r), relay.RecordValues(r));
    }
}

std::string CLoadProfileWalk::ResultText(EResult eResult, const std::string& linkFailedText)
{
    switch (eResult)
    {
    case kDone:
        return kDoneText;
    case kLinkFailed:
        return linkFailedText;
    case kFreezeFailed:
    case kBlockFailed:
        return kErrorText;
    case kHeaderFailed:
        return kNoDataText;
    case kCancelled:
        return kCancelledText;
    case kBlockRepeated:
        return std::string(kErrorText) + "\n" + kRepeatedText;
    }
    return {};
}

bool CLoadProfileWalk::KeepsFile(EResult eResult)
{
    return eResult == kDone || eResult == kBlockFailed || eResult == kCancelled;
}
