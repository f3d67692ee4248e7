/*
 * Moves one programmable curve between the relay and a curve file while a small window shows
 * progress and offers Cancel. SelectCurveFile must succeed first: it fixes the path, the curve
 * number and either the file's text or the open output file, which the transfer of the same
 * direction then uses. Both transfers hand Poll to a CVyrCurveTransfer, so that a progress report
 * also handles waiting window events and passes back a cancel request.
 */
#include "VyrProgCurveTransferDlg.h"

#include "VyrSelectCurveDlg.h"
#include "vyrpad/capture/model/VyrCaptureIds.h"
#include "vyrpad/connect/VyrPasswordDlg.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/RegularFile.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
CVyrProgCurveTransferDlg::CVyrProgCurveTransferDlg(IVyrRecordsRelay& relay, CVyrPasswordMemory& memory,
                                                   CVyrCurveTransfer::EDirection eDirection)
    : CVyrTransferDlg(IDD_VYR_PROG_CURVE_TRANSFER), m_relay(relay), m_memory(memory), m_eDirection(eDirection)
{
}

void CVyrProgCurveTransferDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Get Programmable Curve").DialogSize(250, 60);
    t.Row().Text(IDC_VYR_CURVE_PROGRESS, "", SS_CENTER).Size(236, 20);
    t.Row().Stretch().Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).Stretch();
}

bool CVyrProgCurveTransferDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowDlgItem(IDCANCEL);
    // m_strProgress carries over a text that was set before the controls were initialised.
    SetDlgItemText(IDC_VYR_CURVE_PROGRESS, m_strProgress);
    return true;
}

bool CVyrProgCurveTransferDlg::SelectCurveFile(bool bOpen)
{
    // bOpen only picks the kind of file dialog; what happens to the file follows m_eDirection, so
    // a caller has to pass true for kToRelay and false for kFromRelay.
    const std::optional<std::string> path =
        ChooseTransferFile(bOpen, LoadVyrString(IDS_CURVE_FILTER), LoadVyrString(IDS_CURVE_EXT));
    if (!path)
        return false;
    m_strFilePath = *path;

    if (m_eDirection == CVyrCurveTransfer::kToRelay)
    {
        // The text is read now, with a limit of 64 * 1024 = 65536 bytes, so the later send works
        // from memory and does not need the file again.
        CRegularFile file;
        if (!file.Open(m_strFilePath) || !file.ReadAll(m_strFileText, kMaxFileBytes))
        {
            MessageBox(kOpenFailed, {}, MB_OK);
            return false;
        }
    }
    else if (!m_outFile.Create(m_strFilePath))
    {
        MessageBox(m_outFile.RefusedKind().empty() ? kOpenFailed : m_outFile.ErrorText(), {}, MB_OK);
        return false;
    }

    CVyrSelectCurveDlg select;
    ::DoModal(select);
    // Cancel and an OK without a valid row both give 0, which is why real curve numbers start at
    // 1.
    if (select.m_nCurve == 0)
    {
        // No curve: the new file is not made, an old one under the name stays as it was.
        m_outFile.Abandon();
        m_strFileText.clear();
        return false;
    }
    m_nCurve = select.m_nCurve;
    return true;
}

void CVyrProgCurveTransferDlg::ShowProgress(const std::string& progress)
{
    m_strProgress = progress;
    SetDlgItemText(IDC_VYR_CURVE_PROGRESS, progress);
}

bool CVyrProgCurveTransferDlg::Poll(const std::string& progress)
{
    ShowProgress(progress);
    return PollCancel();
}

void CVyrProgCurveTransferDlg::Tell(CVyrCurveTransfer::EResult eResult, int nLine)
{
    MessageBox(CVyrCurveTransfer::ResultText(eResult, m_eDirection, nLine, &LoadVyrString), {}, MB_OK, this);
}

bool CVyrProgCurveTransferDlg::GetCurveFromRelay()
{
    SetWindowText(CVyrCurveTransfer::kGetCaption);
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    CVyrCurveTransfer transfer(m_relay);
    std::string text;
    // From here until SetTransferring(false) a click on Cancel only sets a flag, which Poll
    // returns; otherwise the window would close under the running transfer.
    SetTransferring(true);
    const CVyrCurveTransfer::EResult eResult =
        transfer.GetCurveFromRelay(m_nCurve, text, [this](const std::string& progress) { return Poll(progress); });
    SetTransferring(false);

    // What was read goes to the file; a cancel keeps the lines written before it. A read that gave nothing
    // leaves no file behind.
    if (!KeepReadText(m_outFile, !text.empty(), text))
        return false;
    Tell(eResult);
    return eResult == CVyrCurveTransfer::kDone;
}

bool CVyrProgCurveTransferDlg::SendCurveToRelay()
{
    SetWindowText(CVyrCurveTransfer::kSendCaption);
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    // The password is asked before the transfer state begins, and a prompt that fails returns
    // without a result message. Only strPassword goes on to the transfer; strNewPassword just
    // completes the call.
    std::string strPassword;
    std::string strNewPassword;
    if (!CVyrPasswordDlg::AskRelayPassword(m_memory, false, strPassword, strNewPassword))
        return false;

    CVyrCurveTransfer transfer(m_relay);
    int nLine = 0;
    CVyrCurveTransfer::EResult eResult;
    {
        CWaitCursor wait;
        SetTransferring(true);
        eResult = transfer.SendCurveToRelay(
            m_nCurve, m_strFileText, strPassword, [this](const std::string& progress) { return Poll(progress); },
            &nLine);
        SetTransferring(false);
    }
    Tell(eResult, nLine);
    return eResult == CVyrCurveTransfer::kDone;
}
} // namespace vyr
