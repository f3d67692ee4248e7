#pragma once

#include "quorel/common/CurveTransferSequence.h"

#include <functional>
#include <string>
#include <string_view>

class CQuorelDoc;

// The transfers of one programmable curve of a KZR relay ("User 1" to "User 3") between the relay and a curve
// file (".crv"): the read from the relay into the file's text, and the send of a file's curve to the relay. Each
// holds the relay link from opening it to closing it (closed on every ending), shows its progress and tests for
// Cancel through the caller's poll between its blocks and lines, and answers a result for which ResultText gives
// the message. A file that is not a whole curve file is refused before the password is asked or the link opened.
class CCurveTransfer : public CCurveTransferSequence
{
public:
    // Asks for the relay password (the remembered one, or the password dialog); false when the user cancelled.
    using CAskPassword = std::function<bool()>;

    explicit CCurveTransfer(CQuorelDoc& doc) : m_doc(doc) {}

    // Reads curve nCurve (1 to 3) from the relay and puts the curve file's lines into fileText (CR LF ends, line
    // 1 "7450"). On kCancelled fileText holds the lines written before the cancel; on kLinkFailed and
    // kReadFailed it stays empty.
    EResult GetCurveFromRelay(int nCurve, std::string& fileText, const CPoll& poll);
    // Reads the curve file fileText (every one of its 81 lines, each value a whole number that fits its 32 bits;
    // a wrong mark, a missing line or a line that is not its numbers refuses it, the line in *pLine), then asks
    // for the password, opens the link and sends the curve as curve nCurve with the document's password.
    EResult SendCurveToRelay(int nCurve, std::string_view fileText, const CAskPassword& askPassword, const CPoll& poll,
                             int* pLine = nullptr);

    // The message of a result; empty for kNoPassword, which says nothing.
    static std::string ResultText(EResult eResult, EDirection eDirection, int nLine = 0);

private:
    CQuorelDoc& m_doc;
};
