#include "WaitCursor.h"

#include "IdleUpdate.h"

#include "platform/ExchangePump.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <atomic>

namespace
{
CWaitCursorService g_qtService;
std::atomic<CWaitCursorService*> g_service{&g_qtService};

bool HaveCursor()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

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
    if (HaveCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CWaitCursorService::EndWaitCursor()
{
    if (HaveCursor() && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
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

CWaitCursor::CWaitCursor()
{
    CWaitCursorService::Instance().BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    CWaitCursorService::Instance().EndWaitCursor();
}
