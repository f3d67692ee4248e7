#pragma once

#include "quorel/progress/ProgressWnd.h"

#include "platform/ui/ControlId.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <atomic>
#include <mutex>
#include <string>

// What a progress window has put on the screen so far: the status text its label showed when it was last painted,
// and whether its bar was painted. It watches every paint of the application from its construction on, and may be
// read from another thread (a simulated relay's, to see what the user saw when a request came).
class CProgressPaintWatch : public QObject
{
public:
    CProgressPaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~CProgressPaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::string StatusDrawn() const
    {
        std::lock_guard lock(m_mutex);
        return m_strStatus;
    }
    bool BarDrawn() const { return m_bBar; }
    // Forgets what was drawn so far (an earlier progress window's).
    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_strStatus.clear();
        m_bBar = false;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        // A child of a progress window: its Cancel button names it.
        if (!qobject_cast<QPushButton*>(FindControl(widget->window(), CProgressWnd::kIdCancel)))
            return false;
        if (auto* label = qobject_cast<QLabel*>(widget); label && GetControlId(label) == CProgressWnd::kIdStatusText)
        {
            std::lock_guard lock(m_mutex);
            m_strStatus = label->text().toStdString();
        }
        else if (qobject_cast<QProgressBar*>(widget) && GetControlId(widget) == CProgressWnd::kIdProgressBar)
        {
            m_bBar = true;
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_strStatus;
    std::atomic<bool> m_bBar{false};
};
