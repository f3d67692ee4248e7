/*
 * Runs the history sheet's commands over records and a model that outlive its windows. Upload,
 * Print, Save and Read take their operation from one set of callbacks shared by all sheets; for
 * transfers the model decides which record types run, given the active tab. The window is held
 * through a guarded pointer, and the methods that draw on it test that pointer first. Closing
 * moves the window to a second pointer until its deferred deletion.
 */
#include "HistoryManager.h"

#include "HistoryCounterStandInPage.h"
#include "HistoryInitialPage.h"
#include "HistoryManagerWnd.h"
#include "VyrDiffFaultPage.h"
#include "VyrOpRecPage.h"
#include "VyrRestraintPage.h"
#include "VyrThroughFaultPage.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/link/VyrHistoryHost.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/MessageBoxService.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

#include <optional>

namespace vyr
{
namespace
{
// The static is made on first use and shared by every sheet, so operations can be connected before
// a sheet exists.
CHistorySheetOperations& Operations()
{
    static CHistorySheetOperations operations;
    return operations;
}

CHistoryManager::CCounterPageMaker& CounterPageMaker()
{
    static CHistoryManager::CCounterPageMaker maker;
    return maker;
}

// Holds the relay link over a command, message boxes included.
class CHistoryLinkHold
{
public:
    // Paired with the destructor, so the link is let go on each way out of the command, an early
    // return or an exception included.
    explicit CHistoryLinkHold(IVyrHistoryHost& host) : m_host(host) { m_host.HoldLink(true); }
    ~CHistoryLinkHold() { m_host.HoldLink(false); }
    CHistoryLinkHold(const CHistoryLinkHold&) = delete;
    CHistoryLinkHold& operator=(const CHistoryLinkHold&) = delete;

private:
    IVyrHistoryHost& m_host;
};
} // namespace

CHistoryManager::CHistoryManager(IVyrHistoryHost& host, QWidget* pParent) : CChildSheet(pParent), m_host(host) {}

CHistoryManager::~CHistoryManager()
{
    // A window still closing calls back when it goes: it goes now, while this sheet exists.
    delete m_pClosingWnd.data();
    // A QPointer turns null once its object is deleted, and deleting null does nothing, so neither
    // window can be deleted twice.
    delete m_pWnd.data();
}

void CHistoryManager::SetOperations(CHistorySheetOperations operations)
{
    Operations() = std::move(operations);
}

void CHistoryManager::SetCounterPageMaker(CCounterPageMaker maker)
{
    CounterPageMaker() = std::move(maker);
}

CHistoryCounterPage CHistoryManager::MakeCounterPage()
{
    // The maker is asked again for each new window, so one installed while a window is open takes
    // effect at the next opening.
    if (CounterPageMaker())
        return CounterPageMaker()(*this);
    return {std::make_unique<CHistoryCounterStandInPage>(), {}};
}

void CHistoryManager::Show()
{
    // After Close this pointer is null even while the old window still waits for its deletion, so
    // Show then makes a new window instead of raising the hidden one.
    if (m_pWnd)
    {
        m_pWnd->show();
        m_pWnd->raise();
        m_pWnd->activateWindow();
        return;
    }
    m_pWnd = new CHistoryManagerWnd(*this, m_pParent);
    m_pWnd->CreateModeless(m_pParent);
}

CHistoryManagerWnd* CHistoryManager::GetWindow() const
{
    return m_pWnd.data();
}

int CHistoryManager::GetActiveTab() const
{
    // A negative index becomes 0, so the result can serve as a tab number in any case.
    return m_pWnd ? std::max(0, m_pWnd->Sheet().GetActiveIndex()) : kHistoryFirstPage;
}

void CHistoryManager::PromptSaveOnClose()
{
    if (m_model.m_bRecordsChanged)
    {
        if (MessageBox("Do you want to save the current VYR History Records?", {}, MB_YESNO | MB_ICONWARNING,
                       m_pWnd.data()) == IDYES)
        {
            m_model.SelectChangedForSave();
            const auto& transfer = Operations().m_fnTransferFile;
            if (transfer)
            {
                CWaitCursor wait;
                // Passing the first page makes the run follow the selection prepared above,
                // whichever tab is open.
                m_model.RunFileTransfer(kHistoryFirstPage, false,
                                        [&](int nType, bool bRead) { return transfer(*this, nType, bRead); });
            }
        }
    }
    // Cleared after either answer, so the same changes are not asked about twice.
    m_model.m_bRecordsChanged = 0;
}

void CHistoryManager::UpdateButtonStates()
{
    EnableButtons(m_model.ButtonsUsable(GetActiveTab()));
}

void CHistoryManager::EnableButtons(bool bEnable)
{
    // The button is looked up as well as the window: Show sets m_pWnd before CreateModeless, so a
    // call can come while the window has no controls yet.
    if (!m_pWnd || !m_pWnd->GetDlgItem(IDC_VYR_HISTORY_UPLOAD))
        return;
    const CVyrHistorySheetModel::CButtonStates states =
        CVyrHistorySheetModel::ButtonStates(bEnable, m_host.IsConnected());
    m_pWnd->EnableDlgItem(IDC_VYR_HISTORY_UPLOAD, states.m_bUpload);
    // Print is offered once the history report is connected.
    m_pWnd->EnableDlgItem(IDC_VYR_HISTORY_PRINT, states.m_bPrint && Operations().m_fnPrint);
    m_pWnd->EnableDlgItem(IDC_VYR_HISTORY_SAVE, states.m_bSave);
    m_pWnd->EnableDlgItem(IDC_VYR_HISTORY_READ, states.m_bRead);
    m_pWnd->EnableDlgItem(IDC_VYR_HISTORY_DOWNLOAD, false);
    m_pWnd->EnableDlgItem(IDC_VYR_HISTORY_CLOSE, true);
}

void CHistoryManager::SetTabState(int nTab, int nState)
{
    // The state is stored even without a window; the next window reads it back from the model in
    // OnInitDialog. The first page is left out because its tab stands for no record type.
    const int nImage = m_model.SetTabState(nTab, nState);
    if (m_pWnd && nTab != kHistoryFirstPage)
        m_pWnd->ShowTabImage(nTab, nImage);
}

void CHistoryManager::ShowTabStates()
{
    for (int nTab = kHistoryDifferential; nTab < kHistoryTabCount; ++nTab)
        if (m_pWnd)
            m_pWnd->ShowTabImage(nTab, CVyrHistorySheetModel::TabImageOfState(m_model.GetTabState(nTab)));
}

void CHistoryManager::RefreshPage(int nType, bool bNow)
{
    // Nothing is lost without a window: the records stay in this sheet, and the pages of the next
    // window are made over them.
    if (!m_pWnd)
        return;
    switch (nType)
    {
    case kHistoryDifferential:
        m_pWnd->DiffFaultPage().Refresh(bNow);
        break;
    case kHistoryThroughFault:
        m_pWnd->ThroughFaultPage().Refresh(bNow);
        break;
    case kHistoryRestraint:
        m_pWnd->RestraintPage().Refresh(bNow);
        break;
    case kHistoryOperations:
        // The list fills on every activation.
        if (bNow)
            m_pWnd->OpRecPage().FillList();
        break;
    case kHistorySummary:
        if (bNow)
            m_pWnd->RefreshCounters();
        break;
    default:
        break;
    }
}

void CHistoryManager::OnUpload()
{
    const auto& upload = Operations().m_fnUploadRecords;
    if (!upload)
        return;
    // The cursor sits in an optional because it has to end before the function does, while the
    // link hold declared below lasts until the message box has been answered.
    std::optional<CWaitCursor> wait(std::in_place); // up to the closing message
    CHistoryLinkHold hold(m_host);
    const int nActive = GetActiveTab();
    const bool bBatch = nActive == kHistoryFirstPage;
    // From the first page several types may run one after another, so the port is kept open across
    // them; the upload of a single type does without this.
    if (bBatch)
        m_host.SetKeepPortOpen(true);
    const bool bSucceeded =
        m_model.RunUpload(nActive, [&](int nType, bool bRefreshNow) { return upload(*this, nType, bRefreshNow); });
    if (bBatch)
        m_host.SetKeepPortOpen(false);
    // The images are redrawn after a failed run too, since some types may have been uploaded
    // before the failure.
    ShowTabStates();
    wait.reset();
    if (bSucceeded)
        MessageBox(LoadVyrString(IDS_UPLOAD_SUCCESSFUL), {}, MB_OK, m_pWnd.data());
}

void CHistoryManager::OnPrint()
{
    if (const auto& print = Operations().m_fnPrint)
        print(*this);
}

void CHistoryManager::OnSave()
{
    const auto& transfer = Operations().m_fnTransferFile;
    if (!transfer)
        return;
    CWaitCursor wait;
    // No tab images are redrawn here, unlike in OnRead: writing a file does not change where the
    // shown records came from.
    m_model.RunFileTransfer(GetActiveTab(), false,
                            [&](int nType, bool bRead) { return transfer(*this, nType, bRead); });
}

void CHistoryManager::OnRead()
{
    const auto& transfer = Operations().m_fnTransferFile;
    if (!transfer)
        return;
    CWaitCursor wait;
    m_model.RunFileTransfer(GetActiveTab(), true, [&](int nType, bool bRead) { return transfer(*this, nType, bRead); });
    ShowTabStates();
}

void CHistoryManager::OnCloseSheet()
{
    if (!m_pWnd)
        return;
    // The window may be closing from its own button: it goes once that returns; a History command meanwhile makes
    // a new one.
    CHistoryManagerWnd* pWnd = m_pWnd.data();
    // With m_pWnd empty the sheet counts as closed at once, and GetActiveTab falls back to the
    // first page. The second pointer lets the destructor delete the window if this sheet goes
    // before the event loop gets to it.
    m_pWnd = nullptr;
    m_pClosingWnd = pWnd;
    pWnd->hide();
    pWnd->deleteLater();
}
} // namespace vyr
