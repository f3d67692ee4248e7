/*
 * Checks that several hooks on one Qt widget are asked in turn, the last attached first, that a
 * consumed event goes no further, and that the widget's destruction detaches the hook still on it.
 * The hooks write their names into one shared vector, so its order is the order of the calls. A
 * second test creates a popup text, changes its text and watches which edge stays put.
 */
#include "quorel/controls/PopupText.h"
#include "quorel/controls/SubclassWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A hook that notes the user events it sees and consumes them when told to.
class CNotingHook : public CSubclassWnd
{
public:
    CNotingHook(std::string name, std::vector<std::string>& seen) : m_strName(std::move(name)), m_seen(seen) {}
    bool m_bConsume = false;

protected:
    // Other event types go straight to the base class, so events Qt sends of its own accord leave
    // no entry in the list. For a user event, returning false lets the next hook see it.
    bool HandleMessage(QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::User)
            return CSubclassWnd::HandleMessage(pEvent);
        m_seen.push_back(m_strName);
        return m_bConsume;
    }

private:
    std::string m_strName;
    // Held by reference, so the vector must outlive the hook.
    std::vector<std::string>& m_seen;
};

void Send(QWidget& wnd)
{
    QEvent event(QEvent::User);
    QApplication::sendEvent(&wnd, &event);
}

TEST(SubclassTest, TheLastHookDecidesFirstAndADestroyedWindowUnhooksAll)
{
    std::vector<std::string> seen;
    auto wnd = std::make_unique<QWidget>();
    CNotingHook first("first", seen);
    CNotingHook second("second", seen);
    first.SetHookedWindow(wnd.get());
    second.SetHookedWindow(wnd.get());
    Send(*wnd);
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "first"}));

    second.m_bConsume = true;
    seen.clear();
    Send(*wnd);
    EXPECT_EQ(seen, (std::vector<std::string>{"second"})) << "a consumed event goes no further";

    first.SetHookedWindow(nullptr);
    second.m_bConsume = false;
    seen.clear();
    Send(*wnd);
    EXPECT_EQ(seen, (std::vector<std::string>{"second"})) << "removing the inner hook keeps the outer";

    wnd.reset();
    EXPECT_FALSE(second.IsHooked()) << "the window's end removes its hooks";
}

TEST(SubclassTest, ARightAlignedPopupKeepsItsRightEdge)
{
    CPopupText popup;
    popup.CreatePopup(QPoint(300, 50), CPopupText::kRightAligned);
    popup.SetText("short");
    const int nRight = popup.geometry().right();
    popup.SetText("a much longer text than before");
    EXPECT_EQ(popup.geometry().right(), nRight);
    EXPECT_LT(popup.geometry().left(), nRight - 100);

    CPopupText left;
    left.CreatePopup(QPoint(300, 50));
    left.SetText("short");
    EXPECT_EQ(left.geometry().left(), 300);
    left.ShowAfter(0);
    EXPECT_TRUE(left.isVisible());
    left.Cancel();
    EXPECT_FALSE(left.isVisible());
}
} // namespace
