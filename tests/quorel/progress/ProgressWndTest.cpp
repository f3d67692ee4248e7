#include "quorel/progress/ProgressWnd.h"

#include "platform/ui/IdleUpdate.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Profile.h"
#include "tests/support/ui/ProgressPaintWatch.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
constexpr CProfileInt kX{"Settings", "X", -1};
constexpr CProfileInt kY{"Settings", "Y", -1};

// Counts the caption rewrites of a window.
class CTitleCounter : public QObject
{
public:
    explicit CTitleCounter(QWidget* window) { window->installEventFilter(this); }
    int m_nChanges = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            ++m_nChanges;
        return false;
    }
};

void PostEsc(QWidget* window)
{
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

QString Title(const CProgressWnd& wnd)
{
    return wnd.GetWindow()->windowTitle();
}

class ProgressWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_main.setGeometry(100, 80, 500, 400);
        m_main.show();
        SetMainWindow(&m_main);
    }
    void TearDown() override { SetMainWindow(nullptr); }

    // Centred over the main window, give or take the frame that the window system adds once a window shows
    // (its size is not known while the window is placed).
    bool IsCentred(const QWidget* window) const
    {
        int nFrame = window->frameGeometry().width() - window->geometry().width();
        return (window->frameGeometry().center() - m_main.frameGeometry().center()).manhattanLength() <= nFrame + 1;
    }

    CTempProfileFolder m_profileFolder;
    QWidget m_main;
};

TEST_F(ProgressWnd, CaptionIsRewrittenOnlyWhenTheWholePercentageChanges)
{
    CProgressWnd wnd(nullptr, "DNP Point Map - ", true);
    ASSERT_NE(wnd.GetWindow(), nullptr);
    wnd.SetProgressRange(0, 400, 1);
    CTitleCounter counter(wnd.GetWindow());
    struct CRow
    {
        int m_nPos;
        const char* m_pszTitle;
        int m_nChanges;
    };
    const CRow rows[] = {
        {1, "DNP Point Map - ", 0},         {3, "DNP Point Map - ", 0},      {4, "DNP Point Map -  [1%]", 1},
        {7, "DNP Point Map -  [1%]", 1},    {8, "DNP Point Map -  [2%]", 2}, {400, "DNP Point Map -  [100%]", 3},
        {399, "DNP Point Map -  [99%]", 4},
    };
    for (const auto& row : rows)
    {
        wnd.SetProgressPos(row.m_nPos);
        EXPECT_EQ(Title(wnd), row.m_pszTitle) << row.m_nPos;
        EXPECT_EQ(counter.m_nChanges, row.m_nChanges) << row.m_nPos;
    }

    // The title is shown as given, whatever it holds.
    CProgressWnd other(nullptr, "100% sure %1");
    other.SetProgressPos(50);
    EXPECT_EQ(Title(other), "100% sure %1 [50%]");
}

// Fault mended: a window put up before a slow step (a relay that answers late) stayed blank, without its status
// text and bar, until the first step pumped the events. It is drawn whole when it shows, and a status text when it
// is set, without any pump from the caller.
TEST_F(ProgressWnd, ItsStatusTextAndBarAreDrawnAtOnce)
{
    CProgressPaintWatch watch;
    CProgressWnd wnd(GetMainWindow(), "Digital Fault Recorder - ");
    ASSERT_NE(wnd.GetWindow(), nullptr);
    wnd.BeginModal("Progress");
    EXPECT_TRUE(watch.BarDrawn());
    wnd.SetStatusText("%s%s", "Uploading Quarter Cycle Data Points to File  ", "/data/fault1.dat");
    EXPECT_EQ(watch.StatusDrawn(), "Uploading Quarter Cycle Data Points to File  /data/fault1.dat");
}

TEST_F(ProgressWnd, EmptyOrReversedRangeShowsZeroPercent)
{
    CProgressWnd wnd(nullptr, "Progress");
    wnd.SetProgressRange(0, 10, 1);
    wnd.SetProgressPos(5);
    EXPECT_EQ(Title(wnd), "Progress [50%]");

    wnd.SetProgressRange(5, 5, 1);
    wnd.SetProgressPos(7);
    EXPECT_EQ(Title(wnd), "Progress [0%]");
    auto* bar = static_cast<QProgressBar*>(wnd.GetDlgItem(CProgressWnd::kIdProgressBar));
    EXPECT_LT(bar->minimum(), bar->maximum()) << "an empty range must not turn the bar into a busy indicator";

    wnd.SetProgressRange(0, 10, 1);
    wnd.SetProgressPos(5);
    wnd.SetProgressRange(9, 3, 1);
    wnd.SetProgressPos(4);
    EXPECT_EQ(Title(wnd), "Progress [0%]");
}

TEST_F(ProgressWnd, PositionCallsMoveTheBarAndReturnItsPreviousPosition)
{
    CProgressWnd wnd(nullptr, "Progress");
    auto* bar = static_cast<QProgressBar*>(wnd.GetDlgItem(CProgressWnd::kIdProgressBar));
    wnd.SetProgressRange(0, 10, 2);
    EXPECT_EQ(wnd.SetProgressPos(3), 0);
    EXPECT_EQ(wnd.StepProgress(), 3);
    EXPECT_EQ(wnd.OffsetProgressPos(-1), 5);
    EXPECT_EQ(wnd.GetPos(), 4);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(wnd.SetProgressStep(3), 2);
    EXPECT_EQ(wnd.StepProgress(), 4);
    EXPECT_EQ(wnd.GetPos(), 7);

    // Beyond the range the bar stops at its end; the caller's position goes on.
    EXPECT_EQ(wnd.SetProgressPos(50), 7);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(wnd.SetProgressPos(6), 10);
    EXPECT_EQ(wnd.GetPos(), 6);

    // A hidden window comes back with the next position.
    wnd.Hide();
    EXPECT_FALSE(wnd.GetWindow()->isVisible());
    wnd.StepProgress();
    EXPECT_TRUE(wnd.GetWindow()->isVisible());
}

TEST_F(ProgressWnd, StatusTextIsFormattedCutAndReset)
{
    CProgressWnd wnd(nullptr, "Progress");
    auto* text = static_cast<QLabel*>(wnd.GetDlgItem(CProgressWnd::kIdStatusText));
    wnd.SetStatusText("%s", "Uploading Point Map from a Relay....");
    EXPECT_EQ(text->text(), "Uploading Point Map from a Relay....");
    wnd.SetStatusText("Block %d of %d: 100%% & more", 3, 12);
    EXPECT_EQ(text->text(), "Block 3 of 12: 100% & more");

    std::string longText(600, 'x');
    wnd.SetStatusText("%s", longText.c_str());
    EXPECT_EQ(text->text().size(), 511);

    wnd.SetProgressPos(40);
    wnd.PumpMessages(false);
    wnd.Reset();
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(wnd.GetPos(), 0);
    EXPECT_EQ(static_cast<QProgressBar*>(wnd.GetDlgItem(CProgressWnd::kIdProgressBar))->value(), 0);
}

TEST_F(ProgressWnd, ControlsCarryTheirIdsAndDoNotOverlap)
{
    CProgressWnd wnd;
    EXPECT_EQ(wnd.GetWindow(), nullptr);
    ASSERT_TRUE(wnd.Create(nullptr, "Progress"));
    EXPECT_FALSE(wnd.Create(nullptr, "Progress")) << "a second window";
    QWidget* window = wnd.GetWindow();
    EXPECT_EQ(window->windowTitle(), "Progress");
    EXPECT_EQ(window->parentWidget(), &m_main);
    EXPECT_TRUE(window->isVisible());

    auto* button = qobject_cast<QPushButton*>(wnd.GetDlgItem(10));
    auto* text = qobject_cast<QLabel*>(wnd.GetDlgItem(11));
    auto* bar = qobject_cast<QProgressBar*>(wnd.GetDlgItem(12));
    ASSERT_TRUE(button && text && bar);
    EXPECT_EQ(button->text(), " Cancel ");

    QRect client = window->rect();
    EXPECT_EQ(client.width(), 410);
    EXPECT_EQ(text->geometry().topLeft(), QPoint(10, 10));
    EXPECT_EQ(text->width(), 390);
    EXPECT_GE(text->height(), 4 * QFontMetrics(text->font()).height());
    for (QWidget* child : {static_cast<QWidget*>(button), static_cast<QWidget*>(text), static_cast<QWidget*>(bar)})
        EXPECT_TRUE(client.contains(child->geometry())) << child->metaObject()->className();
    EXPECT_EQ(button->geometry().right(), text->geometry().right());
    EXPECT_EQ(button->geometry().top(), text->geometry().bottom() + 1 + 10);
    EXPECT_EQ(bar->geometry().right() + 1 + 10, button->geometry().left());
    EXPECT_EQ(client.bottom() + 1, button->geometry().bottom() + 1 + 10);
}

TEST_F(ProgressWnd, EscCancelsOnlyWhilePumpingWithEscAllowed)
{
    CProgressWnd wnd(nullptr, "Progress");
    QTest::keyClick(wnd.GetWindow(), Qt::Key_Escape); // outside pumping
    EXPECT_FALSE(wnd.IsCancelled());

    PostEsc(wnd.GetWindow());
    wnd.PumpMessages(false);
    EXPECT_FALSE(wnd.IsCancelled());

    PostEsc(wnd.GetWindow());
    wnd.PumpMessages(true);
    EXPECT_TRUE(wnd.IsCancelled());
    // Not modal: Cancel hides the window but keeps it.
    ASSERT_NE(wnd.GetWindow(), nullptr);
    EXPECT_FALSE(wnd.GetWindow()->isVisible());

    wnd.Reset();
    EXPECT_FALSE(wnd.IsCancelled());
    wnd.GetWindow()->close(); // closed by the window manager
    EXPECT_TRUE(wnd.IsCancelled());
}

// Fault mended: what the program brings up to date when it goes idle (the status panes) stayed stale through a
// transfer, which pumps its own events and never lets the program go idle. Each pass of the pump now runs it.
TEST_F(ProgressWnd, EachPumpRunsTheUpdatesOfAnIdleProgram)
{
    QObject context;
    int nUpdates = 0;
    CallWhenIdle(context, [&] { ++nUpdates; });
    CProgressWnd wnd(nullptr, "Progress");
    for (int nPass = 1; nPass <= 3; ++nPass)
    {
        const int nBefore = nUpdates;
        wnd.ReportStep();
        EXPECT_GT(nUpdates, nBefore) << "pass " << nPass;
    }
}

TEST_F(ProgressWnd, CancelWhileModalClosesTheWindowAtOnceAndFreesTheMainWindowWithTheObject)
{
    CProgressWnd wnd(nullptr, "DNP Point Map - ", true);
    ASSERT_TRUE(wnd.BeginModal("Progress", true));
    EXPECT_TRUE(wnd.IsModal());
    EXPECT_FALSE(m_main.isEnabled());
    EXPECT_TRUE(wnd.GetWindow()->isEnabled());
    wnd.GetWindow()->move(30, 40);

    // A transfer sees only the sink: it steps and checks the flag.
    CProgressSink& sink = wnd;
    sink.SetProgressRange(0, 20, 1);
    int nSteps = 0;
    for (; nSteps < 20 && !sink.IsCancelled(); ++nSteps)
    {
        if (nSteps == 3)
            QMetaObject::invokeMethod(wnd.GetDlgItem(CProgressWnd::kIdCancel), "click", Qt::QueuedConnection);
        sink.ReportStep();
    }
    EXPECT_EQ(nSteps, 4);
    EXPECT_TRUE(wnd.IsCancelled());
    EXPECT_EQ(wnd.GetWindow(), nullptr);
    EXPECT_EQ(CProfile::App().Get(kX), 30);
    EXPECT_EQ(CProfile::App().Get(kY), 40);
    // A caller that does not stop at Cancel still runs its transfer: the main window stays disabled meanwhile.
    EXPECT_TRUE(wnd.IsModal());
    EXPECT_FALSE(m_main.isEnabled());

    // The caller may go on: nothing happens, the stored position comes back.
    EXPECT_EQ(wnd.SetProgressPos(9), 4);
    EXPECT_EQ(wnd.StepProgress(), 4);
    wnd.SetStatusText("%s", "ignored");
    wnd.PumpMessages(true);
    EXPECT_FALSE(m_main.isEnabled());
    // Its end gives the main window back.
    EXPECT_FALSE(wnd.DestroyWindow());
    EXPECT_FALSE(wnd.IsModal());
    EXPECT_TRUE(m_main.isEnabled());
}

TEST_F(ProgressWnd, ModalWindowGivesTheMainWindowBackWhenDestroyed)
{
    {
        CProgressWnd wnd;
        ASSERT_TRUE(wnd.BeginModal());
        EXPECT_EQ(Title(wnd), "Progress");
        EXPECT_FALSE(m_main.isEnabled());
        wnd.PumpMessages(true);
        EXPECT_TRUE(wnd.GetWindow()->isActiveWindow());
    }
    EXPECT_TRUE(m_main.isEnabled());

    // A main window that was disabled already (by someone else) stays so.
    m_main.setEnabled(false);
    {
        CProgressWnd wnd;
        ASSERT_TRUE(wnd.BeginModal());
        EXPECT_TRUE(wnd.GetWindow()->isEnabled());
    }
    EXPECT_FALSE(m_main.isEnabled());
}

TEST_F(ProgressWnd, StoredPositionIsRestoredOrCentredWhenOffScreen)
{
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct CRow
    {
        int m_nX, m_nY;
        bool m_bRestored;
    };
    const CRow rows[] = {
        {120, 90, true},
        {-1, -1, false}, // first run
        {screen.width(), 90, false},
        {120, screen.height() + 300, false},
        {-5, 90, false},
        {120, -1, false},
    };
    for (const auto& row : rows)
    {
        CProfile::App().Write(kX, row.m_nX);
        CProfile::App().Write(kY, row.m_nY);
        CProgressWnd wnd(nullptr, "Progress");
        if (row.m_bRestored)
            EXPECT_EQ(wnd.GetWindow()->pos(), QPoint(row.m_nX, row.m_nY));
        else
            EXPECT_TRUE(IsCentred(wnd.GetWindow())) << row.m_nX << "," << row.m_nY;
    }
}

TEST_F(ProgressWnd, PositionIsKeptInTheProfileGiven)
{
    CProfile library("Norvale Quorel", "KzrProtocol");
    library.Write(kX, 50);
    library.Write(kY, 60);
    {
        CProgressWnd wnd(nullptr, "DNP Point Map - ", true, &library);
        EXPECT_EQ(wnd.GetWindow()->pos(), QPoint(50, 60));
        wnd.GetWindow()->move(70, 65);
    }
    EXPECT_EQ(library.Get(kX), 70);
    EXPECT_EQ(library.Get(kY), 65);
    EXPECT_EQ(CProfile::App().Get(kX), -1) << "the program's profile is not touched";

    // Not remembering: centred on the owner, nothing written.
    CProgressWnd wnd;
    wnd.SetProfile(&library);
    wnd.SetRememberPosition(false);
    ASSERT_TRUE(wnd.Create(nullptr, "Progress"));
    EXPECT_TRUE(IsCentred(wnd.GetWindow()));
    wnd.GetWindow()->move(5, 5);
    wnd.DestroyWindow();
    EXPECT_EQ(library.Get(kX), 70);
}

TEST_F(ProgressWnd, ModalDialogThatIsUpOwnsAWindowWithoutParent)
{
    QDialog dialog(&m_main);
    QWidget* owner = nullptr;
    bool bEnabled = false;
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           CProgressWnd wnd(nullptr, "Progress");
                           owner = wnd.GetWindow()->parentWidget();
                           wnd.BeginModal();
                           bEnabled = wnd.GetWindow()->isEnabled();
                           dialog.reject();
                       });
    dialog.exec();
    EXPECT_EQ(owner, &dialog);
    EXPECT_TRUE(bEnabled);
    EXPECT_TRUE(m_main.isEnabled());
}
} // namespace
