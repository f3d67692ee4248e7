/*
 * Runs the settings sheet's uploads and downloads against a simulated relay and checks what
 * crosses the link, what lands in the document, and what the tabs, message boxes and progress
 * window show. Most tests click the sheet's own buttons; two call UploadFromRelay or
 * DownloadToRelay with a watching site in order to read the progress window as each group goes. A
 * transfer runs to its end inside the click or call, so scripted answers for dialogs and boxes
 * must be queued before it. The simulated relay, the operation table and the main-window pointer
 * are shared by the whole path and are undone at the end.
 */
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/progress/ProgressWnd.h"
#include "quorel/settings/AlarmPage.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/SheetTransferSite.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "protocol/link/DataUnits.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include "platform/ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using Bytes = CRelaySim::Bytes;
using Texts = std::vector<std::string>;

// The data units a write of the alarm thresholds or the counters carries: the password, the head and code
// bytes, the 16-bit words in the relay's order (high byte first), zero filler and the block sum.
Bytes Units(const std::string& password, uint8_t nCode, std::initializer_list<int32_t> words, size_t nUnits)
{
    Bytes bytes(password.begin(), password.end());
    bytes.insert(bytes.end(), {0x00, nCode});
    // Each value is split into two bytes, high byte first: 500 is 0x01F4 and becomes 0x01, 0xF4.
    for (int32_t word : words)
        bytes.insert(bytes.end(), {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)});
    // A unit is three bytes, and the last two bytes of the block are kept for the sum. Fourteen
    // units make 42 bytes: password, head and code with 14 words take 34, zeros fill up to 40 and
    // the sum ends it. nUnits must be large enough, because a smaller size would cut words off
    // here without notice.
    bytes.resize(nUnits * 3 - 2, 0);
    bytes.resize(bytes.size() + 2);
    StoreBlockSum(bytes);
    return bytes;
}

// A type-3 relay at firmware 5.41 on line at unit address 1 on the simulated relay, its settings sheet open
// over the view with Upload and Download connected as the program connects them.
class SettingsTransferTest : public testing::Test
{
protected:
    SettingsTransferTest() : m_view(m_doc) {}

    // The relay is filled and connected first, then the document is described as on line with it,
    // then the operations are registered, and the sheet is opened last so that it finds all of
    // this in place.
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        // The returned object is kept so that tests can set what the relay answers for a block and
        // count the writes it received.
        m_blocks = CSettingsDataSets::Install(*m_sim);
        // Downloads that are meant to succeed must give this same password, and Units must be
        // called with it for the expected bytes to match.
        m_sim->SetPassword("1234");
        // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(m_link.Connect(*m_sim));

        m_doc.ResetToDefaults();
        m_doc.m_commPort.Initialize();
        m_doc.m_commPort.m_strPortName = "COM1";
        m_doc.m_commPort.m_strBaud = "19200";
        m_doc.m_commPort.m_nUnitAddress = 1;
        m_doc.m_model.m_bOnLine = 1;
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_strCatalog = "830R0412-61110";
        m_doc.SetFirmware(5.41f);
        m_doc.m_alarm.SetIndex();
        m_doc.m_counter.SetIndex();
        // Cleared after the presets, so a later IsModified is the work of the transfer.
        m_doc.SetModifiedFlag(false);
        SetSheetOperation(kSheetUpload, UploadSheetFromRelay);
        SetSheetOperation(kSheetDownload, DownloadSheetToRelay);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
        m_view.OpenSettingsSheet();
    }
    // The relay is disconnected by hand because m_sim is declared after m_link and so is destroyed
    // before it; the link would otherwise be left holding a relay that is gone.
    void TearDown() override
    {
        m_view.CloseSettingsSheet();
        SetSheetOperation(kSheetUpload, nullptr);
        SetSheetOperation(kSheetDownload, nullptr);
        m_link.Disconnect(m_sim.get());
    }

    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // Goes to the first page because its ticks are what a transfer from there uses; on another
    // page the group shown would be moved instead. The clicks toggle, so a second call on the same
    // sheet would untick both boxes.
    void TickAlarmAndCounters()
    {
        Sheet().SetActivePage(0);
        Click(Sheet().GetInitPage(), 1082);
        Click(Sheet().GetInitPage(), 1095);
    }
    int TabImage(ESettingsPage nPage) { return Sheet().GetTabControl()->GetItemImage(Sheet().TabOf(nPage)); }
    Texts Shown() const
    {
        Texts texts;
        for (const auto& box : m_boxes.Shown())
            texts.push_back(box.m_strText);
        return texts;
    }
    // This queues the answer and returns; the script runs later, when the password dialog opens.
    // That is why the password is captured by value.
    void AnswerPassword(const std::string& password)
    {
        AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                                  [password](CPasswordDlg& dlg)
                                  {
                                      EnterText(dlg, IDC_PASSWORD, password);
                                      Click(dlg, IDOK);
                                  });
    }
    bool PortClosed() const { return AppLinkSlots().m_hCommPort == kInvalidPortHandle; }

    CFakeTimeService m_time;
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CRecordingWaitCursor m_wait;
    CQuorelDoc m_doc;
    CQuorelView m_view;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CSettingsDataSets> m_blocks;
};

TEST_F(SettingsTransferTest, UploadReadsTheTickedAlarmsAndCountersAndAnEditShowsThePencil)
{
    // Fourteen alarm words follow, two bytes each. The values stay below 256, from 200 to 213 with
    // 90 in two places, so the high byte is zero throughout. The fifteen counter words run from 10
    // to 24 in the same form.
    Bytes alarmWords;
    for (int n = 0; n < 14; ++n)
        alarmWords.insert(alarmWords.end(), {0x00, static_cast<uint8_t>(n == 7 || n == 8 ? 90 : 200 + n)});
    m_blocks->SetBlock(CSettingsDataSets::kAlarmBlock, alarmWords);
    Bytes counterWords;
    for (int n = 0; n < 15; ++n)
        counterWords.insert(counterWords.end(), {0x00, static_cast<uint8_t>(10 + n)});
    m_blocks->SetBlock(CSettingsDataSets::kCounterBlock, counterWords);

    TickAlarmAndCounters();
    // No password answer is queued, since an upload does not ask for one.
    Click(Sheet(), IDC_SHEET_UPLOAD);
    EXPECT_THAT(Shown(), ElementsAre("Upload from the relay was successful."));
    // Mended: the success carried the warning icon.
    EXPECT_EQ(m_boxes.Shown().back().m_nType & MB_ICONMASK, 0u);
    // An upload marks the ticked groups as read from the relay, and the tab icons follow without
    // further help from the test.
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataFromRelay);
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabCounters], kDataFromRelay);
    EXPECT_EQ(TabImage(kPageAlarm), kImageRelay);
    EXPECT_EQ(TabImage(kPageCounters), kImageRelay);
    EXPECT_EQ(m_doc.m_alarm.m_alAlarm[CAlarm::kKsiSummation], 200);
    EXPECT_EQ(m_doc.m_counter.m_alCounter[CCounter::kKsiSumA], 10);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(PortClosed()) << "the link is closed at the end";
    EXPECT_FALSE(CLinkInUse::IsHeld());
    // One command frame for each of the two ticked groups.
    EXPECT_EQ(CommandFramesSent(*m_sim), 2u) << "nothing else is read";

    Sheet().SetActivePage(Sheet().TabOf(kPageAlarm));
    CAlarmPage& page = dynamic_cast<CAlarmPage&>(*Sheet().FindPage(kPageAlarm));
    // Control 1331 shows the first alarm, which the relay sent as 200. The spaces around the
    // number belong to the page's format and are part of the check.
    EXPECT_EQ(page.GetDlgItemText(1331), " 200  ");
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EnterText(dlg, IDC_VALUE_EDIT, "150");
                                      Click(dlg, IDOK);
                                  });
    page.SendCommand(1331, STN_CLICKED);
    // One edit is enough to turn the whole group from relay data into edited data, which the tab
    // shows by changing its icon.
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataEdited);
    EXPECT_EQ(TabImage(kPageAlarm), kImagePencil);
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-after-upload.png");
}

TEST_F(SettingsTransferTest, DownloadAsksForThePasswordAndSendsTheAlarmAndCounterUnits)
{
    // The values differ from element to element, so a word sent in the wrong place would show up
    // in the comparison below.
    for (int n = 0; n < CAlarm::kAlarms; ++n)
        m_doc.m_alarm.m_alAlarm[n] = 100 + n;
    for (int n = 0; n < CCounter::kCounters; ++n)
        m_doc.m_counter.m_alCounter[n] = 500 + n;
    // The alarms alone are marked as edited, yet both groups are written: the ticks decide what is
    // sent, not the state.
    m_doc.m_model.m_anTabState[kTabAlarms] = kDataEdited;
    TickAlarmAndCounters();
    AnswerPassword("1234");
    Click(Sheet(), IDC_SHEET_DOWNLOAD);

    // One dialog serves both groups, so the password is asked for once in a download.
    ASSERT_EQ(m_runner.Run().size(), 1u) << "the password dialog";
    EXPECT_THAT(Shown(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(m_boxes.Shown().back().m_nType & MB_ICONMASK, 0u);
    const CAlarm& a = m_doc.m_alarm;
    // The relay's order differs from the document's: alarms 3 and 6 are sent after alarm 8. A
    // change to either order has to be made with the other in mind.
    EXPECT_EQ(m_sim->LastWrite({11, 13}),
              Units("1234", 0xBD,
                    {a.m_alAlarm[0], a.m_alAlarm[1], a.m_alAlarm[2], a.m_alAlarm[4], a.m_alAlarm[5], a.m_alAlarm[7],
                     a.m_alAlarm[8], a.m_alAlarm[3], a.m_alAlarm[6], a.m_alAlarm[9], a.m_alAlarm[10], a.m_alAlarm[11],
                     a.m_alAlarm[12], a.m_alAlarm[13]},
                    14));
    // Counter 6 is the one out of sequence: 506 follows 510 instead of 505. Fifteen words with
    // password, head and code take 36 bytes, and sixteen units make 48, so ten zeros stand before
    // the sum.
    EXPECT_EQ(m_sim->LastWrite({10, 2}),
              Units("1234", 0xA2, {500, 501, 502, 503, 504, 505, 507, 508, 509, 510, 506, 511, 512, 513, 514}, 16));
    EXPECT_EQ(m_blocks->Writes(CSettingsDataSets::kAlarmBlock), 1);
    EXPECT_EQ(m_blocks->Writes(CSettingsDataSets::kCounterBlock), 1);
    // A successful download leaves document and relay with the same values, so the edited alarms
    // now carry the relay icon too.
    EXPECT_EQ(TabImage(kPageAlarm), kImageRelay);
    EXPECT_EQ(TabImage(kPageCounters), kImageRelay);
    EXPECT_TRUE(PortClosed());
}

TEST_F(SettingsTransferTest, ARefusedPasswordEndsWithTheFailureSummary)
{
    // Each refused group brings two boxes, its failure and the question whether to go on, and the
    // summary comes last, five in all. Answers are queued for the alarm's two boxes and no others.
    TickAlarmAndCounters();
    AnswerPassword("9999");
    m_boxes.Answer(IDOK);  // the alarm's failure
    m_boxes.Answer(IDYES); // go on
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    EXPECT_THAT(Shown(), ElementsAre("Failed to Download the Alarm Thresholds Settings!",
                                     "Check Password or Communication ERROR.\nWant to Continue?",
                                     "Failed to Download the Counters Settings!",
                                     "Check Password or Communication ERROR.\nWant to Continue?", "Download Failed!"));
    EXPECT_EQ(m_boxes.Shown().back().m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION)) << "a failure warns";
    EXPECT_EQ(m_blocks->Writes(CSettingsDataSets::kAlarmBlock), 0);
    // The refusal leaves the group's state as it was, so the tab does not claim that the relay
    // holds these values.
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataDefault);
    EXPECT_TRUE(PortClosed());
}

TEST_F(SettingsTransferTest, NothingIsSentWithoutAFourCharacterPassword)
{
    TickAlarmAndCounters();
    // The dialog refuses the short password and stays; the user then cancels it.
    AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                              [](CPasswordDlg& dlg)
                              {
                                  // OK on the short password brings the error box and does not
                                  // close the dialog. The script ends there, so the dialog
                                  // finishes with IDCANCEL and the download stops before a frame
                                  // is sent.
                                  EnterText(dlg, IDC_PASSWORD, "12");
                                  Click(dlg, IDOK);
                              });
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    EXPECT_THAT(Shown(), ElementsAre("Password Error !"));
    EXPECT_EQ(CommandFramesSent(*m_sim), 0u);

    // A remembered password of another length is refused before the link opens.
    m_doc.m_strPassword = "123";
    // With the password remembered no dialog comes up, so none is scripted here. The length check
    // therefore has to stand outside the dialog as well.
    m_doc.m_bRememberPassword = 1;
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    // Shown gathers boxes over the whole test, so the second error is added to the first.
    EXPECT_THAT(Shown(), ElementsAre("Password Error !", "Password Error !"));
    EXPECT_EQ(CommandFramesSent(*m_sim), 0u);
    EXPECT_TRUE(PortClosed());
}
// Message boxes that also note whether their owner's window could be used when they came up.
class COwnerRecordingBoxes : public CScriptedMessageBoxes
{
public:
    // The notes are taken before the base class answers, so they describe the moment the box comes
    // up. Both lists get one entry per box, which keeps them in step with the texts; a box without
    // an owner counts as not usable.
    int Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent) override
    {
        m_abOwnerUsable.push_back(parent && parent->window()->isEnabled());
        m_bProgressUp.push_back(ProgressUp());
        return CScriptedMessageBoxes::Show(text, caption, nType, parent);
    }
    // Matches the start of the title, because the title gains a percentage as the transfer goes
    // on. It is static so that a test can also ask when no box is up.
    static bool ProgressUp()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle().startsWith("Progress"))
                return true;
        return false;
    }
    std::vector<bool> m_abOwnerUsable;
    std::vector<bool> m_bProgressUp;
};

// While the progress window is up the main window is disabled, and a message owned by a disabled
// window could not be used. So the site must take the window down before each message and bring it
// back with the next group.
TEST_F(SettingsTransferTest, TheProgressWindowNamesEachGroupWithoutCancelAndGoesBeforeEveryMessage)
{
    SetMainWindow(&m_view);
    COwnerRecordingBoxes boxes;
    {
        // This site lives in its own block and is gone before the whole upload further down, which
        // runs through the sheet's button.
        CSheetTransferSite site(Sheet());
        site.Progress(kPageAlarm, 0, 2);
        CProgressWnd* wnd = site.GetProgressWnd();
        ASSERT_NE(wnd, nullptr);
        EXPECT_EQ(wnd->GetWindow()->windowTitle(), "Progress");
        EXPECT_EQ(static_cast<QLabel*>(wnd->GetDlgItem(CProgressWnd::kIdStatusText))->text(), "Alarm Thresholds");
        EXPECT_TRUE(wnd->GetDlgItem(CProgressWnd::kIdCancel)->isHidden()) << "a sheet transfer has no cancel";
        EXPECT_FALSE(m_view.isEnabled()) << "the program waits for the transfer";

        site.Progress(kPageCounters, 1, 2);
        // The percentage is steps done over all steps, rounded down: 1 of 2 gives 50, and 2 of 3
        // gives 66 below. At step 0 the title carries no percentage.
        EXPECT_EQ(wnd->GetWindow()->windowTitle(), "Progress [50%]");
        EXPECT_EQ(static_cast<QLabel*>(wnd->GetDlgItem(CProgressWnd::kIdStatusText))->text(), "Counters");
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        wnd->GetWindow()->grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-transfer-progress.png");

        boxes.Answer(IDYES);
        // The question destroys the progress window, so wnd must not be used after this line. The
        // checks that follow ask the site for the current window.
        EXPECT_TRUE(site.AskYesNo(SheetTransferTexts::ContinueQuestion()));
        EXPECT_EQ(site.GetProgressWnd(), nullptr);
        site.Progress(kPageConfiguration, 2, 3);
        ASSERT_NE(site.GetProgressWnd(), nullptr) << "the next group brings it back";
        EXPECT_EQ(site.GetProgressWnd()->GetWindow()->windowTitle(), "Progress [66%]");
        site.CloseLink();
        EXPECT_EQ(site.GetProgressWnd(), nullptr);
        EXPECT_TRUE(m_view.isEnabled());
        // A page's own messages and dialogs (the DNP page's choice, the unit-address check) come up usable too.
        site.Progress(kPageDnpParameters, 0, 1);
        site.DnpPage();
        EXPECT_EQ(site.GetProgressWnd(), nullptr);
        EXPECT_TRUE(m_view.isEnabled());
    }
    // One box so far, the continue question, and its owner could be used.
    EXPECT_THAT(boxes.m_abOwnerUsable, ElementsAre(true));

    // A whole upload: the summary comes up over a usable sheet, with the progress window gone.
    TickAlarmAndCounters();
    Click(Sheet(), IDC_SHEET_UPLOAD);
    EXPECT_THAT(boxes.Texts(),
                ElementsAre(SheetTransferTexts::ContinueQuestion(), "Upload from the relay was successful."));
    // The first entry is the question from the block above, the second the summary of the upload.
    EXPECT_THAT(boxes.m_abOwnerUsable, ElementsAre(true, true));
    EXPECT_THAT(boxes.m_bProgressUp, ElementsAre(false, false));
    EXPECT_FALSE(COwnerRecordingBoxes::ProgressUp());
    EXPECT_TRUE(m_view.isEnabled());
    // The pointer is cleared because it would otherwise outlive m_view, which belongs to the
    // fixture.
    SetMainWindow(nullptr);
}

// The sheet's own site that also notes, as each group goes, what its progress window shows, and keeps a grab of the
// window on one group (the FLI group unless told).
class CWatchedTransferSite : public CSheetTransferSite
{
public:
    using CSheetTransferSite::CSheetTransferSite;

    // The base class goes first, since it creates or updates the window whose text is read here.
    // m_shown therefore holds one entry for each group step that had a window, in transfer order.
    void Progress(ESettingsPage nPage, int nStep, int nSteps) override
    {
        CSheetTransferSite::Progress(nPage, nStep, nSteps);
        CProgressWnd* wnd = GetProgressWnd();
        if (!wnd)
            return;
        m_shown.push_back(static_cast<QLabel*>(wnd->GetDlgItem(CProgressWnd::kIdStatusText))->text().toStdString());
        if (nPage == m_nGrabbed)
            m_grab = wnd->GetWindow()->grab();
    }

    Texts m_shown;
    ESettingsPage m_nGrabbed = kPageFliIndexNames;
    QPixmap m_grab;
};

// Fault mended: a Select All upload's progress window named the FLI group "FLI Index && User Names", the page's
// title as written for its tab, where the tab and the first page's check box show "FLI Index & User Names".
TEST_F(SettingsTransferTest, ASelectAllUploadNamesEachGroupAsItsTabShowsIt)
{
    CLogicBlockDataSets::Install(*m_sim); // the programmable inputs and outputs too
    SetMainWindow(&m_view);
    Sheet().SetActivePage(0);
    Click(Sheet().GetInitPage(), IDC_SELECT_ALL);
    // The call is made directly, because a click on the button would not use this watching site.
    // The request holds just a pointer to the first page's selection, so the sheet must stay open
    // until the transfer returns.
    CSheetTransferRequest request;
    request.m_pSelection = &Sheet().GetInitPage().m_selection;
    CWatchedTransferSite site(Sheet());
    EXPECT_EQ(UploadFromRelay(m_doc, request, site).m_nEnd, CSheetTransferResult::kSucceeded);
    // Cleared before the ASSERT lines below, which could leave the test early with the pointer
    // still set.
    SetMainWindow(nullptr);

    EXPECT_THAT(site.m_shown, testing::Contains("FLI Index & User Names"));
    // The doubled ampersand is checked on all names shown, not on the FLI group alone.
    for (const std::string& text : site.m_shown)
        EXPECT_EQ(text.find("&&"), std::string::npos) << text;
    ASSERT_FALSE(site.m_grab.isNull());
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    site.m_grab.save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-upload-fli-progress.png");
}

// Fault mended: a transfer from the first page named the recorder's group "Waveform Capture" in its progress
// window on a relay whose tab is "Digital Fault Recorder"; only a transfer from the recorder's own page named it so.
TEST_F(SettingsTransferTest, TheProgressWindowNamesTheCaptureGroupAsThisRelaysTabDoes)
{
    // Both kinds of recorder data are installed, since the rows below use firmware with one
    // capture page and firmware with the other.
    CWaveCaptureDataSets::Install(*m_sim);
    CDfrDataSets::Install(*m_sim);
    // A remembered password of the right length lets the download rows run without the password
    // dialog.
    m_doc.m_strPassword = "1234";
    m_doc.m_bRememberPassword = 1;
    // Each firmware is tried in both directions: 5.40 has the Digital Fault Recorder tab and 5.10
    // the Waveform Capture tab.
    struct Row
    {
        float m_fFirmware;
        bool m_bUpload;
        ESettingsPage m_nTab; // the capture page the relay's sheet holds
        const char* m_szShown;
    } rows[] = {
        {5.40f, true, kPageDfrCapture, "Digital Fault Recorder"},
        {5.40f, false, kPageDfrCapture, "Digital Fault Recorder"},
        {5.10f, true, kPageWaveformCapture, "Waveform Capture"},
        {5.10f, false, kPageWaveformCapture, "Waveform Capture"},
    };
    SetMainWindow(&m_view);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "firmware " << std::fixed << std::setprecision(2) << row.m_fFirmware
                                        << (row.m_bUpload ? " upload" : " download"));
        // The sheet is closed before the firmware changes and opened after it, because that is
        // when it chooses its capture page. A new sheet also starts with nothing ticked, so the
        // click below sets the box instead of clearing it.
        m_view.CloseSettingsSheet();
        m_doc.SetFirmware(row.m_fFirmware);
        m_view.OpenSettingsSheet();
        // Set again in every row, so that each download starts from a recorder that may be
        // written, whatever an earlier row left in the document.
        CDfrControl control = m_doc.m_dfrWaveCapture.m_control;
        control.m_dwMiscTriggers = 1; // a recorder with a trigger and channels may be written
        control.m_wAnalogChannels = 0x7F;
        m_doc.m_dfrWaveCapture.m_control = control;
        Sheet().SetActivePage(0);
        // Queued for downloads alone: an upload shows no such warning and would leave the answer
        // waiting for a later box.
        if (!row.m_bUpload)
            m_boxes.Answer(IDOK); // the recorder's warning before its settings are written
        Click(Sheet().GetInitPage(), IDC_SELECT_CAPTURE);
        CSheetTransferRequest request;
        request.m_pSelection = &Sheet().GetInitPage().m_selection;
        CWatchedTransferSite site(Sheet());
        site.m_nGrabbed = kPageDfrCapture;
        const CSheetTransferResult result =
            row.m_bUpload ? UploadFromRelay(m_doc, request, site) : DownloadToRelay(m_doc, request, site);
        EXPECT_EQ(result.m_nEnd, CSheetTransferResult::kSucceeded);
        // One group is ticked, so exactly one name is expected; a second step or a second name
        // would fail here.
        EXPECT_THAT(site.m_shown, ElementsAre(row.m_szShown));
        const int nTab = Sheet().TabOf(row.m_nTab);
        ASSERT_GE(nTab, 0);
        EXPECT_EQ(Sheet().GetTabControl()->GetItemText(nTab), row.m_szShown) << "the relay's tab says the same";
        // The grab is taken when the group goes by as kPageDfrCapture. If it did not, there is no
        // picture, and that is no failure.
        if (!site.m_grab.isNull())
        {
            ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
            site.m_grab.save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-" + (row.m_bUpload ? "upload" : "download") +
                             "-recorder-progress.png");
        }
    }
    SetMainWindow(nullptr);
}

TEST_F(SettingsTransferTest, AnUploadHidesTheFirstPagesFileLine)
{
    // The sheet is made again because the first page has to find the document already marked as
    // opened from a file.
    m_view.CloseSettingsSheet();
    m_doc.m_bOpenedFromFile = 1;
    m_doc.m_astrPath[0] = "/data/feeder1.qrl";
    m_view.OpenSettingsSheet();
    CInitSettingsPage& first = Sheet().GetInitPage();
    // Asserted first, since the hidden checks at the end would prove nothing if the file line had
    // never been shown.
    ASSERT_TRUE(Visible(first, IDC_PAGE_FILE_LABEL));
    ASSERT_TRUE(Visible(first, IDC_PAGE_FILE_NAME));

    // Hidden also when the upload reads another page's group.
    Sheet().SetActivePage(Sheet().TabOf(kPageCounters));
    // Nothing is ticked: on the Counters page the upload reads that page's own group, and the
    // first page must still drop its file line.
    Click(Sheet(), IDC_SHEET_UPLOAD);
    EXPECT_THAT(Shown(), ElementsAre("Upload from the relay was successful."));
    EXPECT_FALSE(first.IsDlgItemVisible(IDC_PAGE_FILE_LABEL));
    EXPECT_FALSE(first.IsDlgItemVisible(IDC_PAGE_FILE_NAME));
}

} // namespace
