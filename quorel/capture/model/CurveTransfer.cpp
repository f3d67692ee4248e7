#include "CurveTransfer.h"

#include "quorel/common/CurveFile.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/records/CurveData.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include <cstdio>
#include <vector>

namespace
{
// Point lines written between two cancel tests: one block of the relay's points.
constexpr int kCurvePointLinesPerTest = CCurveData::kPointsPerBlock;
// The last lines (T60; T61 to T64; T65 to T69) follow the "Done" text without a test.
constexpr int kCurveClosingLines = 3;

std::string CurveDoneText(int nPercent)
{
    char text[96];
    std::snprintf(text, sizeof text, CCurveTransfer::kRetrievingDone, nPercent);
    return text;
}
} // namespace

CCurveTransfer::EResult CCurveTransfer::GetCurveFromRelay(int nCurve, std::string& fileText, const CPoll& poll)
{
    fileText.clear();
    CRelayOperation operation(m_doc);
    if (!operation.Open())
        return kLinkFailed;
    poll(kRetrieving);
    CCurveData curve;
    curve.m_CurveNumber = nCurve;
    if (ProtoGetProgCurveData(&curve) == 0)
        return kReadFailed;

    const std::vector<std::string> lines = CurveFile::Lines(curve, false);
    auto write = [&](int number) { fileText += lines[size_t(number - 1)] + "\r\n"; };
    for (int number = 1; number < CurveFile::kFirstPointLine; ++number)
        write(number);
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        write(CurveFile::kFirstPointLine + n);
        if ((n + 1) % kCurvePointLinesPerTest == 0 && poll(kRetrieving))
            return kCancelled;
    }
    const int firstClosing = CurveFile::kLines - kCurveClosingLines + 1;
    for (int number = CurveFile::kFirstTailLine; number < firstClosing; ++number)
    {
        write(number);
        // The first tail line holds two values; each of the three-value lines is followed by a test.
        if (number > CurveFile::kFirstTailLine && poll(kRetrieving))
            return kCancelled;
    }
    poll(CurveDoneText(100));
    for (int number = firstClosing; number <= CurveFile::kLines; ++number)
        write(number);
    return kDone;
}

CCurveTransfer::EResult CCurveTransfer::SendCurveToRelay(int nCurve, std::string_view fileText,
                                                         const CAskPassword& askPassword, const CPoll& poll, int* pLine)
{
    // The whole file is read first, into a curve whose every value starts at 0: a file that is not a whole
    // curve file is refused before anything is asked or sent, and no value the file did not give reaches the
    // relay.
    CCurveData curve;
    const CurveFile::CReadOutcome read = CurveFile::Read(fileText, curve);
    if (pLine)
        *pLine = read.m_nLine;
    if (read.m_eResult == CurveFile::kWrongType)
        return kWrongType;
    if (read.m_eResult == CurveFile::kDamaged)
        return kDamaged;

    CRelayOperation operation(m_doc);
    if (!askPassword())
        return kNoPassword;
    if (!operation.Open())
        return kLinkFailed;
    curve.m_CurveNumber = nCurve;
    curve.m_Password = m_doc.m_strPassword;
    if (poll(kTransferring))
        return kCancelled;
    poll(kSending);
    return ProtoSendProgCurveData(&curve) ? kDone : kSendFailed;
}

std::string CCurveTransfer::ResultText(EResult eResult, EDirection eDirection, int nLine)
{
    const bool bExport = eDirection == kFromRelay;
    switch (eResult)
    {
    case kDone:
        return bExport ? kWrittenToFile : kSent;
    case kLinkFailed:
        return LoadString(IDS_GO_ONLINE_FAILED);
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
    case kNoPassword:
        return {};
    case kSendFailed:
        return kSendFailedText;
    }
    return {};
}
