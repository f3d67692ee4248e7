/*
 * Runs the steps of a curve transfer over a relay interface and a poll callback, leaving the file
 * layout to CurveFile. For a retrieval, GetCurve reads the whole curve first and then builds the
 * file text line by line between cancel tests. For a send, ReadCurveFile must return kDone before
 * its curve goes to SendCurve. ResultText then words the outcome of either direction.
 */
#include "CurveTransferSequence.h"

#include "quorel/common/CurveFile.h"
#include "quorel/records/CurveData.h"

#include <cstdio>
#include <vector>

namespace
{
// Point lines written between two cancel tests: one block of the relay's points.
constexpr int kCurveSequencePointLinesPerTest = CCurveData::kPointsPerBlock;
// The last lines (T60; T61 to T64; T65 to T69) follow the "Done" text without a test.
constexpr int kCurveSequenceClosingLines = 3;

std::string CurveSequenceDoneText(int nPercent)
{
    char text[96];
    std::snprintf(text, sizeof text, CCurveTransferSequence::kRetrievingDone, nPercent);
    return text;
}
} // namespace

CCurveTransferSequence::EResult CCurveTransferSequence::GetCurve(ICurveTransferRelay& relay, int nCurve, bool bMarkNul,
                                                                 std::string& fileText, const CPoll& poll)
{
    fileText.clear();
    poll(kRetrieving);
    CCurveData curve;
    // The number must be set before the call, since the relay takes from it which curve to read.
    curve.m_CurveNumber = nCurve;
    if (!relay.GetProgCurve(curve))
        return kReadFailed;

    // The relay has already delivered everything here, so a cancel below only cuts fileText short
    // and interrupts no communication.
    const std::vector<std::string> lines = CurveFile::Lines(curve, bMarkNul);
    auto write = [&](int number) { fileText += lines[size_t(number - 1)] + "\r\n"; };
    for (int number = 1; number < CurveFile::kFirstPointLine; ++number)
        write(number);
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        write(CurveFile::kFirstPointLine + n);
        if ((n + 1) % kCurveSequencePointLinesPerTest == 0 && poll(kRetrieving))
            return kCancelled;
    }
    const int firstClosing = CurveFile::kLines - kCurveSequenceClosingLines + 1;
    for (int number = CurveFile::kFirstTailLine; number < firstClosing; ++number)
    {
        write(number);
        // The first tail line holds two values; each of the three-value lines is followed by a test.
        if (number > CurveFile::kFirstTailLine && poll(kRetrieving))
            return kCancelled;
    }
    poll(CurveSequenceDoneText(100));
    for (int number = firstClosing; number <= CurveFile::kLines; ++number)
        write(number);
    return kDone;
}

CCurveTransferSequence::EResult CCurveTransferSequence::ReadCurveFile(std::string_view fileText, CCurveData& curve,
                                                                      int* pLine)
{
    // A missing or unreadable value would reach the relay as 0 and change its curve: such a file is refused.
    const CurveFile::CReadOutcome read = CurveFile::Read(fileText, curve);
    // Set for each outcome: 0 after a good read, 1 for a wrong mark, otherwise the damaged line. A
    // caller that doesn't need it may pass null.
    if (pLine)
        *pLine = read.m_nLine;
    if (read.m_eResult == CurveFile::kWrongType)
        return kWrongType;
    if (read.m_eResult == CurveFile::kDamaged)
        return kDamaged;
    return kDone;
}

CCurveTransferSequence::EResult CCurveTransferSequence::SendCurve(ICurveTransferRelay& relay, CCurveData& curve,
                                                                  const CPoll& poll)
{
    if (poll(kTransferring))
        return kCancelled;
    // This poll only shows the text; its answer is ignored, so a cancel has no effect from here
    // on.
    poll(kSending);
    return relay.SendProgCurve(curve) ? kDone : kSendFailed;
}

std::string CCurveTransferSequence::ResultText(EResult eResult, EDirection eDirection, int nLine,
                                               const std::string& linkFailedText)
{
    // The direction only matters for kDone and kCancelled; nLine is used by kDamaged alone.
    const bool bExport = eDirection == kFromRelay;
    switch (eResult)
    {
    case kDone:
        return bExport ? kWrittenToFile : kSent;
    case kLinkFailed:
        return linkFailedText;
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
