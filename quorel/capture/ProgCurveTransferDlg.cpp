/*
 * Moves one programmable curve between a file and the relay in either direction, with a progress
 * window. The caller sets the direction, then SelectCurveFile settles the path, the file and the
 * curve number, and only then may GetCurveFromRelay or SendCurveToRelay run, as they rely on those
 * members. For sending, the file's text is already in memory before the link is used; for reading,
 * the text is written after the transfer. The relay link is held until the closing message has
 * been answered.
 */
#include "ProgCurveTransferDlg.h"

#include "SelectCurveDlg.h"
#include "quorel/capture/model/CurveProfileIds.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/link/LinkInUse.h"
#include "resources/quorel/Resource.h"

#include "platform/RegularFile.h"
#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"

#include <optional>

CProgCurveTransferDlg::CProgCurveTransferDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CTransferDlg(IDD_PROG_CURVE_TRANSFER, pParentWnd), m_doc(doc)
{
}

void CProgCurveTransferDlg::BuildTemplate(CDialogTemplate& t)
{
    // This caption is only the initial one: each transfer puts its own in place when it starts.
    t.Caption("Get Programmable Curve").DialogSize(250, 60);
    t.Row().Text(IDC_CURVE_PROGRESS, "Static", SS_CENTER).Size(236, 20);
    t.Row().Stretch().Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).Stretch();
}

bool CProgCurveTransferDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowDlgItem(IDCANCEL);
    SetDlgItemText(IDC_CURVE_PROGRESS, m_strProgress);
    return true;
}

CCurveTransfer::EDirection CProgCurveTransferDlg::Direction() const
{
    // The direction is stored as a plain number; any value other than kFromRelay counts as
    // kToRelay, so the result is one of the two.
    return m_nDirection == CCurveTransfer::kFromRelay ? CCurveTransfer::kFromRelay : CCurveTransfer::kToRelay;
}

// bOpen picks only the kind of file dialog. What happens to the chosen file follows from the
// stored direction, so the two must match.
bool CProgCurveTransferDlg::SelectCurveFile(bool bOpen)
{
    const std::optional<std::string> path =
        ChooseTransferFile(bOpen, LoadString(IDS_CURVE_FILTER), LoadString(IDS_CURVE_EXT));
    if (!path)
        return false;
    m_strFilePath = *path;

    if (Direction() == CCurveTransfer::kToRelay)
    {
        // A FIFO, a device or a folder under the name is refused without waiting or reading: the message says
        // what it is.
        CRegularFile file;
        if (!file.Open(m_strFilePath))
        {
            MessageBox(file.RefusedKind().empty() ? kOpenForReadingFailed : file.ErrorText(), {}, MB_OK);
            return false;
        }
        // The whole file is read here, up to kMaxCurveFileBytes, so an unreadable file is reported
        // before a curve is asked for or the relay is involved.
        if (!file.ReadAll(m_strFileText, kMaxCurveFileBytes))
        {
            MessageBox(kOpenForReadingFailed, {}, MB_OK);
            return false;
        }
    }
    else if (!m_outFile.Create(m_strFilePath))
    {
        MessageBox(m_outFile.RefusedKind().empty() ? kOpenForWritingFailed : m_outFile.ErrorText(), {}, MB_OK);
        return false;
    }

    CSelectCurveDlg select;
    // Curve 0 stands for no selection, so OK without a curve ends the same way as a cancel.
    if (::DoModal(select) != IDOK || select.GetCurve() == 0)
    {
        // No curve: the new file is not made, an old one under the name stays as it was.
        m_outFile.Abandon();
        m_strFileText.clear();
        return false;
    }
    m_nCurve = select.GetCurve();
    return true;
}

// Shows the progress and answers the transfer's question about a cancel in one call, so a cancel
// is noticed only as often as progress is reported.
bool CProgCurveTransferDlg::PollCurve(const std::string& progress)
{
    m_strProgress = progress;
    SetDlgItemText(IDC_CURVE_PROGRESS, progress);
    return PollCancel();
}

void CProgCurveTransferDlg::Tell(CCurveTransfer::EResult eResult, int nLine)
{
    const std::string text = CCurveTransfer::ResultText(eResult, Direction(), nLine);
    // Some results may have no text; those end without a message.
    if (!text.empty())
        MessageBox(text, {}, MB_OK, this);
}

bool CProgCurveTransferDlg::GetCurveFromRelay()
{
    SetWindowText(CCurveTransfer::kGetCaption);
    const CLinkInUse hold;
    CCurveTransfer transfer(m_doc);
    std::string text;
    SetTransferring(true);
    // The text and the result are judged separately: a transfer cancelled after some lines still
    // has its text saved, yet the method returns false because the result is not kDone.
    const CCurveTransfer::EResult eResult =
        transfer.GetCurveFromRelay(m_nCurve, text, [this](const std::string& progress) { return PollCurve(progress); });
    SetTransferring(false);

    // What was read goes to the file; a cancel keeps the lines written before it. A read that gave nothing
    // leaves no file behind.
    if (!KeepReadText(m_outFile, !text.empty(), text))
        return false;
    // Skipped when KeepReadText returned false, so the result is told only after the text was
    // kept.
    Tell(eResult);
    return eResult == CCurveTransfer::kDone;
}

bool CProgCurveTransferDlg::SendCurveToRelay()
{
    SetWindowText(CCurveTransfer::kSendCaption);
    const CLinkInUse hold;
    CCurveTransfer transfer(m_doc);
    int nLine = 0;
    std::optional<CWaitCursor> wait; // from the link's opening to the end, not over the password dialog
    SetTransferring(true);
    // The password is asked for through a callback, so the transfer decides when, or whether, the
    // dialog appears.
    const CCurveTransfer::EResult eResult = transfer.SendCurveToRelay(
        m_nCurve, m_strFileText, [this] { return CPasswordDlg::AskRelayPassword(m_doc, false, this); },
        [this, &wait](const std::string& progress)
        {
            if (!wait)
                wait.emplace();
            return PollCurve(progress);
        },
        &nLine);
    SetTransferring(false);
    // The wait cursor ends before the message, which waits for the user. If progress was never
    // reported there is no cursor, and the reset does nothing.
    wait.reset();
    // nLine stays 0 unless the transfer stores a line number for the message.
    Tell(eResult, nLine);
    return eResult == CCurveTransfer::kDone;
}
