#pragma once

#include <functional>
#include <string>
#include <string_view>

class CCurveData;

// How a programmable curve transfer reaches the relay: each family reads and sends the curve in its own frames.
class ICurveTransferRelay
{
public:
    virtual ~ICurveTransferRelay() = default;
    // Reads the curve curve.m_CurveNumber names into curve; false when the relay did not give it.
    virtual bool GetProgCurve(CCurveData& curve) = 0;
    // Sends curve (its number and password set); false when the relay did not take it.
    virtual bool SendProgCurve(CCurveData& curve) = 0;
};

// The steps of a programmable curve transfer ("User 1" to "User 3") that both families take alike, with the
// link already open: the read into a curve file's text with its cancel tests and progress, the strict read of a
// curve file, the last cancel test and the send, and the result messages. When the link is opened and the
// password asked stays with each family's transfer.
class CCurveTransferSequence
{
public:
    enum EResult
    {
        kDone,
        kLinkFailed,
        kReadFailed,
        kCancelled,
        kWrongType,
        kDamaged,
        kNoPassword, // the password dialog was cancelled: nothing sent, nothing to say
        kSendFailed,
    };
    enum EDirection
    {
        kFromRelay = 1,
        kToRelay = 2,
    };
    // Shows the progress text, lets the user act, and answers true once the user asked to cancel.
    using CPoll = std::function<bool(const std::string& progress)>;

    static constexpr const char* kGetCaption = "Get Programmable Curve Data From Unit";
    static constexpr const char* kSendCaption = "Send Programmable Curve Data To Unit";
    static constexpr const char* kRetrieving = "Retrieving the Programmable Curve Data From Unit";
    static constexpr const char* kRetrievingDone = "Retrieving the Programmable Curve Data From Unit. %2d%% Done";
    static constexpr const char* kTransferring = "Transferring data to a Relay";
    static constexpr const char* kSending = "Sending the Programmable Curve Data To Unit";
    static constexpr const char* kRetrieveStopped = "Retrieving the Programmable Curve Data stopped";
    static constexpr const char* kSendStopped = "Sending Programmable Curve Data to Unit stopped";
    static constexpr const char* kWrittenToFile = " Data successfully transfered to a file";
    static constexpr const char* kReadFailedText = " ERROR in Retrieving Data from a Unit";
    static constexpr const char* kSent = "Data sent to unit sucessfully";
    static constexpr const char* kSendFailedText = "ERROR in sending Data to a Unit";
    static constexpr const char* kWrongTypeText = " This isn't correct file type:";
    static constexpr const char* kDamagedText = "The curve file is incomplete or damaged at line %d: nothing was sent.";

    // Reads curve nCurve from the relay and puts the curve file's lines into fileText (CR LF ends), testing for
    // Cancel after every block of points and every three-value tail line. bMarkNul as CurveFile::Lines takes it.
    // On kCancelled fileText holds the lines written before the cancel; on kReadFailed it stays empty.
    static EResult GetCurve(ICurveTransferRelay& relay, int nCurve, bool bMarkNul, std::string& fileText,
                            const CPoll& poll);
    // Reads the curve file fileText into curve, every one of its lines: kDone, or kWrongType / kDamaged with the
    // line in *pLine, and then nothing is to be sent.
    static EResult ReadCurveFile(std::string_view fileText, CCurveData& curve, int* pLine);
    // The last cancel test, then the send of curve.
    static EResult SendCurve(ICurveTransferRelay& relay, CCurveData& curve, const CPoll& poll);

    // The message of a result; linkFailedText is the family's own for kLinkFailed; empty for kNoPassword.
    static std::string ResultText(EResult eResult, EDirection eDirection, int nLine, const std::string& linkFailedText);
};
