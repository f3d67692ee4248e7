/*
 * Looks for faults in a dialog and returns them as lines of text, so an empty result means a pass.
 * The mouse check sends real clicks through the native window while an event filter on the
 * application records where each one lands and stops it there; the mnemonic check reads only the
 * controls' texts and styles. Both go through the same list of controls and name a faulty one by
 * its id and text, so a line can be traced back to the dialog.
 */
#include "SweepChecks.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <map>

namespace
{
// A control with id 7 and the text "Close" gives control 7 "Close"; with no text it gives control
// 7 alone.
std::string Name(const CDialog::CControl& control)
{
    const std::string text = StripMnemonics(GetControlText(control.m_pWnd));
    return "control " + std::to_string(control.m_nID) + (text.empty() ? "" : " \"" + text + "\"");
}

// Stops every mouse press, release and double click at the first widget it is given to (the window passes it on
// to the widget under the mouse), and remembers which widget that was.
class CClickCatcher : public QObject
{
public:
    CClickCatcher() { qApp->installEventFilter(this); }
    ~CClickCatcher() override { qApp->removeEventFilter(this); }

    QPointer<QWidget> m_pPressed;
    int m_nPresses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window hands the event to the widget under the mouse; that widget is the one wanted.
        if (!watched->isWidgetType())
            return false;
        // The native window is not a widget, so its event has passed on by now. Returning true
        // here ends delivery, so the button is not pressed and its click handler does not run.
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
            // Only the first press sets the widget; a later one would raise the count and leave
            // the answer as it is.
            if (++m_nPresses == 1)
                m_pPressed = qobject_cast<QWidget*>(watched);
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }
};

// QGroupBox does not derive from QAbstractButton, so a checkable group box is not counted here.
bool TakesClicks(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) != nullptr;
}

// A widget counts as within itself, and a null w is within nothing.
bool IsWithin(const QWidget* w, const QWidget* ancestor)
{
    for (; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

std::string Describe(const QWidget* w, const std::vector<CDialog::CControl>& controls)
{
    if (!w)
        return "nothing";
    // A widget outside the list, such as a plain container, is told by its class name and any
    // object name instead.
    for (const CDialog::CControl& control : controls)
        if (control.m_pWnd == w)
            return Name(control);
    return std::string(w->metaObject()->className()) +
           (w->objectName().isEmpty() ? "" : " " + w->objectName().toStdString());
}
} // namespace

std::vector<std::string> CheckMouseReach(QWidget& window, const std::vector<CDialog::CControl>& controls)
{
    std::vector<std::string> faults;
    QWidget* top = window.window();
    QWindow* handle = top->windowHandle();
    // A window not yet shown gives a fault of its own, since an empty list would look like a pass
    // with nothing clicked.
    if (!handle || !top->isVisible())
        return {"the window is not shown"};
    for (const CDialog::CControl& control : controls)
    {
        QWidget* w = control.m_pWnd;
        // isVisible is also false for a control whose parent is hidden, so controls on a hidden
        // page are passed over.
        if (!w || !TakesClicks(w) || !w->isVisible() || !w->isEnabled())
            continue;
        // The click is given in the top window's coordinates. A button of 80 by 24 placed at (100,
        // 50) in it has its centre at (39, 11), so the click goes to (139, 61).
        const QPoint centre = w->mapTo(top, w->rect().center());
        // Made anew for each control, so the count starts at zero and the filter is gone before
        // the next one.
        CClickCatcher catcher;
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, centre);
        if (catcher.m_nPresses == 0)
            faults.push_back(Name(control) + ": a click at its centre reached no control");
        else if (!IsWithin(catcher.m_pPressed, w))
            faults.push_back(Name(control) + ": a click at its centre reached " +
                             Describe(catcher.m_pPressed, controls) + " instead");
    }
    return faults;
}

std::vector<std::string> CheckMnemonics(const std::vector<CDialog::CControl>& controls, const std::string& allowed)
{
    // Points into controls, which stays unchanged while the map is in use.
    std::map<char, const CDialog::CControl*> first;
    std::vector<std::string> faults;
    for (const CDialog::CControl& control : controls)
    {
        const QWidget* w = control.m_pWnd;
        if (!w || !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                    qobject_cast<const QGroupBox*>(w)))
            continue; // the text of an edit box or list is a value, not a name
        if (qobject_cast<const QLabel*>(w) &&
            ((control.m_nStyle & SS_NOPREFIX) || w->property("quorelNoPrefix").toBool()))
            continue;
        const char cLetter = CDialogMnemonics::MnemonicOf(QString::fromStdString(GetControlText(w)));
        // The letter is compared just as MnemonicOf returns it, case included. An allowed letter
        // is passed for any number of controls, not only two.
        if (!cLetter || allowed.find(cLetter) != std::string::npos)
            continue;
        // emplace keeps the entry already there, so later controls are paired with the first: ids
        // 1, 5 and 9 on one letter give two faults, 1 with 5 and 1 with 9.
        auto [it, bFirst] = first.emplace(cLetter, &control);
        if (!bFirst)
            faults.push_back(Name(*it->second) + " and " + Name(control) + " share the mnemonic " +
                             std::string(1, cLetter));
    }
    return faults;
}
