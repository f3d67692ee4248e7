/*
 * Connects the relay transfers to the settings sheet: a transfer calls this object for the link,
 * questions, progress and page updates. RunTransfer creates one for each button click, fills the
 * request from the sheet's active page and the first page's selection, and runs the transfer under
 * a wait cursor. The progress window is created on demand, so it can be closed for a message and
 * return at the next step.
 */
#include "SheetTransferSite.h"

#include "InitSettingsPage.h"
#include "SettingsSheet.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/link/SerialLine.h"
#include "quorel/progress/ProgressWnd.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlText.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

#include <QWidget>

CSheetTransferSite::CSheetTransferSite(CSettingsSheet& sheet) : m_sheet(sheet) {}

// Takes down a progress window still open when the transfer returns, so that it does not outlive
// the transfer.
CSheetTransferSite::~CSheetTransferSite()
{
    CloseProgress();
}

int CSheetTransferSite::OpenLink()
{
    const CQuorelDoc& doc = m_sheet.GetDocument();
    return OpenRelayLink(doc.m_commPort, doc.m_bRemote != 0);
}

void CSheetTransferSite::CloseLink()
{
    CloseProgress();
    CloseRelayLink(m_sheet.GetDocument().m_bRemote != 0);
}

void CSheetTransferSite::Tell(const std::string& strText)
{
    CloseProgress();
    MessageBox(strText, {}, MB_OK | MB_ICONEXCLAMATION, &m_sheet);
}

void CSheetTransferSite::Inform(const std::string& strText)
{
    // As the History window tells of its upload: no icon.
    CloseProgress();
    MessageBox(strText, {}, MB_OK, &m_sheet);
}

bool CSheetTransferSite::AskYesNo(const std::string& strText)
{
    CloseProgress();
    // Only Yes counts as consent; closing the box in another way gives false.
    return MessageBox(strText, {}, MB_YESNO | MB_ICONEXCLAMATION, &m_sheet) == IDYES;
}

bool CSheetTransferSite::AskOkCancel(const std::string& strText)
{
    CloseProgress();
    return MessageBox(strText, {}, MB_OKCANCEL | MB_ICONEXCLAMATION, &m_sheet) == IDOK;
}

bool CSheetTransferSite::AskPassword(bool bAllowChange, std::string& strNewPassword)
{
    CQuorelDoc& doc = m_sheet.GetDocument();
    // With a remembered password there is no dialog: the answer is true and strNewPassword keeps
    // what the caller put in it.
    if (doc.m_bRememberPassword)
        return true;
    CPasswordDlg dlg(doc, &m_sheet);
    dlg.m_bAllowChange = bAllowChange ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return false;
    strNewPassword = dlg.m_strNewPassword;
    return true;
}

void CSheetTransferSite::ResetGroupTitles(unsigned char nStatus)
{
    m_sheet.ResetGroupTitles(nStatus);
}

void CSheetTransferSite::UpdateTabStates()
{
    m_sheet.UpdateTabStates(1);
}

void CSheetTransferSite::RefreshPage(ESettingsPage nPage)
{
    // Skips a page that is not a tab of this sheet or whose window is not initialized yet, as it
    // has no controls to fill.
    if (CSettingsPage* page = m_sheet.FindPage(nPage); page && page->IsInitialized())
        page->UpdateDisplay();
}

void CSheetTransferSite::Progress(ESettingsPage nPage, int nStep, int nSteps)
{
    if (!m_pProgress)
    {
        // Made at the first step and again after each CloseProgress. If BeginModal fails, the
        // pointer is cleared, so the next step tries once more.
        m_pProgress = std::make_unique<CProgressWnd>();
        if (!m_pProgress->BeginModal(kProgressTitle))
        {
            m_pProgress.reset(); // no window system: the wait cursor alone
            return;
        }
        // A transfer of the sheet cannot be cancelled part-way: the window offers no Cancel.
        if (QWidget* cancel = m_pProgress->GetDlgItem(CProgressWnd::kIdCancel))
            cancel->hide();
    }
    // The range is set at each step because the window may be new: step 3 of 12 shows a quarter,
    // also right after a message closed the previous window.
    m_pProgress->SetProgressRange(0, nSteps, 1);
    m_pProgress->SetProgressPos(nStep);
    // The page's title is written for its tab ("FLI Index && User Names"); the status text is drawn as it is, so
    // it gets the title as the tab shows it.
    m_pProgress->SetStatusText("%s", StripMnemonics(SettingsPageRow(nPage).m_szTitle).c_str());
    // The transfer runs inside the button's command, so waiting messages are handled here to let
    // the window repaint between steps.
    m_pProgress->PumpMessages(false);
}

void CSheetTransferSite::CloseProgress()
{
    m_pProgress.reset();
}

ICommunicationPageHooks* CSheetTransferSite::CommunicationPage()
{
    // The pages' hooks may show their own messages and dialogs: those must be usable.
    CloseProgress();
    // The result is null when the relay has no such tab or its page does not implement the hooks,
    // so the caller has to test it.
    return dynamic_cast<ICommunicationPageHooks*>(m_sheet.FindPage(kPageCommunication));
}

IDnpPageHooks* CSheetTransferSite::DnpPage()
{
    CloseProgress();
    return dynamic_cast<IDnpPageHooks*>(m_sheet.FindPage(kPageDnpParameters));
}

namespace
{
template <class TTransfer> void RunTransfer(CSettingsSheet& sheet, TTransfer transfer, int nButton)
{
    CSheetTransferSite site(sheet);
    CSheetTransferRequest request;
    request.m_nActivePage = sheet.GetActivePageId();
    // Points at the page's own selection rather than a copy; RunOperation has just updated it from
    // the tick boxes.
    request.m_pSelection = &sheet.GetInitPage().m_selection;
    {
        // The inner block ends the wait cursor before the focus goes back to the button.
        CWaitCursor wait;
        transfer(sheet.GetDocument(), request, site);
    }
    sheet.GotoDlgCtrl(nButton);
}
} // namespace

void UploadSheetFromRelay(CSettingsSheet& sheet)
{
    CInitSettingsPage& first = sheet.GetInitPage();
    first.ShowDlgItem(IDC_PAGE_FILE_LABEL, false);
    first.ShowDlgItem(IDC_PAGE_FILE_NAME, false);
    RunTransfer(sheet, UploadFromRelay, IDC_SHEET_UPLOAD);
}

void DownloadSheetToRelay(CSettingsSheet& sheet)
{
    RunTransfer(sheet, DownloadToRelay, IDC_SHEET_DOWNLOAD);
}
