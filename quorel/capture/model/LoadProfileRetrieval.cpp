#include "LoadProfileRetrieval.h"

#include "quorel/common/LoadProfileFile.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <cstring>

namespace
{
template <size_t N> std::string LoadProfileFieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
static_assert(CLoadProfile::kColumns == LoadProfileFile::kChannels);
// YYMMDDhhmm
constexpr size_t kLoadProfileTimeDigits = 10;
} // namespace

std::string CLoadProfileRetrieval::FirstBlockText(const CLoadProfile& profile)
{
    const std::string text = LoadProfileFieldText(profile.m_szStartText);
    // Only the year can be longer than two digits; its last two are the file's.
    return text.size() > kLoadProfileTimeDigits ? text.substr(text.size() - kLoadProfileTimeDigits) : text;
}

CLoadProfileRetrieval::COutcome CLoadProfileRetrieval::Run(int nMode, std::string& fileText, const CEvents& events)
{
    fileText.clear();
    CRelayOperation operation(m_doc);
    if (!operation.Open())
        return {kLinkFailed, false};
    bool bFrozen = false;
    // Every ending resumes the relay's recording, whether the freeze was taken or not; after a freeze a refused
    // resume is told, since the relay then records nothing until told again.
    auto end = [&bFrozen](EResult eResult)
    {
        const bool bAccumulating = ProtoAccumLoadProfile() != 0;
        return COutcome{eResult, bFrozen && !bAccumulating};
    };
    bFrozen = ProtoFreezeLoadProfile() != 0;
    if (!bFrozen && ProtoAccumLoadProfile() == 0)
        return end(kFreezeFailed);

    m_LoadProfile.m_nHeaderChoice = nMode;
    if (ProtoReportLoadProfileHead(&m_LoadProfile) == 0)
        return end(kHeaderFailed);
    const std::string first = FirstBlockText(m_LoadProfile);
    fileText = LoadProfileFile::Header(LoadProfileFieldText(m_LoadProfile.m_szUnitName), first);
    events.m_firstBlock(first);
    events.m_status(nMode == 0 ? kRetrievingAll : kRetrievingLast);

    // One block a turn, as long as the relay has blocks: a loop, since a relay may hold many.
    for (;;)
    {
        if (events.m_poll())
            return end(kCancelled);
        const int nAnswer = ProtoGetNextLoadProfile(&m_LoadProfile);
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
        events.m_nextBlock(LoadProfileFieldText(m_LoadProfile.m_aszRowTime[0]));
        // Only whole records are written, never more than the record holds.
        const int nRecords = std::clamp(m_LoadProfile.m_nLastByteCount / kRecordBytes, 0, CLoadProfile::kRows);
        for (int r = 0; r < nRecords; ++r)
            fileText += LoadProfileFile::RecordLine(LoadProfileFieldText(m_LoadProfile.m_aszRowTime[r]),
                                                    m_LoadProfile.m_aalValue[r]);
    }
}

std::string CLoadProfileRetrieval::ResultText(const COutcome& outcome)
{
    std::string text;
    switch (outcome.m_eResult)
    {
    case kDone:
        text = kDoneText;
        break;
    case kLinkFailed:
        text = LoadString(IDS_GO_ONLINE_FAILED);
        break;
    case kFreezeFailed:
    case kBlockFailed:
        text = kErrorText;
        break;
    case kHeaderFailed:
        text = kNoDataText;
        break;
    case kCancelled:
        text = kCancelledText;
        break;
    }
    if (outcome.m_bAccumFailed)
        text += std::string("\n\n") + kAccumFailedText;
    return text;
}

bool CLoadProfileRetrieval::KeepsFile(EResult eResult)
{
    return eResult == kDone || eResult == kBlockFailed || eResult == kCancelled;
}
