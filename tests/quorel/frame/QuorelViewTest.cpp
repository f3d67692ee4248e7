#include "quorel/frame/QuorelView.h"
#include "quorel/frame/model/MonitorWindow.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ExchangePump.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using testing::ElementsAre;

// A monitor window as the view opens it: a top-level widget that counts its refreshes.
class CCountingMonitor : public QWidget, public IMonitorWindow
{
public:
    explicit CCountingMonitor(QWidget* parent) : QWidget(parent, Qt::Window) {}
    void Refresh() override { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

class CFailingLink : public IPollLink
{
public:
    void Open() override {}
    int Test() override { return m_nAnswer; }
    void Close() override {}
    int m_nAnswer = 0;
};

class QuorelViewTest : public testing::Test
{
protected:
    QuorelViewTest()
    {
        m_doc.m_model.m_bOnLine = 1;
        m_view.SetPollLink(&m_link);
        m_view.SetMonitorFactory([](CQuorelView& parent, int) { return new CCountingMonitor(&parent); });
        m_view.OnInitialUpdate();
    }
    CCountingMonitor* Monitor(int nDialogId) { return dynamic_cast<CCountingMonitor*>(m_view.FindMonitor(nDialogId)); }

    CScriptedMessageBoxes m_boxes;
    CFailingLink m_link;
    CQuorelDoc m_doc;
    CQuorelView m_view{m_doc};
};

TEST_F(QuorelViewTest, TheTickReachesTheOpenWindowsAndCancelClosesThem)
{
    m_view.OpenMonitor(249);
    m_view.OpenMonitor(250);
    QPointer<QWidget> load = m_view.FindMonitor(249);
    m_link.m_nAnswer = 1;
    m_view.GetMonitorPoll().OnTimer(500);
    m_view.GetMonitorPoll().OnTimer(500);
    m_view.GetMonitorPoll().OnTimer(500);
    EXPECT_EQ(Monitor(249)->m_nRefreshes, 2);
    EXPECT_EQ(Monitor(250)->m_nRefreshes, 1);

    m_link.m_nAnswer = 0;
    m_boxes.Answer(IDCANCEL);
    m_view.GetMonitorPoll().OnTimer(500);
    m_view.GetMonitorPoll().AskPendingFailure();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Monitoring communications failure. Check connection."));
    EXPECT_EQ(m_boxes.Shown()[0].m_nType & 0xF, unsigned(MB_RETRYCANCEL));
    EXPECT_EQ(m_view.GetMonitorCount(), 0);
    EXPECT_TRUE(load.isNull()) << "the window is destroyed";
}

TEST_F(QuorelViewTest, AWindowClosingTakesItselfOutAndAStrangerIsReported)
{
    m_view.OpenMonitor(257);
    QWidget* wnd = m_view.FindMonitor(257);
    m_view.RemoveMonitor(wnd);
    EXPECT_EQ(m_view.GetMonitorCount(), 0);
    m_view.RemoveMonitor(wnd);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("RemoveMonitor: Window not found !"));
    delete wnd;

    // A window destroyed without a word leaves no entry behind.
    m_view.OpenMonitor(264);
    delete m_view.FindMonitor(264);
    EXPECT_EQ(m_view.GetMonitorCount(), 0);
}

TEST_F(QuorelViewTest, ABurstOfResizesRebuildsTheSheetOnceItsSizeHasSettled)
{
    int nMade = 0;
    m_view.SetSheetFactory(
        [&nMade](CQuorelView& view)
        {
            ++nMade;
            return new CHostedSheet(&view);
        });
    m_view.resize(800, 600);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    m_view.OpenSettingsSheet();
    ASSERT_EQ(nMade, 1);

    // A drag of the window's edge: a new size every few milliseconds.
    for (int i = 1; i <= 20; ++i)
    {
        m_view.resize(800 + 5 * i, 600 + 3 * i);
        QTest::qWait(5);
    }
    EXPECT_EQ(nMade, 1) << "nothing is rebuilt while the size moves";
    QTest::qWait(3 * CQuorelView::kSheetSettleMs);
    EXPECT_EQ(nMade, 2);
    EXPECT_EQ(m_view.GetSettingsSheet()->size(), QSize(900, 660));

    // A size that comes back to the sheet's own rebuilds nothing; a sheet closed before the size settles is
    // not made again.
    m_view.resize(910, 670);
    m_view.resize(900, 660);
    QTest::qWait(3 * CQuorelView::kSheetSettleMs);
    EXPECT_EQ(nMade, 2);
    m_view.resize(700, 500);
    m_view.CloseSettingsSheet();
    QTest::qWait(3 * CQuorelView::kSheetSettleMs);
    EXPECT_EQ(nMade, 2);
    EXPECT_FALSE(m_view.HasSettingsSheet());
}
// A relay that takes longer to answer its first link test than the poll's period: when each tick began and ended.
class CSlowLink : public IPollLink
{
public:
    explicit CSlowLink(const QElapsedTimer& clock) : m_clock(clock) {}
    void Open() override { m_starts.push_back(m_clock.elapsed()); }
    int Test() override
    {
        if (m_starts.size() == 1)
            SleepPumping(kAnswerMs); // the exchange's wait, with its pump
        return 1;
    }
    void Close() override { m_ends.push_back(m_clock.elapsed()); }

    static constexpr unsigned kAnswerMs = CMonitorPoll::kPeriodMs + 400;
    const QElapsedTimer& m_clock;
    std::vector<qint64> m_starts;
    std::vector<qint64> m_ends;
};

// Fault mended: the period ran from the start of a tick, so a tick longer than the period was followed by the
// next at once and the program never went idle.
TEST_F(QuorelViewTest, WithASlowRelayTheNextTickWaitsAPeriodFromTheEndOfTheLast)
{
    QElapsedTimer clock;
    clock.start();
    CSlowLink slow(clock);
    m_view.SetPollLink(&slow);
    m_view.OpenMonitor(249);

    // Between two ticks the program is idle: a timer started as the first tick ends fires before the second.
    qint64 nIdleAt = -1;
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, [&] { nIdleAt = clock.elapsed(); });
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop,
                     [&]
                     {
                         if (slow.m_ends.size() == 1 && !idle.isActive() && nIdleAt < 0)
                             idle.start(100);
                         if (slow.m_starts.size() >= 2)
                             loop.quit();
                     });
    check.start(20);
    QTimer::singleShot(4 * CMonitorPoll::kPeriodMs + CSlowLink::kAnswerMs, &loop, &QEventLoop::quit);
    loop.exec();
    m_view.SetPollLink(nullptr);

    ASSERT_EQ(slow.m_starts.size(), 2u);
    ASSERT_GE(slow.m_ends.size(), 1u);
    EXPECT_GE(slow.m_ends[0] - slow.m_starts[0], qint64(CSlowLink::kAnswerMs) - 10);
    EXPECT_GE(slow.m_starts[1] - slow.m_ends[0], qint64(CMonitorPoll::kPeriodMs) - 50);
    ASSERT_GE(nIdleAt, 0) << "the program never went idle between the ticks";
    EXPECT_LT(nIdleAt, slow.m_starts[1]);
    EXPECT_EQ(Monitor(249)->m_nRefreshes, 2);
}
} // namespace
