#pragma once

#include "MonitorList.h"

#include <string>

class CQuorelDoc;
class IMonitorWindow;

// The view's timer as the poll sees it: one timer, set again to replace a running one.
class IPollTimer
{
public:
    virtual ~IPollTimer() = default;
    // Sets the timer to tick every nPeriodMs under nTimerId; the id kept for KillTimer (non-zero).
    virtual unsigned SetTimer(unsigned nTimerId, unsigned nPeriodMs) = 0;
    virtual void KillTimer(unsigned nTimerId) = 0;
};

// The relay link as the poll tick tests it.
class IPollLink
{
public:
    virtual ~IPollLink() = default;
    // Opens the link with the document's port record; the tick does not test the result.
    virtual void Open() = 0;
    // One link test: non-zero when the relay answered.
    virtual int Test() = 0;
    virtual void Close() = 0;
};

// What the poll asks of the windows: its messages, its question and the end of a monitor window.
class IPollUser
{
public:
    virtual ~IPollUser() = default;
    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A question with Retry and Cancel; true for Retry.
    virtual bool AskRetry(const std::string& text) = 0;
    // Destroys a window already taken out of the list (no close notice reaches it).
    virtual void DestroyMonitor(IMonitorWindow* pWnd) = 0;
};

// The monitor list and the poll timer of the view: every two seconds, when on line with windows open and the link
// free, the tick tests the link and refreshes the next window; with a plug-in's mode object the tick goes to the
// plug-in's own monitor poll instead. A tick never runs while a relay command holds the link (CLinkInUse). The view
// runs the timer set here only while a tick can do something (CanPoll), so that an idle program sleeps.
class CMonitorPoll
{
public:
    static constexpr unsigned kTimerId = 500;
    static constexpr unsigned kPeriodMs = 2000;
    static constexpr int kLinkTests = 2;
    static constexpr const char* kFailureText = "Monitoring communications failure. Check connection.";
    static constexpr const char* kNotFoundText = "RemoveMonitor: Window not found !";

    CMonitorPoll(CQuorelDoc& doc, IPollTimer& timer, IPollLink& link, IPollUser& user);

    // Sets the timer (replacing a running one) and turns polling on; nothing turns it off again.
    void StartPollTimer();
    // Kills the timer when one was set; polling stays on and the kept id stays.
    void StopPollTimer();
    bool IsPolling() const { return m_bPolling != 0; }

    // Registration: see CMonitorList. RemoveMonitor of a window not registered says so and changes nothing.
    bool AddMonitor(IMonitorWindow* pWnd, int nDialogId) { return m_list.Add(pWnd, nDialogId); }
    IMonitorWindow* FindMonitor(int nDialogId) const { return m_list.Find(nDialogId); }
    bool RemoveMonitor(IMonitorWindow* pWnd);
    // Takes out, without a word, a window that is going away without its close notice.
    void ForgetMonitor(IMonitorWindow* pWnd) { m_list.Remove(pWnd); }
    // Takes every window out of the list, first entry first, and destroys it.
    void CloseAllMonitors();
    const CMonitorList& GetList() const { return m_list; }

    // One tick of timer nTimerId. A tick whose link test fails leaves the failure question waiting: it is asked after
    // the tick (AskPendingFailure), once the program has handled what the user did during the tick's exchange, and
    // until then further ticks skip the KZR poll.
    void OnTimer(unsigned nTimerId);
    bool IsFailurePending() const { return m_bFailurePending; }
    // Asks the question the last tick left waiting; Retry keeps the windows, Cancel closes them all. It is asked only
    // while it still applies: on line without a plug-in's mode object, a window listed, the timer not stopped since
    // the tick and the link free; otherwise it is forgotten. Either way the KZR poll goes on at the next tick, whose
    // link test asks again if the relay still does not answer.
    void AskPendingFailure();
    // Forgets the waiting question unasked.
    void ForgetPendingFailure();
    // Whether a tick could refresh a window now: on line with a window of the list open, or with a plug-in's mode
    // object, a window open on the plug-in's list (CPlugInMonitors). While it cannot, the view lets its timer rest.
    bool CanPoll() const;

private:
    void PollKzrMonitors();

    CQuorelDoc& m_doc;
    IPollTimer& m_timer;
    IPollLink& m_link;
    IPollUser& m_user;
    CMonitorList m_list;
    int m_bPolling = 0;
    unsigned m_nTimer = 0;
    // Cleared while the failure question waits or is on the screen, so that further ticks do not stack it.
    bool m_bMonitoringEnabled = true;
    bool m_bFailurePending = false;
};
