#include "HeldMessages.h"

#include "IdleUpdate.h"
#include "MainWindow.h"
#include "MessageBoxService.h"
#include "UiCodes.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <vector>

// One held message: a box over a window (or none), or a question of the tick's own.
struct CHeldMessageItem
{
    bool m_bOwned = false;
    QPointer<QWidget> m_pOwner;
    std::function<void()> m_fnShow;
    std::function<void()> m_fnDropped;
};

namespace
{
CHeldMessages* g_pInnermost = nullptr;

bool OnUiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

struct CHeldMessages::CState
{
    QPointer<QObject> m_pContext;
    std::function<bool()> m_fnApplies;
    std::function<void()> m_fnSettled;
    std::vector<CHeldMessageItem> m_items;
    // The windows on top when the tick ran: one that opened since is something the user started meanwhile.
    QPointer<QWidget> m_pModal;
    QPointer<QWidget> m_pPopup;

    bool StillApplies(const CHeldMessageItem& item) const
    {
        if (item.m_bOwned && (!item.m_pOwner || !item.m_pOwner->isVisible()))
            return false;
        if (CBusyExchange::IsRunning())
            return false;
        // The program's window closed meanwhile (Exit): the program is ending.
        if (QWidget* pMain = GetMainWindow(); pMain && !pMain->isVisible())
            return false;
        QWidget* pModal = QApplication::activeModalWidget();
        QWidget* pPopup = QApplication::activePopupWidget();
        if ((pModal && pModal != m_pModal) || (pPopup && pPopup != m_pPopup))
            return false;
        return !m_fnApplies || m_fnApplies();
    }

    // Shows or drops every item in turn: an answer may close what the next one was about.
    void GoUp()
    {
        for (size_t n = 0; n < m_items.size() && m_pContext; ++n)
        {
            const CHeldMessageItem item = m_items[n];
            if (StillApplies(item))
                item.m_fnShow();
            else if (item.m_fnDropped)
                item.m_fnDropped();
        }
        m_items.clear();
        if (m_pContext && m_fnSettled)
            m_fnSettled();
    }
};

CHeldMessages::CHeldMessages(QObject& context, std::function<bool()> fnApplies, std::function<void()> fnSettled)
    : m_pState(std::make_shared<CState>()), m_pOuter(g_pInnermost)
{
    m_pState->m_pContext = &context;
    m_pState->m_fnApplies = std::move(fnApplies);
    m_pState->m_fnSettled = std::move(fnSettled);
    if (QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance()); app && OnUiThread())
    {
        m_pState->m_pModal = QApplication::activeModalWidget();
        m_pState->m_pPopup = QApplication::activePopupWidget();
    }
    if (OnUiThread())
        g_pInnermost = this;
}

CHeldMessages::~CHeldMessages()
{
    if (g_pInnermost == this)
        g_pInnermost = m_pOuter;
    std::shared_ptr<CState> pState = m_pState;
    if (pState->m_items.empty() || !pState->m_pContext)
    {
        if (pState->m_pContext && pState->m_fnSettled)
            pState->m_fnSettled();
        return;
    }
    // First the loop's own turn, which handles the held input; then the input's own handling, nested here so that
    // what it set going (a deferred close, say) is due before the messages; then, at the turn after that, the
    // messages.
    // The first step is posted on the application, which outlives whatever that input closes.
    PostToEventLoop(*QCoreApplication::instance(),
                    [pState]
                    {
                        PumpEvents(true);
                        if (pState->m_pContext)
                            PostToEventLoop(*pState->m_pContext, [pState] { pState->GoUp(); });
                    });
}

void CHeldMessages::Hold(std::function<void()> fnAsk, std::function<void()> fnDropped)
{
    m_pState->m_items.push_back({false, nullptr, std::move(fnAsk), std::move(fnDropped)});
}

bool CHeldMessages::HoldBox(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent)
{
    if (!g_pInnermost || !OnUiThread() || MessageBoxButtons(nType).size() != 1)
        return false;
    QPointer<QWidget> pOwner = parent;
    g_pInnermost->m_pState->m_items.push_back({parent != nullptr, parent,
                                               [text, caption, nType, pOwner]
                                               {
                                                   const CNormalCursor normal;
                                                   CMessageBoxService::Instance().Show(text, caption, nType, pOwner);
                                               },
                                               nullptr});
    return true;
}
