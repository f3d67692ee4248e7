/*
 * Drives the real main window with a scripted document shell, a fake application, fake plug-in
 * state and a temporary profile, and checks status panes, idle behaviour, placement, closing, help
 * and menus. The fixture sets document and application before it creates the window; tests then
 * change document fields or the window and let the event loop run, after which the panes and the
 * profile are read. Event filters count paints and timer events, so a silent window can be told
 * from one that keeps waking.
 */
#include "quorel/frame/MainFrame.h"
#include "platform/PlugInMonitors.h"
#include "platform/ui/Profile.h"
#include "quorel/frame/FrameApplication.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/HelpService.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/StatusBar.h"
#include "tests/quorel/shell/FakeRelayMode.h"
#include "tests/quorel/shell/ScriptedDocumentShell.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
// A plug-in's mode object with the unit address text a test gives.
class CAddressedRelayMode : public CFakeRelayMode
{
public:
    // The address is fixed per object and differs from the document's, so a pane shows which of
    // the two it was taken from.
    CAddressedRelayMode(CFakePlugInState& state, std::string address)
        : CFakeRelayMode(state), m_strAddress(std::move(address))
    {
    }
    std::string GetUnitAddressText() override { return m_strAddress; }

private:
    std::string m_strAddress;
};

// Records what the window asks of the application: the placement flag, which the window reads and
// clears, and the number of modem hang-ups.
class CFakeApplication : public IFrameApplication
{
public:
    bool m_bPlacement = false;
    int m_nHangUps = 0;

    bool GetPlacementFlag() const override { return m_bPlacement; }
    void ClearPlacementFlag() override { m_bPlacement = false; }
    void HangUpModem() override { ++m_nHangUps; }
};

class CRecordingHelp : public CHelpService
{
public:
    // Registers itself for its lifetime, so it must be alive while the help commands run; the
    // destructor takes the registration away before the object is gone.
    CRecordingHelp() { Install(this); }
    ~CRecordingHelp() override { Install(nullptr); }
    void ShowHelpContents(QWidget*) override { ++m_nContents; }
    void StartContextHelp() override { ++m_nContext; }
    int m_nContents = 0;
    int m_nContext = 0;
};

// Counts the paint events of the status bar and of its panes.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(QWidget& bar)
    {
        // Only children that exist now are watched, so the counter has to be built after the bar
        // has its panes. Qt drops the filter by itself when this object is destroyed.
        bar.installEventFilter(this);
        for (QWidget* child : bar.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        // False lets the event go on to its widget, so counting does not suppress the drawing.
        return false;
    }
    int m_nPaints = 0;
};

// Keeps the text each pane had when it was first drawn.
class CFirstPaint : public QObject
{
public:
    explicit CFirstPaint(CStatusBar& bar) : m_bar(bar)
    {
        // Pane 0 holds the ready message, not a document text, so it is left out. The watched
        // objects are therefore all panes, which the cast in eventFilter depends on.
        for (int i = 1; i < bar.GetCount(); ++i)
            bar.GetPane(i)->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* pane = static_cast<QLabel*>(object);
        // The filter runs before the pane draws, so the text stored is the one about to appear;
        // later paints do not replace it.
        if (event->type() == QEvent::Paint && !m_texts.contains(pane))
            m_texts[pane] = pane->text().toStdString();
        return false;
    }
    std::string Text(int nIndex) const { return m_texts.value(m_bar.GetPane(nIndex), "(not drawn)"); }

private:
    CStatusBar& m_bar;
    QMap<QLabel*, std::string> m_texts;
};

// What wakes the program while an event loop runs for a while with nothing to do: the timer events delivered
// (a timer's tick is one) and the times the loop went to sleep and came back.
class CWakeCounter : public QObject
{
public:
    // A filter on the application object sees the events of all objects in the main thread,
    // whichever window or timer owner they go to.
    CWakeCounter() { qApp->installEventFilter(this); }
    ~CWakeCounter() override { qApp->removeEventFilter(this); }

    // Runs the loop for ms milliseconds; the counts are those of that span.
    void RunIdle(int ms)
    {
        m_nTimerEvents = 0;
        m_nWakeUps = 0;
        QEventLoop loop;
        QTimer end; // its own tick is not counted
        end.setSingleShot(true);
        m_pEnd = &end;
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        // aboutToBlock comes each time the dispatcher is about to sleep, so a span slept through
        // without interruption adds one. The connection has to be cut afterwards, or other loops
        // would count too.
        QMetaObject::Connection sleeps = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] { ++m_nWakeUps; });
        end.start(ms);
        loop.exec();
        QObject::disconnect(sleeps);
        // The timer dies with this call, and a later one could otherwise be compared with a
        // dangling address.
        m_pEnd = nullptr;
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && object != m_pEnd)
        {
            ++m_nTimerEvents;
            m_receivers.insert(object->metaObject()->className());
        }
        return false;
    }

    int m_nTimerEvents = 0;
    int m_nWakeUps = 0;
    std::set<std::string> m_receivers; // the classes the counted timer events went to

private:
    QTimer* m_pEnd = nullptr;
};

class MainFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuorelResources();
        m_shell.m_bOk = false;
        m_shell.m_eSaveAnswer = IDocumentShell::kSaveNo;
        m_doc.ResetToDefaults();
        // Marked as changed so that closing asks the save question; the scripted No lets the close
        // go through.
        m_doc.SetModifiedFlag(true);
        m_frame.SetDocument(&m_doc);
        m_frame.SetApplication(&m_app);
        // Create comes after both setters, so the window has its document and application from its
        // first moment.
        ASSERT_TRUE(m_frame.Create());
        ASSERT_TRUE(m_frame.SetMainMenu(IDR_MAINFRAME, 5.41f));
    }

    // The mode object refers to m_plugIn, which is destroyed before m_doc because it is declared
    // after it; it has to be released here, while both still exist.
    void TearDown() override { m_doc.ReleaseModeObject(); }

    CStatusBar& Bar() { return *m_frame.GetStatusBar(); }
    CProfile& Profile() { return CProfile::App(); }
    QRect StoredRect() const
    {
        CProfile& profile = CProfile::App();
        int nLeft = profile.Get(ProfileKeys::kLeft), nTop = profile.Get(ProfileKeys::kTop);
        // Right and bottom are stored as left plus width and top plus height, not as QRect's
        // inclusive edges: left 60 and right 960 mean a width of 900.
        return QRect(nLeft, nTop, profile.Get(ProfileKeys::kRight) - nLeft, profile.Get(ProfileKeys::kBottom) - nTop);
    }
    void ShowNormalAt(const QRect& rect)
    {
        // The normal state comes first so that the rectangle applies to a normal window, and the
        // pending move and resize events are handled before the caller looks at the profile.
        m_frame.showNormal();
        m_frame.setGeometry(rect);
        QApplication::processEvents();
    }

    // Declared first, so it is in place before the window is constructed and goes only after the
    // window is gone.
    CTempProfileFolder m_profileFolder;
    // The closing questions: uploaded history offered (ask), the save question (save changes?).
    int HistorySaves() const { return Count("ask: Do You want to save History Files?"); }
    int SaveQuestions() const { return Count("save changes? "); }
    // The shell logs its questions as text lines; matching a prefix leaves out the varying rest of
    // a line.
    int Count(const std::string& prefix) const
    {
        return static_cast<int>(std::ranges::count_if(m_shell.m_log, [&prefix](const std::string& line)
                                                      { return line.starts_with(prefix); }));
    }
    void SetUploadedHistory(bool bUploaded)
    {
        m_doc.m_anHistoryState[kHistoryFaultSummary] = bUploaded ? kDataFromRelay : kDataDefault;
    }
    // A loaded plug-in's mode object that answers the given texts, or none.
    void SetModeObject(bool bMode)
    {
        // The previous object goes first, so the document never holds more than the one it has to
        // release.
        m_doc.ReleaseModeObject();
        if (bMode)
            m_doc.m_pMode = new CAddressedRelayMode(m_plugIn, "VYR-7");
    }

    CScriptedDocumentShell m_shell;
    CQuorelDoc m_doc{&m_shell};
    CFakePlugInState m_plugIn;
    CFakeApplication m_app;
    CMainFrame m_frame;
};

TEST_F(MainFrame, SixPanesStartWithTheirStringsAndKeepTheirWidths)
{
    const struct
    {
        int m_nID;
        const char* m_pszText;
    } panes[] = {{0, "Ready"},      {59146, "STATUS"},      {59142, "CATALOG NUMBER"},
                 {59143, "SERIAL"}, {59144, "UNIT NUMBER"}, {59147, "UNIT NAME"},
                 {59145, "1.00"}};
    ASSERT_EQ(Bar().GetCount(), 7);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(Bar().GetItemID(i), panes[i].m_nID);
        EXPECT_EQ(Bar().GetPaneText(i), panes[i].m_pszText);
    }
    // Widths 44, 140, 77, 65, 200, 72 in the system's pixels keep their order in ours.
    auto width = [this](int nIndex) { return Bar().GetPane(nIndex)->width(); };
    // By the widths above, 44 < 65 < 72 < 77 < 140 < 200 gives the pane order 1, 4, 6, 3, 2, 5;
    // the order is checked, not the pixels.
    EXPECT_LT(width(1), width(4));
    EXPECT_LT(width(4), width(6));
    EXPECT_LT(width(6), width(3));
    EXPECT_LT(width(3), width(2));
    EXPECT_LT(width(2), width(5));
    EXPECT_EQ(m_frame.windowTitle(), "Quorel") << "no document title in the caption";
}

TEST_F(MainFrame, PanesShowTheDocumentOrTheLoadedPlugIn)
{
    struct CRow
    {
        const char* m_pszCase;
        bool m_bOnLine;
        bool m_bMode;
        std::vector<std::string> m_texts; // panes 1 to 6
    };
    // With a mode object, unit number and name come from the plug-in. The firmware does so only
    // off line, where 2.4 is shown as 2.40; on line the document's V5.41 is used.
    const CRow rows[] = {
        {"KZR on line",
         true,
         false,
         {"OnLine", "Cat #   730V0412-61110", "S/N   123456", "Unit #   0FF", "Name   FEEDER 1", "CPU   V5.41"}},
        {"VYR file off line",
         false,
         true,
         {"Offline", "Cat #   730V0412-61110", "S/N   123456", "Unit #   VYR-7", "Name   TRANSF", "CPU   2.40"}},
        {"VYR on line",
         true,
         true,
         {"OnLine", "Cat #   730V0412-61110", "S/N   123456", "Unit #   VYR-7", "Name   TRANSF", "CPU   V5.41"}},
    };
    for (const auto& row : rows)
    {
        m_doc.m_strConnection = row.m_bOnLine ? "OnLine" : "Offline";
        m_doc.m_model.m_bOnLine = row.m_bOnLine;
        SetModeObject(row.m_bMode);
        m_doc.m_model.m_strCatalog = "730V0412-61110";
        m_doc.m_strSerial = "123456";
        m_doc.m_strUnitAddress = "0FF";
        m_doc.m_strUnitName = "FEEDER 1";
        m_doc.m_strFirmware = "V5.41";
        m_plugIn.m_strUnitName = "TRANSF";
        m_plugIn.m_fFirmware = 2.4f;
        m_frame.UpdateStatusBar();
        for (int i = 1; i <= 6; ++i)
        {
            EXPECT_EQ(Bar().GetPane(i)->text().toStdString(), row.m_texts[static_cast<size_t>(i - 1)]) << row.m_pszCase;
        }
    }

    // A composed text is kept to the system's 511 characters.
    SetModeObject(false);
    m_doc.m_strUnitName = std::string(600, 'N');
    // The seven characters of the label and its spaces count as well, so 504 of the 600 letters
    // are left.
    EXPECT_EQ(CMainFrame::PaneText(ID_INDICATOR_NAME, m_doc).size(), 511u);
}

TEST_F(MainFrame, PanesShowTheDocumentFromTheirFirstPaint)
{
    m_doc.m_strConnection = "OnLine";
    m_doc.m_model.m_strCatalog = "730V0412-61110";
    m_doc.m_strSerial = "123456";
    m_doc.m_strUnitAddress = "001";
    m_doc.m_strUnitName = "FEEDER 1";
    m_doc.m_strFirmware = "V5.41";
    m_doc.m_model.m_bOnLine = 1;
    // Watching begins before the window is shown, and UpdateStatusBar is not called here: the
    // window has to fill the panes by itself before it draws them.
    CFirstPaint first(Bar());
    ShowNormalAt(QRect(0, 0, 1000, 640));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    QApplication::processEvents();
    const char* texts[] = {"OnLine",       "Cat #   730V0412-61110", "S/N   123456",
                           "Unit #   001", "Name   FEEDER 1",        "CPU   V5.41"};
    for (int i = 1; i <= 6; ++i)
    {
        EXPECT_EQ(first.Text(i), texts[i - 1]) << "no placeholder is ever drawn";
    }
}

TEST_F(MainFrame, AnIdleWindowPaintsNothingAndAChangeShowsOnceItsEventIsHandled)
{
    m_doc.m_strConnection = "Offline";
    m_doc.m_strSerial = "123456";
    ShowNormalAt(QRect(0, 0, 1000, 640));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    ASSERT_EQ(Bar().GetPane(3)->text().toStdString(), "S/N   123456");

    CWakeCounter wakes;
    wakes.RunIdle(300); // what showing the window left to do
    // Built after the first span so that the paints of showing the window are not counted.
    CPaintCounter counter(Bar());
    wakes.RunIdle(1000);
    EXPECT_EQ(counter.m_nPaints, 0) << "nothing changed, so nothing is drawn again";

    // A change comes with an event (a command, a relay's answer): the panes follow once it is handled.
    QMetaObject::invokeMethod(
        &m_frame, [this] { m_doc.m_strSerial = "654321"; }, Qt::QueuedConnection);
    // The queued change runs inside this span, and the panes follow with no call to
    // UpdateStatusBar.
    wakes.RunIdle(100);
    EXPECT_EQ(Bar().GetPane(3)->text().toStdString(), "S/N   654321");
    EXPECT_GT(counter.m_nPaints, 0) << "a changed text is drawn";
}

// The main window with its view, as the program shows it, left alone: nothing wakes it, neither the panes nor the
// monitor poll, unless a monitor window is open on line.
TEST_F(MainFrame, AnIdleMainWindowWakesNoTimerUnlessAMonitorIsOpenOnLine)
{
    CQuorelView& view = *new CQuorelView(m_doc, &m_frame);
    m_frame.setCentralWidget(&view);
    view.OnInitialUpdate();
    // A plain window is enough: the polling checked here depends on a monitor being open, not on
    // its content.
    view.SetMonitorFactory([](CQuorelView& parent, int) { return new QWidget(&parent, Qt::Window); });
    ShowNormalAt(QRect(0, 0, 1000, 640));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    m_doc.m_strConnection = "Offline";

    // A plug-in's listed monitor windows as Vyrpad reports them; kNotReported for a plug-in that does not say.
    struct CRow
    {
        const char* m_pszCase;
        bool m_bOnLine;
        bool m_bMode;
        int m_nKzrMonitors;
        int m_nPlugInMonitors;
        bool m_bPolls;
    };
    // Polling needs both a connection and an open monitor, the window's own or a plug-in's. A
    // plug-in that gives no count is polled on line as if it had one open.
    const CRow rows[] = {
        {"KZR off line", false, false, 0, 0, false},
        {"KZR on line", true, false, 0, 0, false},
        {"VYR off line", false, true, 0, 0, false},
        {"VYR on line", true, true, 0, 0, false},
        {"KZR off line, a monitor open", false, false, 1, 0, false},
        {"KZR on line, a monitor open", true, false, 1, 0, true},
        {"VYR off line, a monitor open", false, true, 0, 1, false},
        {"VYR on line, a monitor open", true, true, 0, 1, true},
        {"a plug-in that does not report its monitors, on line", true, true, 0, CPlugInMonitors::kNotReported, true},
    };
    CWakeCounter wakes;
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        // Clears the windows of the previous row before the mode changes, so each row starts from
        // no open monitor.
        view.CloseAllMonitors();
        SetModeObject(row.m_bMode);
        CPlugInMonitors::Report(row.m_nPlugInMonitors);
        m_doc.m_model.m_bOnLine = row.m_bOnLine;
        m_doc.m_strConnection = row.m_bOnLine ? "OnLine" : "Offline";
        if (row.m_nKzrMonitors > 0)
            view.OpenMonitor(249);
        wakes.RunIdle(100); // the change is taken in as the program goes idle
        ASSERT_EQ(Bar().GetPane(1)->text().toStdString(), m_doc.m_strConnection);
        EXPECT_EQ(view.IsPollClockRunning(), row.m_bPolls);
        // Only rows without polling and without an open monitor are held to complete silence.
        if (row.m_bPolls || row.m_nKzrMonitors + row.m_nPlugInMonitors > 0)
            continue;
        wakes.RunIdle(2200); // longer than a poll period
        EXPECT_EQ(wakes.m_nTimerEvents, 0) << "timer events went to " << testing::PrintToString(wakes.m_receivers);
        EXPECT_LE(wakes.m_nWakeUps, 2) << "asleep from the start of the span to its end";
    }
    view.CloseAllMonitors();
    // The report is static state, so it would otherwise last beyond this test.
    CPlugInMonitors::Withdraw();
}

TEST_F(MainFrame, CannotBeShrunkBelowItsSmallestSize)
{
    ShowNormalAt(QRect(10, 10, 300, 200));
    EXPECT_GE(m_frame.width(), 800);
    EXPECT_GE(m_frame.height(), 580);
}

TEST_F(MainFrame, PlacementFromTheProfileAsStartUpDoesIt)
{
    struct CRow
    {
        int m_nMinMax;
        QRect m_stored; // null: no rectangle stored
        Qt::WindowState m_eState;
        QRect m_expected;
    };
    // 2 minimises, 3 restores the stored rectangle, and the remaining values tried, 0, 1 and 7,
    // maximise.
    const CRow rows[] = {
        {2, {}, Qt::WindowMinimized, {}}, {3, QRect(100, 80, 900, 620), Qt::WindowNoState, QRect(100, 80, 900, 620)},
        {3, {}, Qt::WindowNoState, {}}, // an empty rectangle at 0,0: the smallest size there
        {0, {}, Qt::WindowMaximized, {}}, {1, {}, Qt::WindowMaximized, {}},
        {7, {}, Qt::WindowMaximized, {}},
    };
    for (const auto& row : rows)
    {
        // A fresh profile for each row keeps a rectangle written by one from being read by the
        // next.
        CTempProfileFolder folder;
        Profile().Write(ProfileKeys::kMinMax, row.m_nMinMax);
        if (!row.m_stored.isNull())
        {
            Profile().Write(ProfileKeys::kLeft, row.m_stored.left());
            Profile().Write(ProfileKeys::kTop, row.m_stored.top());
            Profile().Write(ProfileKeys::kRight, row.m_stored.left() + row.m_stored.width());
            Profile().Write(ProfileKeys::kBottom, row.m_stored.top() + row.m_stored.height());
        }
        // RestorePlacement works here on a window with neither document nor application set, built
        // after the row's profile is written.
        CMainFrame frame;
        ASSERT_TRUE(frame.Create());
        frame.RestorePlacement();
        QApplication::processEvents();
        EXPECT_TRUE(frame.isVisible());
        // Other state bits, such as the active one, are masked out, as they depend on the window
        // system.
        EXPECT_EQ(frame.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), row.m_eState) << row.m_nMinMax;
        if (!row.m_expected.isNull())
        {
            EXPECT_EQ(frame.geometry(), row.m_expected) << row.m_nMinMax;
        }
        if (row.m_nMinMax == 3 && row.m_stored.isNull())
        {
            // The window system keeps the window's frame on the screen: at 0,0.
            EXPECT_EQ(frame.frameGeometry().topLeft(), QPoint(0, 0));
            EXPECT_GE(frame.width(), 800);
            EXPECT_GE(frame.height(), 580);
            // The upper bound shows that the window took its smallest size and not some larger
            // default.
            EXPECT_LT(frame.width(), 820);
        }
        EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), row.m_nMinMax) << "placing it writes nothing";
    }
}

TEST_F(MainFrame, KeepsItsPlacementOnceStartUpHasPlacedIt)
{
    ShowNormalAt(QRect(50, 40, 850, 600));
    EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), 0) << "not before the placement flag is set";

    m_app.m_bPlacement = true;
    ShowNormalAt(QRect(60, 50, 900, 640));
    // Stored as the window moves, without a close: 3 is the normal state, 1 the maximised one.
    EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), 3);
    EXPECT_EQ(StoredRect(), QRect(60, 50, 900, 640));

    m_frame.showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), 1);

    // Maximised when it closes: "MinMax" stays 1, the rectangle keeps the last normal one.
    EXPECT_TRUE(m_frame.close());
    EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), 1);
    EXPECT_EQ(StoredRect(), QRect(60, 50, 900, 640));
    EXPECT_FALSE(m_app.m_bPlacement);
}

TEST_F(MainFrame, CloseIsRefusedWhileATransferRuns)
{
    m_app.m_bPlacement = true;
    ShowNormalAt(QRect(60, 50, 900, 640));
    Profile().Write(ProfileKeys::kSettingsPage, 5);
    // Written after the move, which had stored 3, so that a refused close that touched the
    // placement would show.
    Profile().Write(ProfileKeys::kMinMax, 1);
    m_doc.m_bTransferBusy = 1;
    SetUploadedHistory(true);
    EXPECT_FALSE(m_frame.close());
    EXPECT_TRUE(m_frame.isVisible());
    EXPECT_EQ(HistorySaves() + SaveQuestions() + m_app.m_nHangUps, 0) << "nothing is asked";
    EXPECT_TRUE(m_app.m_bPlacement);
    EXPECT_EQ(Profile().Get(ProfileKeys::kSettingsPage), 5);
    EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), 1);
}

TEST_F(MainFrame, CancelledSaveQuestionKeepsTheWindowButHangsUpAndResetsThePage)
{
    ShowNormalAt(QRect(60, 50, 900, 640));
    m_app.m_bPlacement = true;
    Profile().Write(ProfileKeys::kSettingsPage, 5);
    SetUploadedHistory(true);
    m_shell.m_eSaveAnswer = IDocumentShell::kSaveCancel;
    // Cancel stops the close but not its other effects: the history offer, the hang-up, the page
    // reset and the clearing of the placement flag still take place, so a second attempt hangs up
    // again.
    EXPECT_FALSE(m_frame.close());
    EXPECT_TRUE(m_frame.isVisible());
    EXPECT_EQ(HistorySaves(), 1) << "uploaded history is offered once";
    EXPECT_EQ(SaveQuestions(), 1);
    EXPECT_EQ(m_app.m_nHangUps, 1);
    EXPECT_EQ(Profile().Get(ProfileKeys::kSettingsPage), 0);
    EXPECT_EQ(Profile().Get(ProfileKeys::kMinMax), 3);
    EXPECT_EQ(StoredRect(), QRect(60, 50, 900, 640));
    EXPECT_FALSE(m_app.m_bPlacement) << "and stays clear for the rest of the run";

    m_shell.m_eSaveAnswer = IDocumentShell::kSaveNo;
    SetUploadedHistory(false);
    EXPECT_TRUE(m_frame.close());
    EXPECT_EQ(HistorySaves(), 1);
    EXPECT_EQ(m_app.m_nHangUps, 2);
}

TEST_F(MainFrame, ExitClosesAndHelpGoesToTheHelpService)
{
    CRecordingHelp help;
    m_frame.show();
    QMenu* helpMenu = m_frame.GetMenu()->FindPopup({"&Help"});
    ASSERT_NE(helpMenu, nullptr);
    // Popping the menu up sends its aboutToShow signal, as real use would before an item is
    // chosen.
    helpMenu->popup(QPoint(0, 0));
    helpMenu->hide();
    m_frame.GetMenu()->FindAction(ID_HELP_FINDER)->trigger();
    EXPECT_TRUE(m_frame.ExecuteCommand(ID_HELP));
    EXPECT_TRUE(m_frame.ExecuteCommand(ID_CONTEXT_HELP));
    EXPECT_EQ(help.m_nContents, 2);
    EXPECT_EQ(help.m_nContext, 1);

    EXPECT_TRUE(m_frame.ExecuteCommand(ID_APP_EXIT));
    EXPECT_TRUE(m_frame.isVisible()) << "the close is posted";
    QApplication::processEvents();
    EXPECT_FALSE(m_frame.isVisible());
}

TEST_F(MainFrame, MenuSwitchingPutsTheFamilysMenuOnTheWindow)
{
    ASSERT_TRUE(m_frame.SetMainMenu(IDR_VYRMENU, 5.41f));
    EXPECT_EQ(m_frame.GetMainMenuId(), IDR_VYRMENU);
    EXPECT_NE(m_frame.GetMenu()->FindAction(32861), nullptr);
    // The main menu does have 32778, so its absence here shows that the old menu was replaced, not
    // added to.
    EXPECT_EQ(m_frame.GetMenu()->FindAction(32778), nullptr);

    ASSERT_TRUE(m_frame.SetMainMenu(IDR_MAINFRAME, 5.41f));
    EXPECT_EQ(m_frame.GetMenu()->FindAction(32778)->text(), "&DFR Data ");
    EXPECT_NE(m_frame.GetMenu()->FindPopup({"&Control", "&DFR Data "}), nullptr);
    // An unknown menu ID is refused, and the window goes on reporting the menu it had.
    EXPECT_FALSE(m_frame.SetMainMenu(4711, 5.41f));
    EXPECT_EQ(m_frame.GetMainMenuId(), IDR_MAINFRAME);
}

TEST_F(MainFrame, ScreenshotOfTheMainWindowIsKeptForAPersonToLookAt)
{
    m_doc.m_strConnection = "OnLine";
    m_doc.m_model.m_strCatalog = "730V0412-61110";
    m_doc.m_strSerial = "123456";
    m_doc.m_strUnitAddress = "001";
    m_doc.m_strUnitName = "FEEDER 1";
    m_doc.m_strFirmware = "V5.41";
    m_doc.m_model.m_bOnLine = 1;
    ShowNormalAt(QRect(0, 0, 1000, 640));
    m_frame.UpdateStatusBar();
    QApplication::processEvents();
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    QString path = QString(QUOREL_TEST_ARTIFACTS) + "/main-window.png";
    QPixmap shot = m_frame.grab();
    // The picture itself is not compared with anything, just its size and that it could be saved.
    EXPECT_EQ(shot.size(), m_frame.size());
    EXPECT_TRUE(shot.save(path));
}
} // namespace
