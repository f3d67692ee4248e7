/*
 * Turns button clicks, page reports and calls from the program into work on the model, the
 * transfers and the settings document. A transfer or file read takes the active tab as its
 * subject, changes the model, and ends in RefreshTabs, which copies images and titles from the
 * model to the window. The window pointer is null while the sheet is closed, so methods that draw
 * test it first; what the model took in meanwhile appears when the next window is made.
 */
#include "SettingsManager.h"

#include "BasePropertyPage.h"
#include "PrimaryInitial.h"
#include "SettingsFileOperations.h"
#include "SettingsManagerWnd.h"
#include "vyrpad/link/ProxySettingsLink.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/connect/UnitInfoDlg.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/records/VyrRecordStrings.h"
#include "vyrpad/reports/VyrSettingsReportOutput.h"
#include "vyrpad/shell/VYRDocument.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "quorel/records/UnitInfo.h"

#include "platform/ui/MessageBoxService.h"
#include "platform/ui/TabRows.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
// Members are built in the order the header declares them, and this list relies on it: m_link may
// be bound to *m_pOwnLink, so that must exist first, and m_transfers needs both the model's
// records and m_link. When pLink is given no link is made here, and the caller's object must
// outlive the sheet. The shell's owner is looked up at each call, so its message boxes follow the
// window as it opens and closes.
CSettingsManager::CSettingsManager(CVyrRelayState& state, CVyrProtocolProxy& proxy, QWidget* pParent,
                                   IVyrSettingsLink* pLink)
    : CVyrSettingsSheet(pParent), m_state(state), m_proxy(proxy), m_model(state, state.GetPgmOutputs()),
      m_pOwnLink(pLink ? nullptr : std::make_unique<CProxySettingsLink>(proxy)), m_link(pLink ? *pLink : *m_pOwnLink),
      m_transfers(m_model.Records(), m_link),
      // A header read whole (a file the program opens) makes the file's relay the mode object's, so that a save
      // writes back the catalog number, firmware and model that were read.
      m_fileOwner(
          m_model, [&state] { return state.GetFileIdentity(); },
          [&state](const CVyrFileIdentity& identity) { state.TakeFileIdentity(identity); }),
      m_documentShell([this]() -> QWidget* { return m_pWnd ? m_pWnd.data() : m_pParent; }),
      m_pDocument(std::make_unique<CVYRDocument>(&m_documentShell))
{
    m_pDocument->SetManager(&m_fileOwner);
}

CSettingsManager::~CSettingsManager()
{
    // The window's pages hold pointers into this sheet's records, so it must go before the members
    // do. With the sheet closed the pointer is null and the delete does nothing.
    delete m_pWnd.data();
}

void CSettingsManager::Show()
{
    if (m_pWnd)
    {
        m_pWnd->raise();
        return;
    }
    CResourceSwitch resources;
    m_pWnd = new CSettingsManagerWnd(*this, m_pParent);
    // m_pWnd is set before this call because the window's OnInitDialog calls back into
    // EnableTransferButtons and DisableUnavailablePages, which leave the window alone while the
    // pointer is null.
    m_pWnd->CreateChild(m_pParent);
    if (m_pParent)
        m_pWnd->setGeometry(0, 0, m_pParent->width(), m_pParent->height());
    m_pWnd->show();
}

int CSettingsManager::GetActiveTab() const
{
    // A negative index is raised to 0, so -1 is reported as the first tab and callers can use the
    // result as a tab number.
    return m_pWnd ? std::max(0, m_pWnd->GetActiveIndex()) : kTabSelection;
}

void CSettingsManager::UpdateButtonStates()
{
    if (!m_pWnd)
        return;
    DisableUnavailablePages();
    EnableTransferButtons(m_model.TransferButtonsUsable(GetActiveTab() == kTabSelection));
}

void CSettingsManager::SetPageState(int nTab, int nState, bool bEnableButtons)
{
    if (!m_pWnd)
        return;
    if (m_model.SetPageState(nTab, nState))
        RefreshTabs();
    EnableTransferButtons(bEnableButtons);
}

void CSettingsManager::SetPageStateByIndex(int nTab, int nState)
{
    m_model.SetActiveGroup(m_state.GetActiveGroup());
    m_model.SetPageStateByIndex(nTab, nState);
    RefreshTabs();
}

void CSettingsManager::RefreshTabs()
{
    if (!m_pWnd)
        return;
    // Starts at 1 because the first page has no state of its own to show; its blank image is set
    // once in the window's OnInitDialog.
    for (int nTab = 1; nTab < kSheetTabCount; ++nTab)
        m_pWnd->ShowTab(nTab, m_model.GetTabImage(nTab), m_model.GetTabTitle(nTab));
    // A transfer or a read changes where the pages' data came from, and so the first page's file line.
    m_pWnd->FirstPage().UpdateFileLabel();
}

void CSettingsManager::EnableTransferButtons(bool bEnable)
{
    if (!m_pWnd)
        return;
    // With bEnable true but no connection, Download and Upload are off while Save, Read and Print
    // stay on, so files can be worked on without a relay.
    const bool bOnLine = bEnable && m_state.IsOnLine();
    m_pWnd->EnableDlgItem(IDC_VYR_SHEET_DOWNLOAD, bOnLine);
    m_pWnd->EnableDlgItem(IDC_VYR_SHEET_UPLOAD, bOnLine);
    m_pWnd->EnableDlgItem(IDC_VYR_SHEET_SAVE, bEnable);
    m_pWnd->EnableDlgItem(IDC_VYR_SHEET_READ, bEnable);
    m_pWnd->EnableDlgItem(IDC_VYR_SHEET_PRINT, bEnable);
    m_pWnd->EnableDlgItem(IDC_VYR_SHEET_CLOSE, true);
}

void CSettingsManager::DisableUnavailablePages()
{
    // Done before the window test, so the model's availability follows the relay even while the
    // sheet is closed.
    m_model.MarkUnavailablePages(m_state.DeriveModelCode(), m_state.GetFirmwareVersion(), m_state.GetCatalogNumber());
    if (!m_pWnd)
        return;
    for (int nTab = 1; nTab < kSheetTabCount; ++nTab)
    {
        // The tab and its box on the first page take the same value, so the two cannot disagree
        // about what the relay has.
        const bool bAvailable = m_model.IsAvailable(nTab);
        m_pWnd->IconTabs().EnableTab(nTab, bAvailable);
        m_pWnd->FirstPage().EnableSelectionBox(nTab, bAvailable);
    }
    RefreshTabs();
}

void CSettingsManager::OnPageUploaded(int nTab)
{
    CVyrSettingsRecords& records = m_model.Records();
    // Stays -1 for a page that carries no relay status. After an upload of the counters the method
    // therefore returns early and the active group is kept; a settings group page whose status is
    // 2 passes 2 to SetActiveGroup.
    int nStatus = -1;
    if (CSettingsSheetModel::IsSettingsGroupPage(nTab))
        nStatus = records.Group(nTab).m_nRelayStatus;
    else if (nTab == kTabConfiguration)
        nStatus = records.m_config.m_nRelayStatus;
    if (nStatus < 0)
        return;
    m_state.SetActiveGroup(nStatus);
    // The group is read back from the state instead of passing nStatus, so the tab texts name the
    // group the state holds.
    m_model.UpdateGroupTabTexts(m_state.GetActiveGroup());
    RefreshTabs();
}

CTransferPrompts CSettingsManager::Prompts() const
{
    // Captured as a plain pointer, so the prompts are meant for one transfer and must not be kept
    // beyond the life of this window.
    QWidget* pOwner = m_pWnd.data();
    return {[pOwner](const std::string& text) { MessageBox(text, {}, MB_OK, pOwner); },
            [pOwner](const std::string& text) { return MessageBox(text, {}, MB_YESNO, pOwner) == IDYES; },
            &LoadVyrString};
}

bool CSettingsManager::DownloadToRelay(int nTab, const std::string& password, const std::string& newPassword,
                                       bool bSinglePage)
{
    // Without a window, or with a tab number out of range, there is no page and the transfer
    // counts as failed.
    CBasePropertyPage* page = m_pWnd ? m_pWnd->Page(nTab) : nullptr;
    return page && page->DownloadToRelay(password, newPassword, bSinglePage) != 0;
}

bool CSettingsManager::UploadFromRelay(int nTab, bool bSinglePage)
{
    CBasePropertyPage* page = m_pWnd ? m_pWnd->Page(nTab) : nullptr;
    return page && page->UploadFromRelay(bSinglePage) != 0;
}

void CSettingsManager::OnDownloadToRelay()
{
    CResourceSwitch resources;
    const int nActive = GetActiveTab();
    // True on the configuration page, and on the first page only when entry 0 of the selection is
    // set; on the counters page, for example, it is false.
    const bool bAllowChange = nActive == kTabConfiguration || (nActive == kTabSelection && m_model.m_anSelected[0]);
    std::string password;
    std::string newPassword;
    const bool bAsked =
        CVyrPasswordDlg::AskRelayPassword(m_state.m_passwordMemory, bAllowChange, password, newPassword, m_pWnd.data());
    if (!bAsked)
    {
        // A cancelled dialog sends nothing and puts the focus back on the button that opened it.
        if (m_pWnd)
            m_pWnd->GotoDlgCtrl(IDC_VYR_SHEET_DOWNLOAD);
        return;
    }
    // Begun only after the password dialog has closed, so the user does not type under a wait
    // cursor.
    CWaitCursor wait;
    // The run functions take this object as their ISettingsPageTransfers, so they reach a page
    // through the private DownloadToRelay above, which hands the passwords to the window's page
    // object. The batch is also given the link itself.
    if (nActive == kTabSelection)
        RunBatchDownload(m_model, *this, m_link, Prompts(), password, newPassword);
    else
        RunSingleDownload(m_model, *this, Prompts(), nActive, password, newPassword);
    RefreshTabs();
}

void CSettingsManager::OnUploadFromRelay()
{
    CResourceSwitch resources;
    CWaitCursor wait;
    const int nActive = GetActiveTab();
    if (nActive == kTabSelection)
        RunBatchUpload(m_model, *this, m_link, Prompts());
    else
        RunSingleUpload(m_model, *this, Prompts(), nActive);
    // Refreshed whatever the outcome, since a batch can change some pages before it fails on
    // another.
    RefreshTabs();
}

void CSettingsManager::OnPrint()
{
    CResourceSwitch resources;
    QWidget* pOwner = m_pWnd ? static_cast<QWidget*>(m_pWnd.data()) : m_pParent;
    if (m_nReportMode == 1)
        SaveVyrSettingsReport(m_model, m_state, GetActiveTab(), pOwner);
    else
        PrintVyrSettingsReport(m_model, m_state, GetActiveTab(), pOwner);
}

void CSettingsManager::OnSaveFile()
{
    SaveSheetToFile(*this);
}

void CSettingsManager::OnReadFile()
{
    ReadSheetFromFile(*this);
    RefreshTabs();
}

void CSettingsManager::PromptSaveOnClose()
{
    PromptSaveSheetOnClose(*this);
}

void CSettingsManager::OpenSettingsFile(const std::string& path)
{
    CResourceSwitch resources;
    if (!m_pDocument->ReadSettingsFile(path, nullptr, {}))
    {
        // Damaged settings were reported by the document; a file it cannot read at all is said here.
        if (!m_pDocument->ErrorShown() && !m_pDocument->GetLastError().empty())
            m_documentShell.ShowFileError(m_pDocument->GetLastError());
        // Leaves before SetPathName, so after a failed read the document is not named after a file
        // whose settings it does not hold.
        return;
    }
    // The document now holds the file's settings: it is that file, by name and folder, so that the save question's
    // Save As offers the file itself (and asks before replacing it), as after a save.
    m_pDocument->SetPathName(path);
    // The ranges of these two records follow the relay the file names.
    CVyrSettingsRecords& records = m_model.Records();
    // Must come after the read: the file's header replaces the identity kept in m_state, which
    // this call works from.
    records.m_config.SetIndex(m_state);
    records.m_waveCapture.SetIndex();
    // Does nothing while the sheet is closed; the next window takes the page states from the model
    // in its OnInitDialog.
    RefreshTabs();
}

std::string CSettingsManager::GetDocTitle() const
{
    return m_pDocument->GetDocTitle();
}

void CSettingsManager::OnCloseSheet()
{
    if (!m_pWnd)
        return;
    // The Close click is still running in the window: it goes once the click has returned.
    m_pWnd->hide();
    m_pWnd->deleteLater();
    // Cleared at once although the widget lives until the event loop deletes it. From here the
    // sheet counts as closed, and a Show before that deletion makes a new window instead of
    // raising the dying one.
    m_pWnd = nullptr;
}

void CSettingsManager::CopySettingsGroup()
{
    m_model.CopySettingsGroup(GetActiveTab());
}

void CSettingsManager::PasteSettingsGroup()
{
    const int nActive = GetActiveTab();
    // Tested here as well as offered to callers, so a paste on a page that cannot take one changes
    // neither records nor buttons.
    if (!CanPasteSettingsGroup())
        return;
    m_model.PasteSettingsGroup(nActive);
    RefreshTabs();
    EnableTransferButtons(true);
}

bool CSettingsManager::IsSettingsGroupPageActive() const
{
    return CSettingsSheetModel::IsSettingsGroupPage(GetActiveTab());
}

bool CSettingsManager::CanPasteSettingsGroup() const
{
    return m_model.CanPasteSettingsGroup(GetActiveTab());
}

void CSettingsManager::ShowUnitInformation()
{
    CResourceSwitch resources;
    CUnitInfoDlg dlg(m_pWnd ? static_cast<QWidget*>(m_pWnd.data()) : m_pParent);
    CVyrProtocolProxy& proxy = m_proxy;
    // The dialog does the reading through this callback; a zero from GetUnitInfo reaches it as
    // false, a failed read.
    dlg.ReadAndShow([&proxy](CUnitInfo& info) { return proxy.GetUnitInfo(&info) != 0; });
}

std::unique_ptr<CVyrSettingsSheet> MakeVyrSettingsSheet(CVyrRelayState& state, CVyrProtocolProxy& proxy,
                                                        QWidget* pParent)
{
    // No link is passed, so the sheet makes its own over the proxy.
    return std::make_unique<CSettingsManager>(state, proxy, pParent);
}
} // namespace vyr
