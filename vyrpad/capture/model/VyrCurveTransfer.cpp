#include "VyrCurveTransfer.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/common/CurveFile.h"
#include "quorel/records/CurveData.h"

#include <cstdio>
#include <vector>

namespace vyr
{
namespace
{
// Lines written between two cancel tests among the points.
constexpr int kPointLinesPerTest = 8;
// The last lines (T60; T61 to T64; T65 to T69) follow the "Done" text without a test.
constexpr int kClosingLines = 3;

std::string DoneText(int nPercent)
{
    char text[96];
    std::snprintf(text, sizeof text, CVyrCurveTransfer::kRetrievingDone, nPercent);
    return text;
}
} // namespace

CVyrCurveTransfer::EResult CVyrCurveTransfer::GetCurveFromRelay(int nCurve, std::string& fileText, const CPoll& poll)
{
    fileText.clear();
    if (!m_relay.IsConnected())
        return kNotConnected;
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    poll(kRetrieving);
    CCurveData curve;
    curve.m_CurveNumber = nCurve;
    if (m_relay.GetProgCurveData(&curve) == 0)
        return kReadFailed;

    const std::vector<std::string> lines = CurveFile::Lines(curve);
    auto write = [&](int number) { fileText += lines[size_t(number - 1)] + "\r\n"; };
    for (int number = 1; number < CurveFile::kFirstPointLine; ++number)
        write(number);
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        write(CurveFile::kFirstPointLine + n);
        if ((n + 1) % kPointLinesPerTest == 0 && poll(kRetrieving))
            return kCancelled;
    }
    const int firstClosing = CurveFile::kLines - kClosingLines + 1;
    for (int number = CurveFile::kFirstTailLine; number < firstClosing; ++number)
    {
        write(number);
        // The first tail line holds two values; each of the three-value lines is followed by a test.
        if (number > CurveFile::kFirstTailLine && poll(kRetrieving))
            return kCancelled;
    }
    poll(DoneText(100));
    for (int number = firstClosing; number <= CurveFile::kLines; ++number)
        write(number);
    return kDone;
}

CVyrCurveTransfer::EResult CVyrCurveTransfer::SendCurveToRelay(int nCurve, std::string_view fileText,
                                                               const std::string& password, const CPoll& poll,
                                                               int* pLine)
{
    if (!m_relay.IsConnected())
        return kNotConnected;
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    poll(kTransferring);
    CCurveData curve;
    curve.m_Password = password;
    curve.m_CurveNumber = nCurve;
    // A missing or unreadable value would reach the relay as 0 and change its curve: such a file is refused.
    const CurveFile::CReadOutcome read = CurveFile::Read(fileText, curve);
    if (pLine)
        *pLine = read.m_nLine;
    if (read.m_eResult == CurveFile::kWrongType)
        return kWrongType;
    if (read.m_eResult == CurveFile::kDamaged)
        return kDamaged;
    if (poll(kTransferring))
        return kCancelled;
    poll(kSending);
    return m_relay.SendProgCurveData(&curve) ? kDone : kSendFailed;
}

std::string CVyrCurveTransfer::ResultText(EResult eResult, EDirection eDirection, int nLine, const CTextSource& texts)
{
    const bool bExport = eDirection == kFromRelay;
    switch (eResult)
    {
    case kDone:
        return bExport ? kWrittenToFile : kSent;
    case kNotConnected:
        return texts(IDS_NOT_ONLINE);
    case kReadFailed:
        return kReadFailedText;
    case kCancelled:
        return bExport ? kRetrieveStopped : kSendStopped;
    case kWrongType:
        return kWrongTypeText;
    case kDamaged:
    {
        char text[128];
        std::snprintf(text, sizeof text, kDamagedText, nLine);
        return text;
    }
    case kSendFailed:
        return kSendFailedText;
    }
    return {};
}
} // namespace vyr
