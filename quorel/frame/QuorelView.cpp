#include "QuorelView.h"

#include "quorel/frame/model/MonitorWindow.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/HeldMessages.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

// A registered monitor window: the poll's refresh reaches the window when it implements IMonitorWindow.
class CQuorelView::CHostedMonitor : public IMonitorWindow
{
public:
    explicit CHostedMonitor(QWidget* pWnd) : m_pWnd(pWnd) {}

    void Refresh() override
    {
        if (auto* pMonitor = dynamic_cast<IMonitorWindow*>(m_pWnd.data()))
            pMonitor->Refresh();
    }

    QPointer<QWidget> m_pWnd;
};

CQuorelView::CQuorelView(CQuorelDoc& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_relayLink(doc), m_poll(doc, *this, *this, *this)
{
    setObjectName("QuorelView");
    // Whether a tick has work changes with what the user does (going on or off line, opening or closing a monitor
    // window, the plug-in's windows included): the timer is started or stopped each time the program goes idle.
    CallWhenIdle(*this, [this] { UpdatePollClock(); });
}

CQuorelView::~CQuorelView()
{
    // The windows go first, while the list they take themselves out of still exists.
    for (const std::unique_ptr<CHostedMonitor>& hosted : m_hosted)
        if (hosted->m_pWnd)
            QObject::disconnect(hosted->m_pWnd, nullptr, this, nullptr);
}

void CQuorelView::OnInitialUpdate()
{
    m_poll.StartPollTimer();
}

unsigned CQuorelView::SetTimer(unsigned nTimerId, unsigned nPeriodMs)
{
    if (!m_pTimer)
    {
        m_pTimer = new QTimer(this);
        // Each period is counted from the end of the last tick: a relay that answers slowly makes the ticks
        // longer, never back to back, and the program handles what the user did in between.
        m_pTimer->setSingleShot(true);
        connect(m_pTimer, &QTimer::timeout, this,
                [this]
                {
                    m_bTicking = true;
                    // The tick's messages (its failure question, a window's or the plug-in's message of a refresh)
                    // go up after it, once what the user did meanwhile has been handled, and only while they still
                    // apply; the clock waits for them.
                    CHeldMessages held(
                        *this,
                        [this, nStops = m_nPollStops]
                        { return m_doc.m_model.m_bOnLine != 0 && nStops == m_nPollStops; },
                        [this]
                        {
                            m_bTicking = false;
                            UpdatePollClock();
                        });
                    {
                        // A relay that stopped answering keeps the poll waiting out its tries: the windows repaint
                        // meanwhile, without the wait cursor of a command.
                        const CBusyExchange busy;
                        m_poll.OnTimer(CMonitorPoll::kTimerId);
                    }
                    if (m_poll.IsFailurePending())
                        held.Hold([this] { m_poll.AskPendingFailure(); }, [this] { m_poll.ForgetPendingFailure(); });
                });
    }
    // Setting the timer again starts its period again.
    m_pTimer->stop();
    m_nPeriodMs = static_cast<int>(nPeriodMs);
    m_bTimerSet = true;
    UpdatePollClock();
    return nTimerId;
}

void CQuorelView::KillTimer(unsigned)
{
    ++m_nPollStops;
    m_bTimerSet = false;
    UpdatePollClock();
}

void CQuorelView::UpdatePollClock()
{
    if (!m_pTimer)
        return;
    // While a tick runs (its exchange, and its messages after it) the clock waits for its end.
    if (m_bTicking)
        return;
    const bool bRun = m_bTimerSet && m_poll.CanPoll();
    if (bRun && !m_pTimer->isActive())
        m_pTimer->start(m_nPeriodMs);
    else if (!bRun && m_pTimer->isActive())
        m_pTimer->stop();
}

bool CQuorelView::IsPollClockRunning() const
{
    return m_pTimer && m_pTimer->isActive();
}

void CQuorelView::ShowMessage(const std::string& text)
{
    MessageBox(text, {}, MB_OK);
}

bool CQuorelView::AskRetry(const std::string& text)
{
    return MessageBox(text, {}, MB_RETRYCANCEL) == IDRETRY;
}

void CQuorelView::DestroyMonitor(IMonitorWindow* pWnd)
{
    std::unique_ptr<CHostedMonitor> hosted = TakeHosted(pWnd);
    if (hosted && hosted->m_pWnd)
    {
        QObject::disconnect(hosted->m_pWnd, nullptr, this, nullptr);
        delete hosted->m_pWnd.data();
    }
}

CQuorelView::CHostedMonitor* CQuorelView::FindHosted(const QWidget* pWnd) const
{
    for (const std::unique_ptr<CHostedMonitor>& hosted : m_hosted)
        if (hosted->m_pWnd == pWnd)
            return hosted.get();
    return nullptr;
}

std::unique_ptr<CQuorelView::CHostedMonitor> CQuorelView::TakeHosted(const IMonitorWindow* pWnd)
{
    for (auto it = m_hosted.begin(); it != m_hosted.end(); ++it)
        if (it->get() == pWnd)
        {
            std::unique_ptr<CHostedMonitor> hosted = std::move(*it);
            m_hosted.erase(it);
            return hosted;
        }
    return nullptr;
}

CHostedSheet* CQuorelView::MakeSheet()
{
    CHostedSheet* sheet = m_fnSheet ? m_fnSheet(*this) : new CHostedSheet(this);
    sheet->setParent(this);
    sheet->setGeometry(0, 0, width(), height());
    sheet->show();
    return sheet;
}

void CQuorelView::OpenSettingsSheet()
{
    if (m_pSheet)
        return;
    m_pSheet = MakeSheet();
    m_doc.m_bGroupCopied = 0;
    m_pSheet->SetActivePage(0);
}

void CQuorelView::CloseSettingsSheet()
{
    delete m_pSheet;
    m_pSheet = nullptr;
}

CHostedSheet* CQuorelView::ReleaseSettingsSheet()
{
    CHostedSheet* sheet = m_pSheet;
    m_pSheet = nullptr;
    return sheet;
}

void CQuorelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_pSheet)
        return;
    if (!m_pSettle)
    {
        m_pSettle = new QTimer(this);
        m_pSettle->setSingleShot(true);
        connect(m_pSettle, &QTimer::timeout, this, &CQuorelView::RebuildSheet);
    }
    m_pSettle->start(kSheetSettleMs); // each new size starts the wait again
}

void CQuorelView::RebuildSheet()
{
    if (!m_pSheet || m_pSheet->size() == size())
        return;
    // The new sheet is not set to a page, and the copied flag keeps its value.
    delete m_pSheet;
    m_pSheet = MakeSheet();
}

void CQuorelView::CopyGroup()
{
    const int nGroup = ActiveGroupPage();
    if (nGroup >= 0)
        m_doc.CopySettingsGroup(nGroup);
}

void CQuorelView::PasteGroup()
{
    const int nGroup = ActiveGroupPage();
    if (nGroup >= 0 && m_doc.PasteSettingsGroup(nGroup))
        m_pSheet->UpdateTabStates(1);
}

QWidget* CQuorelView::FindMonitor(int nDialogId) const
{
    auto* hosted = static_cast<CHostedMonitor*>(m_poll.FindMonitor(nDialogId));
    return hosted ? hosted->m_pWnd.data() : nullptr;
}

void CQuorelView::OpenMonitor(int nDialogId)
{
    if (QWidget* open = FindMonitor(nDialogId))
    {
        open->raise();
        open->activateWindow();
        return;
    }
    if (!m_fnMonitor)
        return;
    QWidget* wnd = m_fnMonitor(*this, nDialogId);
    if (!wnd)
        return;
    wnd->show();
    auto hosted = std::make_unique<CHostedMonitor>(wnd);
    if (!m_poll.AddMonitor(hosted.get(), nDialogId))
        return; // the window stays open and is never refreshed
    // A window destroyed without taking itself out leaves no stale entry behind.
    connect(wnd, &QObject::destroyed, this,
            [this, pHosted = hosted.get()]
            {
                m_poll.ForgetMonitor(pHosted);
                TakeHosted(pHosted);
            });
    m_hosted.push_back(std::move(hosted));
    UpdatePollClock();
}

int CQuorelView::GetMonitorCount() const
{
    return m_poll.GetList().GetCount();
}

void CQuorelView::RemoveMonitor(QWidget* pWnd)
{
    CHostedMonitor* hosted = FindHosted(pWnd);
    if (!m_poll.RemoveMonitor(hosted))
        return;
    std::unique_ptr<CHostedMonitor> taken = TakeHosted(hosted);
    if (taken && taken->m_pWnd)
        QObject::disconnect(taken->m_pWnd, nullptr, this, nullptr);
    UpdatePollClock();
}

void CQuorelView::CloseAllMonitors()
{
    m_poll.CloseAllMonitors();
    UpdatePollClock();
}
