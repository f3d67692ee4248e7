#include "CurveTransfer.h"

#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/records/CurveData.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

namespace
{
// The KZR relay's curve frames through the protocol library.
class CKzrCurveTransferRelay : public ICurveTransferRelay
{
public:
    bool GetProgCurve(CCurveData& curve) override { return ProtoGetProgCurveData(&curve) != 0; }
    bool SendProgCurve(CCurveData& curve) override { return ProtoSendProgCurveData(&curve) != 0; }
};
} // namespace

CCurveTransfer::EResult CCurveTransfer::GetCurveFromRelay(int nCurve, std::string& fileText, const CPoll& poll)
{
    fileText.clear();
    CRelayOperation operation(m_doc);
    if (!operation.Open())
        return kLinkFailed;
    CKzrCurveTransferRelay relay;
    return GetCurve(relay, nCurve, false, fileText, poll);
}

CCurveTransfer::EResult CCurveTransfer::SendCurveToRelay(int nCurve, std::string_view fileText,
                                                         const CAskPassword& askPassword, const CPoll& poll, int* pLine)
{
    // The whole file is read first, into a curve whose every value starts at 0: a file that is not a whole
    // curve file is refused before anything is asked or sent, and no value the file did not give reaches the
    // relay.
    CCurveData curve;
    const EResult eRead = ReadCurveFile(fileText, curve, pLine);
    if (eRead != kDone)
        return eRead;

    CRelayOperation operation(m_doc);
    if (!askPassword())
        return kNoPassword;
    if (!operation.Open())
        return kLinkFailed;
    curve.m_CurveNumber = nCurve;
    curve.m_Password = m_doc.m_strPassword;
    CKzrCurveTransferRelay relay;
    return SendCurve(relay, curve, poll);
}

std::string CCurveTransfer::ResultText(EResult eResult, EDirection eDirection, int nLine)
{
    return CCurveTransferSequence::ResultText(eResult, eDirection, nLine, LoadString(IDS_GO_ONLINE_FAILED));
}
