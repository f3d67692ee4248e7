/*
 * Checks the Acquisition Status window on two levels: first the lines built from plain status
 * values with no relay, then the real window opened through its menu command against a simulated
 * relay. The fixture's Connect wires relay, document, view and menu handler together; a test then
 * changes the simulated relay, fires the poll by hand and compares the window's text. Without the
 * special flag, firmware below 5.2 shows the waveform capture and firmware from 5.2 on shows the
 * recorder, and each window test covers one of these sources.
 */
#include "quorel/frame/QuorelView.h"
#include "quorel/monitor/AcquisitionStatusDlg.h"
#include "quorel/monitor/MeteringWindows.h"
#include "quorel/monitor/MonitorCommands.h"
#include "quorel/monitor/model/AcquisitionScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Keeps a picture of the widget among the test artifacts. ASSERT_TRUE leaves only this function
// when the folder cannot be made, so it has to return void and the calling test goes on.
void SaveAcquisitionGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// One row of the table: the first three members go into the capture status, the rest are the lines
// and the enabled state expected from it. The blanks inside the texts are compared too.
struct AcquisitionStatusCase
{
    uint32_t m_dwMode;
    int32_t m_nRemaining;
    int32_t m_nRunning;
    const char* m_pszRecords;
    bool m_bRecordsEnabled;
    const char* m_pszSingleShot;
    const char* m_pszRecordType;
    const char* m_pszAppended;
    const char* m_pszStatus;
};

TEST(AcquisitionScreen, WaveCaptureLines)
{
    // The remaining count is 3 in both rows, yet the stopped capture shows dashes on a disabled
    // line. Mode 0x42 gives single shot on, 2/32 cycle and append off; 0x80 gives single shot off,
    // 8/8 cycle and append on.
    const AcquisitionStatusCase cases[] = {
        {0x42, 3, 1, "Remaining Records:          3", true, "Single Shot Mode:             On",
         "Record Type:                    2/32 Cycle", "Append Rec Mode:           Off",
         "WFC Status:                      Running"},
        {0x80, 3, 0, "Remaining Records:          - - - -", false, "Single Shot Mode:             Off",
         "Record Type:                    8/8 Cycle", "Append Rec Mode:           On",
         "WFC Status:                      Stopped"},
    };
    for (const AcquisitionStatusCase& c : cases)
    {
        CWaveCapture status;
        status.m_dwMode = c.m_dwMode;
        status.m_nRemainingRecords = c.m_nRemaining;
        status.m_nCaptureStatus = c.m_nRunning;
        const CMonitorScreen screen = AcquisitionScreen::WaveCaptureScreen(status);
        EXPECT_EQ(screen.TextOf(IDC_ACQ_RECORDS), c.m_pszRecords);
        EXPECT_EQ(screen.EnabledOf(IDC_ACQ_RECORDS), c.m_bRecordsEnabled);
        EXPECT_EQ(screen.TextOf(IDC_ACQ_SINGLE_SHOT), c.m_pszSingleShot);
        EXPECT_EQ(screen.TextOf(IDC_ACQ_RECORD_TYPE), c.m_pszRecordType);
        EXPECT_EQ(screen.TextOf(IDC_ACQ_APPEND), c.m_pszAppended);
        EXPECT_EQ(screen.TextOf(IDC_ACQ_STATUS), c.m_pszStatus);
    }
    // The recorder: firmware 5.2 and not special, whatever the relay type.
    EXPECT_TRUE(AcquisitionScreen::ShowsRecorder(5.2f, false));
    // 5.2 itself already counts as having the recorder, 5.19 does not, and the special flag rules
    // it out even at 5.41.
    EXPECT_FALSE(AcquisitionScreen::ShowsRecorder(5.19f, false));
    EXPECT_FALSE(AcquisitionScreen::ShowsRecorder(5.41f, true));
    // The arguments are the single shot flag, the record count and the run state, in that order:
    // 0, 12, 1 reads as Off, 12 and Running.
    const CMonitorScreen recorder = AcquisitionScreen::RecorderScreen(0, 12, 1);
    EXPECT_EQ(recorder.TextOf(IDC_ACQ_SINGLE_SHOT), "Single Shot Mode:            Off");
    EXPECT_EQ(recorder.TextOf(IDC_ACQ_RECORDS), "Records:          12");
    EXPECT_EQ(recorder.TextOf(IDC_ACQ_STATUS), "DFR Status:                   Running");
}

// A relay on line at unit address 1 on the simulated relay with its waveform capture and recorder, the view
// whose poll refreshes the monitor windows, and the Monitoring menu's handler.
class AcquisitionStatusTest : public testing::Test
{
protected:
    // Each test calls this itself instead of relying on SetUp, because relay type and firmware
    // decide which status the window reads and must be in the document before it opens.
    void Connect(int nRelayType, float fFirmware)
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        CUnitDataSets::Install(*m_sim);
        CSettingsDataSets::Install(*m_sim);
        m_wave = CWaveCaptureDataSets::Install(*m_sim);
        m_recorder = CDfrDataSets::Install(*m_sim);
        m_recorder->FillSample();
        ASSERT_TRUE(m_link.Connect(*m_sim));

        // The resets come first, so that the port settings and model fields assigned below are the
        // ones in force.
        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = nRelayType;
        // Character 10 is counted from zero: the dash is 8, the '6' is 9 and the '1' after it is
        // 10.
        doc.m_model.m_strCatalog = "830R0412-61110"; // the oscillographic option (character 10 '1')
        doc.SetFirmware(fFirmware);

        m_pView = std::make_unique<CQuorelView>(doc);
        m_pView->SetMonitorFactory(&CreateMeteringMonitor);
        m_pView->OnInitialUpdate();
        m_commands = std::make_unique<CMonitorCommands>(doc);
        m_commands->AttachView(m_pView.get());
    }
    void TearDown() override
    {
        // There is no view when a test never got through Connect, and then nothing is open to
        // close.
        if (!m_pView)
            return;
        m_pView->CloseAllMonitors();
        // The handler goes before the view it is attached to, and the link is disconnected while
        // the simulated relay still exists.
        m_commands.reset();
        m_pView.reset();
        m_link.Disconnect(m_sim.get());
    }

    // Runs the same update step that greys the menu item, so it reflects the document's state at
    // the moment of the call.
    bool Enabled()
    {
        CCmdUI cmdUI(ID_MONITORING_OSC_ACQUISITION);
        UpdateCmdUI(*m_commands, cmdUI);
        return cmdUI.IsEnabled();
    }
    // Gives null when the window is not open or is of another class, so callers assert on the
    // result before using it.
    CAcquisitionStatusDlg* Open()
    {
        EXPECT_TRUE(m_commands->OnCmdMsg(ID_MONITORING_OSC_ACQUISITION, CN_COMMAND));
        return dynamic_cast<CAcquisitionStatusDlg*>(m_pView->FindMonitor(IDD_ACQUISITION_STATUS));
    }
    // Calls the timer handler directly with the poll's own timer id, so a refresh happens at once
    // and no test waits for a real interval.
    void Tick() { m_pView->GetMonitorPoll().OnTimer(CMonitorPoll::kTimerId); }

    CFakeTimeService m_time;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
    CSimulatedRelayOnCom1 m_link;
    // Declared after the link and so destroyed before it, which is why TearDown disconnects the
    // two explicitly.
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CWaveCaptureDataSets> m_wave;
    std::shared_ptr<CDfrDataSets> m_recorder;
    std::unique_ptr<CQuorelView> m_pView;
    std::unique_ptr<CMonitorCommands> m_commands;
};

TEST_F(AcquisitionStatusTest, TheMenuOpensOneWindowThatThePollRefreshes)
{
    // Firmware 5.1 is below 5.2, so the window reads the waveform capture.
    Connect(3, 5.1f);
    CWaveCaptureDataSets::CSettings settings;
    settings.m_nMode = 0x42;
    m_wave->SetSettings(settings);
    m_wave->SetRemainingRecords(3);
    m_wave->SetRunning(true);

    EXPECT_TRUE(Enabled()) << "on line with the oscillographic option";
    CAcquisitionStatusDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->GetWindowText(), "Acquisition Status");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_STATUS), "WFC Status:                      Running");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_RECORDS), "Remaining Records:          3");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_RECORD_TYPE), "Record Type:                    2/32 Cycle");
    SaveAcquisitionGrab(*dlg, "acquisition-status.png");
    EXPECT_EQ(Open(), dlg) << "the open window comes to the top, no second one";
    EXPECT_EQ(m_pView->GetMonitorCount(), 1);

    settings.m_nMode = 0x80;
    m_wave->SetSettings(settings);
    m_wave->SetRunning(false);
    // The window learns of the changed relay only by reading it again; with one window open, a
    // single tick is enough.
    Tick();
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_STATUS), "WFC Status:                      Stopped");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_RECORDS), "Remaining Records:          - - - -");
    EXPECT_FALSE(DialogDriver::Enabled(*dlg, IDC_ACQ_RECORDS));
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_APPEND), "Append Rec Mode:           On");
    // No box has appeared up to here, so the one counted further down can only come from the
    // refresh off line.
    EXPECT_TRUE(boxes.Shown().empty());

    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_EQ(m_pView->FindMonitor(IDD_ACQUISITION_STATUS), dlg) << "Esc leaves it open";

    doc.m_model.m_bOnLine = 0;
    EXPECT_FALSE(Enabled()) << "off line";
    // Refreshes the window directly, without the poll: off line it reports once and leaves the
    // last lines standing instead of blanking them.
    dlg->Refresh();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown().back().m_strText, "Currently Not Online.");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_STATUS), "WFC Status:                      Stopped") << "lines kept";
}

// A type-1 relay at 5.2 records with the waveform capture, yet the window reads the recorder's status, as the
// window tests only the firmware and the special flag: the simulated relay answers that read from its recorder.
TEST_F(AcquisitionStatusTest, FromFirmware52TheWindowShowsTheRecorderWhateverTheRelayType)
{
    Connect(1, 5.2f);
    CDfrDataSets::CControl control;
    control.m_wRunState = 1;
    control.m_wOneShot = 1;
    CDfrDataSets::SetControl(*m_sim, control);
    CAcquisitionStatusDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_STATUS), "DFR Status:                   Running");
    // The test never sets this count; it comes from the recorder data that Connect installed.
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_RECORDS), "Records:          2");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_SINGLE_SHOT), "Single Shot Mode:            On");
    // The recorder has no record type or append mode to show, so these two lines are disabled.
    EXPECT_FALSE(DialogDriver::Enabled(*dlg, IDC_ACQ_RECORD_TYPE));
    EXPECT_FALSE(DialogDriver::Enabled(*dlg, IDC_ACQ_APPEND));
    SaveAcquisitionGrab(*dlg, "acquisition-status-recorder.png");

    // Only the run state changes; the one-shot flag set above is written back as it was.
    control.m_wRunState = 0;
    CDfrDataSets::SetControl(*m_sim, control);
    Tick();
    EXPECT_EQ(dlg->GetDlgItemText(IDC_ACQ_STATUS), "DFR Status:                   Stopped");
}
} // namespace
