// What the user does while an exchange waits, on a real X server under Qt's default event dispatcher: a click and
// a window close are held while the exchange's pump keeps the windows painting, and handled as soon as the exchange
// ends, in the order they came, with no further input. The test starts its own Xvfb and is skipped when it cannot.
#include "platform/ExchangePump.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/WaitCursor.h"
#include "tests/support/ui/XvfbClient.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A small window that writes down what reaches it.
class CHeldInputWindow : public QWidget
{
public:
    explicit CHeldInputWindow(std::vector<std::string>& log) : m_log(log)
    {
        setWindowTitle("Held input");
        resize(300, 200);
        m_pButton = new QPushButton("Upload", this);
        m_pButton->setGeometry(50, 50, 200, 60);
        connect(m_pButton, &QPushButton::clicked, this, [this] { m_log.push_back("click"); });
    }

    QPoint ButtonCentre() const { return m_pButton->geometry().center(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_log.push_back("close");
        event->accept();
    }

private:
    std::vector<std::string>& m_log;
    QPushButton* m_pButton;
};

class HeldInput : public CXvfbTestSuite
{
protected:
    static void SetUpTestSuite() { StartXvfb("HeldInputTest"); }
    void SetUp() override { SkipWithoutXvfb("the test of input held by an exchange on a real X server"); }
};

TEST_F(HeldInput, AClickAndACloseMadeDuringAnExchangeAreHandledInTurnOnceItEnds)
{
    std::vector<std::string> log;
    CHeldInputWindow window(log);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CHeldInputSender sender(s_pX->Display());
    const auto nWindow = static_cast<xcb_window_t>(window.winId());

    QElapsedTimer sinceEnd;
    {
        CWaitCursor wait;
        sender.Click(nWindow, window.ButtonCentre().x(), window.ButtonCentre().y());
        sender.Close(nWindow);
        sender.Sync();
        // The exchange waits on: its pump repaints the windows meanwhile and reads the events that came.
        SleepPumping(600);
        EXPECT_TRUE(log.empty()) << "input was handled inside the exchange";
        EXPECT_TRUE(window.isVisible());
        sinceEnd.start();
    }
    RunEventLoop(1000, [&] { return log.size() >= 2; });
    EXPECT_EQ(log, (std::vector<std::string>{"click", "close"}));
    EXPECT_LT(sinceEnd.elapsed(), 1000);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HeldInput, OnlyTheEndOfTheOutermostExchangeReleasesWhatWasHeld)
{
    std::vector<std::string> log;
    CHeldInputWindow window(log);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CHeldInputSender sender(s_pX->Display());
    bool bTimerFired = false;
    bool bDeferredRan = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { bTimerFired = true; });
    {
        const CBusyExchange outer;
        timer.start(50);
        PostToEventLoop(window, [&] { bDeferredRan = true; });
        {
            CWaitCursor inner;
            sender.Click(static_cast<xcb_window_t>(window.winId()), window.ButtonCentre().x(),
                         window.ButtonCentre().y());
            sender.Sync();
            SleepPumping(300);
        }
        // Between the two exchanges of one command: still held.
        SleepPumping(300);
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(bTimerFired);
        EXPECT_FALSE(bDeferredRan);
    }
    RunEventLoop(1000, [&] { return !log.empty() && bTimerFired && bDeferredRan; });
    EXPECT_EQ(log, std::vector<std::string>{"click"});
    EXPECT_TRUE(bTimerFired);
    EXPECT_TRUE(bDeferredRan);
}
} // namespace
