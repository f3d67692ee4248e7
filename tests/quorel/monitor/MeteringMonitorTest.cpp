/*
 * Drives the load, demand, max/min demand and power quality windows end to end against a simulated
 * relay. The tests fill the relay's data sets, open windows through the menu command path and read
 * the control texts back; a tick handed straight to the poll repeats the read without waiting for
 * real time. The document supplies the port and relay settings and holds the windows' report
 * copies, while the view keeps the list of open windows. Relay data and faults have to be in place
 * before a window opens or the poll ticks, since those are the moments the relay is read.
 */
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/monitor/DemandValuesDlg.h"
#include "quorel/monitor/LoadValuesDlg.h"
#include "quorel/monitor/MaxMinDemandDlg.h"
#include "quorel/monitor/MeteringWindows.h"
#include "quorel/monitor/MonitorCommands.h"
#include "quorel/monitor/MonitorPQMDlg.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/TimeService.h"
#include "protocol/link/MessObj.h"
#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/MeteringDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// The ASSERT returns from this helper only, so a test carries on after a folder that could not be
// made, though it is marked as failed. mkpath also succeeds when the folder already exists.
void SaveGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// Binary mode keeps line endings as they are, so two files can be compared byte for byte. A file
// that does not open gives an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A KZR6100X on line at unit address 1 on the simulated relay, with KzrProtocol bound, and the view whose poll
// refreshes the metering windows it opens.
class MeteringMonitorTest : public testing::Test
{
protected:
    // Builds from the outside in: process settings and clock, then the relay with its data, then
    // the document, and last the view and commands that work on that document.
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // tm_year counts from 1900 and tm_mon from 0, so this is 14 December 2026, 09:30. The time
        // zone is set to UTC first, so that the conversion from local time gives the same instant
        // on any machine.
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        m_time.SetWallClock(FromLocalTime(local));

        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        CUnitDataSets::Install(*m_sim);
        // The handle is kept because tests replace the metering values later, while the relay is
        // already connected.
        m_metering = CMeteringDataSets::Install(*m_sim);
        CSettingsDataSets::Install(*m_sim);
        ASSERT_TRUE(m_link.Connect(*m_sim));

        doc.ResetToDefaults();
        // Initialize runs before the port fields are assigned, so that the values below are the
        // ones that stand.
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        // With this flag cleared the windows open without any traffic to the relay, as the
        // off-line test checks.
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 2;
        doc.m_model.m_strCatalog = "930E0212-61110";
        doc.SetFirmware(5.41f);
        doc.m_strSerial = "12345";
        doc.m_strUnitAddress = "001";
        doc.m_strUnitName = "FEEDER 7";

        m_pView = std::make_unique<CQuorelView>(doc);
        // The view gets its windows from this factory, so it is set before a command can ask for
        // one.
        m_pView->SetMonitorFactory(&CreateMeteringMonitor);
        m_pView->OnInitialUpdate();
        m_commands = std::make_unique<CMonitorCommands>(doc);
        m_commands->AttachView(m_pView.get());
    }
    // The windows go first, while view, document and relay still exist. The commands hold a plain
    // pointer to the view and are released before it, and the link lets go of the relay before
    // m_sim is destroyed.
    void TearDown() override
    {
        m_pView->CloseAllMonitors();
        m_commands.reset();
        m_pView.reset();
        m_link.Disconnect(m_sim.get());
    }

    // The menu command, as the frame routes it.
    template <class T> T* Open(int nCommand, int nDialogId)
    {
        // A refused command is recorded as a failure but does not stop here. The result is null
        // when no window has this ID or it is of another type, so callers check it before use.
        EXPECT_TRUE(m_commands->OnCmdMsg(nCommand, CN_COMMAND));
        return dynamic_cast<T*>(m_pView->FindMonitor(nDialogId));
    }
    // Calls the poll's timer handler directly, so one refresh has finished when this returns and
    // no test depends on a running timer.
    void Tick() { m_pView->GetMonitorPoll().OnTimer(CMonitorPoll::kTimerId); }

    // The readings are raw relay integers, distinct enough that a swapped channel shows up in the
    // window or in the printed row.
    CMeteringDataSets::CLoad Load() const
    {
        CMeteringDataSets::CLoad load;
        // Magnitude and angle alternate: 100 at 0, 101 at 240 and 102 at 120 degrees for the
        // phases, then 5 at 0 for the neutral.
        load.m_anCurrents = {100, 0, 101, 240, 102, 120, 5, 0};
        load.m_anSequenceCurrents = {0, 0, 100, 0, 1, 0};
        // Voltages are in hundredths, so 720 is shown as 7.20; the frequency of 6000 below becomes
        // 60.00 in the same way.
        load.m_anVoltages = {720, 0, 720, 240, 720, 120};
        load.m_anSequenceVoltages = {719, 0, 2, 0};
        // The four kW values come first, phases and then total, followed by the kVAR values, which
        // start with the -1 that the window shows for phase A.
        load.m_anPowers = {700, 700, 700, 2100, -1, 0, 0, -3, 0, 0, 0, 12345, 0, 0, 0, 678};
        load.m_nFrequency = 6000;
        // 0x5F is 95, shown as 0.95 leading. The same value with the top bit set, 0xDF, is shown
        // as lagging.
        load.m_nPowerFactor = 0x5F;
        return load;
    }

    // Members are destroyed in reverse order, so the document declared here outlives the view and
    // the commands that refer to it.
    CFakeTimeService m_time;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CMeteringDataSets> m_metering;
    std::unique_ptr<CQuorelView> m_pView;
    std::unique_ptr<CMonitorCommands> m_commands;
};

TEST_F(MeteringMonitorTest, LoadOpensOneWindowThatThePollRefreshes)
{
    m_metering->SetLoad(Load());
    CLoadValuesDlg* dlg = Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->GetWindowText(), "Load Values (Wye Connected)");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_IA), "100  ");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_KVAN), "7.20  ");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_FREQUENCY), "60.00  ");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_POWER_FACTOR), "0.95  ");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_SENSE), "Leading");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_KVAR), "-1  ");
    SaveGrab(*dlg, "monitor-load-values.png");

    // Repeating the command has to find the window already listed; a second one would mean two
    // windows refreshed for the same data.
    EXPECT_EQ(Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES), dlg) << "the open window, not a second";
    EXPECT_EQ(m_pView->GetMonitorCount(), 1);

    CMeteringDataSets::CLoad changed = Load();
    changed.m_anCurrents[0] = 321;
    changed.m_nPowerFactor = 0xDF;
    // Bit 0 marks a delta connection. It changes the caption and withdraws the per-phase powers,
    // while the three-phase total of 2100 stays readable.
    changed.m_nFlags = 0x01;
    m_metering->SetLoad(changed);
    Tick();
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_IA), "321  ");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_SENSE), "Lagging");
    EXPECT_EQ(dlg->GetWindowText(), "Load Values (Delta Connected)");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_KW), "- - - -  ");
    EXPECT_FALSE(dlg->IsDlgItemEnabled(IDC_LOAD_KW));
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_KW + 3), "2100  ");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    // The lock and the port handle are both checked, since a refresh that kept either would block
    // the next user of the port.
    EXPECT_FALSE(CLinkInUse::IsHeld());
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the link closed after the refresh";
}

TEST_F(MeteringMonitorTest, EnterAndEscLeaveTheWindowOpenAndItsCloseBoxEndsIt)
{
    CScriptedPrintService printers; // Enter presses the push button that has the focus
    // Return can land on the print button, and the scripted service then answers with a cancel
    // instead of printing.
    printers.m_bCancel = true;
    CLoadValuesDlg* dlg = Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES);
    ASSERT_NE(dlg, nullptr);
    QTest::keyClick(dlg, Qt::Key_Escape);
    QTest::keyClick(dlg, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(m_pView->GetMonitorCount(), 1);

    // QPointer turns null when the widget is destroyed, which makes the deletion visible; dlg
    // itself must not be used after that.
    QPointer<QWidget> closed(dlg);
    dlg->close();
    // Outside a running event loop Qt holds deferred deletions back, so they are delivered by hand
    // before the checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(m_pView->GetMonitorCount(), 0);
    EXPECT_THAT(boxes.Texts(), IsEmpty()) << "the window was in the list";
}

TEST_F(MeteringMonitorTest, AFailedReadShowsItsMessageAndTheNextTickGoesOn)
{
    m_metering->SetLoad(Load());
    CLoadValuesDlg* dlg = Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES);
    ASSERT_NE(dlg, nullptr);
    CMeteringDataSets::CLoad changed = Load();
    changed.m_anCurrents[0] = 222;
    m_metering->SetLoad(changed);
    // Every reply of this refresh carries a wrong echo: the configuration is not taken over, the load read fails.
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 1000});
    Tick();
    // The fault count of 1000 is far more than one refresh uses up, so the rest is removed or the
    // next tick would fail too.
    m_sim->ClearFaults();
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Get Load Metered Data!"));
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_IA), "100  ") << "the last good values stay";
    // The poll must survive the failure: this tick picks up 222, and the message count stays at
    // one.
    Tick();
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_IA), "222  ");
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(MeteringMonitorTest, ALinkThatDoesNotOpenSaysSoAndKeepsTheValues)
{
    // The simulated relay answers on COM1 only, so opening this port fails. The window is still
    // created and shows its cleared values.
    doc.m_commPort.m_strPortName = "COM7";
    CLoadValuesDlg* dlg = Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES);
    ASSERT_NE(dlg, nullptr);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Go Online Failed !"));
    EXPECT_EQ(dlg->GetDlgItemText(IDC_LOAD_IA), "0  ");
}

TEST_F(MeteringMonitorTest, OffLineTheWindowsShowTheirClearedValues)
{
    doc.m_model.m_bOnLine = 0;
    auto* load = Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES);
    auto* peaks = Open<CMaxMinDemandDlg>(ID_MONITORING_MAXMIN_DEMAND, IDD_MAXMIN_DEMAND);
    auto* pqm = Open<CMonitorPQMDlg>(ID_MONITORING_PQM, IDD_MONITOR_PQM);
    // All three windows stay open together, so each is found by its own dialog ID.
    ASSERT_TRUE(load && peaks && pqm);
    EXPECT_EQ(load->GetDlgItemText(IDC_LOAD_IA), "0  ");
    EXPECT_EQ(load->GetDlgItemText(IDC_LOAD_SENSE), "Lagging");
    EXPECT_EQ(peaks->GetDlgItemText(IDC_MAX_DATE + 11), "01/01/1990  ");
    EXPECT_EQ(peaks->GetDlgItemText(IDC_MIN_TIME), "00:00  ");
    EXPECT_EQ(peaks->GetDlgItemText(IDC_MIN_VALUE + 4), "0  ");
    EXPECT_EQ(pqm->GetDlgItemText(IDC_PQM_RESET_DATE), "01/01/1990");
    EXPECT_EQ(pqm->GetDlgItemText(IDC_PQM_RESET_TIME), "00:00");
    EXPECT_EQ(pqm->GetDlgItemText(kPqmSagIds[2].m_nDay), "01/01/1990");
    // Mended: the records sat in the event groups without their group box "Worst Case Record".
    std::vector<QGroupBox*> records;
    // The boxes are told apart by their order among the children: the first match belongs to
    // SWELL, the second to SAG.
    for (QGroupBox* group : pqm->findChildren<QGroupBox*>())
        if (group->title() == "Worst Case Record")
            records.push_back(group);
    ASSERT_EQ(records.size(), 2u) << "one in SWELL, one in SAG";
    EXPECT_TRUE(records[0]->isAncestorOf(pqm->GetDlgItem(kPqmSwellIds[0].m_nDay)));
    EXPECT_TRUE(records[1]->isAncestorOf(pqm->GetDlgItem(kPqmSagIds[2].m_nPostEvQuant)));
    EXPECT_FALSE(records[0]->isAncestorOf(pqm->GetDlgItem(kPqmSwellIds[0].m_nCount))) << "the counters have their own";
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(m_sim->Log().size(), 0u) << "nothing asked of the relay";
}

TEST_F(MeteringMonitorTest, DemandPeaksAndPowerQualityShowTheRelaysValues)
{
    CMeteringDataSets::CDemand demand;
    demand.m_anCurrents = {98, 99, 97, 3};
    // Powers are 24-bit two's complement, so 0xFFFFFF reads as -1 in the last slot, the
    // three-phase kVAR.
    demand.m_anPowers = {690, 0, 0, 2070, 0, 0, 0, 0xFFFFFF};
    m_metering->SetDemand(demand);
    CMeteringDataSets::CPeaks peaks;
    // The fields are value, year, month, day, hour and minute. Year 3 becomes 2003 here, and year
    // 85 in the next record becomes 1985.
    peaks.m_aPeak[0] = {500, 3, 3, 5, 13, 45};
    peaks.m_aPeak[1] = {501, 85, 12, 31, 23, 59};
    m_metering->SetPeaks(true, peaks);
    // Year, month, day, hour, minute, second: the window shows this as 05-Mar-2003 and 13:04:00, a
    // different date format from the peak records.
    CMeteringDataSets::SetPqmResetStamp(*m_sim, {3, 3, 5, 13, 4, 0});
    // The counters fall from 7 to 1, so checking the first and the last in the window also proves
    // their order.
    CMeteringDataSets::SetPqmCounters(*m_sim, {7, 6, 5, 4, 3, 2, 1});

    auto* demandDlg = Open<CDemandValuesDlg>(ID_MONITORING_DEMAND, IDD_DEMAND_VALUES);
    auto* peaksDlg = Open<CMaxMinDemandDlg>(ID_MONITORING_MAXMIN_DEMAND, IDD_MAXMIN_DEMAND);
    auto* pqmDlg = Open<CMonitorPQMDlg>(ID_MONITORING_PQM, IDD_MONITOR_PQM);
    ASSERT_TRUE(demandDlg && peaksDlg && pqmDlg);
    EXPECT_EQ(demandDlg->GetWindowText(), "Demand Values (Wye Connected)");
    EXPECT_EQ(demandDlg->GetDlgItemText(IDC_DEMAND_IA), "98  ");
    EXPECT_EQ(demandDlg->GetDlgItemText(IDC_DEMAND_KVAR + 3), "-1  ");
    EXPECT_EQ(peaksDlg->GetWindowText(), "Max/Min Demand Values (Wye Connected)");
    EXPECT_EQ(peaksDlg->GetDlgItemText(IDC_MAX_VALUE), "500  ");
    EXPECT_EQ(peaksDlg->GetDlgItemText(IDC_MAX_DATE), "03/05/2003  ");
    EXPECT_EQ(peaksDlg->GetDlgItemText(IDC_MAX_TIME), "13:45  ");
    EXPECT_EQ(peaksDlg->GetDlgItemText(IDC_MAX_DATE + 1), "12/31/1985  ");
    EXPECT_EQ(pqmDlg->GetWindowText(), "Monitoring PQM");
    EXPECT_EQ(pqmDlg->GetDlgItemText(IDC_PQM_RESET_DATE), "05-Mar-2003");
    EXPECT_EQ(pqmDlg->GetDlgItemText(IDC_PQM_RESET_TIME), "13:04:00");
    EXPECT_EQ(pqmDlg->GetDlgItemText(IDC_PQM_INTERRUPTION_MOMENTARY), "7");
    EXPECT_EQ(pqmDlg->GetDlgItemText(IDC_PQM_VOLTAGE_THD), "1");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    SaveGrab(*demandDlg, "monitor-demand.png");
    SaveGrab(*peaksDlg, "monitor-maxmin-demand.png");
    SaveGrab(*pqmDlg, "monitor-pqm.png");
}

TEST_F(MeteringMonitorTest, APowerQualityReadFailureHasItsOwnText)
{
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 7}); // the read and two proofs in each retry
    auto* pqm = Open<CMonitorPQMDlg>(ID_MONITORING_PQM, IDD_MONITOR_PQM);
    ASSERT_NE(pqm, nullptr);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Get Power Quality Monitoring Data!"));
}

TEST_F(MeteringMonitorTest, AMinimumReadFailureStillRefreshesTheMaximum)
{
    CMeteringDataSets::CPeaks peaks;
    // Only the maximum gets data. Its 77 can appear only if the read goes on after the minimum has
    // failed and the seven faults are used up.
    peaks.m_aPeak[0] = {77, 3, 3, 5, 13, 45};
    m_metering->SetPeaks(true, peaks);
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 7}); // the minimum is read first, and two proofs in each retry
    auto* dlg = Open<CMaxMinDemandDlg>(ID_MONITORING_MAXMIN_DEMAND, IDD_MAXMIN_DEMAND);
    ASSERT_NE(dlg, nullptr);
    EXPECT_THAT(boxes.Texts(), ElementsAre("GetPeakVals() MIN Failed !"));
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MAX_VALUE), "77  ");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MIN_DATE), "01/01/1990  ");
}

TEST_F(MeteringMonitorTest, TheReportCopiesLiveFromOpeningToClosingTheCloseAllIncluded)
{
    // Reports which of the document's copy slots are filled, in slot order, without looking into
    // the copies.
    auto copies = [this]
    {
        std::vector<bool> held;
        for (CObject* p : doc.m_apMonitorData)
            held.push_back(p != nullptr);
        return held;
    };
    auto* demandDlg = Open<CDemandValuesDlg>(ID_MONITORING_DEMAND, IDD_DEMAND_VALUES);
    Open<CMaxMinDemandDlg>(ID_MONITORING_MAXMIN_DEMAND, IDD_MAXMIN_DEMAND);
    Open<CMonitorPQMDlg>(ID_MONITORING_PQM, IDD_MONITOR_PQM);
    ASSERT_NE(demandDlg, nullptr);
    // Three windows fill all four slots, so one of them keeps two copies. Closing the demand
    // window then empties just one, the third.
    EXPECT_THAT(copies(), ElementsAre(true, true, true, true));
    demandDlg->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(copies(), ElementsAre(true, true, false, true));
    EXPECT_EQ(m_pView->GetMonitorCount(), 2);
    m_pView->CloseAllMonitors(); // as the poll does when the user gives up on a relay that stopped answering
    EXPECT_THAT(copies(), ElementsAre(false, false, false, false));

    auto* again = Open<CDemandValuesDlg>(ID_MONITORING_DEMAND, IDD_DEMAND_VALUES);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(doc.m_apMonitorData[CQuorelDoc::kDemandCopy] != nullptr, true) << "a fresh copy";
}

// Print Screen and Save to a File of each window: the report of its kind, printed or written.
TEST_F(MeteringMonitorTest, PrintAndSaveMakeTheWindowsReport)
{
    m_metering->SetLoad(Load());
    CMeteringDataSets::SetPqmResetStamp(*m_sim, {3, 3, 5, 13, 4, 0});
    CScriptedPrintService printers;
    CScriptedFileChooser chooser;
    QTemporaryDir folder;
    auto* load = Open<CLoadValuesDlg>(ID_MONITORING_LOAD, IDD_LOAD_VALUES);
    auto* demand = Open<CDemandValuesDlg>(ID_MONITORING_DEMAND, IDD_DEMAND_VALUES);
    auto* peaks = Open<CMaxMinDemandDlg>(ID_MONITORING_MAXMIN_DEMAND, IDD_MAXMIN_DEMAND);
    auto* pqm = Open<CMonitorPQMDlg>(ID_MONITORING_PQM, IDD_MONITOR_PQM);
    ASSERT_TRUE(load && demand && peaks && pqm);

    struct CRow
    {
        CDialog* m_pDlg;
        int m_nPrint;
        std::string m_strTitle;
    };
    // The trailing blanks belong to the title, because the comparison below is exact.
    const CRow rows[] = {{load, IDC_LOAD_PRINT, "# Load Values    "},
                         {demand, IDC_DEMAND_PRINT, "# Demand Values    "},
                         {peaks, IDC_MAXMIN_PRINT, "# Load Min/Max Demand Values    "},
                         {pqm, IDC_PQM_PRINT, "# Power Quality Metering    "}};
    for (const CRow& row : rows)
    {
        // Clearing the log before each click makes sheet 0 the report of this window and not of
        // the one before.
        printers.m_log = {};
        QTest::mouseClick(row.m_pDlg->GetDlgItem(row.m_nPrint), Qt::LeftButton);
        ASSERT_FALSE(printers.m_log.m_sheets.empty()) << row.m_strTitle;
        EXPECT_EQ(printers.m_log.m_sheets[0][2].m_strText, row.m_strTitle);
    }
    // Looks for an exact row on the first sheet of the latest log, so something must have been
    // printed since the log was last cleared.
    auto printed = [&printers](const std::string& text)
    {
        for (const CRecordingPrintSurface::CRow& row : printers.m_log.m_sheets[0])
            if (row.m_strText == text)
                return true;
        return false;
    };
    // The loop ended with the power quality window, so this row is looked for in that report. The
    // spelling must match the report's text.
    EXPECT_TRUE(printed("Instanteneous:"));
    printers.m_log = {};
    QTest::mouseClick(load->GetDlgItem(IDC_LOAD_PRINT), Qt::LeftButton);
    // The first four numbers are the phase and neutral magnitudes from Load(), the last three the
    // zero, positive and negative sequence currents 0, 100 and 1.
    EXPECT_TRUE(printed("AMPS    100     101     102      5      0     100      1"));
    EXPECT_TRUE(printed("  Frequency      60.00  Hz"));

    const std::string path = folder.filePath("load.txt").toStdString();
    // The answer is queued before the click, because the click itself runs the file chooser.
    chooser.Answer(path);
    QTest::mouseClick(load->GetDlgItem(IDC_SAVE_TO_FILE), Qt::LeftButton);
    EXPECT_EQ(ReadFile(path), ReadFile(std::filesystem::path(QUOREL_TEST_DATA) / "LoadValuesSaved.txt"));
    EXPECT_THAT(boxes.Texts(), ElementsAre("Settings sent to file successfully."));
    // After any failure in this test the written file is copied out for comparison, since the
    // temporary folder is deleted when the test ends.
    if (HasFailure())
        std::filesystem::copy_file(path, std::filesystem::path(QUOREL_TEST_ARTIFACTS) / "LoadValuesSaved.txt",
                                   std::filesystem::copy_options::overwrite_existing);

    const std::string pqmPath = folder.filePath("pqm.txt").toStdString();
    chooser.Answer(pqmPath);
    QTest::mouseClick(pqm->GetDlgItem(IDC_SAVE_TO_FILE), Qt::LeftButton);
    EXPECT_NE(ReadFile(pqmPath).find("# Power Quality Metering"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("TEST1.TXT")) << "no side file in the current folder";
}
} // namespace
