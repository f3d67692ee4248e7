/*
 * Checks the breaker confirmation dialog by itself, then the relay commands (breaker, resets,
 * capture, unit information, terminal) end to end over a simulated relay on COM1. A test sets the
 * relay's state, queues answers for the expected dialogs, runs one command and compares the
 * frames, the simulator's counters and the message boxes. Most tests also check that the port is
 * closed again, whether the command worked, was cancelled or failed. Simulator counters and
 * message lists keep growing within a test, so later checks have to allow for earlier steps.
 */
#include "quorel/control/RelayCommands.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/UnitInformationDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/control/BreakerConfirmDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/ForcingDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;

// Must return void because of the ASSERT, which ends only this helper; the calling test goes on
// without its picture.
void SaveGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// What the user reads in the confirmation: caption, state line, instruction line.
std::vector<std::string> Shown(CBreakerConfirmDlg& d)
{
    return {d.GetWindowText(), d.GetDlgItemText(IDC_BREAKER_STATE), d.GetDlgItemText(IDC_BREAKER_PROMPT)};
}

// The dialog is tested without a relay or document, so its texts here follow from the mode alone.
class BreakerConfirmDlgTest : public testing::Test
{
protected:
    BreakerConfirmDlgTest() { QuorelResources(); }
    CScriptedModalRunner runner;
};

TEST_F(BreakerConfirmDlgTest, ShowsTheModesTextsAndEscapeCancels)
{
    CBreakerConfirmDlg trip;
    trip.m_bTripMode = 1;
    EXPECT_EQ(RunModal(runner, trip,
                       [](CBreakerConfirmDlg& d)
                       {
                           EXPECT_THAT(Shown(d), ElementsAre("Breaker Open!", "Breaker is Open!",
                                                             "Click OK to continue to issue the Trip Command."));
                           SaveGrab(d, "breaker-confirm-trip.png");
                           Click(d, IDOK);
                       }),
              IDOK);

    CBreakerConfirmDlg close;
    close.m_bTripMode = 2; // any mode but 1 is the close mode
    // The fallback result is IDOK, so getting IDCANCEL shows that the Escape key closed the dialog
    // and not the end of the script.
    EXPECT_EQ(RunModal(
                  runner, close,
                  [](CBreakerConfirmDlg& d)
                  {
                      EXPECT_THAT(Shown(d), ElementsAre("Breaker State Unknown!", "Breaker State is Unknown!",
                                                        "Click OK to continue to issue the Close Command."));
                      QTest::keyClick(&d, Qt::Key_Escape);
                  },
                  IDOK),
              IDCANCEL);
}

// A KZR relay on line at unit address 1, on the simulated relay over a pseudo-terminal, with KzrProtocol bound.
class RelayCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        m_unit = CUnitDataSets::Install(*m_sim);
        m_forcing = CForcingDataSets::Install(*m_sim);
        m_wave = CWaveCaptureDataSets::Install(*m_sim);
        // The result is not kept, because the capture test reaches the recorder's state through
        // CDfrDataSets::Control and the simulator.
        CDfrDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        // The simulator already has its data sets and password when it is connected, so the first
        // exchange finds a complete relay.
        ASSERT_TRUE(m_link.Connect(*m_sim));

        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 3;
        doc.SetFirmware(5.4f);
        // With a remembered password the commands ask for none, so the dialogs that a test counts
        // are the command's own. The trip test clears both fields to bring the question back.
        doc.m_strPassword = "1234";
        doc.m_bRememberPassword = 1;
        // The breaker starts closed: 52A is set and 52B clear.
        SetContacts(0x80);
    }
    void TearDown() override { m_link.Disconnect(m_sim.get()); }

    // The first logical input byte: 52A is its top bit, 52B the next.
    void SetContacts(uint8_t byte)
    {
        std::array<uint8_t, 34> status = {};
        // The 16 output bytes come first, so index 16 is the first input byte. 0x80 reads as
        // closed and 0x40 as open; 0x00 and 0xC0, where the two contacts agree, are neither.
        status[16] = byte;
        m_forcing->SetStatus(status);
    }
    // The frames from the first command frame cmd on.
    std::vector<std::string> FramesFrom(CRelayCommand cmd) const
    {
        // Frames from the host begin with ">". Starting at a given command skips the status read
        // before it. If the command was not sent, find returns the end and the list is empty.
        const std::vector<std::string> all = Frames(*m_sim);
        auto first = std::find(all.begin(), all.end(), ">" + CommandFrame(cmd));
        return {first, all.end()};
    }
    // Looks at the application's shared slot, so it shows what the next user of the port would
    // find.
    bool PortClosed() const { return AppLinkSlots().m_hCommPort == kInvalidPortHandle; }

    // Records the pauses the commands ask for, so that a test can check their number and length.
    CFakeTimeService m_time;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CRecordingWaitCursor m_wait;
    CQuorelDoc doc;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CForcingDataSets> m_forcing;
    std::shared_ptr<CWaveCaptureDataSets> m_wave;
};

TEST_F(RelayCommandsTest, TripOfAClosedBreakerSendsItsFramesWithoutAsking)
{
    doc.m_bRememberPassword = 0;
    doc.m_strPassword.clear();
    AnswerModal<CPasswordDlg>(runner, IDCANCEL,
                              [](CPasswordDlg& d)
                              {
                                  d.SetDlgItemText(IDC_PASSWORD, "1234");
                                  Click(d, IDOK);
                              });
    CRelayCommands(doc).Breaker(kBreakerTrip);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
    // One dialog in total means that the breaker confirmation did not appear: with 52A alone set,
    // a trip goes ahead at once.
    EXPECT_EQ(runner.Run().size(), 1u) << "the password only";
    // The command goes out as three host frames, each answered by an acknowledgement before the
    // next.
    EXPECT_THAT(FramesFrom({9, 0}),
                ElementsAre(">13901000F", kAckFrame, ">0132333FE", kAckFrame, ">0430209CE", kAckFrame));
    EXPECT_EQ(m_unit->Control().m_nTrips, 1);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u, 200u, 200u, 200u))
        << "the status read's and the trip's pauses, asked of the time service";
    EXPECT_TRUE(PortClosed());
    // A depth of 0 means that each wait cursor put up was taken down again.
    EXPECT_EQ(m_wait.Depth(), 0);
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

TEST_F(RelayCommandsTest, AnyOtherContactStateAsksAndOnlyOkSends)
{
    // One case: the command, the contact byte, whether a question is expected, the answer given
    // and the caption the question must have. Rows that expect no question carry IDOK, which
    // bSends relies on.
    struct CRow
    {
        EBreakerCommand m_eCommand;
        uint8_t m_nContacts;
        bool m_bAsks;
        int m_nAnswer;
        const char* m_pszCaption;
    };
    // A trip goes without asking only when 52A alone is set, and a close only when 52B alone is
    // set. A trip asks under "Breaker Open!" even when the contacts disagree with that, as with
    // 0x00 and 0xC0.
    const CRow rows[] = {
        {kBreakerTrip, 0x40, true, IDOK, "Breaker Open!"},
        {kBreakerTrip, 0x00, true, IDCANCEL, "Breaker Open!"},
        {kBreakerTrip, 0xC0, true, IDCANCEL, "Breaker Open!"},
        {kBreakerClose, 0x40, false, IDOK, ""},
        {kBreakerClose, 0x80, true, IDOK, "Breaker State Unknown!"},
        {kBreakerClose, 0x80, true, IDCANCEL, "Breaker State Unknown!"},
    };
    // Runs on across the rows because the simulator's counters are not reset. The rows bring it to
    // 1, 1, 1, 2, 3 and 3.
    int nSent = 0;
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.m_eCommand) + " contacts " + std::to_string(row.m_nContacts));
        SetContacts(row.m_nContacts);
        const size_t nBoxes = boxes.Texts().size();
        bool bHeldWhileAsking = false;
        // An answer is queued only where a question is expected. An unasked question is caught by
        // the Unused check below, and the script's flag shows that the link was held while it was
        // up.
        if (row.m_bAsks)
            AnswerModal<CBreakerConfirmDlg>(runner, row.m_nAnswer,
                                            [&](CBreakerConfirmDlg& d)
                                            {
                                                EXPECT_EQ(d.GetWindowText(), row.m_pszCaption);
                                                bHeldWhileAsking = CLinkInUse::IsHeld();
                                            });
        CRelayCommands(doc).Breaker(row.m_eCommand);
        EXPECT_EQ(runner.Unused(), 0u);
        // The script does not click, so the dialog ends with the row's answer, and IDOK is the one
        // that lets the command go.
        const bool bSends = row.m_nAnswer == IDOK;
        nSent += bSends ? 1 : 0;
        EXPECT_EQ(m_unit->Control().m_nTrips + m_unit->Control().m_nCloses, nSent);
        EXPECT_EQ(boxes.Texts().size(), nBoxes + (bSends ? 1 : 0)) << "Cancel says nothing";
        EXPECT_EQ(bHeldWhileAsking, row.m_bAsks) << "the poll stays away while the question is up";
        EXPECT_TRUE(PortClosed());
    }
}

TEST_F(RelayCommandsTest, AStatusThatCannotBeReadAsksWithoutClaimingAState)
{
    // A relay that refuses every status read.
    m_sim->AddFault({CRelaySim::EFault::NonAck, 0, 100});
    AnswerModal<CBreakerConfirmDlg>(runner, IDCANCEL,
                                    [](CBreakerConfirmDlg& d)
                                    {
                                        // The state line differs from both texts of the dialog's
                                        // own test: it says that the status was not read, while
                                        // the prompt still names the trip.
                                        EXPECT_THAT(Shown(d),
                                                    ElementsAre("Breaker State Unknown!", "Breaker Status Not Read!",
                                                                "Click OK to continue to issue the Trip Command."));
                                        SaveGrab(d, "breaker-confirm-not-read.png");
                                    });
    CRelayCommands(doc).Breaker(kBreakerTrip);
    EXPECT_EQ(runner.Run().size(), 1u);
    // Failing to read the status must not count as leave to trip; after Cancel the breaker is
    // untouched.
    EXPECT_EQ(m_unit->Control().m_nTrips, 0);
    EXPECT_TRUE(PortClosed());
}

TEST_F(RelayCommandsTest, ResetsReportTheirResultAndCloseThePort)
{
    CRelayCommands(doc).ResetTargets();
    CRelayCommands(doc).ResetMaxMinDemand();
    EXPECT_EQ(m_unit->Control().m_nTargetResets, 1);
    EXPECT_EQ(m_unit->Control().m_nPeakDemandResets, 1);
    // From here the relay does not reply, so each reset has to give up, name itself in its failure
    // message and still close the port.
    m_sim->SetSilent(true);
    CRelayCommands(doc).ResetTargets();
    // Checked between the two failures, since a port left open by the first could hide behind the
    // second.
    EXPECT_TRUE(PortClosed());
    CRelayCommands(doc).ResetMaxMinDemand();
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Download to the relay was successful.", "Download to the relay was successful.",
                            "ResetTargets/Sealed In Alarm Failed!", "Reset Max/Min Demand Failed!"));
    EXPECT_TRUE(PortClosed());
    EXPECT_EQ(runner.Run().size(), 0u) << "no password for a reset";
}

TEST_F(RelayCommandsTest, StartAndStopDriveTheWaveformCaptureOrTheFaultRecorder)
{
    // The same Capture call goes to the waveform capture or to the fault recorder by relay type,
    // which is read at the time of the call.
    doc.m_model.m_nRelayType = 1; // the KZR6100 has no fault recorder
    CRelayCommands(doc).Capture(true);
    EXPECT_TRUE(m_wave->Running());
    CRelayCommands(doc).Capture(false);
    EXPECT_FALSE(m_wave->Running());

    doc.m_model.m_nRelayType = 3;
    CRelayCommands(doc).Capture(true);
    EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 1);
    CRelayCommands(doc).Capture(false);
    // Set after the recorder has been stopped, so the failing start is the last command and its
    // message the last one shown.
    m_sim->SetSilent(true);
    CRelayCommands(doc).Capture(true);
    // Order and further messages are left open here, so the line below pins down that the failure
    // came last.
    EXPECT_THAT(boxes.Texts(),
                testing::IsSupersetOf({"Waveform Capture Started.", "Waveform Capture Stopped.", "DFR Enabled",
                                       "DFR Disabled", "WcapDFRStartStop(START) Failed !"}));
    EXPECT_EQ(boxes.Texts().back(), "WcapDFRStartStop(START) Failed !");
    EXPECT_TRUE(PortClosed());
}

TEST_F(RelayCommandsTest, OffLineTheCommandsSayNotOnlineAndTouchNothing)
{
    doc.m_model.m_bOnLine = 0;
    CRelayCommands(doc).ResetTargets();
    CRelayCommands(doc).ResetMaxMinDemand();
    CRelayCommands(doc).Capture(true);
    CRelayCommands(doc).Breaker(kBreakerTrip);
    // Four commands run but three messages appear: the two resets and the capture speak up, while
    // the breaker command returns without a word.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Currently Not Online.", "Currently Not Online.", "Currently Not Online."));
    // An empty log shows that not even a status read went out.
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(RelayCommandsTest, UnitInformationShowsAFreshRead)
{
    // The identity is copied, changed in two fields and put back, so the catalog number checked
    // below keeps its installed value. The change comes after SetUp, so seeing the new serial
    // number proves that the dialog reads the relay again.
    CUnitDataSets::CIdentity identity = m_unit->Identity();
    identity.m_dwSerialNumber = 654321;
    identity.m_nFrontPanelVersion = 255; // 25.5: no front panel
    m_unit->SetIdentity(identity);
    AnswerModal<CUnitInformationDlg>(runner, IDOK,
                                     [this](CUnitInformationDlg& d)
                                     {
                                         EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_SERIAL_NUMBER), "654321");
                                         EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_CATALOG), "830R0412-61110");
                                         EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_FRONT_PANEL_VERSION), "N/A");
                                         EXPECT_FALSE(PortClosed()) << "the link stays open while it is shown";
                                     });
    CRelayCommands(doc).UnitInformation();
    EXPECT_EQ(runner.Run().size(), 1u);
    EXPECT_TRUE(PortClosed());

    m_sim->SetSilent(true);
    CRelayCommands(doc).UnitInformation();
    // This is the only message of the whole test, so the successful read before it showed none. No
    // second dialog was opened for the failed read either.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Invalid Unit Address."));
    // The error is announced by one beep before the box.
    EXPECT_EQ(boxes.Shown()[0].m_nBeepsBefore, 1u);
}

TEST_F(RelayCommandsTest, TerminalTalksOnTheOpenedPortThenAsksForTheUnitAddress)
{
    // Both answers are queued before the command starts, because the terminal and the address
    // dialog come up one after the other inside the one Terminal call.
    AnswerModal<CTerminal>(runner, IDCANCEL,
                           [this](CTerminal& t)
                           {
                               EXPECT_FALSE(PortClosed()) << "the terminal needs the port open";
                               auto* edit = t.GetDlgItemAs<QPlainTextEdit>(IDC_TERMINAL_EDIT);
                               QTest::keyClicks(edit, "AT");
                               QTest::keyClick(edit, Qt::Key_Return);
                               // The characters travel over the pseudo-terminal, so the test
                               // waits, up to a limit, for all three ('A', 'T' and the carriage
                               // return) before it closes the terminal.
                               EXPECT_TRUE(m_sim->WaitForText(3, 2000));
                               Click(t, IDCANCEL);
                           });
    // The present address 1 is shown padded to three digits.
    AnswerModal<CUnitAddressDlg>(runner, IDCANCEL,
                                 [](CUnitAddressDlg& d) { EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_ADDRESS), "001"); });
    CRelayCommands(doc).Terminal();
    EXPECT_EQ(m_sim->TextReceived(), (CRelaySim::Bytes{'A', 'T', '\r'}));
    EXPECT_EQ(runner.Run().size(), 2u);
    // The address dialog was cancelled, so the document keeps its unit address.
    EXPECT_EQ(doc.m_commPort.m_nUnitAddress, 1);
    EXPECT_TRUE(PortClosed());
}
} // namespace
