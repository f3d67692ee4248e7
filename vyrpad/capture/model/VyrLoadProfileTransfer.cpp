#include "VyrLoadProfileTransfer.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/common/LoadProfileFile.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
namespace
{
template <size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
static_assert(CLoadProfile::kColumns == LoadProfileFile::kChannels);
} // namespace

CVyrLoadProfileTransfer::EResult CVyrLoadProfileTransfer::Run(bool bLastOnly, std::string& fileText,
                                                              const CEvents& events)
{
    fileText.clear();
    if (!m_relay.IsConnected())
        return kNotConnected;
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    // Every ending resumes the relay's recording, whether the freeze was taken or not.
    auto end = [this](EResult eResult)
    {
        m_relay.AccumLoadProfile();
        return eResult;
    };
    if (m_relay.FreezeLoadProfile() == 0 && m_relay.AccumLoadProfile() == 0)
        return end(kFreezeFailed);

    m_record.m_nHeaderChoice = bLastOnly ? 1 : 0;
    if (m_relay.ReportLoadProfileHead(&m_record) == 0)
        return end(kHeaderFailed);
    fileText = LoadProfileFile::Header(FieldText(m_record.m_szUnitName), FieldText(m_record.m_szStartText));
    events.m_firstBlock(FieldText(m_record.m_szStartText));
    events.m_headline(bLastOnly ? kRetrievingLast : kRetrievingAll);

    // One block a turn, as long as the relay has blocks: a loop, since a relay may hold many.
    for (;;)
    {
        if (events.m_poll())
            return end(kCancelled);
        const int nAnswer = m_relay.GetNextLoadProfile(&m_record);
        if (nAnswer == kNoBlockLeft)
        {
            events.m_headline(kDoneText);
            return end(kDone);
        }
        if (nAnswer == 0)
        {
            events.m_headline(kErrorText);
            return end(kBlockFailed);
        }
        events.m_nextBlock(FieldText(m_record.m_aszLineTime[0]));
        // The relay's byte count decides the lines, never more than the record holds.
        const int nLines = std::clamp(m_record.m_nValueByteCount / kRecordBytes, 0, CLoadProfile::kLines);
        for (int line = 0; line < nLines; ++line)
            fileText += LoadProfileFile::RecordLine(FieldText(m_record.m_aszLineTime[line]), m_record.m_aalValue[line]);
    }
}

std::string CVyrLoadProfileTransfer::ResultText(EResult eResult, const CTextSource& texts)
{
    switch (eResult)
    {
    case kDone:
        return kDoneText;
    case kNotConnected:
        return texts(IDS_NOT_ONLINE);
    case kFreezeFailed:
    case kBlockFailed:
        return kErrorText;
    case kHeaderFailed:
        return kNoDataText;
    case kCancelled:
        return kCancelledText;
    }
    return {};
}

bool CVyrLoadProfileTransfer::KeepsFile(EResult eResult)
{
    return eResult == kDone || eResult == kBlockFailed || eResult == kCancelled;
}
} // namespace vyr
