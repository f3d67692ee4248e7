/*
 * Turns the document's requests into message boxes, file choosers, wait-cursor steps and calls on
 * the application's view or current document. The view and the current document are asked of the
 * application at each call and not kept, and most requests do nothing, or return false, when the
 * one they need is missing. Between calls only the wait-cursor depth changes here.
 */
#include "AppDocumentShell.h"

#include "QuorelApp.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/history/HistoryDlg.h"
#include "quorel/history/HistoryFileOperations.h"

#include "quorel/settings/model/DnpPointFiles.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/DataFolder.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Profile.h"
#include "platform/ui/WaitCursor.h"

std::string CAppDocumentShell::SaveChangesText(const std::string& title)
{
    // An empty title gives "Save changes to Untitled?".
    return "Save changes to " + (title.empty() ? std::string("Untitled") : title) + "?";
}

void CAppDocumentShell::RegisterCurrentDocument(CQuorelDoc& document)
{
    m_app.SetCurrentDocument(&document);
}

void CAppDocumentShell::ShowMessage(const std::string& text)
{
    MessageBox(text);
}

void CAppDocumentShell::ShowWarning(const std::string& text)
{
    MessageBox(text, {}, MB_ICONEXCLAMATION);
}

bool CAppDocumentShell::AskOkCancel(const std::string& text)
{
    return MessageBox(text, {}, MB_OKCANCEL) == IDOK;
}

IDocumentShell::ESaveChanges CAppDocumentShell::AskSaveChanges(const std::string& title)
{
    switch (MessageBox(SaveChangesText(title), {}, MB_YESNOCANCEL | MB_ICONEXCLAMATION))
    {
    case IDYES:
        return kSaveYes;
    case IDNO:
        return kSaveNo;
    // Cancel and any unexpected result both end here, so only a plain Yes or No is reported as
    // one.
    default:
        return kSaveCancel;
    }
}

std::string CAppDocumentShell::ChooseSettingsFile(const std::string& proposedName)
{
    CFileChoice choice;
    // False makes this a save dialog.
    choice.m_bOpen = false;
    choice.m_strFilter = LoadString(unsigned(CQuorelDoc::kSettingsFileFilterId));
    choice.m_strDefExt = LoadString(unsigned(CQuorelDoc::kSettingsFileExtensionId));
    choice.m_strFileName = proposedName;
    // No choice comes back as an empty string, so the caller must take an empty path as a cancel
    // and not as a file name.
    return ChooseFile(choice).value_or(std::string());
}

void CAppDocumentShell::ShowFileError(const std::string& text)
{
    MessageBox(text, {}, MB_ICONEXCLAMATION);
}

// Waits may nest: each true begins one wait and each false ends one, so after true, true, false
// the depth is 1 and one wait is still running. A false at depth 0 is ignored, so it cannot end a
// wait that someone else began through the shared service.
void CAppDocumentShell::SetWaitCursor(bool bWait)
{
    if (bWait)
    {
        ++m_nWaitDepth;
        CWaitCursorService::Instance().BeginWaitCursor();
    }
    else if (m_nWaitDepth > 0)
    {
        --m_nWaitDepth;
        CWaitCursorService::Instance().EndWaitCursor();
    }
}

std::string CAppDocumentShell::ChooseHistoryFile(const CHistorySaveDialog& dialog, const std::string& proposedName)
{
    // A save dialog: the file may be new, and replacing an existing one is asked first.
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strTitle = LoadString(unsigned(dialog.m_nTitleId));
    choice.m_strFilter = LoadString(unsigned(dialog.m_nFilterId));
    choice.m_strDefExt = LoadString(unsigned(dialog.m_nExtensionId));
    choice.m_strFileName = proposedName;
    return ChooseFile(choice).value_or(std::string());
}

// The result is false without a current document as well as when the writing fails.
bool CAppDocumentShell::WriteHistoryFile(EHistoryKind kind, const std::string& path)
{
    CQuorelDoc* pDoc = m_app.GetCurrentDocument();
    // On exit the operation records are written in the list's order.
    return pDoc && WriteHistoryKind(*pDoc, kind, path, false);
}

void CAppDocumentShell::CloseMonitorWindows()
{
    if (CQuorelView* pView = m_app.GetView())
        pView->CloseAllMonitors();
}

void CAppDocumentShell::DestroyHistoryWindow(CHistorySheet* pHistorySheet)
{
    // The window is looked up from the sheet; a sheet without a window needs no work.
    if (CHistoryDlg* pWnd = CHistoryDlg::Of(pHistorySheet))
        pWnd->Destroy();
}

void CAppDocumentShell::CloseSettingsSheet()
{
    if (CQuorelView* pView = m_app.GetView(); pView && pView->HasSettingsSheet())
        pView->CloseSettingsSheet();
}

void CAppDocumentShell::LoadMasterPointList()
{
    CQuorelDoc* pDoc = m_app.GetCurrentDocument();
    if (!pDoc)
        return;
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    // Each message it returns gets a box of its own.
    for (const std::string& message : ::LoadMasterPointList(pDoc->m_dnpParameters, DataFolder()))
        ShowMessage(message);
}

void CAppDocumentShell::SetMainMenu(int nMenuId)
{
    m_app.SetMainMenu(nMenuId);
}

QWidget* CAppDocumentShell::GetFirstView()
{
    return m_app.GetView();
}

std::optional<std::string> CAppDocumentShell::GetUcaAuthentication()
{
    std::string value = CProfile::App().Get(ProfileKeys::kUcaAuthentication);
    // A stored value equal to the key's default counts as not set, so the caller cannot tell the
    // two apart.
    if (value == ProfileKeys::kUcaAuthentication.m_pszDefault)
        return std::nullopt;
    return value;
}
