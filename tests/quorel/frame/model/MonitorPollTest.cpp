/*
 * Drives a CMonitorPoll by hand and checks what one timer tick does: test the link, then refresh
 * the next registered window. The timer, link and user interfaces are played by one fake that
 * writes to the same log as the fake windows, so a test can compare the whole sequence of calls,
 * their order included. Link results are queued in the fake beforehand; with none queued a link
 * test succeeds. A link that fails twice leaves a question pending, which AskPendingFailure puts
 * later, outside the tick.
 */
#include "quorel/frame/model/MonitorPoll.h"
#include "platform/PlugInMonitors.h"
#include "quorel/frame/model/MonitorWindow.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/shell/QuorelDoc.h"

#include "tests/quorel/shell/FakeRelayMode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// What happened during the ticks, one line per event, in order.
using CLog = std::vector<std::string>;

// Stands for a window on the poll list. It writes to the caller's log through a reference, so the
// log must outlive it.
class CFakeMonitor : public IMonitorWindow
{
public:
    CFakeMonitor(CLog& log, std::string name) : m_log(log), m_strName(std::move(name)) {}
    void Refresh() override { m_log.push_back("refresh " + m_strName); }

private:
    CLog& m_log;
    std::string m_strName;
};

// One object takes all three roles, because separate logs could not show, for example, that
// "close" comes before "ask".
class CFakePoll : public IPollTimer, public IPollLink, public IPollUser
{
public:
    explicit CFakePoll(CLog& log) : m_log(log) {}

    unsigned SetTimer(unsigned nTimerId, unsigned nPeriodMs) override
    {
        m_log.push_back("set timer " + std::to_string(nTimerId) + " " + std::to_string(nPeriodMs));
        return nTimerId;
    }
    void KillTimer(unsigned nTimerId) override { m_log.push_back("kill timer " + std::to_string(nTimerId)); }
    void Open() override
    {
        m_log.push_back("open");
        // Sampled inside the call, since by the time the tick returns the link has been let go and
        // a test could no longer see that it was held.
        m_bHeldDuringOpen = CLinkInUse::IsHeld();
    }
    int Test() override
    {
        m_log.push_back("test");
        if (m_tests.empty())
            return 1;
        const int nResult = m_tests.front();
        m_tests.pop_front();
        return nResult;
    }
    void Close() override { m_log.push_back("close"); }
    void ShowMessage(const std::string& text) override { m_log.push_back("message " + text); }
    bool AskRetry(const std::string& text) override
    {
        m_log.push_back("ask " + text);
        return m_bRetry;
    }
    // Does no more than log: it does not take the window off the poll's list. A list found empty
    // after a cancel was therefore emptied by the poll itself.
    void DestroyMonitor(IMonitorWindow*) override { m_log.push_back("destroy"); }

    std::deque<int> m_tests; // results of the next link tests; 1 when none is left
    bool m_bRetry = false;
    bool m_bHeldDuringOpen = false;

private:
    CLog& m_log;
};

class MonitorPoll : public testing::Test
{
protected:
    // Brings each test to the state in which ticks count: on line and with the timer started.
    // Starting it logs a "set timer" line, which is cleared so that the tests' expected logs begin
    // with their own events.
    MonitorPoll()
    {
        m_doc.m_model.m_bOnLine = 1;
        m_poll.StartPollTimer();
        m_log.clear();
    }
    // A test that sets m_pMode leaves the object to the document. It is released here, while
    // m_plugIn, which it was built with, still exists.
    ~MonitorPoll() override { m_doc.ReleaseModeObject(); }

    // A failed ASSERT_TRUE leaves this helper but not the test that called it; the test is marked
    // failed and runs on.
    void Register(CFakeMonitor& wnd, int nDialogId) { ASSERT_TRUE(m_poll.AddMonitor(&wnd, nDialogId)); }
    void Tick() { m_poll.OnTimer(CMonitorPoll::kTimerId); }

    // The order of these members matters: m_log comes first because the fakes keep references to
    // it, and m_poll comes after the document and the fake it is built from.
    CLog m_log;
    CFakePoll m_fake{m_log};
    CFakePlugInState m_plugIn;
    CQuorelDoc m_doc;
    CMonitorPoll m_poll{m_doc, m_fake, m_fake, m_fake};
    CFakeMonitor m_a{m_log, "A"}, m_b{m_log, "B"}, m_c{m_log, "C"}, m_d{m_log, "D"};
};

// Four ticks over three windows show the wrap: A, B, C, then A again. Each tick opens, tests and
// closes the link before its one refresh.
TEST_F(MonitorPoll, TicksRefreshTheWindowsInTurnAfterALinkTest)
{
    Register(m_a, 249);
    Register(m_b, 250);
    Register(m_c, 251);
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_THAT(m_log, ElementsAre("open", "test", "close", "refresh A", "open", "test", "close", "refresh B", "open",
                                   "test", "close", "refresh C", "open", "test", "close", "refresh A"));
    EXPECT_TRUE(m_fake.m_bHeldDuringOpen) << "the tick holds the link from opening to closing";
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

TEST_F(MonitorPoll, RegistrationRefusesAnEleventhWindowAndASecondIdAndKeepsOrderOnRemoval)
{
    // Sized once and never grown, so the addresses handed to the poll stay valid through the test.
    std::vector<CFakeMonitor> windows(11, CFakeMonitor(m_log, "W"));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(m_poll.AddMonitor(&windows[size_t(i)], 300 + i));
    // Id 400 is not in use (the ten are 300 to 309), so the refusal can come only from the count.
    EXPECT_FALSE(m_poll.AddMonitor(&windows[10], 400)) << "ten at most";
    EXPECT_EQ(m_poll.GetList().GetCount(), 10);

    // A second poll with an empty list, as the first is full. Its timer is never started, so the
    // empty log at the end shows that adding and removing windows calls neither the timer, the
    // link nor the user.
    CMonitorPoll other{m_doc, m_fake, m_fake, m_fake};
    ASSERT_TRUE(other.AddMonitor(&m_a, 249));
    EXPECT_FALSE(other.AddMonitor(&m_b, 249)) << "one window per dialog id";
    ASSERT_TRUE(other.AddMonitor(&m_b, 250));
    ASSERT_TRUE(other.AddMonitor(&m_c, 251));
    EXPECT_EQ(other.FindMonitor(250), &m_b);
    EXPECT_EQ(other.FindMonitor(252), nullptr);
    ASSERT_TRUE(other.RemoveMonitor(&m_a));
    EXPECT_EQ(other.GetList().GetAt(0), &m_b);
    EXPECT_EQ(other.GetList().GetDialogIdAt(1), 251);
    EXPECT_THAT(m_log, IsEmpty());
}

// The index is a position, not a window. With the index at 2, removing any of three windows leaves
// positions 0 and 1, so it goes back to 0; an index of 1 is still in range after C goes and stays.
TEST_F(MonitorPoll, RemovingAWindowResetsThePollIndexOnlyWhenItFallsOffTheEnd)
{
    struct CCase
    {
        const char* m_pszName;
        int m_nTicksBefore; // each tick moves the poll index on by one
        int m_nRemoved;     // 0 A, 1 B, 2 C
        int m_nIndexAfter;
    };
    const CCase cases[] = {
        {"index at C, B closes", 2, 1, 0},
        {"index at C, A closes", 2, 0, 0},
        {"index at A, C closes", 0, 2, 0},
        {"index at B, C closes", 1, 2, 1},
    };
    CFakeMonitor* const abc[] = {&m_a, &m_b, &m_c};
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CMonitorPoll poll{m_doc, m_fake, m_fake, m_fake};
        poll.StartPollTimer();
        poll.AddMonitor(&m_a, 249);
        poll.AddMonitor(&m_b, 250);
        poll.AddMonitor(&m_c, 251);
        for (int i = 0; i < c.m_nTicksBefore; ++i)
            poll.OnTimer(CMonitorPoll::kTimerId);
        // Checks the starting point first: with three windows, zero to two ticks leave the index
        // at 0 to 2, before any wrap.
        ASSERT_EQ(poll.GetList().GetPollIndex(), c.m_nTicksBefore);
        ASSERT_TRUE(poll.RemoveMonitor(abc[c.m_nRemoved]));
        EXPECT_EQ(poll.GetList().GetCount(), 2);
        EXPECT_EQ(poll.GetList().GetPollIndex(), c.m_nIndexAfter);
    }
}

TEST_F(MonitorPoll, RemovingAnUnknownWindowSaysSoAndChangesNothing)
{
    Register(m_a, 249);
    EXPECT_FALSE(m_poll.RemoveMonitor(&m_b));
    EXPECT_THAT(m_log, ElementsAre("message RemoveMonitor: Window not found !"));
    EXPECT_EQ(m_poll.GetList().GetCount(), 1);
}

TEST_F(MonitorPoll, ASecondLinkTestThatSucceedsRefreshesWithoutAQuestion)
{
    Register(m_a, 249);
    // The first test fails and the second succeeds, both between one open and one close.
    m_fake.m_tests = {0, 1};
    Tick();
    EXPECT_THAT(m_log, ElementsAre("open", "test", "test", "close", "refresh A"));
}

TEST_F(MonitorPoll, TwoFailedTestsAskAndCancelClosesEveryWindow)
{
    Register(m_a, 249);
    Register(m_b, 250);
    Register(m_c, 251);
    Register(m_d, 252);
    // Both tests of the tick fail. The fake's m_bRetry is left false, which answers the later
    // question with cancel.
    m_fake.m_tests = {0, 0};
    Tick();
    EXPECT_THAT(m_log, ElementsAre("open", "test", "test", "close")) << "nothing is asked inside the tick";
    EXPECT_TRUE(m_poll.IsFailurePending());
    Tick();
    EXPECT_EQ(m_log.size(), 4u) << "while the question waits, ticks skip the poll";
    m_poll.AskPendingFailure();
    EXPECT_THAT(m_log,
                ElementsAre("open", "test", "test", "close", "ask Monitoring communications failure. Check connection.",
                            "destroy", "destroy", "destroy", "destroy"));
    EXPECT_EQ(m_poll.GetList().GetCount(), 0);
    m_log.clear();
    Tick();
    EXPECT_THAT(m_log, IsEmpty()) << "no window left: the next tick does nothing";
}

TEST_F(MonitorPoll, RetryKeepsTheWindowsAndTheNextTickPollsAgain)
{
    Register(m_a, 249);
    m_fake.m_tests = {0, 0};
    // With retry the one window stays registered, and as the queued results are used up, the next
    // link test gives 1 and the refresh follows.
    m_fake.m_bRetry = true;
    Tick();
    m_poll.AskPendingFailure();
    Tick();
    EXPECT_THAT(m_log,
                ElementsAre("open", "test", "test", "close", "ask Monitoring communications failure. Check connection.",
                            "open", "test", "close", "refresh A"));
}

// Fault mended: the question was asked inside the tick, whose exchange held what the user did meanwhile; the box
// then blocked the windows that input was for, and a window closed meanwhile was asked about. Asked after the tick,
// the question stands only while it still applies.
TEST_F(MonitorPoll, TheFailureQuestionIsAskedAfterTheTickOnlyWhileItStillApplies)
{
    enum EMeanwhile
    {
        kNothing,
        kWindowClosed,
        kOffLine,
        kTimerStopped,
    };
    struct CCase
    {
        const char* m_pszName;
        EMeanwhile m_eMeanwhile;
        bool m_bAsked;
    };
    const CCase cases[] = {
        {"nothing happened", kNothing, true},
        {"the window closed", kWindowClosed, false},
        {"off line", kOffLine, false},
        {"the timer stopped and started again", kTimerStopped, false},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        m_doc.m_model.m_bOnLine = 1;
        // The result is not checked: from the second case on, the window is still registered from
        // the end of the case before.
        m_poll.AddMonitor(&m_a, 249);
        m_fake.m_tests = {0, 0};
        m_fake.m_bRetry = true;
        Tick();
        if (c.m_eMeanwhile == kWindowClosed)
            m_poll.RemoveMonitor(&m_a);
        else if (c.m_eMeanwhile == kOffLine)
            m_doc.m_model.m_bOnLine = 0;
        else if (c.m_eMeanwhile == kTimerStopped)
        {
            m_poll.StopPollTimer();
            m_poll.StartPollTimer();
        }
        // Drops the failed tick's lines and, in the timer case, the "kill timer" and "set timer"
        // lines.
        m_log.clear();
        m_poll.AskPendingFailure();
        EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "ask Monitoring communications failure. Check connection."),
                  c.m_bAsked ? 1 : 0);
        // The pending mark must go even when the question is dropped; left set, it would make
        // later ticks skip the poll.
        EXPECT_FALSE(m_poll.IsFailurePending());
        // Asked or not, the next tick polls again.
        m_doc.m_model.m_bOnLine = 1;
        // Needed after the case that closed the window; without a window the tick would log
        // nothing.
        m_poll.AddMonitor(&m_a, 249);
        m_log.clear();
        Tick();
        EXPECT_THAT(m_log, ElementsAre("open", "test", "close", "refresh A"));
    }
    {
        SCOPED_TRACE("a command holds the link");
        m_fake.m_tests = {0, 0};
        Tick();
        m_log.clear();
        // Holds the link until the end of the block, so the question is not put while a command is
        // using it.
        CLinkInUse command;
        m_poll.AskPendingFailure();
        EXPECT_THAT(m_log, IsEmpty());
    }
}

// A relay command holding the link (its confirmation on the screen, say) is never interrupted by a tick.
TEST_F(MonitorPoll, NoTickTouchesTheLinkOffLineOrWhileACommandHoldsIt)
{
    // With a window registered, an empty list cannot be the reason why the ticks do nothing.
    Register(m_a, 249);
    {
        CLinkInUse command;
        Tick();
    }
    m_doc.m_model.m_bOnLine = 0;
    Tick();
    m_doc.m_pMode = new CFakeRelayMode(m_plugIn);
    Tick();
    m_poll.OnTimer(CMonitorPoll::kTimerId + 1);
    EXPECT_THAT(m_log, IsEmpty());
    EXPECT_THAT(m_plugIn.m_calls, IsEmpty());
}

// One tick on line and one off line give a single "PollMonitors". The registered window A is not
// refreshed, since the mode object takes the tick over.
TEST_F(MonitorPoll, InPlugInModeTheTickGoesToTheModeObjectOnlyOnLine)
{
    Register(m_a, 249);
    m_doc.m_pMode = new CFakeRelayMode(m_plugIn);
    Tick();
    m_doc.m_model.m_bOnLine = 0;
    Tick();
    EXPECT_THAT(m_plugIn.m_calls, ElementsAre("PollMonitors"));
    EXPECT_THAT(m_log, IsEmpty()) << "the program's own link is not tested";
}

// The tick dropped before the start does not move the index either: the first refresh is still A,
// and B follows after the restart. The logged 500 is the timer id and 2000 the period in
// milliseconds, so two windows are refreshed every 4 seconds each.
TEST_F(MonitorPoll, StoppedAndStartedAgainThePollKeepsItsPlace)
{
    CMonitorPoll fresh{m_doc, m_fake, m_fake, m_fake};
    fresh.AddMonitor(&m_a, 249);
    fresh.AddMonitor(&m_b, 250);
    fresh.OnTimer(CMonitorPoll::kTimerId);
    EXPECT_THAT(m_log, IsEmpty()) << "before the timer first starts the tick is dropped";
    fresh.StopPollTimer();
    EXPECT_THAT(m_log, IsEmpty()) << "no timer to kill yet";

    fresh.StartPollTimer();
    fresh.OnTimer(CMonitorPoll::kTimerId);
    fresh.StopPollTimer();
    fresh.StartPollTimer();
    fresh.OnTimer(CMonitorPoll::kTimerId);
    EXPECT_THAT(m_log, ElementsAre("set timer 500 2000", "open", "test", "close", "refresh A", "kill timer 500",
                                   "set timer 500 2000", "open", "test", "close", "refresh B"));
}
// The view lets its timer rest while a tick could do nothing, so that an idle program is not woken.
TEST_F(MonitorPoll, ATickHasWorkOnlyOnLineWithAWindowToRefresh)
{
    // In plug-in mode the reported count decides and the program's own windows do not: one own
    // window with 0 reported gives false, none with 1 reported gives true. A plug-in that reports
    // nothing is polled whenever it is on line.
    struct CCase
    {
        const char* m_pszName;
        bool m_bOnLine;
        bool m_bMode;
        int m_nWindows;       // the program's own
        int m_nPlugInWindows; // as the plug-in reports them
        bool m_bCanPoll;
    };
    const CCase cases[] = {
        {"off line", false, false, 1, 0, false},
        {"on line, no window", true, false, 0, 0, false},
        {"on line, a window", true, false, 1, 0, true},
        {"plug-in off line", false, true, 0, 2, false},
        {"plug-in on line, no window", true, true, 1, 0, false},
        {"plug-in on line, a window", true, true, 0, 1, true},
        {"plug-in that does not report, on line", true, true, 0, CPlugInMonitors::kNotReported, true},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CMonitorPoll poll{m_doc, m_fake, m_fake, m_fake};
        poll.StartPollTimer();
        if (c.m_nWindows > 0)
            poll.AddMonitor(&m_a, 249);
        // Lets go of the mode object of the case before, so that a case without plug-in mode
        // really runs without one.
        m_doc.ReleaseModeObject();
        if (c.m_bMode)
            m_doc.m_pMode = new CFakeRelayMode(m_plugIn);
        CPlugInMonitors::Report(c.m_nPlugInWindows);
        m_doc.m_model.m_bOnLine = c.m_bOnLine;
        EXPECT_EQ(poll.CanPoll(), c.m_bCanPoll);
    }
    // The report is not held by the fixture, so it is taken back here to keep the last case's
    // value from reaching other tests.
    CPlugInMonitors::Withdraw();
}
} // namespace
