// What the user does during a monitor poll's tick whose relay exchange fails, on a real X server under Qt's default
// event dispatcher: a click or a window's close box, held by the exchange, reaches its window before a failure
// message blocks it, and the message goes up after only while it still applies. The test starts its own Xvfb and is
// skipped when it cannot.
#include "quorel/frame/QuorelView.h"
#include "quorel/frame/model/MonitorWindow.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ExchangePump.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/XvfbClient.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using CLog = std::vector<std::string>;

// A monitor window as the program's are: a top-level window whose close box takes it out of the view's list.
class CPollInputMonitor : public QWidget, public IMonitorWindow
{
public:
    CPollInputMonitor(CQuorelView& view, CLog& log) : QWidget(&view, Qt::Window), m_view(view), m_log(log)
    {
        resize(300, 200);
        m_pButton = new QPushButton("Print Screen", this);
        m_pButton->setGeometry(50, 50, 200, 60);
        connect(m_pButton, &QPushButton::clicked, this, [this] { m_log.push_back("click"); });
    }
    void Refresh() override {}
    QPoint ButtonCentre() const { return m_pButton->geometry().center(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_log.push_back("close");
        event->accept();
        m_view.RemoveMonitor(this);
        hide();
        deleteLater();
    }

private:
    CQuorelView& m_view;
    CLog& m_log;
    QPushButton* m_pButton;
};

// A relay that does not answer: each link test waits out its time on the exchange's pump. The first one lets the
// user act meanwhile.
class CSilentLink : public IPollLink
{
public:
    void Open() override {}
    int Test() override
    {
        if (m_nTests++ == 0 && m_fnMeanwhile)
            m_fnMeanwhile();
        SleepPumping(400);
        return 0;
    }
    void Close() override { m_bTickEnded = true; }

    std::function<void()> m_fnMeanwhile;
    int m_nTests = 0;
    bool m_bTickEnded = false;
};

// Real modal boxes, which block the other windows as the program's do; each answers itself (Retry where it can).
class CSelfAnsweringBoxes : public CMessageBoxService
{
public:
    explicit CSelfAnsweringBoxes(CLog& log) : m_log(log) { Install(this); }
    ~CSelfAnsweringBoxes() override { Install(nullptr); }
    int Show(const std::string& text, const std::string&, unsigned nType, QWidget*) override
    {
        m_log.push_back("box " + text);
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(300, &box, &QDialog::accept);
        box.exec();
        return (nType & MB_TYPEMASK) == MB_RETRYCANCEL ? IDRETRY : IDOK;
    }

private:
    CLog& m_log;
};

class PollInput : public CXvfbTestSuite
{
protected:
    static void SetUpTestSuite() { StartXvfb("PollInputTest"); }
    void SetUp() override { SkipWithoutXvfb("the test of a poll's messages on a real X server"); }
};

// Fault mended: the failure question opened inside the tick, before the loop handled what the exchange held, and
// Qt dropped the click and the close made meanwhile into the windows it blocked.
TEST_F(PollInput, ACloseOrAClickMadeDuringAFailingTickIsHandledBeforeItsQuestion)
{
    const char* const kQuestion = "box Monitoring communications failure. Check connection.";
    struct CCase
    {
        const char* m_pszName;
        bool m_bClose;
        CLog m_expected;
        int m_nWindowsAfter;
    };
    const CCase cases[] = {
        {"the close box: no window is left to ask about", true, {"close"}, 0},
        {"a click into the window, then the question", false, {"click", kQuestion}, 1},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CLog log;
        CSelfAnsweringBoxes boxes(log);
        CQuorelDoc doc;
        doc.m_model.m_bOnLine = 1;
        CSilentLink link;
        auto view = std::make_unique<CQuorelView>(doc);
        view->SetPollLink(&link);
        view->SetMonitorFactory([&log](CQuorelView& parent, int) { return new CPollInputMonitor(parent, log); });
        view->OnInitialUpdate();
        view->OpenMonitor(249);
        auto* monitor = dynamic_cast<CPollInputMonitor*>(view->FindMonitor(249));
        ASSERT_NE(monitor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(monitor));

        CHeldInputSender sender(s_pX->Display());
        const auto nWindow = static_cast<xcb_window_t>(monitor->winId());
        const QPoint button = monitor->ButtonCentre();
        link.m_fnMeanwhile = [&]
        {
            if (c.m_bClose)
                sender.Close(nWindow);
            else
                sender.Click(nWindow, button.x(), button.y());
            sender.Sync();
        };
        // The tick comes a period after the window opened; then the loop runs a second more.
        QEventLoop loop;
        QTimer check;
        QTimer settle;
        settle.setSingleShot(true);
        QObject::connect(&settle, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&check, &QTimer::timeout, &loop,
                         [&]
                         {
                             if (link.m_bTickEnded && !settle.isActive())
                                 settle.start(1000);
                         });
        check.start(20);
        QTimer::singleShot(3 * CMonitorPoll::kPeriodMs + 2000, &loop, &QEventLoop::quit);
        loop.exec();
        view->StopPollTimer();

        EXPECT_TRUE(link.m_bTickEnded);
        EXPECT_EQ(log, c.m_expected);
        EXPECT_EQ(view->GetMonitorCount(), c.m_nWindowsAfter);
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
} // namespace
