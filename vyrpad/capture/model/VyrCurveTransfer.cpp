/*
 * Joins the curve transfer steps inherited from CCurveTransferSequence to the plug-in's relay.
 * Each transfer refuses a closed link, holds the link until it returns and wraps the relay in a
 * small adapter for the inherited GetCurve or SendCurve. A send parses the file text before the
 * adapter exists, so a bad file ends it without a curve being sent.
 */
#include "VyrCurveTransfer.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/records/CurveData.h"

namespace vyr
{
namespace
{
// The VYR relay's curve frames through the plug-in's relay.
class CVyrCurveTransferRelay : public ICurveTransferRelay
{
public:
    // Keeps a reference only, so the relay must outlive the adapter; the calls below turn the
    // relay's zero into false.
    explicit CVyrCurveTransferRelay(IVyrRecordsRelay& relay) : m_relay(relay) {}
    bool GetProgCurve(CCurveData& curve) override { return m_relay.GetProgCurveData(&curve) != 0; }
    bool SendProgCurve(CCurveData& curve) override { return m_relay.SendProgCurveData(&curve) != 0; }

private:
    IVyrRecordsRelay& m_relay;
};
} // namespace

CVyrCurveTransfer::EResult CVyrCurveTransfer::GetCurveFromRelay(int nCurve, std::string& fileText, const CPoll& poll)
{
    fileText.clear();
    if (!m_relay.IsConnected())
        return kNotConnected;
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    CVyrCurveTransferRelay relay(m_relay);
    return GetCurve(relay, nCurve, true, fileText, poll);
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
    // A result other than kDone goes straight back, with pLine there for the number of the
    // offending line.
    const EResult eRead = ReadCurveFile(fileText, curve, pLine);
    if (eRead != kDone)
        return eRead;
    CVyrCurveTransferRelay relay(m_relay);
    return SendCurve(relay, curve, poll);
}

std::string CVyrCurveTransfer::ResultText(EResult eResult, EDirection eDirection, int nLine, const CTextSource& texts)
{
    // Only kNotConnected needs a plug-in string; the other results pass an empty text.
    return CCurveTransferSequence::ResultText(eResult, eDirection, nLine,
                                              eResult == kNotConnected ? texts(IDS_NOT_ONLINE) : std::string());
}
} // namespace vyr
