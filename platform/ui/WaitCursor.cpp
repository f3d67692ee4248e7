#include "WaitCursor.h"

#include "IdleUpdate.h"

#include "platform/ExchangePump.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <vector>

namespace
{
CWaitCursorService g_qtService;
std::atomic<CWaitCursorService*> g_service{&g_qtService};

// The cursor belongs to the user-interface thread: elsewhere the calls change nothing.
bool HaveCursor()
{
    QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<QGuiApplication*>(app) != nullptr && QThread::currentThread() == app->thread();
}

// What the Qt service shows (user-interface thread only): the wait cursors begun and not ended, and, for each
// question that is up, how many were up when it began. Qt's override cursor holds one wait cursor while the
// innermost question (or the program, when none is up) has one of its own.
struct CQtCursorState
{
    int m_nWaitDepth = 0;
    std::vector<int> m_normalBases;
    bool m_bShown = false;

    void Apply()
    {
        const int nBase = m_normalBases.empty() ? 0 : m_normalBases.back();
        const bool bWanted = m_nWaitDepth > nBase;
        if (bWanted == m_bShown)
            return;
        if (bWanted)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else if (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        m_bShown = bWanted;
    }
};

CQtCursorState g_qtCursor;

// The pump of the user-interface thread while a busy exchange runs: the windows repaint (the wait cursor reaches
// the screen with the same pass) and the panes follow; input and timers wait.
class CBusyExchangePump final : public IExchangePump
{
public:
    void Pump() override { PumpEvents(false); }

    int m_nDepth = 0;
    IExchangePump* m_pPrevious = nullptr;
};

CBusyExchangePump g_busyPump;
} // namespace

CWaitCursorService::~CWaitCursorService() = default;

void CWaitCursorService::BeginWaitCursor()
{
    if (!HaveCursor())
        return;
    ++g_qtCursor.m_nWaitDepth;
    g_qtCursor.Apply();
}

void CWaitCursorService::EndWaitCursor()
{
    if (!HaveCursor())
        return;
    if (g_qtCursor.m_nWaitDepth > 0)
        --g_qtCursor.m_nWaitDepth;
    g_qtCursor.Apply();
}

void CWaitCursorService::BeginNormalCursor()
{
    if (!HaveCursor())
        return;
    g_qtCursor.m_normalBases.push_back(g_qtCursor.m_nWaitDepth);
    g_qtCursor.Apply();
}

void CWaitCursorService::EndNormalCursor()
{
    if (!HaveCursor())
        return;
    if (!g_qtCursor.m_normalBases.empty())
        g_qtCursor.m_normalBases.pop_back();
    g_qtCursor.Apply();
}

CWaitCursorService& CWaitCursorService::Instance()
{
    return *g_service.load();
}

void CWaitCursorService::Install(CWaitCursorService* service)
{
    g_service.store(service ? service : &g_qtService);
}

CBusyExchange::CBusyExchange()
{
    // Only the user-interface thread has windows to keep painting.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    m_bPumping = true;
    if (g_busyPump.m_nDepth++ == 0)
        g_busyPump.m_pPrevious = IExchangePump::Install(&g_busyPump);
}

CBusyExchange::~CBusyExchange()
{
    if (m_bPumping && --g_busyPump.m_nDepth == 0)
    {
        IExchangePump::Install(g_busyPump.m_pPrevious);
        // What the user did meanwhile is handled now, without waiting for more input.
        ReleaseHeldEvents();
    }
}

bool CBusyExchange::IsRunning()
{
    return g_busyPump.m_nDepth > 0;
}

CNormalCursor::CNormalCursor()
{
    CWaitCursorService::Instance().BeginNormalCursor();
}

CNormalCursor::~CNormalCursor()
{
    CWaitCursorService::Instance().EndNormalCursor();
}

CWaitCursor::CWaitCursor()
{
    CWaitCursorService::Instance().BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    CWaitCursorService::Instance().EndWaitCursor();
}
