/*
 * Opens the Qt monitor windows through CMonitorManager on a fake relay, then compares control
 * texts, enabled states, geometry, the poll list and the relay's log of calls. A test fills the
 * relay's records before a Show call, because opening a window on line reads them at once; later
 * changes appear when PollNextMonitor reaches that window's turn. The fixture shares a relay, a
 * relay state and a manager among the steps of a test, while message boxes are answered by script
 * and kept for comparison. Tests about lifetime or several relay types build a manager of their
 * own.
 */
#include "vyrpad/monitor/MonitorManager.h"
#include "vyrpad/monitor/VyrAcquisitionStatusDlg.h"
#include "vyrpad/monitor/VyrLoadValuesDlg.h"
#include "vyrpad/monitor/model/MonitorIds.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "platform/PlugInMonitors.h"
#include "platform/ui/MainWindow.h"

#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeVyrMonitorRelay.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// The plug-in's monitor windows opened, polled and closed through their manager, offscreen, on a fake relay.

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// Message boxes answered at once; a test can act while one is up.
class CBoxesWithHook : public CScriptedMessageBoxes
{
public:
    // The hook runs before the base class answers, so it sees the program just as it was when the
    // box came up.
    int Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent) override
    {
        if (m_whileShown)
            m_whileShown();
        return CScriptedMessageBoxes::Show(text, caption, nType, parent);
    }
    // Empty by default, and then a box is simply answered. A hook that captures locals by
    // reference must not run after those locals are gone.
    std::function<void()> m_whileShown;
};

// A failed ASSERT here ends this helper and marks the test failed, but the calling test runs on.
void Grab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

class VyrMonitorDlgTest : public testing::Test
{
protected:
    // GetWindow's result is used without a null check, so the kind must have been shown earlier in
    // the test.
    std::string Text(CMonitorManager::EKind kind, int nID) { return m_manager.GetWindow(kind)->GetDlgItemText(nID); }
    // Ids come in poll order, so a comparison with ElementsAre also checks where a window was put
    // in the list.
    std::vector<int> Listed() const
    {
        std::vector<int> ids;
        for (int i = 0; i < m_manager.PollList().GetCount(); ++i)
            ids.push_back(m_manager.PollList().GetId(i));
        return ids;
    }

    // Order matters: the manager is built from the relay and the state, so it is declared after
    // them. Destruction runs backwards, so the manager goes first, while the relay and the
    // scripted boxes still exist.
    CBoxesWithHook m_boxes;
    CFakeVyrMonitorRelay m_relay;
    CVyrRelayState m_state;
    CMonitorManager m_manager{m_relay, m_state};
};

TEST_F(VyrMonitorDlgTest, AMonitorOpensOnceShowsTheRelaysValuesAndClosesOnlyThroughItsCloseBox)
{
    // Type 5 draws on both load records: the phase current below comes from m_load3, the energy
    // from m_load.
    m_relay.m_nRelayType = 5;
    m_relay.m_load3.m_alPhaseMagnitude[0] = 412;
    m_relay.m_load.m_alPower[14] = 12345;
    m_relay.m_load.m_nModeWord = 0x08;
    // The low two bits count windings from zero, so 2 names winding 3; 0x04 is clear, which means
    // wye. Only this record carries the 2, so the heading must come from m_load3. With 0x08 the
    // energies are in mega units: 12345 shows as 12.345.
    m_relay.m_load3.m_nModeWord = 0x08 | 0x02;
    m_manager.ShowLoadValues();
    CVyrMonitorDlg* pWindow = m_manager.GetWindow(CMonitorManager::kLoadValues);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(pWindow->windowTitle().toStdString(), "Load Values");
    EXPECT_EQ(Text(CMonitorManager::kLoadValues, 2300), "412  ");
    EXPECT_EQ(Text(CMonitorManager::kLoadValues, 2335), "12.345  ");
    EXPECT_EQ(Text(CMonitorManager::kLoadValues, 3998), "METER MODE: WINDING 3, WYE CONNECTED VT'S");
    EXPECT_EQ(Text(CMonitorManager::kLoadValues, 3441), "MegaWatt-Hours");
    EXPECT_TRUE(DialogDriver::Enabled(*pWindow, 2400));
    EXPECT_EQ(m_relay.m_nHolds, 0) << "the link is given back after the first read";
    Grab(*pWindow, "vyr-load-values");

    // Showing a kind that is already open must leave the list at one entry, or the window would
    // get two turns in a round.
    m_manager.ShowLoadValues();
    EXPECT_THAT(Listed(), ElementsAre(IDD_VYR_LOAD_VALUES)) << "no second window of the kind";

    CScriptedPrintService printers; // Enter presses the push button that has the focus
    printers.m_bCancel = true;
    for (auto key : {Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(pWindow, key);
    EXPECT_TRUE(pWindow->isVisible()) << "Esc and Enter leave a monitor open";

    // A second window is open before the first closes, so the list check proves that just the
    // closed window's id is taken out.
    m_manager.ShowDemandValues();
    pWindow->close();
    EXPECT_FALSE(pWindow->isVisible());
    EXPECT_THAT(Listed(), ElementsAre(IDD_VYR_DEMAND_VALUES));
    // Closing hides the window and frees its screen but keeps the object, so pWindow is still
    // valid here and for the comparison after reopening.
    EXPECT_EQ(static_cast<CVyrLoadValuesDlg*>(pWindow)->GetScreen(), nullptr) << "its records are freed";

    m_manager.ShowLoadValues();
    EXPECT_EQ(m_manager.GetWindow(CMonitorManager::kLoadValues), pWindow) << "the same object again";
    EXPECT_THAT(Listed(), ElementsAre(IDD_VYR_DEMAND_VALUES, IDD_VYR_LOAD_VALUES));
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

// Mended: Load Values and the I/O status windows, made without a parent, went behind the main window at a click on its
// menu. Every monitor window is owned by the main window: kept above it and minimised with it.
TEST_F(VyrMonitorDlgTest, EveryMonitorWindowIsOwnedByTheMainWindow)
{
    m_relay.m_nRelayType = 5;
    QWidget main;
    // The main window is shown first because a top-level widget has no window handle until its
    // native window is made, and the owner check below compares handles.
    main.show();
    SetMainWindow(&main);
    for (auto show : {&CMonitorManager::ShowLoadValues, &CMonitorManager::ShowDifferentialValues,
                      &CMonitorManager::ShowDemandValues, &CMonitorManager::ShowMaxMinDemand,
                      &CMonitorManager::ShowPhysicalIO, &CMonitorManager::ShowLogicalInputStatus,
                      &CMonitorManager::ShowLogicalOutputStatus, &CMonitorManager::ShowAcquisitionStatus})
        (m_manager.*show)();
    // Walks the kinds as integers, so it relies on their being numbered without gaps from
    // kLoadValues to kAcquisitionStatus.
    for (int kind = CMonitorManager::kLoadValues; kind <= CMonitorManager::kAcquisitionStatus; ++kind)
    {
        CVyrMonitorDlg* pWindow = m_manager.GetWindow(static_cast<CMonitorManager::EKind>(kind));
        ASSERT_NE(pWindow, nullptr);
        SCOPED_TRACE(pWindow->windowTitle().toStdString());
        EXPECT_TRUE(pWindow->isVisible());
        EXPECT_EQ(pWindow->windowHandle()->transientParent(), main.windowHandle());
    }
    // The main widget is a local and dies with this test, before the fixture's manager, so the
    // registered pointer is cleared first.
    SetMainWindow(nullptr);
}

// The program's poll timer runs only while a tick can refresh one of the plug-in's windows: it knows how many are
// listed from the manager.
TEST_F(VyrMonitorDlgTest, TheProgramIsToldHowManyWindowsAreListed)
{
    // The optional lets the test end the manager's life at a chosen moment. The count has to
    // follow this manager, which was made after the fixture's.
    std::optional<CMonitorManager> manager;
    manager.emplace(m_relay, m_state);
    EXPECT_EQ(CPlugInMonitors::Reported(), 0);
    manager->ShowLoadValues();
    manager->ShowDemandValues();
    // Load Values is already open, so this call adds nothing: the count is 2, not 3.
    manager->ShowLoadValues();
    EXPECT_EQ(CPlugInMonitors::Reported(), 2);
    manager->GetWindow(CMonitorManager::kLoadValues)->close();
    EXPECT_EQ(CPlugInMonitors::Reported(), 1);
    manager->GetWindow(CMonitorManager::kDemandValues)->close();
    EXPECT_EQ(CPlugInMonitors::Reported(), 0);
    manager->ShowDemandValues();
    // Demand Values is still listed when the manager goes, so the report must change from 1 to
    // kNotReported and not stay at the last count.
    manager.reset();
    EXPECT_EQ(CPlugInMonitors::Reported(), CPlugInMonitors::kNotReported) << "no manager, nothing known";
}

// Mended: the Load Values window was 1276 pixels wide, the third winding's rows lay 25 pixels apart against the
// first two's 28 and 29, and the template's phase-to-phase labels were missing.
TEST_F(VyrMonitorDlgTest, LoadValuesFitsASmallScreenWithOneRowPitchForEveryWinding)
{
    m_relay.m_nRelayType = 5;
    m_manager.ShowLoadValues();
    CVyrMonitorDlg* pWindow = m_manager.GetWindow(CMonitorManager::kLoadValues);
    ASSERT_NE(pWindow, nullptr);
    // Pending show and layout events are handled first; positions and sizes measured earlier might
    // not be final.
    QApplication::processEvents();
    EXPECT_LE(pWindow->width(), 800);
    EXPECT_LE(pWindow->height(), 600);
    // Heights are taken in the window's coordinates, since y() alone is relative to a control's
    // parent and would not compare across group boxes.
    auto top = [pWindow](int nID) { return pWindow->GetDlgItem(nID)->mapTo(pWindow, QPoint(0, 0)).y(); };
    // Every winding's rows at the first winding's heights (magnitudes and angles), each row one pitch (to a pixel
    // of rounding) under the one before; IG one more row down.
    for (int i = 0; i < 7; ++i)
        for (int nID : {2314, 2372, 2379, 2400, 2407})
            EXPECT_EQ(top(nID + i), top(2300 + i)) << nID + i;
    // The pitch is measured from the first two rows instead of being written down, so the test
    // holds for other fonts and scales.
    const int nPitch = top(2301) - top(2300);
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(top(2300 + i) - top(2299 + i), nPitch, 1) << i;
    // 2406 is the last of the seven rows starting at 2400, so the ground current at 4000 belongs
    // one pitch below it, with its angle, 4001, at the same height.
    EXPECT_NEAR(top(4000) - top(2406), nPitch, 1);
    EXPECT_EQ(top(4001), top(4000));

    // The prefix also matches labels such as "kVarHr-A", so the check asks for a superset and not
    // for an exact list.
    std::vector<std::string> labels;
    for (const QLabel* label : pWindow->findChildren<QLabel*>())
        if (label->text().startsWith("kV"))
            labels.push_back(label->text().toStdString());
    EXPECT_THAT(labels, testing::IsSupersetOf({"kVan", "kVbn", "kVcn", "kVab", "kVac", "kVca"}));
    Grab(*pWindow, "vyr-load-values-small-screen");
}

// Mended: without voltage inputs the group was greyed but its "kVab", "kVac" and "kVca" were drawn as active.
TEST_F(VyrMonitorDlgTest, WithoutVoltageInputsEveryTextOfTheVoltageGroupIsGreyed)
{
    for (int nRelayType : {3, 5}) // three windings without and with voltage inputs
    {
        m_relay.m_nRelayType = nRelayType;
        // A new manager for each pass opens the window afresh for the relay type just set, and
        // takes it away at the end of the pass.
        CMonitorManager manager{m_relay, m_state};
        manager.ShowLoadValues();
        CVyrMonitorDlg* pWindow = manager.GetWindow(CMonitorManager::kLoadValues);
        ASSERT_NE(pWindow, nullptr);
        QApplication::processEvents();
        const bool bVoltage = nRelayType == 5;
        const QWidget* pGroup = pWindow->GetDlgItem(3999);
        EXPECT_EQ(pGroup->isEnabled(), bVoltage);
        // Labels are picked by where they lie, not by their parent, so a text drawn inside the
        // group counts whoever owns it.
        const QRect group(pGroup->mapTo(pWindow, QPoint(0, 0)), pGroup->size());
        // The count guards the loop: without it, a search that found no labels would pass. The sum
        // expected below is 15 + 3 + 2 + 6 + 36 = 62.
        int nInside = 0;
        for (const QLabel* label : pWindow->findChildren<QLabel*>())
            if (label != pGroup && group.contains(QRect(label->mapTo(pWindow, QPoint(0, 0)), label->size())))
            {
                ++nInside;
                EXPECT_EQ(label->isEnabled(), bVoltage) << nRelayType << " \"" << label->text().toStdString() << "\"";
            }
        // Five voltage rows of three, three phase-to-phase labels, two headings, the frequency and power factor
        // rows of three, and two power blocks of two headings and four rows of four.
        EXPECT_EQ(nInside, 5 * 3 + 3 + 2 + 2 * 3 + 2 * (2 + 4 * 4)) << "every label and value of the group";
        if (!bVoltage)
            Grab(*pWindow, "vyr-load-values-no-voltage");
    }
}

TEST_F(VyrMonitorDlgTest, EachTickRefreshesOneWindowInTurnAndOffLineReadsNothing)
{
    // Type 2 has two windings and no voltage inputs, which is why the two-winding reads are
    // expected and control 2360 is greyed.
    m_relay.m_nRelayType = 2;
    m_manager.PollNextMonitor();
    EXPECT_THAT(m_relay.m_calls, IsEmpty()) << "no window open";

    m_manager.ShowDemandValues();
    m_manager.ShowDifferentialValues();
    m_manager.ShowMaxMinDemand();
    // Opening the three windows has already read the relay, so the log is emptied to hold the
    // ticks' calls alone.
    m_relay.m_calls.clear();
    // Set after the window was opened, so 77 can reach the screen only through a tick.
    m_relay.m_demand.m_alCurrentDemand[2] = 77;
    // Four ticks for three windows: the fourth comes round to Demand Values again.
    for (int n = 0; n < 4; ++n)
        m_manager.PollNextMonitor();
    EXPECT_THAT(m_relay.m_calls,
                ElementsAre("GetVyrDemandVals", "GetVyrDiffMeterVals", "GetVyrPeakVals", "GetVyrDemandVals"));
    EXPECT_EQ(Text(CMonitorManager::kDemandValues, 2358), "77  ");
    EXPECT_FALSE(DialogDriver::Enabled(*m_manager.GetWindow(CMonitorManager::kDemandValues), 2360))
        << "no voltage inputs";

    m_relay.m_bConnected = false;
    m_relay.m_calls.clear();
    // Three ticks give each open window its turn, so none of them reads while off line.
    for (int n = 0; n < 3; ++n)
        m_manager.PollNextMonitor();
    EXPECT_THAT(m_relay.m_calls, IsEmpty());
    EXPECT_EQ(Text(CMonitorManager::kDemandValues, 2358), "77  ") << "the last values stay";
    EXPECT_EQ(Text(CMonitorManager::kDemandValues, 3998), "WINDING 2, WYE CONNECT VT");
}

TEST_F(VyrMonitorDlgTest, AcquisitionStatusShowsTheCaptureAndItsFailures)
{
    // 0x43 holds 0x40, single shot, and a record type of 3, which reads "1/64 Cycle"; 0x80,
    // append, is clear.
    m_relay.m_nWcapMode = 0x43;
    m_relay.m_nWcapRemaining = 5;
    m_relay.m_nWcapRunning = 1;
    m_manager.ShowAcquisitionStatus();
    CVyrMonitorDlg* pWindow = m_manager.GetWindow(CMonitorManager::kAcquisitionStatus);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_REMAINING), "Remaining Records:          5");
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_SINGLE_SHOT), "Single Shot Mode:             On");
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_RECORD_TYPE),
              "Record Type:                    1/64 Cycle");
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_APPEND), "Append Rec Mode:           Off");
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_STATUS), "WFC Status:                      Running");
    Grab(*pWindow, "vyr-acquisition-status");

    // A tick that comes while the failure's message box is up refreshes nothing: boxes never pile up.
    m_relay.m_nResult = 0;
    // Starts at a value no hold count takes, so the later comparison with 1 also proves that the
    // hook ran.
    int nHoldsWhileShown = -1;
    // Stands for two timer ticks arriving while the box is up. The read still fails, so if they
    // were let through each would raise a further box and run this hook again.
    m_boxes.m_whileShown = [&]
    {
        nHoldsWhileShown = m_relay.m_nHolds;
        m_manager.PollNextMonitor();
        m_manager.PollNextMonitor();
    };
    m_manager.PollNextMonitor();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Failed to Get Waveform Capture Status!"));
    // One call came from opening the window and one from the failing tick; the two ticks inside
    // the hook add none.
    EXPECT_THAT(m_relay.m_calls, ElementsAre("GetVyrWcapStat", "GetVyrWcapStat"));
    EXPECT_EQ(nHoldsWhileShown, 1) << "the link is held while the box is up";
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_SINGLE_SHOT), "Single Shot Mode:             On");

    // The relay still fails, so the next tick raises a second box, this time without nested ticks.
    m_boxes.m_whileShown = nullptr;
    m_manager.PollNextMonitor();
    EXPECT_EQ(m_boxes.Texts().size(), 2u) << "the next tick tries again";
}

TEST_F(VyrMonitorDlgTest, OpeningTheAcquisitionWindowOffLineSaysSoAndKeepsTheTemplateTexts)
{
    m_relay.m_bConnected = false;
    m_manager.ShowAcquisitionStatus();
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Currently Not Online."));
    EXPECT_EQ(Text(CMonitorManager::kAcquisitionStatus, IDC_ACQ_STATUS), "WFC Status:                    ---");
    // Opening is the user's act and is answered with a message, whereas a tick off line stays
    // silent, so the count remains 1.
    m_manager.PollNextMonitor();
    EXPECT_EQ(m_boxes.Texts().size(), 1u) << "a refresh off line says nothing";
}

TEST_F(VyrMonitorDlgTest, ClosingAnUnlistedWindowSaysSoAndTheManagerTakesOpenWindowsWithIt)
{
    // No window has been opened, so the id is not in the list and the removal reports it in a box.
    m_manager.RemoveMonitor(IDD_VYR_LOAD_VALUES);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("RemoveMonitor: Window not found !"));
    {
        // The relay is declared before the manager and so outlives it while the manager takes down
        // its two open windows.
        CFakeVyrMonitorRelay relay;
        CMonitorManager manager(relay, m_state);
        manager.ShowLoadValues();
        manager.ShowMaxMinDemand();
    }
    // The one text is still that of the removal above, so taking down listed windows did not end
    // in "Window not found".
    EXPECT_EQ(m_boxes.Texts().size(), 1u) << "no message when the plug-in goes with windows open";
}
} // namespace
