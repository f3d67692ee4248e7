/*
 * Drives the timed refresh of the monitor windows. OnTimer drops a tick that has nothing to do,
 * hands it to the mode object if there is one, and otherwise tests the link and refreshes one
 * window. After failed tests the tick only sets flags; AskPendingFailure or ForgetPendingFailure
 * must follow before the list is polled again.
 */
#include "MonitorPoll.h"

#include "MonitorWindow.h"

#include "platform/PlugInMonitors.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/records/RelayMode.h"
#include "quorel/shell/QuorelDoc.h"

CMonitorPoll::CMonitorPoll(CQuorelDoc& doc, IPollTimer& timer, IPollLink& link, IPollUser& user)
    : m_doc(doc), m_timer(timer), m_link(link), m_user(user)
{
}

void CMonitorPoll::StartPollTimer()
{
    m_nTimer = m_timer.SetTimer(kTimerId, kPeriodMs);
    m_bPolling = 1;
}

void CMonitorPoll::StopPollTimer()
{
    if (m_nTimer != 0)
        m_timer.KillTimer(m_nTimer);
    // A question left by a tick before the stop is not asked after it.
    ForgetPendingFailure();
}

bool CMonitorPoll::RemoveMonitor(IMonitorWindow* pWnd)
{
    if (m_list.Remove(pWnd))
        return true;
    m_user.ShowMessage(kNotFoundText);
    return false;
}

void CMonitorPoll::CloseAllMonitors()
{
    while (m_list.GetCount() > 0)
    {
        // Each window leaves the list before it is destroyed, so the list holds no pointer to a
        // dead window and the loop ends whatever DestroyMonitor does.
        IMonitorWindow* pWnd = m_list.GetAt(0);
        m_list.Remove(pWnd);
        m_user.DestroyMonitor(pWnd);
    }
}

void CMonitorPoll::OnTimer(unsigned nTimerId)
{
    if (!m_bPolling || nTimerId != kTimerId || m_doc.m_model.m_bOnLine == 0)
        return;
    // A relay command or window owns the link from its opening to its closing, its questions included: a tick in
    // between would open, test and close the port under it.
    if (CLinkInUse::IsHeld())
        return;
    if (CRelayMode* pMode = m_doc.GetModeObject())
    {
        pMode->PollMonitors();
        return;
    }
    if (m_bMonitoringEnabled && m_list.GetCount() > 0)
        PollKzrMonitors();
}

bool CMonitorPoll::CanPoll() const
{
    if (m_doc.m_model.m_bOnLine == 0)
        return false;
    return m_doc.GetModeObject() ? CPlugInMonitors::AnyOpen() : m_list.GetCount() > 0;
}

void CMonitorPoll::PollKzrMonitors()
{
    bool bAnswered = false;
    {
        // The inner block ends the hold before Refresh is called, because Refresh takes CLinkInUse
        // and opens the link itself. One answer in two tries is enough.
        CLinkInUse hold;
        m_link.Open();
        for (int nTry = 0; nTry < kLinkTests && !bAnswered; ++nTry)
            bAnswered = m_link.Test() != 0;
        m_link.Close();
    }
    if (bAnswered)
    {
        if (IMonitorWindow* pWnd = m_list.TakeNextToPoll())
            pWnd->Refresh();
        return;
    }
    m_bMonitoringEnabled = false;
    m_bFailurePending = true;
}

void CMonitorPoll::AskPendingFailure()
{
    if (!m_bFailurePending)
        return;
    // Cleared before the question, so a nested call returns at once. m_bMonitoringEnabled stays
    // false until the answer, which keeps ticks from polling the list meanwhile.
    m_bFailurePending = false;
    const bool bApplies = m_bPolling && m_doc.m_model.m_bOnLine != 0 && !m_doc.GetModeObject() &&
                          m_list.GetCount() > 0 && !CLinkInUse::IsHeld();
    if (bApplies && !m_user.AskRetry(kFailureText))
        CloseAllMonitors();
    m_bMonitoringEnabled = true;
}

void CMonitorPoll::ForgetPendingFailure()
{
    if (!m_bFailurePending)
        return;
    m_bFailurePending = false;
    m_bMonitoringEnabled = true;
}
