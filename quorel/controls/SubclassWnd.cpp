#include "SubclassWnd.h"

#include <QWidget>

CSubclassWnd::CSubclassWnd() = default;

CSubclassWnd::~CSubclassWnd()
{
    SetHookedWindow(nullptr);
}

bool CSubclassWnd::SetHookedWindow(QWidget* pWnd)
{
    if (m_pWnd)
        m_pWnd->removeEventFilter(this);
    m_pWnd = pWnd;
    // The event filters of a window run from the one installed last: the newest hook decides first.
    if (m_pWnd)
        m_pWnd->installEventFilter(this);
    return true;
}

bool CSubclassWnd::HandleMessage(QEvent*)
{
    return false;
}

bool CSubclassWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pWnd)
        return false;
    return HandleMessage(pEvent);
}
