/*
 * Runs the clock, forcing and pulse dialogs against a simulated relay and checks both what they
 * show and what reaches the relay. SetUp fills the simulator with data sets, points COM1 at it,
 * loads the protocol library and puts the document on line. A test queues answers for the modal
 * windows it expects, drives the dialog inside a RunModal callback, then looks at the message
 * boxes, the last frames sent and the simulator's own state. The link slots and the installed port
 * map outlive a fixture, so TearDown has to undo what SetUp put there.
 */
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/control/ClockDlg.h"
#include "quorel/control/ControlCommands.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogUnits.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/ForcingDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

constexpr const char* kDownloaded = "Download to the relay was successful.";

// Port COM1 of the document leads to the simulated relay's terminal.
class CPortMap : public IPortDeviceMap
{
public:
    // Ports other than 1 give an empty name. The name is looked up at each call, so a test can
    // redirect COM1 by assigning m_strDevice after SetUp.
    std::string DeviceForComPort(int number) const override { return number == 1 ? m_strDevice : std::string(); }
    std::string m_strDevice = "/nonexistent/quorel-tty";
};

// Builds an instant from local calendar fields given as people write them: month 1 to 12 and the
// full year. The result depends on the process time zone, which SetUp sets to UTC before the first
// call.
std::chrono::system_clock::time_point LocalInstant(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so December 2003 is stored as 103 and 11.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value leaves it to the conversion to decide whether daylight saving applies.
    local.tm_isdst = -1;
    return FromLocalTime(local);
}

// Names of 8 characters at data bytes 8k to 8k + 7, as the relay sends its contact names.
Bytes NameBlock(std::initializer_list<const char*> names)
{
    // Room for 14 names, filled with spaces so that a short name is padded: "CLOSECL" reads back
    // as "CLOSECL ". The copy writes no terminator and checks no length, so callers must pass at
    // most 14 names of at most 8 characters; a longer one would run into its neighbour.
    Bytes block(8 * 14, ' ');
    size_t k = 0;
    for (const char* name : names)
        std::memcpy(&block[8 * k++], name, std::strlen(name));
    return block;
}

// The data units the host sent with the last command of its kind.
Bytes LastUnits(const CRelaySim& sim, CRelayCommand command)
{
    // Each match overwrites the one before, so the last exchange wins. The result is empty when
    // the command was not sent, which several tests use as proof that nothing went out. Where a
    // password goes with the command, its characters come first in the units.
    Bytes units;
    for (const CHostExchange& x : HostExchanges(sim))
        if (x.m_strCommand == CommandFrame(command))
            units = x.m_units;
    return units;
}

// The assertion on the folder returns from this helper only; the calling test goes on, though it
// is marked as failed.
void SaveGrab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// The control dialogs of an on-line document against the simulated relay on a pseudo-terminal, with the real
// protocol library, a fixed wall clock and the relay password "1234".
class ControlDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The expected clock texts and bytes are local times, so the zone is fixed before any
        // instant is built.
        setenv("TZ", "UTC", 1);
        tzset();
        QuorelResources();
        UsePrivateLockFolder();
        // The data sets are installed and the password is set before the simulator starts, so the
        // first command already meets a complete relay.
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        m_unit = CUnitDataSets::Install(*m_sim);
        m_forcing = CForcingDataSets::Install(*m_sim);
        m_blocks = CLogicBlockDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        std::string error;
        ASSERT_TRUE(m_sim->Start(&error)) << error;
        m_map.m_strDevice = m_sim->SlavePath();
        // The map is installed by address and is a member of the fixture, so TearDown must take it
        // out before the fixture is destroyed.
        InstallPortDeviceMap(&m_map);
        ASSERT_EQ(LoadKzrProtocol(AppLinkSlots().m_hKzrProtocol), 1);
        m_time.SetWallClock(LocalInstant(2003, 12, 31, 14, 5, 9));
        // The reset comes before the model settings so that these stand. Relay type 3 on line is
        // the common starting point; tests that need another type or an off-line document change
        // the fields before they build their dialog.
        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 3;
    }
    void TearDown() override
    {
        // This also runs after a fatal failure in SetUp, so it has to cope with a half-built
        // fixture. The link is closed while the protocol library is still loaded, and the slots
        // are emptied last so that the next test finds no old handles.
        CloseRelayLink(false);
        InstallPortDeviceMap(nullptr);
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    // The password dialog comes up next and is given the relay's password; it sees the link held.
    void AnswerPassword()
    {
        // Only queues the answer, so it must be called before the click that opens the password
        // dialog: that click does not return until the dialog has closed. IDCANCEL is the result
        // if the script leaves the dialog open; here the click on OK ends it first.
        AnswerModal<CPasswordDlg>(runner, IDCANCEL,
                                  [](CPasswordDlg& d)
                                  {
                                      EXPECT_TRUE(CLinkInUse::IsHeld());
                                      d.SetDlgItemText(IDC_PASSWORD, "1234");
                                      Click(d, IDOK);
                                  });
    }
    // Lets a download go ahead without the password dialog, so tests that use this queue no answer
    // for it.
    void RememberPassword()
    {
        doc.m_strPassword = "1234";
        doc.m_bRememberPassword = 1;
    }

    // The dialogs are not handed this clock, yet they read their time from it. It is declared
    // first, so it exists before the document is built and is destroyed after it.
    CFakeTimeService m_time;
    CPortMap m_map;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CForcingDataSets> m_forcing;
    std::shared_ptr<CLogicBlockDataSets> m_blocks;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
};

// Date picture and its separator, then time picture and its separator. The month is a name here,
// so these tests also cover a date text that is not all digits.
const CClockPictures kDayMonthYear{"dd-MMM-yyyy", '-', "HH:mm:ss", ':'};

TEST_F(ControlDlgTest, ClockShowsBothClocksAndSendsTheTypedRelayTime)
{
    // The fields after the first are hour, minute, second, day, month and two-digit year: 08:30:00
    // on 15 June 2003.
    m_unit->SetClock({0, 8, 30, 0, 15, 6, 3});
    CClockDlg dlg(doc, kDayMonthYear);
    RunModal(
        runner, dlg,
        [&](CClockDlg& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Clock");
            EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_COMPUTER_DATE), "31-Dec-2003");
            EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_COMPUTER_TIME), "14:05:09");
            EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_DATE), "15-Jun-2003");
            EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_TIME), "08:30:00");
            EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the link is closed after the read";

            // The computer clock runs on.
            m_time.SetWallClock(LocalInstant(2003, 12, 31, 14, 5, 10));
            // The wait runs the event loop so that the dialog can refresh itself, for at most
            // three seconds of real time. The relay time must stay as it was, since it is a
            // reading and not a running clock.
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.GetDlgItemText(IDC_CLOCK_COMPUTER_TIME) == "14:05:10"; }, 3000));
            EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_TIME), "08:30:00");
            SaveGrab(d, "clock.png");

            // Mended: the dialog was a flow of its own, 456 x 100 with the two groups side by side; its template
            // gives 239 x 220 with the relay's group below the computer's.
            const QFont font = d.font();
            // Expected sizes are worked out from the dialog's own font, so the check holds
            // whichever font the platform supplies.
            EXPECT_EQ(d.width(), DialogUnitsToPixelsX(239, font));
            EXPECT_EQ(d.height(), DialogUnitsToPixelsY(220, font));
            const auto place = [&d](int nID) { return d.GetDlgItem(nID)->geometry(); };
            EXPECT_EQ(place(IDC_CLOCK_COMPUTER_DATE).topLeft(),
                      QPoint(DialogUnitsToPixelsX(107, font), DialogUnitsToPixelsY(22, font)));
            EXPECT_EQ(place(IDC_CLOCK_RELAY_DATE).topLeft(),
                      QPoint(DialogUnitsToPixelsX(42, font), DialogUnitsToPixelsY(100, font)));
            EXPECT_GT(place(IDC_CLOCK_RELAY_DATE).top(), place(IDC_CLOCK_COMPUTER_TIME).bottom());
            EXPECT_EQ(place(IDOK).topLeft(), QPoint(DialogUnitsToPixelsX(94, font), DialogUnitsToPixelsY(199, font)));

            // The relay's fields are typed over with the time the computer clock had at the start,
            // not taken by the buttons, so the text itself has to be parsed before it is sent.
            EnterText(d, IDC_CLOCK_RELAY_DATE, "31-Dec-2003");
            EnterText(d, IDC_CLOCK_RELAY_TIME, "14:05:09");
            AnswerPassword();
            Click(d, IDC_CLOCK_DOWNLOAD);
        });
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded));
    // After the password, 0x0E 0x05 0x09 is 14:05:09 and 0x1F 0x0C 0x03 is day 31, month 12, year
    // 3. The last two bytes, 0x0212 or 530, equal the sum of the thirteen bytes before them, so a
    // change to any of those changes the ending too.
    const Bytes expected = {'1', '2', '3', '4', 0x20, 0xBE, 0x0E, 0x05, 0x09, 0x1F, 0x0C, 0x03, 0x20, 0x02, 0x12};
    EXPECT_EQ(LastUnits(*m_sim, {11, 14}), expected);
    // The simulator's decoded clock is checked as well as the raw bytes, which shows that the
    // relay accepted the frame.
    EXPECT_EQ(m_unit->Clock(), (CUnitDataSets::CClock{0, 14, 5, 9, 31, 12, 3}));
    EXPECT_EQ(doc.m_nClockState, kDataFromRelay);
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle);
}

TEST_F(ControlDlgTest, ClockUploadShowsTheRelayClockAgainAndARefusedSendIsTold)
{
    m_unit->SetClock({0, 8, 30, 0, 15, 6, 3});
    CClockDlg dlg(doc, kDayMonthYear);
    RunModal(runner, dlg,
             [&](CClockDlg& d)
             {
                 // This typed time is not sent. The upload must replace it with the relay's new
                 // reading, and year 79 must come out as 2079, not 1979.
                 EnterText(d, IDC_CLOCK_RELAY_TIME, "09:00:00");
                 m_unit->SetClock({0, 23, 59, 58, 28, 2, 79});
                 Click(d, IDC_CLOCK_UPLOAD);
                 EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_DATE), "28-Feb-2079");
                 EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_TIME), "23:59:58");
                 // A password the relay refuses.
                 doc.m_strPassword = "9999";
                 // Remembering the wrong password skips the password dialog, so the refusal comes
                 // from the simulated relay, which expects "1234". The failure is told in a box of
                 // its own after the upload's success message.
                 doc.m_bRememberPassword = 1;
                 Click(d, IDC_CLOCK_DOWNLOAD);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre("Upload from the relay was successful.", "Failed to Send Date & Time!"));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ControlDlgTest, ClockFieldsTakenFromTheComputerSendItsTimeAtEachDownload)
{
    RememberPassword();
    CClockDlg dlg(doc, CClockPictures{"M/d/yy", '/', "h:mm:ss AP", ':'});
    RunModal(runner, dlg,
             [&](CClockDlg& d)
             {
                 // Once taken from the computer, the fields follow its clock: a later download
                 // sends the time at that moment, not the text that stood there when the button
                 // was clicked.
                 Click(d, IDC_CLOCK_TAKE_DATE);
                 Click(d, IDC_CLOCK_TAKE_TIME);
                 EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_DATE), "12/31/03");
                 EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_TIME), "2:05:09 PM");
                 // The first pass sends 00:00:30 and the second 00:01:30. The clock is moved just
                 // before the click with no wait for a refresh, so the download itself has to read
                 // the time. Hour 0 must be sent as 0 although the field shows 12.
                 for (int nMinute : {0, 1})
                 {
                     // Midnight on a leap day: the 12-hour text of hour 0 is "12:..AM".
                     m_time.SetWallClock(LocalInstant(2004, 2, 29, 0, nMinute, 30));
                     Click(d, IDC_CLOCK_DOWNLOAD);
                     EXPECT_EQ(m_unit->Clock(), (CUnitDataSets::CClock{0, 0, uint8_t(nMinute), 30, 29, 2, 4}));
                     EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_TIME), "12:0" + std::to_string(nMinute) + ":30 AM");
                 }
                 EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_DATE), "2/29/04");
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded, kDownloaded));
    // The single modal run is the clock dialog itself.
    EXPECT_EQ(runner.Run().size(), 1u) << "the remembered password is not asked for";
}

TEST_F(ControlDlgTest, ClockTellsWhatIsWrongWithATypedDateAndSendsNothing)
{
    // With the password remembered, a date that slipped through would be sent at once and show up
    // in LastUnits, not stop at a password dialog.
    RememberPassword();
    CClockDlg dlg(doc, CClockPictures{"dd/MM/yy", '/', "HH:mm:ss", ':'});
    QString selected;
    QWidget* focus = nullptr;
    RunModal(runner, dlg,
             [&](CClockDlg& d)
             {
                 // Read as day, month, year this is 31 April. April has 30 days, which is where
                 // the upper limit in the message comes from.
                 EnterText(d, IDC_CLOCK_RELAY_DATE, "31/04/03");
                 Click(d, IDC_CLOCK_DOWNLOAD);
                 // Focus and selection are noted while the dialog is still running, because
                 // closing it may change them. They are compared afterwards, which is possible
                 // since dlg outlives its modal run.
                 focus = d.focusWidget();
                 selected = d.GetDlgItemAs<QLineEdit>(IDC_CLOCK_RELAY_DATE)->selectedText();
             });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].m_strText, "Invalid Date Entry.  Day must be from 1 to 30.");
    EXPECT_EQ(boxes.Shown()[0].m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Shown()[0].m_nBeepsBefore, 1u);
    EXPECT_EQ(focus, dlg.GetDlgItem(IDC_CLOCK_RELAY_DATE));
    // Just the day part is selected, so the user can type over the wrong number and keep the month
    // and year.
    EXPECT_EQ(selected, "31");
    EXPECT_TRUE(LastUnits(*m_sim, {11, 14}).empty());
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle);
}

TEST_F(ControlDlgTest, ClockWithoutItsRelay)
{
    // The port does not open: the computer clock alone.
    m_map.m_strDevice = "/nonexistent/quorel-tty";
    {
        CClockDlg dlg(doc, kDayMonthYear);
        RunModal(runner, dlg, [](CClockDlg& d) { EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_RELAY_DATE), ""); });
        EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Go Online!"));
    }
    // Off line nothing is read or sent.
    doc.m_model.m_bOnLine = 0;
    // A second recorder takes over from the fixture's, which already holds the message of the
    // first half, so the off-line half starts with an empty list.
    CScriptedMessageBoxes offLine;
    CClockDlg dlg(doc, kDayMonthYear);
    RunModal(runner, dlg,
             [](CClockDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_CLOCK_COMPUTER_DATE), "31-Dec-2003");
                 EXPECT_FALSE(Enabled(d, IDC_CLOCK_DOWNLOAD));
                 EXPECT_FALSE(Enabled(d, IDC_CLOCK_UPLOAD));
             });
    EXPECT_THAT(offLine.Texts(), IsEmpty());
    // Counts over the whole test: the failed opening did not reach the simulator either.
    EXPECT_EQ(CommandFramesSent(*m_sim), 0u);
}

TEST_F(ControlDlgTest, ForcePhysicalOutputsShowsTheRelaysStateAndSendsTheChoices)
{
    m_blocks->SetBlock({4, 7}, NameBlock({"TRIPCOIL", "CLOSECL"}));
    // The first word marks the forced outputs and the second their state. Bit 2 belongs to OUT1,
    // so 0x0004 in both means OUT1 is forced on, and its row must show "Energize".
    CForcingDataSets::SetPhysicalForcing(*m_sim, CForcingDataSets::kPhysicalAddress, 0x0004, 0x0004);
    CForcePhysicalInputsDlg dlg(doc);
    dlg.m_bOutputMode = 1;
    RunModal(runner, dlg,
             [&](CForcePhysicalInputsDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Force Physical Outputs");
                 EXPECT_EQ(d.GetDlgItemText(IDC_FORCE_GROUP), "Physical Outputs");
                 EXPECT_EQ(d.GetDlgItemText(IDC_FORCE_LABEL_FIRST), "OUT1:  TRIPCOIL");
                 // The trailing space is part of the expected text: names keep their full width of
                 // 8 characters.
                 EXPECT_EQ(d.GetDlgItemText(IDC_FORCE_LABEL_FIRST + 1), "OUT2:  CLOSECL ");
                 EXPECT_THAT(Items(d, IDC_FORCE_COMBO_FIRST), ElementsAre("  Normal", "  Energize", "  De-Energize"));
                 EXPECT_EQ(Current(d, IDC_FORCE_COMBO_FIRST), "  Energize");
                 EXPECT_EQ(Current(d, IDC_FORCE_COMBO_FIRST + 1), "  Normal");
                 // Relay type 3 offers six outputs, so the seventh and eighth rows are hidden.
                 EXPECT_FALSE(Visible(d, IDC_FORCE_COMBO_FIRST + 6));
                 EXPECT_FALSE(Visible(d, IDC_FORCE_LABEL_FIRST + 7));
                 SaveGrab(d, "force-physical-outputs.png");

                 Choose(d, IDC_FORCE_COMBO_FIRST + 1, "  De-Energize");
                 AnswerPassword();
                 Click(d, IDOK);
                 EXPECT_TRUE(d.isVisible()) << "the dialog stays open after a download";
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded));
    const Bytes sent = LastUnits(*m_sim, {9, 7});
    // Guards the iterator range below. Only the first 13 bytes are compared; whatever follows is
    // left open.
    ASSERT_GE(sent.size(), 13u);
    // 0x000C marks bits 2 and 3 as forced, OUT1 as read and OUT2 as chosen. 0x0004 is the state:
    // OUT1 stays on, and OUT2 is off because it was de-energized. A choice in one row must not
    // drop the force on another.
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 13),
              (Bytes{'1', '2', '3', '4', 0x00, 0x97, 0x03, 0xFC, 0x00, 0x0C, 0x00, 0x04, 0x00}));
}

TEST_F(ControlDlgTest, ForcePhysicalInputsOfTheKzr4300XWriteTheSixthInputToSlotEight)
{
    doc.m_model.m_nRelayType = 7;
    m_blocks->SetBlock({4, 4}, NameBlock({"IN-A", "IN-B", "IN-C", "IN-D", "IN-E", "IN-F"}));
    // Slot 6 forced on and slot 7 forced off; slot 8 (the sixth input) not forced.
    CForcingDataSets::SetPhysicalForcing(*m_sim, CForcingDataSets::kPhysicalAddressType4, 0x0300, 0x0100);
    RememberPassword();
    CForcePhysicalInputsDlg dlg(doc);
    RunModal(runner, dlg,
             [&](CForcePhysicalInputsDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Force Physical Inputs");
                 EXPECT_EQ(d.GetDlgItemText(IDC_FORCE_LABEL_FIRST + 5), "IN6:  IN-F    ");
                 // "Normal" shows that this row reads slot 8. Had it read slot 6 or 7, it would
                 // show "Close" or "Open".
                 EXPECT_EQ(Current(d, IDC_FORCE_COMBO_FIRST + 5), "  Normal");
                 EXPECT_FALSE(Visible(d, IDC_FORCE_COMBO_FIRST + 6));
                 EXPECT_THAT(Items(d, IDC_FORCE_COMBO_FIRST + 5), ElementsAre("  Normal", "  Close", "  Open"));
                 Choose(d, IDC_FORCE_COMBO_FIRST + 5, "  Close");
                 Click(d, IDOK);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded));
    const CForcingDataSets::CPhysicalWrite write = m_forcing->PhysicalWrite();
    EXPECT_EQ(write.m_nWrites, 1);
    EXPECT_EQ(write.m_nForced, 0x0700) << "slots 6 and 7 as read, slot 8 forced";
    // Slots 6 and 8 are on, bits 8 and 10. Slot 7 is forced but off, so its bit is missing here
    // though it is set in the forced word.
    EXPECT_EQ(write.m_nState, 0x0500);
}

// Mended: Cancel was the default button, where the template makes "Download To Relay" the default. Enter downloads
// the choices after the password, and the dialog stays open.
TEST_F(ControlDlgTest, EnterInTheForcingDialogDownloadsAfterThePassword)
{
    CForcePhysicalInputsDlg dlg(doc);
    const int nResult = RunModal(
        runner, dlg,
        [&](CForcePhysicalInputsDlg& d)
        {
            Choose(d, IDC_FORCE_COMBO_FIRST, "  Close");
            AnswerPassword();
            // The key goes to the combo box, not to a button, so a download can only follow if the
            // dialog passes Enter on to its default button.
            QTest::keyClick(d.GetDlgItem(IDC_FORCE_COMBO_FIRST), Qt::Key_Return);
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open after a download";
        },
        IDCANCEL);
    // The result comes from the runner closing the dialog once the script is done; a download that
    // closed the dialog would have ended it with another result.
    EXPECT_EQ(nResult, IDCANCEL);
    ASSERT_EQ(runner.Run().size(), 2u) << "the forcing dialog and the password dialog";
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded));
    EXPECT_EQ(m_forcing->PhysicalWrite().m_nWrites, 1);
}

TEST_F(ControlDlgTest, ForcingOffLineOffersNormalRowsAndNoDownload)
{
    doc.m_model.m_bOnLine = 0;
    CForcePhysicalInputsDlg dlg(doc);
    RunModal(runner, dlg,
             [](CForcePhysicalInputsDlg& d)
             {
                 // All eight rows carry a bare "IN1:" to "IN8:", since no names were read from the
                 // relay.
                 for (int nRow = 0; nRow < 8; ++nRow)
                 {
                     EXPECT_EQ(d.GetDlgItemText(IDC_FORCE_LABEL_FIRST + nRow), "IN" + std::to_string(nRow + 1) + ":");
                     EXPECT_EQ(Current(d, IDC_FORCE_COMBO_FIRST + nRow), "  Normal");
                 }
                 EXPECT_FALSE(Enabled(d, IDOK));
             });
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(CommandFramesSent(*m_sim), 0u);
}

TEST_F(ControlDlgTest, PulseSelectAllSendsTheOutputsOfTheRelayType)
{
    struct CCase
    {
        int m_nRelayType;
        uint16_t m_nMask;
        bool m_bCloseShown;
    };
    m_blocks->SetBlock({4, 7}, NameBlock({"TRIPCOIL", "O2", "O3", "O4", "O5", "O6", "O7", "O8"}));
    RememberPassword();
    // The two masks differ in bits 1, 8 and 9. Type 3 hides the Close box and the upper outputs,
    // and "Select All" must leave those out of what is sent; type 1 shows them and sends all ten
    // bits.
    for (const CCase& c : {CCase{3, 0x00FD, false}, CCase{1, 0x03FF, true}})
    {
        SCOPED_TRACE(c.m_nRelayType);
        doc.m_model.m_nRelayType = c.m_nRelayType;
        CPulseOutputsDlg dlg(doc);
        RunModal(runner, dlg,
                 [&](CPulseOutputsDlg& d)
                 {
                     EXPECT_EQ(d.GetWindowText(), "Pulse Physical Outputs");
                     EXPECT_EQ(d.GetDlgItemText(IDC_PULSE_OUT_NAME_FIRST), "TRIPCOIL");
                     EXPECT_EQ(Visible(d, IDC_PULSE_CLOSE), c.m_bCloseShown);
                     EXPECT_EQ(Visible(d, IDC_PULSE_OUT_FIRST + 7), c.m_bCloseShown);
                     EXPECT_EQ(Visible(d, IDC_PULSE_OUT7_LABEL), c.m_bCloseShown);
                     Click(d, IDC_PULSE_SELECT_ALL);
                     EXPECT_EQ(d.IsDlgButtonChecked(IDC_PULSE_OUT_FIRST + 5), BST_CHECKED);
                     if (c.m_nRelayType == 1)
                         SaveGrab(d, "pulse-physical-outputs.png");
                     Click(d, IDC_PULSE_DOWNLOAD);
                     EXPECT_TRUE(d.isVisible());
                 });
        // Taken from the simulator after each run, so every relay type is checked against its own
        // download.
        EXPECT_EQ(m_unit->Control().m_nEnergizeMask, c.m_nMask);
    }
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded, kDownloaded));
}

// Mended: the names were read into the document's programmable outputs, overwriting edits not yet saved.
TEST_F(ControlDlgTest, PulseReadsTheNamesWithoutTouchingTheDocument)
{
    m_blocks->SetBlock({4, 7}, NameBlock({"RELAY1"}));
    // The relay and the document hold different names for the same output, so the text shown tells
    // which one the dialog used.
    std::strcpy(doc.m_pgmOutputs.m_aszOutputName[0], "EDITED");
    CPulseOutputsDlg dlg(doc);
    RunModal(runner, dlg,
             [&](CPulseOutputsDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_PULSE_OUT_NAME_FIRST), "RELAY1  ");
                 // With a trip and an output chosen, the download goes as far as the password
                 // dialog, whose cancelling must end it without a frame and without a message.
                 Click(d, IDC_PULSE_TRIP);
                 Click(d, IDC_PULSE_OUT_FIRST + 1);
                 // Cancel in the password dialog sends nothing.
                 AnswerModal<CPasswordDlg>(runner, IDCANCEL);
                 Click(d, IDC_PULSE_DOWNLOAD);
             });
    EXPECT_STREQ(doc.m_pgmOutputs.m_aszOutputName[0], "EDITED");
    EXPECT_TRUE(LastUnits(*m_sim, {9, 2}).empty());
    EXPECT_THAT(boxes.Texts(), IsEmpty());

    // Off line the names are those the document holds, and nothing can be sent.
    doc.m_model.m_bOnLine = 0;
    CPulseOutputsDlg offLine(doc);
    RunModal(runner, offLine,
             [](CPulseOutputsDlg& d)
             {
                 // There is no padding this time: the text comes straight from the document and
                 // not from an 8-character field sent by the relay.
                 EXPECT_EQ(d.GetDlgItemText(IDC_PULSE_OUT_NAME_FIRST), "EDITED");
                 EXPECT_FALSE(Enabled(d, IDC_PULSE_DOWNLOAD));
             });
}

TEST_F(ControlDlgTest, MenuCommandsOpenTheirDialogs)
{
    // Inputs and outputs are forced through the same dialog class, so the caption is what shows
    // that the command chose the right mode.
    CControlCommands commands(doc);
    struct CCase
    {
        int m_nID;
        const char* m_pszCaption;
    };
    for (const CCase& c :
         {CCase{ID_SETTINGS_CLOCK, "Clock"}, CCase{ID_CONTROL_FORCE_PHYSICAL_INPUTS, "Force Physical Inputs"},
          CCase{ID_CONTROL_FORCE_PHYSICAL_OUTPUTS, "Force Physical Outputs"},
          CCase{ID_CONTROL_PULSE_OUTPUTS, "Pulse Physical Outputs"}})
    {
        std::string caption;
        // The command creates and runs its dialog itself, so the test can reach the window only
        // through this callback, which must be queued before the command is executed. The title is
        // copied out because the dialog may be gone once the command returns.
        runner.Answer(IDCANCEL, [&](QDialog& d) { caption = d.windowTitle().toStdString(); });
        EXPECT_TRUE(ExecuteCommand(commands, c.m_nID)) << c.m_nID;
        EXPECT_EQ(caption, c.m_pszCaption);
    }
    // The document is on line here, so an empty list also shows that no command met a link failure
    // worth a message.
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}
} // namespace
