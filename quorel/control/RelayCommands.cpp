/*
 * Runs relay commands straight from the menu, each as one exchange on the link. A command declares
 * its CLinkInUse before it opens the link, so the hold outlives the CloseLink at its end. The
 * protocol calls take no port argument; they rely on OpenLink having been called first. Messages
 * appear before CloseLink, so the link is still open while the user reads them.
 */
#include "RelayCommands.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/UnitInformationDlg.h"
#include "quorel/connect/model/UnitInformationTexts.h"
#include "quorel/control/BreakerConfirmDlg.h"
#include "quorel/control/model/RelayCommandTexts.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

namespace
{
// OpenRelayLink's results: 0 opened, 1 the port was open already, 2 failed.
constexpr int kLinkOpened = 0;
// The resets and Capture compare with this value and not with kLinkOpened, so that a port that was
// open already (1) also serves.
constexpr int kLinkFailed = 2;
} // namespace

int CRelayCommands::OpenLink()
{
    return OpenRelayLink(m_doc.m_commPort, m_doc.m_bRemote != 0);
}

// Must follow on every way out once a command has opened the link, including a cancelled question.
void CRelayCommands::CloseLink()
{
    CloseRelayLink(m_doc.m_bRemote != 0);
}

void CRelayCommands::Tell(const std::string& text)
{
    MessageBox(text, {}, MB_OK, m_pParent);
}

void CRelayCommands::UnitInformation()
{
    CLinkInUse hold;
    CUnitInfo unit;
    if (OpenLink() != kLinkOpened)
        return;
    // The inner block ends the wait cursor before a dialog or message waits for the user.
    bool bRead = false;
    {
        CWaitCursor wait;
        bRead = ProtoGetUnitInfo(&unit) != 0;
    }
    if (bRead)
    {
        CUnitInformationDlg dlg(m_pParent);
        dlg.SetTexts(CUnitInformationTexts::From(unit));
        dlg.DoModal();
    }
    else
    {
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(CRelayCommandTexts::kInvalidUnitAddress, {}, MB_ICONEXCLAMATION, m_pParent);
    }
    CloseLink();
}

void CRelayCommands::Terminal()
{
    CLinkInUse hold;
    // The terminal talks on an open port; its Close closes the link again.
    OpenLink();
    CTerminal terminal(m_doc, m_pParent);
    terminal.DoModal();
    CUnitAddressDlg unitAddress(m_doc, m_pParent);
    // The dialog starts from the address in use, and only OK writes it back to the port record.
    unitAddress.m_nUnitAddress = m_doc.m_commPort.m_nUnitAddress;
    if (unitAddress.DoModal() == IDOK)
    {
        m_doc.m_commPort.m_nUnitAddress = unitAddress.m_nUnitAddress;
        m_doc.ParseCatalogNumber();
        return;
    }
    if (!m_doc.m_bRemote)
        HangUpModem();
}

void CRelayCommands::Breaker(EBreakerCommand eCommand)
{
    CLinkInUse hold;
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, m_pParent))
        return;
    if (!m_doc.m_model.m_bOnLine)
        return;
    CWaitCursor wait;
    // Stays as constructed unless the status read succeeds; the confirmation rule and the dialog
    // both work from it.
    CBreakerContacts contacts;
    if (OpenLink() != kLinkFailed)
    {
        CPgmLogIO status(m_doc);
        if (ProtoGetLogIoStatus(&status))
            contacts = CBreakerContacts::From(status);
    }
    // The question depends on both the command and the contacts just read, so the read has to come
    // first.
    if (MustConfirmBreakerCommand(eCommand, contacts))
    {
        CBreakerConfirmDlg dlg;
        dlg.m_bTripMode = eCommand;
        dlg.m_bStatusRead = contacts.m_bRead;
        if (dlg.DoModal() != IDOK)
        {
            // The early return has to close the link itself, as the CloseLink at the end is not
            // reached.
            CloseLink();
            return;
        }
    }
    // Trip and Close send the same document record that the pulse dialog uses, so the password is
    // copied in afresh before each send.
    CEnergizeOutputContacts& outputs = m_doc.m_energizeOutputContacts;
    outputs.m_strPassword = m_doc.m_strPassword;
    const int nResult = eCommand == kBreakerTrip ? ProtoSendTripCmd(&outputs) : ProtoSendCloseCmd(&outputs);
    if (nResult)
        Tell(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
    else
        Tell(LoadString(eCommand == kBreakerTrip ? IDS_TRIP_FAILED : IDS_CLOSE_FAILED));
    CloseLink();
}

void CRelayCommands::ResetTargets()
{
    // Checked before the link is held or opened, so off line the command only shows its message.
    if (!m_doc.m_model.m_bOnLine)
    {
        Tell(CRelayCommandTexts::kNotOnline);
        return;
    }
    CLinkInUse hold;
    if (OpenLink() == kLinkFailed)
        return;
    // Declared outside the block so that the result outlives the wait cursor and can be told once
    // the cursor is restored.
    bool bReset = false;
    {
        CWaitCursor wait;
        bReset = ProtoResetTargAlm() != 0;
    }
    Tell(LoadString(bReset ? IDS_DOWNLOAD_SUCCESSFUL : IDS_RESET_TARGETS_FAILED));
    CloseLink();
}

void CRelayCommands::ResetMaxMinDemand()
{
    if (!m_doc.m_model.m_bOnLine)
    {
        Tell(CRelayCommandTexts::kNotOnline);
        return;
    }
    CLinkInUse hold;
    // A link that does not open ends the command without a message; nothing was opened, so nothing
    // is closed.
    if (OpenLink() == kLinkFailed)
        return;
    bool bReset = false;
    {
        CWaitCursor wait;
        bReset = ProtoResetPeakDemand() != 0;
    }
    Tell(LoadString(bReset ? IDS_DOWNLOAD_SUCCESSFUL : IDS_RESET_DEMAND_FAILED));
    CloseLink();
}

void CRelayCommands::Capture(bool bStart)
{
    if (!m_doc.m_model.m_bOnLine)
    {
        Tell(CRelayCommandTexts::kNotOnline);
        return;
    }
    CLinkInUse hold;
    CWaitCursor wait;
    if (OpenLink() == kLinkFailed)
    {
        Tell(LoadString(IDS_GO_ONLINE_FAILED));
        return;
    }
    const int nStart = bStart ? 1 : 0;
    // Picks one of two protocol calls and the wording of the result. Both calls take the same
    // flag, 1 to start and 0 to stop, but only the fault recorder's carries a password, which is
    // why only that branch asks for it.
    const bool bFaultRecorder = CRelayCommandTexts::CaptureUsesFaultRecorder(m_doc);
    int nResult = 0;
    if (bFaultRecorder)
    {
        if (!CPasswordDlg::AskRelayPassword(m_doc, false, m_pParent))
        {
            CloseLink();
            return;
        }
        m_doc.m_dfrWaveCapture.m_strPassword = m_doc.m_strPassword;
        nResult = ProtoDfrWcapStartStop(&m_doc.m_dfrWaveCapture, nStart);
    }
    else
        nResult = ProtoWcapStartStop(nStart);
    Tell(CRelayCommandTexts::CaptureResult(bFaultRecorder, bStart, nResult != 0));
    CloseLink();
}
