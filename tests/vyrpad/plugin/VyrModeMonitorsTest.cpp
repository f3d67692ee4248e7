/*
 * Drives the mode object against a simulated relay and checks both ends of an action: the texts
 * its windows and message boxes show, and the command frames and counters the simulator recorded.
 * The fixture installs the simulator's data sets, hands the open port to the mode as a remote
 * connection and clears the log, so a test sees its own exchanges alone. Dialogs run modally
 * inside the command that opens them, so their answers are queued before that command is called. A
 * command's failure shows in its message box, not in its return value.
 */
#include "vyrpad/link/VyrLinkInUse.h"
#include "vyrpad/plugin/VyrMode.h"

#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/control/VyrForcePhysicalInputsDlg.h"
#include "vyrpad/control/VyrPulseOutputsDlg.h"
#include "vyrpad/control/VyrSealedInAlarmsDlg.h"
#include "vyrpad/control/VyrSetClrULODlg.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/monitor/MonitorManager.h"
#include "vyrpad/monitor/VyrLogicalOutputStatus.h"
#include "vyrpad/monitor/VyrMonitorDlg.h"
#include "vyrpad/monitor/model/MonitorIds.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/VyrLampListDriver.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"
#include "tools/relaysim/VyrControlDataSets.h"
#include "tools/relaysim/VyrMeteringDataSets.h"
#include "tools/relaysim/VyrWaveDataSets.h"

#include "protocol/link/MessObj.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

// The mode object's monitor slots and control commands with the real protocol library, on a pseudo-terminal to the
// simulated VYR relay, the windows offscreen.

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

class VyrModeMonitorsTest : public CPtyFixture
{
protected:
    VyrModeMonitorsTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_unit = CUnitDataSets::Install(*m_sim);
        m_metering = CVyrMeteringDataSets::Install(*m_sim);
        m_wave = CVyrWaveDataSets::Install(*m_sim);
        m_sim->SetPassword("AB12");
        // The relay on the line the test opened, handed over as the program hands over a modem link.
        m_port.m_hCommPort = m_hPort;
        // Must agree with the address built into Command(), or no expected frame would match a
        // logged one.
        m_port.m_nUnitAddress = 1;
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, "831T0402-61110", sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 2.4f;
        m_mode = GetVyrMode();
        ASSERT_EQ(m_mode->SetConnection(CRelayMode::kConnectionRemote, &m_port, &unit), 1);
        // Comes before the log is cleared, so that any exchange it causes is dropped with those of
        // the connection.
        m_mode->GetRelayType();
        m_sim->ClearLog();
    }
    void TearDown() override
    {
        // Unload runs while the port and the simulator still exist; the other order would leave
        // the mode with a port whose line is gone.
        m_mode->Unload();
        CPtyFixture::TearDown();
    }

    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands;
        for (const CHostExchange& x : HostExchanges(*m_sim))
            commands.push_back(x.m_strCommand);
        return commands;
    }
    static std::string Command(CRelayCommand command) { return CommandFrame(command, 1, ELinkFamily::Vyr); }
    // Reads the text the window holds at this moment, without refreshing it. The window must be
    // open: the result of GetWindow is used unchecked.
    std::string Shown(CMonitorManager::EKind kind, int nID)
    {
        return m_mode->GetMonitorManager().GetWindow(kind)->GetDlgItemText(nID);
    }
    // Changes the simulated relay only; an open window shows the new state once a poll tick has
    // read it. The other settings are copied from the present ones and kept.
    void SetCapture(uint8_t nMode, bool bRunning)
    {
        CVyrWaveDataSets::CSettings settings = m_wave->Settings();
        settings.m_nModeWord = nMode;
        m_wave->SetSettings(settings);
        m_wave->SetRunning(bRunning);
    }

    CFakeTimeService m_time;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CVyrMeteringDataSets> m_metering;
    std::shared_ptr<CVyrWaveDataSets> m_wave;
    // Passed to SetConnection by address, so it is a member and lives on after SetUp returns.
    CCommPortInfo m_port;
    CVyrMode* m_mode = nullptr;
};

TEST_F(VyrModeMonitorsTest, MonitorSlotsOpenTheirWindowsAndEachPollTickRefreshesOneFromTheRelay)
{
    // Mode word 0x43 shows as a 1/64 cycle record type with single shot on; 0x80 further down
    // shows as append mode on.
    SetCapture(0x43, true);
    EXPECT_EQ(m_mode->ShowAcquisitionStatus(), 1);
    EXPECT_EQ(Shown(CMonitorManager::kAcquisitionStatus, IDC_ACQ_RECORD_TYPE),
              "Record Type:                    1/64 Cycle");
    EXPECT_EQ(Shown(CMonitorManager::kAcquisitionStatus, IDC_ACQ_SINGLE_SHOT), "Single Shot Mode:             On");
    EXPECT_EQ(Shown(CMonitorManager::kAcquisitionStatus, IDC_ACQ_STATUS), "WFC Status:                      Running");

    // A three-winding relay: its load values come with the three-winding read.
    EXPECT_EQ(m_mode->ShowLoadMonitor(), 1);
    EXPECT_EQ(m_mode->ShowDemandMonitor(), 1);
    EXPECT_EQ(m_mode->ShowMaxMinDemandMonitor(), 1);
    EXPECT_EQ(m_mode->ShowDifferentialMonitor(), 1);
    const CMonitorPollList& list = m_mode->GetMonitorManager().PollList();
    // Windows are listed in the order they were opened: the acquisition window at 0, the
    // differential one, opened last, at 4. The ticks below take them in this order.
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetId(4), IDD_VYR_DIFFERENTIAL_VALUES);
    EXPECT_EQ(Shown(CMonitorManager::kDemandValues, 3998), "WINDING 1, WYE CONNECT VT");

    m_sim->ClearLog();
    SetCapture(0x80, false);
    EXPECT_EQ(m_mode->PollMonitors(), 1);
    EXPECT_EQ(Shown(CMonitorManager::kAcquisitionStatus, IDC_ACQ_STATUS), "WFC Status:                      Stopped");
    EXPECT_EQ(Shown(CMonitorManager::kAcquisitionStatus, IDC_ACQ_APPEND), "Append Rec Mode:           On");
    EXPECT_THAT(Commands(), ElementsAre(Command({14, 11}))) << "one window a tick";

    m_sim->ClearLog();
    // The relay is running again, so a window that still says "Stopped" proves that this tick did
    // not read it.
    SetCapture(0x43, true);
    EXPECT_EQ(m_mode->PollMonitors(), 1);
    EXPECT_EQ(Shown(CMonitorManager::kAcquisitionStatus, IDC_ACQ_STATUS), "WFC Status:                      Stopped")
        << "the second tick is the load window's";
    // An empty log would satisfy this line too, so the next one checks that the tick did send
    // something.
    EXPECT_THAT(Commands(), testing::Not(testing::Contains(Command({14, 11}))));
    EXPECT_FALSE(Commands().empty());

    // While a relay command holds the link the tick leaves the port alone.
    m_sim->ClearLog();
    {
        // Holds the link for this block alone and frees it at the closing brace. The poll still
        // returns 1: a skipped tick does not count as a failure.
        CVyrLinkInUse hold;
        EXPECT_EQ(m_mode->PollMonitors(), 1);
    }
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

TEST_F(VyrModeMonitorsTest, TripWithARememberedPasswordSendsTheTripAtOnce)
{
    m_mode->State().m_passwordMemory.Store("AB12", true);
    EXPECT_EQ(m_mode->OnBreakerTrip(), 1);
    EXPECT_THAT(m_runner.Run(), IsEmpty()) << "no password dialog";
    EXPECT_EQ(m_unit->Control().m_nTrips, 1);
    // A single exchange means the password travels in the trip command itself, as its first four
    // units, with no separate login before it.
    const std::vector<CHostExchange> exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].m_strCommand, Command({9, 0}));
    EXPECT_EQ(std::string(exchanges[0].m_units.begin(), exchanges[0].m_units.begin() + 4), "AB12");
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Download to the relay was successful."));
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
}

TEST_F(VyrModeMonitorsTest, TripAsksThePasswordAndCancelSendsNothing)
{
    DialogDriver::AnswerModal<CVyrPasswordDlg>(m_runner, IDCANCEL);
    // A cancelled dialog also gives 1 here, so the empty log and the absence of messages are what
    // tell it from a trip that was sent.
    EXPECT_EQ(m_mode->OnBreakerTrip(), 1);
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());

    // A wrong password reaches the relay, which refuses it.
    DialogDriver::AnswerModal<CVyrPasswordDlg>(m_runner, IDOK,
                                               [](CVyrPasswordDlg& d) { d.SetDlgItemText(IDC_VYR_PASSWORD, "ZZ99"); });
    EXPECT_EQ(m_mode->OnBreakerTrip(), 1);
    EXPECT_EQ(m_unit->Control().m_nTrips, 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Send trip command failed"));
    EXPECT_EQ(m_mode->State().m_passwordMemory.m_bRemember, 0);
}

TEST_F(VyrModeMonitorsTest, ResetsAndCaptureCommandsSayHowTheyWent)
{
    EXPECT_EQ(m_mode->OnResetTargetsAlarms(), 1);
    EXPECT_EQ(m_mode->OnResetMaxMinDemand(), 1);
    EXPECT_EQ(m_mode->OnStartWaveCapture(), 1);
    EXPECT_TRUE(m_wave->Running());
    EXPECT_EQ(m_mode->OnStopWaveCapture(), 1);
    EXPECT_FALSE(m_wave->Running());
    EXPECT_EQ(m_unit->Control().m_nTargetResets, 1);
    EXPECT_EQ(m_unit->Control().m_nPeakDemandResets, 1);
    EXPECT_THAT(m_boxes.Texts(),
                ElementsAre("Download to the relay was successful.", "Download to the relay was successful.",
                            "Waveform Capture Started.", "Waveform Capture Stopped."));
    EXPECT_THAT(m_runner.Run(), IsEmpty()) << "no password asked";

    // A relay that does not answer.
    CRelaySim::CFault silence{CRelaySim::EFault::Silence};
    silence.m_nCount = 1000;
    m_sim->AddFault(silence);
    EXPECT_EQ(m_mode->OnStartWaveCapture(), 1);
    EXPECT_EQ(m_mode->OnStopWaveCapture(), 1);
    EXPECT_EQ(m_mode->OnResetTargetsAlarms(), 1);
    EXPECT_EQ(m_mode->OnResetMaxMinDemand(), 1);
    const std::vector<std::string> texts = m_boxes.Texts();
    // Texts pile up over the whole test: four from the first half and four from the silent relay,
    // so the failures start at index 4. The assertion guards that offset.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(texts.begin() + 4, texts.end()),
                ElementsAre("WcapStartStop(START) Failed !", "WcapStartStop(STOP) Failed !",
                            "ResetTargets/Sealed In Alarm Failed!", "Reset Max/Min Demand Failed!"));
}

using Bytes = CRelaySim::Bytes;

// The units the host sent with the last command of a kind.
Bytes UnitsOfLast(const CRelaySim& sim, const std::string& command)
{
    // Each match overwrites the one before, so the last one wins; with no match the result stays
    // empty.
    Bytes units;
    for (const CHostExchange& x : HostExchanges(sim))
        if (x.m_strCommand == command)
            units = x.m_units;
    return units;
}

Bytes UnitBytes(const Bytes& units, size_t first, size_t count)
{
    // A range beyond the end gives an empty result instead of a read past it, so a frame that is
    // too short fails the comparison.
    if (units.size() < first + count)
        return {};
    return Bytes(units.begin() + static_cast<std::ptrdiff_t>(first),
                 units.begin() + static_cast<std::ptrdiff_t>(first + count));
}

TEST_F(VyrModeMonitorsTest, StatusWindowsOpenFromTheirSlotsAndAFailedLogicalOutputReadMakesThePollReturn0)
{
    auto control = CVyrControlDataSets::Install(*m_sim);
    auto blocks = CVyrBlockDataSets::Install(*m_sim);
    std::array<uint8_t, 32> status = {};
    status[0] = 0x80; // the first logical output
    // Outputs count from the highest bit of the first byte: 0x80 in byte 0 is output 0, which
    // IsOn(0) checks below.
    control->SetStatusBytes(status);
    EXPECT_EQ(m_mode->ShowPhysicalIOMonitor(), 1);
    EXPECT_EQ(m_mode->ShowLogicalInputsMonitor(), 1);
    EXPECT_EQ(m_mode->ShowLogicalOutputsMonitor(), 1);
    const CMonitorPollList& list = m_mode->GetMonitorManager().PollList();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetId(0), IDD_VYR_PHYSICAL_IO);
    EXPECT_EQ(list.GetId(1), IDD_VYR_LOGICAL_INPUTS);
    EXPECT_EQ(list.GetId(2), IDD_VYR_LOGICAL_OUTPUTS);
    auto* outputs = static_cast<CVyrLogicalOutputStatus*>(
        m_mode->GetMonitorManager().GetWindow(CMonitorManager::kLogicalOutputStatus));
    ASSERT_NE(outputs, nullptr);
    EXPECT_EQ(outputs->Screen().Entries(), 135) << "a three-winding relay";
    EXPECT_TRUE(outputs->Screen().States().IsOn(0));
    // A second Physical I/O command brings the open window up; it is listed once.
    EXPECT_EQ(m_mode->ShowPhysicalIOMonitor(), 1);
    EXPECT_EQ(list.GetCount(), 3);

    // One full round of the three windows brings the turn back to the first, so the silent ticks
    // below fall to the physical, the logical input and the logical output window in that order.
    for (int nTick = 0; nTick < 3; ++nTick)
        EXPECT_EQ(m_mode->PollMonitors(), 1);

    // The relay stops answering: the physical and logical input windows say nothing, the output window's tick
    // makes the poll return 0, until its next read succeeds.
    m_sim->SetSilent(true);
    EXPECT_EQ(m_mode->PollMonitors(), 1);
    EXPECT_EQ(m_mode->PollMonitors(), 1);
    EXPECT_EQ(m_mode->PollMonitors(), 0);
    // The relay answers again. The proof read that went into the silence is looked on for by two attempts more
    // (it may still be answered, however late); then a proof of another kind goes, whose answer tells that the first
    // one's never came, and one more proves the line: the output window's ticks succeed again within a few ticks,
    // not a minute later (the port, kept open over the modem, is not opened anew).
    m_sim->SetSilent(false);
    m_sim->ClearLog();
    // The poll in the loop's condition runs before the count is tested, so ticks starts at 1. Five
    // polls without success make it 6, and the check then fails whatever the sixth poll gives: the
    // line has to recover within five.
    int ticks = 1;
    while (m_mode->PollMonitors() != 1 && ticks < 6)
        ++ticks;
    EXPECT_LT(ticks, 6) << "back in step once the relay answers";
    EXPECT_GE(ProofReadsSent(*m_sim), 1u);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
}

TEST_F(VyrModeMonitorsTest, ControlDialogsSendTheirFramesAsTheRelaySeesThem)
{
    auto control = CVyrControlDataSets::Install(*m_sim);
    auto blocks = CVyrBlockDataSets::Install(*m_sim);
    m_mode->State().m_passwordMemory.Store("AB12", true);

    // Sealed in: row 7 de-energized.
    DialogDriver::AnswerModal<CVyrSealedInAlarmsDlg>(m_runner, IDCANCEL,
                                                     [](CVyrSealedInAlarmsDlg& d)
                                                     {
                                                         ChooseInLampList(*d.List(), 7, 2, 3, 1);
                                                         // Download sends while the dialog is open; the
                                                         // IDCANCEL queued with this script merely closes it
                                                         // afterwards.
                                                         DialogDriver::Click(d, IDC_VYR_SEALED_DOWNLOAD);
                                                     });
    EXPECT_EQ(m_mode->OnResetSealedInAlarms(), 1);
    // In this frame units 0 to 3 hold the password, the 8-byte set map starts at 6 and the 8-byte
    // select map at 18. The select map names the points to change and the set map gives their
    // value, so a point selected but not set is de-energized.
    Bytes units = UnitsOfLast(*m_sim, Command({9, 3}));
    EXPECT_EQ(UnitBytes(units, 0, 4), Bytes({'A', 'B', '1', '2'}));
    EXPECT_EQ(UnitBytes(units, 6, 8), Bytes(8, 0)) << "set map";
    // Row 7 is 0x80 >> 7 = 0x01 in byte 0.
    EXPECT_EQ(UnitBytes(units, 18, 8), Bytes({0x01, 0, 0, 0, 0, 0, 0, 0})) << "select map";

    // ULO3 energized, ULO6 de-energized.
    m_sim->ClearLog();
    DialogDriver::AnswerModal<CVyrSetClrULODlg>(m_runner, IDCANCEL,
                                                [](CVyrSetClrULODlg& d)
                                                {
                                                    DialogDriver::Choose(d, kVyrUloComboIds[2], "  Energize");
                                                    DialogDriver::Choose(d, kVyrUloComboIds[5], "  De-Energize");
                                                    DialogDriver::Click(d, IDC_VYR_ULO_DOWNLOAD);
                                                });
    EXPECT_EQ(m_mode->OnSetClearUlos(), 1);
    // The sealed-in dialog used the same command; without the clearing above, its units could be
    // taken for this one's.
    units = UnitsOfLast(*m_sim, Command({9, 3}));
    EXPECT_EQ(UnitBytes(units, 6, 8), Bytes({0, 0, 0x02, 0, 0, 0, 0, 0})) << "set map";
    // Counting bits from the top of byte 0, ULO3 is 2 * 8 + 6 = 22 and ULO6 is 3 * 8 + 1 = 25,
    // three apart as their numbers are. Both are selected, but only ULO3 is in the set map.
    EXPECT_EQ(UnitBytes(units, 18, 8), Bytes({0, 0, 0x02, 0x40, 0, 0, 0, 0})) << "select map";

    // Pulse TRIP and OUT2.
    DialogDriver::AnswerModal<CVyrPulseOutputsDlg>(m_runner, IDCANCEL,
                                                   [](CVyrPulseOutputsDlg& d)
                                                   {
                                                       DialogDriver::Click(d, IDC_VYR_PULSE_TRIP);
                                                       DialogDriver::Click(d, IDC_VYR_PULSE_OUT_FIRST + 1);
                                                       DialogDriver::Click(d, IDC_VYR_PULSE_DOWNLOAD);
                                                   });
    EXPECT_EQ(m_mode->OnPulsePhysicalOutputs(), 1);
    // 5 is 1 + 4: TRIP is bit 0 and OUT2 is bit 2, which leaves bit 1 for OUT1.
    EXPECT_EQ(m_unit->Control().m_nEnergizeMask, 5);

    // OUT1 forced energized, OUT2 forced de-energized: the outputs' command with every point covered.
    m_sim->ClearLog();
    DialogDriver::AnswerModal<CVyrForcePhysicalInputsDlg>(m_runner, IDCANCEL,
                                                          [](CVyrForcePhysicalInputsDlg& d)
                                                          {
                                                              DialogDriver::Choose(d, kVyrForceComboIds[0], "Energize");
                                                              // The leading blank belongs to the entry's text; the
                                                              // energize entry of this dialog has none, unlike the
                                                              // one in the ULO dialog.
                                                              DialogDriver::Choose(d, kVyrForceComboIds[1],
                                                                                   " De-Energize");
                                                              DialogDriver::Click(d, IDC_VYR_FORCE_DOWNLOAD);
                                                          });
    EXPECT_EQ(m_mode->OnForcePhysicalOutputs(), 1);
    units = UnitsOfLast(*m_sim, Command({9, 7}));
    // Three words, high byte first: 0x01FE covers bits 1 to 8, 0x0006 marks OUT1 (bit 1) and OUT2
    // (bit 2) as forced, and 0x0002 energizes OUT1 alone.
    EXPECT_EQ(UnitBytes(units, 6, 6), Bytes({0x01, 0xFE, 0x00, 0x06, 0x00, 0x02}));

    // The relay now reports them forced: the dialog opens with their choices.
    DialogDriver::AnswerModal<CVyrForcePhysicalInputsDlg>(
        m_runner, IDCANCEL,
        [](CVyrForcePhysicalInputsDlg& d)
        {
            // These checks run inside the modal dialog. Nothing is downloaded this time, so the
            // relay keeps its forced state.
            EXPECT_EQ(DialogDriver::Current(d, kVyrForceComboIds[0]), "Energize");
            EXPECT_EQ(DialogDriver::Current(d, kVyrForceComboIds[1]), " De-Energize");
            EXPECT_EQ(DialogDriver::Current(d, kVyrForceComboIds[2]), "Normal");
        });
    EXPECT_EQ(m_mode->OnForcePhysicalOutputs(), 1);

    const std::vector<std::string> texts = m_boxes.Texts();
    // One success each for the sealed-in, ULO, pulse and force downloads; the second force dialog
    // only looked, so it adds none.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Download to the relay was successful."), 4)
        << testing::PrintToString(texts);
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
}
} // namespace
