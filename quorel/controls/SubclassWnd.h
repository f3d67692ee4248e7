#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

// Lets an object watch and handle the events of an existing window without deriving a window class for it.
// Several hooks may watch one window: the one hooked last sees an event first and decides, through its
// HandleMessage result, whether the earlier hooks and the window see it. A hook ends when it is unhooked, when
// it is destroyed, or when its window is destroyed.
class CSubclassWnd : public QObject
{
public:
    CSubclassWnd();
    ~CSubclassWnd() override;
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;

    // Hooks pWnd (a hook held before is removed first); nullptr removes the hook. Returns true.
    bool SetHookedWindow(QWidget* pWnd);
    QWidget* GetHookedWindow() const { return m_pWnd; }
    bool IsHooked() const { return m_pWnd != nullptr; }

protected:
    // An event of the hooked window; true consumes it, false passes it on to the earlier hooks and the window.
    // The default passes every event on.
    virtual bool HandleMessage(QEvent* pEvent);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QPointer<QWidget> m_pWnd;
};
