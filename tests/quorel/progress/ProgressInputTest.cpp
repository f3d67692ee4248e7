// A modal progress window closed by its close box while a transfer that never reads the cancel flag goes on, on a
// real X server under Qt's default event dispatcher: the main window takes no click until the transfer ends (the
// close and a click at the main window come in one pass of the window's pump), and is usable after it. The test
// starts its own Xvfb and is skipped when it cannot.
#include "quorel/progress/ProgressWnd.h"

#include "platform/ExchangePump.h"
#include "platform/ui/MainWindow.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tests/support/ui/XvfbClient.h"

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
// The program's main window as far as the test needs it: a button that would start a second transfer.
class CProgressInputMain : public QWidget
{
public:
    explicit CProgressInputMain(std::vector<std::string>& log) : m_log(log)
    {
        setWindowTitle("Main");
        resize(400, 300);
        m_pButton = new QPushButton("Upload From Relay", this);
        m_pButton->setGeometry(50, 50, 200, 60);
        connect(m_pButton, &QPushButton::clicked, this, [this] { m_log.push_back("click"); });
    }

    QPoint ButtonCentre() const { return m_pButton->geometry().center(); }

private:
    std::vector<std::string>& m_log;
    QPushButton* m_pButton;
};

class ProgressInput : public CXvfbTestSuite
{
protected:
    static void SetUpTestSuite() { StartXvfb("ProgressInputTest"); }
    void SetUp() override
    {
        SkipWithoutXvfb("the test of a progress window closed during a transfer on a real X server");
    }
};

// Fault mended: the close box gave the main window back at once while the transfer went on, and a click there
// started a second transfer inside the first.
TEST_F(ProgressInput, AClosedWindowKeepsTheMainWindowFromClicksUntilATransferWithoutCancelEnds)
{
    CTempProfileFolder profile;
    std::vector<std::string> log;
    CProgressInputMain main(log);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    SetMainWindow(&main);
    CHeldInputSender sender(s_pX->Display());
    const auto nMain = static_cast<xcb_window_t>(main.winId());
    const QPoint button = main.ButtonCentre();

    constexpr int kSteps = 6;
    bool bEnabledMeanwhile = false;
    {
        CProgressWnd progress;
        ASSERT_TRUE(progress.BeginModal());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(progress.GetWindow()));
        const auto nProgress = static_cast<xcb_window_t>(progress.GetWindow()->winId());
        CProgressSink& sink = progress;
        sink.SetProgressRange(0, kSteps, 1);
        // The transfer never asks whether the user cancelled: it goes on step by step, each waiting on the relay.
        for (int nStep = 0; nStep < kSteps; ++nStep)
        {
            if (nStep == 2)
            {
                sender.Close(nProgress);
                sender.Click(nMain, button.x(), button.y());
                sender.Sync();
            }
            else if (nStep == 4)
            {
                sender.Click(nMain, button.x(), button.y());
                sender.Sync();
            }
            SleepPumping(150);
            sink.ReportStep();
            bEnabledMeanwhile = bEnabledMeanwhile || main.isEnabled();
        }
        EXPECT_TRUE(progress.IsCancelled());
        EXPECT_EQ(progress.GetWindow(), nullptr) << "the close box closes the window at once";
        EXPECT_TRUE(log.empty()) << "a click started a second transfer inside the first";
    }
    EXPECT_FALSE(bEnabledMeanwhile) << "the main window was given back before the transfer ended";
    EXPECT_TRUE(main.isEnabled());
    RunEventLoop(300, [&] { return !log.empty(); });
    EXPECT_TRUE(log.empty()) << "a click made during the transfer acted after it";

    // Once the transfer has ended the main window is usable.
    sender.Click(nMain, button.x(), button.y());
    sender.Sync();
    RunEventLoop(1000, [&] { return !log.empty(); });
    EXPECT_EQ(log, std::vector<std::string>{"click"});
    SetMainWindow(nullptr);
}
} // namespace
