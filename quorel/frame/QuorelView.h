#pragma once

#include "quorel/frame/model/MonitorPoll.h"
#include "quorel/frame/model/RelayPollLink.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CQuorelDoc;
class QTimer;

// The settings sheet as the view hosts it: a child window that fills the view, and the group whose page is active
// (0 primary, 1 alternate 1, 2 alternate 2, -1 another page).
class CHostedSheet : public QWidget
{
public:
    explicit CHostedSheet(QWidget* parent) : QWidget(parent) { setObjectName("SettingsSheet"); }

    virtual void SetActivePage(int nPage) { m_nActivePage = nPage; }
    virtual int GetActivePage() const { return m_nActivePage; }
    // The settings sheet's own pages come with the sheet; until then the first three pages are the groups'.
    virtual int GetActiveGroupPage() const { return m_nActivePage >= 0 && m_nActivePage <= 2 ? m_nActivePage : -1; }
    // Refreshes the tab titles and icons after a group changed.
    virtual void UpdateTabStates(int /*bRedraw*/) {}
    // Shows the document again after the program went on line or off line (the transfer buttons follow).
    virtual void UpdateDisplay() {}

private:
    int m_nActivePage = 0;
};

// The one view of the main window, its central widget: it hosts the KZR windows (the settings sheet and the
// monitor windows) and draws nothing of its own: the document holds no embedded objects, so there is nothing to
// draw and Esc (32768, 32769) has nothing to close. The commands of the menus are the areas' command handlers'.
class CQuorelView : public QWidget, private IPollTimer, private IPollLink, private IPollUser
{
public:
    // Makes the settings sheet as a child of the view; the program installs the KZR settings sheet's
    // (quorel/settings), without one the view hosts a plain sheet.
    using CSheetFactory = std::function<CHostedSheet*(CQuorelView&)>;
    // Makes a monitor window from its dialog id, with the view as parent.
    using CMonitorFactory = std::function<QWidget*(CQuorelView&, int nDialogId)>;

    explicit CQuorelView(CQuorelDoc& doc, QWidget* parent = nullptr);
    ~CQuorelView() override;

    // The view is ready: the poll timer starts (CMonitorPoll).
    void OnInitialUpdate();

    CQuorelDoc& GetDocument() const { return m_doc; }

    // Settings: with a sheet open nothing happens; otherwise a new sheet fills the view on its first page and the
    // document forgets any copied group.
    void OpenSettingsSheet();
    bool HasSettingsSheet() const { return m_pSheet != nullptr; }
    CHostedSheet* GetSettingsSheet() const { return m_pSheet; }
    void CloseSettingsSheet();
    // Forgets the sheet without deleting it (the sheet's own Close deletes it once its click has returned).
    CHostedSheet* ReleaseSettingsSheet();
    // The group page active in the open sheet, -1 without a sheet.
    int ActiveGroupPage() const { return m_pSheet ? m_pSheet->GetActiveGroupPage() : -1; }
    // Copy and Paste of the group whose page is active; nothing with another page or no sheet.
    void CopyGroup();
    void PasteGroup();

    // A monitor window per dialog id: a second request brings the open one to the top. A window that implements
    // IMonitorWindow is refreshed by the poll.
    void OpenMonitor(int nDialogId);
    QWidget* FindMonitor(int nDialogId) const;
    int GetMonitorCount() const;
    // A monitor window closing takes itself out of the list; a window not in the list is reported.
    void RemoveMonitor(QWidget* pWnd);
    void CloseAllMonitors();

    // The poll timer: the Force Logical Input transfer stops and starts it again around its relay transfer. Once set,
    // its clock runs only while a tick can refresh a window (CMonitorPoll::CanPoll): the view starts or stops it
    // each time the program goes idle. Each period runs from the end of the last tick, so the program is idle
    // between two ticks however long the relay takes to answer.
    void StartPollTimer() { m_poll.StartPollTimer(); }
    void StopPollTimer() { m_poll.StopPollTimer(); }
    bool IsPollClockRunning() const;
    CMonitorPoll& GetMonitorPoll() { return m_poll; }
    // The link the poll tests (the document's port record unless a test gives another); null restores it.
    void SetPollLink(IPollLink* pLink) { m_pPollLink = pLink ? pLink : &m_relayLink; }

    void SetSheetFactory(CSheetFactory factory) { m_fnSheet = std::move(factory); }
    void SetMonitorFactory(CMonitorFactory factory) { m_fnMonitor = std::move(factory); }

    // 1 "Normal View of the Settings", 0 "Compare the Settings"; the settings commands set it.
    int m_bNormalView = 1;

    // How long the view's size must stay put before an open sheet is rebuilt at it: dragging the window's edge
    // rebuilds the sheet once, when the drag rests.
    static constexpr int kSheetSettleMs = 150;

protected:
    // A resize rebuilds an open sheet at the new size once the size has settled (kSheetSettleMs).
    void resizeEvent(QResizeEvent* event) override;

private:
    CHostedSheet* MakeSheet();
    // The settled size: an open sheet not of the view's size is made again.
    void RebuildSheet();

    // IPollTimer: the timer runs on the view.
    unsigned SetTimer(unsigned nTimerId, unsigned nPeriodMs) override;
    void KillTimer(unsigned nTimerId) override;
    // Runs the timer's clock while the timer is set and a tick has work; stops it otherwise.
    void UpdatePollClock();
    // IPollLink: forwarded to the link in use.
    void Open() override { m_pPollLink->Open(); }
    int Test() override { return m_pPollLink->Test(); }
    void Close() override { m_pPollLink->Close(); }
    // IPollUser: message boxes, and the end of a window.
    void ShowMessage(const std::string& text) override;
    bool AskRetry(const std::string& text) override;
    void DestroyMonitor(IMonitorWindow* pWnd) override;

    class CHostedMonitor;
    CHostedMonitor* FindHosted(const QWidget* pWnd) const;
    std::unique_ptr<CHostedMonitor> TakeHosted(const IMonitorWindow* pWnd);

    CQuorelDoc& m_doc;
    CHostedSheet* m_pSheet = nullptr;
    CSheetFactory m_fnSheet;
    CMonitorFactory m_fnMonitor;
    std::vector<std::unique_ptr<CHostedMonitor>> m_hosted;
    CRelayPollLink m_relayLink;
    IPollLink* m_pPollLink = &m_relayLink;
    QTimer* m_pTimer = nullptr;
    bool m_bTimerSet = false;
    bool m_bTicking = false;
    unsigned m_nPollStops = 0; // KillTimer's count: a tick's messages do not outlast a stop
    int m_nPeriodMs = 0;
    QTimer* m_pSettle = nullptr;
    CMonitorPoll m_poll;
};
