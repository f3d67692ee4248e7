/*
 * Runs the mode object's dialogs with scripted answers and checks what they leave behind in the
 * object and in a simulated relay. A test first queues its answers with AnswerModal, then calls
 * ShowClock or CreateCatalogNumber, which opens the dialog and runs the queued handler; a dialog
 * opened from within another is queued inside the outer handler. The clock tests go over a
 * pseudo-terminal line that the plug-in opens itself, so the fixture gives up its own handle
 * first. The catalog tests need no connection. The mode object is shared and is unloaded after
 * each test.
 */
#include "vyrpad/link/VyrLinkInUse.h"
#include "vyrpad/plugin/VyrMode.h"

#include "platform/ui/LocalePictures.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/control/VyrClockDlg.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/start/Vyr6100Catalog.h"
#include "vyrpad/start/Vyr6100XCatalog.h"
#include "vyrpad/start/VyrFirmwareVersionDlg.h"
#include "vyrpad/start/model/VyrStartIds.h"

#include "quorel/common/ClockTextParser.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/TimeService.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

// The mode object's operations that open the plug-in's relay dialogs, as the program's VYR menu and new-file
// flow call them; the clock against the simulated VYR relay on a pseudo-terminal, through the protocol proxy.

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

class VyrModeWindowsTest : public CPtyFixture
{
protected:
    VyrModeWindowsTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        // Fixes the time zone, so that local times and the wall clock set below agree on whichever
        // machine the test runs. The tzset call makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        CPtyFixture::SetUp();
        // The simulator is used only after the base class has set up, and gets its data and
        // password before the plug-in connects.
        m_unit = CUnitDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        // The plug-in opens the relay's line itself (direct access).
        PortClose(m_hPort);
        // The port is closed, so the fixture must not go on holding its old handle.
        m_hPort = kInvalidPortHandle;
        m_port.m_strPortName = m_sim->SlavePath();
        m_port.m_strBaud = "19200";
        m_port.m_strFrame = "None, 8, 1";
        m_port.m_nUnitAddress = 1;
        // The tm structure counts years from 1900 and months from 0, so month 11 is December: the
        // faked time is 31 December 2003, 14:05:09.
        std::tm local{};
        local.tm_year = 2003 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 31;
        local.tm_hour = 14;
        local.tm_min = 5;
        local.tm_sec = 9;
        m_time.SetWallClock(FromLocalTime(local));
    }
    void TearDown() override
    {
        GetVyrMode()->Unload();
        // The frames are printed before the base class tears down, while the simulator and its log
        // are still there, and only for a failed test.
        if (HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
        CPtyFixture::TearDown();
    }

    // Goes on line with a unit record written here rather than one read from the relay; the port
    // record leads to the simulator's line.
    CVyrMode& Connect()
    {
        CVyrMode& mode = *GetVyrMode();
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, "831V0402-61110", sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 2.4f;
        EXPECT_EQ(mode.SetConnection(CRelayMode::kConnectionDirect, &m_port, &unit), 1);
        return mode;
    }

    CFakeTimeService m_time;
    std::shared_ptr<CUnitDataSets> m_unit;
    CCommPortInfo m_port;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
};

TEST_F(VyrModeWindowsTest, ClockSetsTheRelayClockThroughTheProxyAndGoingOffLineForgetsThePassword)
{
    CVyrMode& mode = Connect();
    // After the leading 0 come hour, minute, second, day, month and year: 08:30:00 on 15 June,
    // year 3. It differs from the faked computer time in each of those fields, so a download
    // cannot pass unnoticed.
    m_unit->SetClock({0, 8, 30, 0, 15, 6, 3});
    // The expected texts are built with the locale's own date and time pictures, so the test does
    // not depend on one regional format.
    const CClockTextParser texts(CClockPictures::Of(LocaleShortDatePicture(), LocaleTimePictureWithSeconds()));
    AnswerModal<CVyrClockDlg>(
        runner, IDOK,
        [&](CVyrClockDlg& d)
        {
            EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), texts.FormatDate({8, 30, 0, 15, 6, 3}));
            EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), texts.FormatTime({8, 30, 0, 15, 6, 3}));
            EXPECT_FALSE(CVyrLinkInUse::IsHeld()) << "let go after the read";
            Click(d, IDC_VYR_CLOCK_TAKE_DATE);
            Click(d, IDC_VYR_CLOCK_TAKE_TIME);
            // Queued before the Download click, because the password dialog opens and ends within
            // that click.
            AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL,
                                         [](CVyrPasswordDlg& p)
                                         {
                                             // The link is held again while the password is asked
                                             // for, as part of the download, and must be free once
                                             // ShowClock has returned.
                                             EXPECT_TRUE(CVyrLinkInUse::IsHeld());
                                             p.SetDlgItemText(IDC_VYR_PASSWORD, "1234");
                                             Click(p, IDC_VYR_PASSWORD_REMEMBER);
                                             Click(p, IDOK);
                                         });
            Click(d, IDC_VYR_CLOCK_DOWNLOAD);
        });
    mode.ShowClock();
    EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
    // The relay now has the faked computer time that the two Take buttons copied: 14:05:09 on 31
    // December, year 3.
    EXPECT_EQ(m_unit->Clock(), (CUnitDataSets::CClock{0, 14, 5, 9, 31, 12, 3}));
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
    // Remember was ticked, so the password is kept and a further download while on line need not
    // ask.
    EXPECT_FALSE(mode.State().m_passwordMemory.MustAsk());

    // Mended: the remembered password outlived the relay it was typed for; going off line forgets it.
    mode.GoOffline();
    EXPECT_TRUE(mode.State().m_passwordMemory.MustAsk());
    EXPECT_EQ(mode.State().m_passwordMemory.m_strPassword, "");
}

TEST_F(VyrModeWindowsTest, ARefusedPasswordIsToldAndTheRelayClockStays)
{
    Connect();
    m_unit->SetClock({0, 8, 30, 0, 15, 6, 3});
    // The simulator expects 1234. Storing a wrong password as remembered means no password dialog
    // is asked for, which is why none is queued.
    GetVyrMode()->State().m_passwordMemory.Store("9999", true);
    AnswerModal<CVyrClockDlg>(runner, IDOK, [](CVyrClockDlg& d) { Click(d, IDC_VYR_CLOCK_DOWNLOAD); });
    GetVyrMode()->ShowClock();
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Send Date & Time!"));
    // Compared with the full clock set above, so that a partly written date or time would also be
    // noticed.
    EXPECT_EQ(m_unit->Clock(), (CUnitDataSets::CClock{0, 8, 30, 0, 15, 6, 3}));
}

TEST_F(VyrModeWindowsTest, CatalogBuildersStartFromThePlugInsPresetNumbers)
{
    CVyrMode& mode = *GetVyrMode();
    mode.SetCatalogNumber("831T0402-61110");
    // Asked first, while the number is still the 831T one: a model without a builder must return
    // before a preset replaces it.
    EXPECT_EQ(mode.CreateCatalogNumber(5), CRelayMode::kDialogCancel);
    EXPECT_EQ(mode.GetCatalogNumber(), "831T0402-61110") << "no builder for model 5";
    // No handler is given, so the dialog is just answered with Cancel. The preset number has been
    // put in by then and stays, which is what the next check reads.
    AnswerModal<CVyr6100Catalog>(runner, IDCANCEL);
    mode.CreateCatalogNumber(CVyrMode::kBuilderVyr6100);
    EXPECT_EQ(mode.GetCatalogNumber(), "731V0402-61110");
    AnswerModal<CVyr6100XCatalog>(runner, IDCANCEL);
    mode.CreateCatalogNumber(CVyrMode::kBuilderVyr6100X);
    EXPECT_EQ(mode.GetCatalogNumber(), "831V0402-61110");
}

TEST_F(VyrModeWindowsTest, CreateCatalogNumberRunsTheBuilderOfTheModel)
{
    CVyrMode& mode = *GetVyrMode();
    // The IDCANCEL given here does not decide the outcome: the handler clicks OK, and
    // CreateCatalogNumber returns kDialogOk.
    AnswerModal<CVyr6100XCatalog>(runner, IDCANCEL,
                                  [&](CVyr6100XCatalog& d)
                                  {
                                      EXPECT_EQ(d.GetWindowText(), "Create VYR6100X Catalog Number");
                                      EXPECT_EQ(d.GetDlgItemText(IDC_VYR6100X_CATALOG), "831V0402-61110");
                                      // Queued from inside the builder's handler, since the
                                      // Advanced click opens the version dialog and does not
                                      // return until it has been answered.
                                      AnswerModal<CVyrFirmwareVersionDlg>(runner, IDCANCEL,
                                                                          [](CVyrFirmwareVersionDlg& v)
                                                                          {
                                                                              Choose(v, IDC_VYR_FIRMWARE_VERSION_LIST,
                                                                                     "2.33");
                                                                              Click(v, IDOK);
                                                                          });
                                      Click(d, IDC_VYR6100X_ADVANCED);
                                      Click(d, IDOK);
                                  });
    EXPECT_EQ(mode.CreateCatalogNumber(CVyrMode::kBuilderVyr6100X), CRelayMode::kDialogOk);
    EXPECT_EQ(mode.GetCatalogNumber(), "831V0402-61110");
    // The version chosen in the inner dialog reaches the mode object as number and as text once
    // the builder is left with OK.
    EXPECT_FLOAT_EQ(mode.GetFirmwareVersion(), 2.33f);
    EXPECT_EQ(mode.GetFirmwareText(), "V2.33");
    EXPECT_EQ(mode.GetRelayType(), 4);

    // Cancelled: the catalog number is the builder's, the firmware stays.
    AnswerModal<CVyr6100Catalog>(runner, IDCANCEL,
                                 [](CVyr6100Catalog& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Create VYR6100 Catalog Number");
                                     Click(d, IDCANCEL);
                                 });
    EXPECT_EQ(mode.CreateCatalogNumber(CVyrMode::kBuilderVyr6100), CRelayMode::kDialogCancel);
    EXPECT_EQ(mode.GetCatalogNumber(), "731V0402-61110");
    // Still the 2.33 from the first builder, not the default of 2.4.
    EXPECT_FLOAT_EQ(mode.GetFirmwareVersion(), 2.33f);

    // No builder for another model.
    EXPECT_EQ(mode.CreateCatalogNumber(5), CRelayMode::kDialogCancel);
    EXPECT_EQ(mode.GetCatalogNumber(), "731V0402-61110");
    // One run each for the two builders and the version dialog; the call for model 5 opened
    // nothing.
    EXPECT_EQ(runner.Run().size(), 3u) << "the two builders and the Version dialog";
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}
} // namespace
