/*
 * Drives the clock dialog against a fake relay clock and a fake computer clock. The fixture fixes
 * the time zone and the computer's time before the dialog is built, because the dialog reads both
 * clocks as it opens. Scripts then type or take over a date and time and click Download, which
 * gets a password, checks the fields and sends six numbers; the fake relay records each sending
 * and how often the link was held. What was shown is compared as text, and what was sent is
 * compared as numbers.
 */
#include "vyrpad/connect/VyrEnterStringDlg.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/control/VyrClockDlg.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/start/Vyr6100Catalog.h"
#include "vyrpad/start/Vyr6100XCatalog.h"
#include "vyrpad/start/VyrFirmwareVersionDlg.h"
#include "vyrpad/start/model/VyrStartIds.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"

#include "platform/ResourceModule.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FakeVyrClockRelay.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// A void helper, as ASSERT demands; when the folder cannot be made it records the failure and
// returns, and the script that called it goes on.
void Grab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

// The clock tests build on this fixture; its empty memory means that a download asks for the
// password unless a test stores one first.
class VyrDlgTest : public testing::Test
{
protected:
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CVyrPasswordMemory memory;
    std::string password;
    std::string newPassword;
};

// tm counts years from 1900 and months from 0, so December 2003 goes in as 103 and 11.
std::chrono::system_clock::time_point LocalInstant(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 leaves it to the library to find out whether summer time applies at that moment.
    local.tm_isdst = -1;
    return FromLocalTime(local);
}

// The six numbers are hour, minute, second, day, month and two-digit year, so 12:00:01 on 29
// February 2004 is 12, 0, 1, 29, 2, 4.
std::vector<int32_t> Clock(const int32_t (&fields)[6])
{
    return std::vector<int32_t>(fields, fields + 6);
}

// The VYR clock dialog on a relay clock that a test sets, under a fixed computer clock.
class VyrClockDlgTest : public VyrDlgTest
{
protected:
    void SetUp() override
    {
        // The zone has to be set, and read in by tzset, before LocalInstant turns a local time
        // into an instant; otherwise the result would depend on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        m_time.SetWallClock(LocalInstant(2003, 12, 31, 14, 5, 9));
    }
    // The password dialog comes up next and is given "1234"; it sees the link held.
    void AnswerPassword()
    {
        // This just queues the answer, so it has to be called before the click that opens the
        // password dialog.
        AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL,
                                     [&](CVyrPasswordDlg& d)
                                     {
                                         // The link is already held while the user types the
                                         // password, not first taken for the sending.
                                         EXPECT_EQ(relay.Holds(), 1);
                                         d.SetDlgItemText(IDC_VYR_PASSWORD, "1234");
                                         Click(d, IDOK);
                                     });
    }

    CFakeTimeService m_time;
    CFakeVyrClockRelay relay;
};

// Each picture comes with its separator, and the typed fields are read by the same pictures as the
// computer clock is shown in.
const CClockPictures kDayMonthYear{"dd-MMM-yyyy", '-', "HH:mm:ss", ':'};

TEST_F(VyrClockDlgTest, ShowsBothClocksAndSendsTheTypedRelayClock)
{
    CVyrClockDlg dlg(memory, relay, kDayMonthYear);
    RunModal(runner, dlg,
             [&](CVyrClockDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Clock");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_DATE), "31-Dec-2003");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_TIME), "14:05:09");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "15-Jun-2003");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "08:30:00");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_DOWNLOAD), "Download\nTo Relay");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_UPLOAD), "    Upload\nFrom Relay");
                 EXPECT_EQ(relay.Holds(), 0) << "the link is let go after the read";

                 // The computer clock runs on.
                 m_time.SetWallClock(LocalInstant(2003, 12, 31, 14, 5, 10));
                 // The wait runs the event loop so that the dialog can update itself, and it ends
                 // as soon as the text is right, after 3 seconds at the latest.
                 EXPECT_TRUE(QTest::qWaitFor(
                     [&] { return d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_TIME) == "14:05:10"; }, 3000));
                 // The relay time is a reading and not a running clock, so it stays as it was
                 // while the computer's moves on.
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "08:30:00");
                 Grab(d, "vyr-clock");

                 EnterText(d, IDC_VYR_CLOCK_RELAY_DATE, "29-Feb-2004");
                 EnterText(d, IDC_VYR_CLOCK_RELAY_TIME, "12:00:01");
                 AnswerPassword();
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
    ASSERT_EQ(relay.m_sent.size(), 1u);
    EXPECT_EQ(relay.m_sent[0].m_strPassword, "1234");
    // The typed 29-Feb-2004 and 12:00:01 are sent, neither the relay's old values nor the
    // computer's clock.
    EXPECT_EQ(Clock(relay.m_sent[0].m_alClock), (std::vector<int32_t>{12, 0, 1, 29, 2, 4}));
    EXPECT_THAT(relay.m_nHeldAtCall, ElementsAre(1, 1)) << "the read and the send hold the link";
    EXPECT_EQ(relay.Holds(), 0);
    EXPECT_TRUE(memory.MustAsk()) << "not to be remembered";
}

TEST_F(VyrClockDlgTest, AWrongEntryIsToldOnItsFieldAndNothingIsSent)
{
    struct Case
    {
        const char* m_pszDate;
        const char* m_pszTime;
        const char* m_pszMessage;
        // The field that must have the focus afterwards, and below it the text that must be
        // selected there: the day or hour alone when that number is out of range, otherwise the
        // whole entry.
        int m_nEdit;
        const char* m_pszSelected;
    };
    // Each row has one wrong field and leaves the other valid, so the message can only come from
    // the one named. Several sit right at a limit: 29 February outside a leap year, 31 April, the
    // year 1979 and hour 24.
    const Case cases[] = {
        {"29-Feb-2003", "10:00:00",
         "Invalid Date Entry.  The year entered is not a leap year.  Day must be from 1 to 28.",
         IDC_VYR_CLOCK_RELAY_DATE, "29"},
        {"31-Apr-2004", "10:00:00", "Invalid Date Entry.  Day must be from 1 to 30.", IDC_VYR_CLOCK_RELAY_DATE, "31"},
        {"15-feb-2004", "10:00:00", "Invalid Date Entry.  Month must be correct 3 character abbreviation.",
         IDC_VYR_CLOCK_RELAY_DATE, "15-feb-2004"},
        {"15-Feb-1979", "10:00:00", "Invalid Date Entry.  Year must be from 1980 to 2079.", IDC_VYR_CLOCK_RELAY_DATE,
         "15-Feb-1979"},
        {"", "10:00:00", "Invalid Entry.  Date and Time must match format of Computer Date and Time above.",
         IDC_VYR_CLOCK_RELAY_DATE, ""},
        {"15-Feb-2004", "24:00:00", "Invalid Time Entry.  Hours must be from 1 to 23.", IDC_VYR_CLOCK_RELAY_TIME, "24"},
        {"15-Feb-2004", "10:00:00 PM",
         "Invalid Entry.  Date and Time must match format of Computer Date and Time above.", IDC_VYR_CLOCK_RELAY_TIME,
         "10:00:00 PM"},
    };
    // With a remembered password no password dialog gets in the way of the entry checks.
    memory.Store("1234", true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_pszDate) + " " + c.m_pszTime);
        // A recorder for each case starts its count at zero, so exactly one message can be asked
        // for below.
        CScriptedMessageBoxes shown;
        CVyrClockDlg dlg(memory, relay, kDayMonthYear);
        // Focus and selection are picked up inside the script, while the dialog is still open, and
        // compared after it has closed.
        QWidget* focus = nullptr;
        std::string selected;
        RunModal(runner, dlg,
                 [&](CVyrClockDlg& d)
                 {
                     EnterText(d, IDC_VYR_CLOCK_RELAY_DATE, c.m_pszDate);
                     EnterText(d, IDC_VYR_CLOCK_RELAY_TIME, c.m_pszTime);
                     Click(d, IDC_VYR_CLOCK_DOWNLOAD);
                     focus = d.focusWidget();
                     selected = d.GetDlgItemAs<QLineEdit>(c.m_nEdit)->selectedText().toStdString();
                 });
        // ASSERT and not EXPECT, since the lines below read the first entry.
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].m_strText, c.m_pszMessage);
        // The type word also carries other bits, so the icon bits are masked out before the
        // comparison.
        EXPECT_EQ(shown.Shown()[0].m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
        EXPECT_EQ(shown.Shown()[0].m_nBeepsBefore, 1u);
        EXPECT_EQ(focus, dlg.GetDlgItem(c.m_nEdit));
        EXPECT_EQ(selected, c.m_pszSelected);
    }
    // The relay is shared by all the cases, so this covers each of them.
    EXPECT_TRUE(relay.m_sent.empty());
}

// Fields set from the computer send the computer's clock of the moment of sending; a 12-hour time of midnight is
// hour 0, of noon hour 12.
TEST_F(VyrClockDlgTest, FieldsTakenFromTheComputerSendItsClockAtEachDownload)
{
    memory.Store("1234", true);
    // A twelve-hour picture with AM and PM, in which 14:05:09 reads "2:05:09 PM".
    CVyrClockDlg dlg(memory, relay, CClockPictures{"M/d/yy", '/', "h:mm:ss AP", ':'});
    RunModal(runner, dlg,
             [&](CVyrClockDlg& d)
             {
                 Click(d, IDC_VYR_CLOCK_TAKE_DATE);
                 Click(d, IDC_VYR_CLOCK_TAKE_TIME);
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "12/31/03");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "2:05:09 PM");
                 for (int nHour : {0, 12})
                 {
                     // The computer clock moves after the fields were taken from it. Sending the
                     // texts shown until then would give the old time; the fields must follow at
                     // the click.
                     m_time.SetWallClock(LocalInstant(2004, 2, 29, nHour, 1, 30));
                     Click(d, IDC_VYR_CLOCK_DOWNLOAD);
                     EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), nHour == 0 ? "12:01:30 AM" : "12:01:30 PM");
                 }
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "2/29/04");
                 // Typing takes the time back from the computer.
                 EnterText(d, IDC_VYR_CLOCK_RELAY_TIME, "12:15:00 AM");
                 // Only the time was typed, so the date still comes from the computer: the third
                 // sending has 0, 15, 0 for 12:15:00 AM together with 29 February 2004.
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
             });
    ASSERT_EQ(relay.m_sent.size(), 3u);
    EXPECT_EQ(Clock(relay.m_sent[0].m_alClock), (std::vector<int32_t>{0, 1, 30, 29, 2, 4}));
    EXPECT_EQ(Clock(relay.m_sent[1].m_alClock), (std::vector<int32_t>{12, 1, 30, 29, 2, 4}));
    EXPECT_EQ(Clock(relay.m_sent[2].m_alClock), (std::vector<int32_t>{0, 15, 0, 29, 2, 4}));
    EXPECT_EQ(relay.m_sent[2].m_strPassword, "1234") << "the remembered password";
    // The single run counted is the clock dialog itself.
    EXPECT_EQ(runner.Run().size(), 1u) << "the remembered password is not asked for";
}

TEST_F(VyrClockDlgTest, AClockNotReadOrNotSentIsToldAndCancelSendsNothing)
{
    // The read on opening fails, which gives the first message and leaves the relay's fields
    // empty.
    relay.m_bReads = false;
    CVyrClockDlg dlg(memory, relay, kDayMonthYear);
    RunModal(runner, dlg,
             [&](CVyrClockDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_DATE), "31-Dec-2003");
                 // Cancel in the password dialog ends the download before any relay traffic.
                 AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL);
                 // The relay's fields are still empty here, yet no entry error turns up among the
                 // messages: the password comes before the check of the fields.
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
                 EXPECT_TRUE(relay.m_sent.empty());

                 relay.m_bReads = true;
                 // Field 0 is the hour; the fake's 30 minutes stay, so the upload shows 23:30:00.
                 relay.m_alClock[0] = 23;
                 Click(d, IDC_VYR_CLOCK_UPLOAD);
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "23:30:00");
                 relay.m_bSends = false;
                 memory.Store("9999", true);
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Get Date & Time!", "Upload from the relay was successful.",
                                           "Failed to Send Date & Time!"));
    // The fake records a sending even when it reports failure, so the attempt can be checked.
    ASSERT_EQ(relay.m_sent.size(), 1u);
    EXPECT_EQ(Clock(relay.m_sent[0].m_alClock), (std::vector<int32_t>{23, 30, 0, 15, 6, 3}));
    // The hold is given back after the failed read, the cancelled password and the failed sending
    // alike.
    EXPECT_EQ(relay.Holds(), 0);
}
} // namespace
