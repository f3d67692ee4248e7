#pragma once

#include "vyrpad/monitor/model/MonitorScreen.h"

#include "quorel/common/CurveTransferSequence.h"

#include <functional>
#include <string>
#include <string_view>

namespace vyr
{
class IVyrRecordsRelay;

// The transfers of one user-programmable curve ("User 1" to "User 3") between the relay and a curve file: the
// read from the relay into the file's text, and the send of a file's curve to the relay. Each transfer shows its
// progress and tests for Cancel through the caller's poll between its steps, and answers a result for which
// ResultText gives the message. Nothing is sent from a file that is not a whole curve file.
class CVyrCurveTransfer : public CCurveTransferSequence
{
public:
    // The VYR transfer finds the link open or not at all.
    static constexpr EResult kNotConnected = kLinkFailed;

    explicit CVyrCurveTransfer(IVyrRecordsRelay& relay) : m_relay(relay) {}

    // Reads curve nCurve from the relay and puts the curve file's lines into fileText (CR LF ends). On kCancelled
    // fileText holds the lines written before the cancel; on kNotConnected and kReadFailed it stays empty.
    EResult GetCurveFromRelay(int nCurve, std::string& fileText, const CPoll& poll);
    // Reads the curve file fileText and sends it with password as curve nCurve. A file with a wrong mark, a missing
    // line or a line that is not its numbers is refused before anything is sent (the line in *pLine).
    EResult SendCurveToRelay(int nCurve, std::string_view fileText, const std::string& password, const CPoll& poll,
                             int* pLine = nullptr);

    // The message of a result; texts names the plug-in's strings (for "Currently Not Online.").
    static std::string ResultText(EResult eResult, EDirection eDirection, int nLine, const CTextSource& texts);

private:
    IVyrRecordsRelay& m_relay;
};
} // namespace vyr
