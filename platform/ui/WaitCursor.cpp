#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <atomic>

namespace
{
CWaitCursorService g_qtService;
std::atomic<CWaitCursorService*> g_service{&g_qtService};

bool HaveCursor()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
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
