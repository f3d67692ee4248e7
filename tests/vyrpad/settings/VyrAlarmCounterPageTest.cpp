/*
 * Opens the alarm and counter pages over a scripted relay link and checks how record values, field
 * states, tab images and page states follow one another. The fixture connects a mode object to a
 * chosen catalog number, and the settings sheet works on that object's state and proxy; tests then
 * write records directly, click a value to run the scripted number editor, or press Upload and
 * Download. Later tests show counters in the history form, which reads a record it is given and
 * opens no editor. Mode state outlasts a sheet, so tests and the fixture's destructor put back
 * what they change.
 */
#include "vyrpad/history/VyrHistoryCounterPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/VyrAlarmPage.h"
#include "vyrpad/settings/VyrCounterPage.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/history/HistoryManagerWnd.h"
#include "vyrpad/link/VyrHistoryHost.h"

#include "vyrpad/controls/SettingNumberDlg.h"
#include "vyrpad/controls/model/VyrControlsIds.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/ui/TabRows.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <QDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The Alarm Thresholds and Counters pages of the VYR settings sheet, in a stand-in for the program's view over the
// plug-in's mode object and a scripted relay; and the counters page's read-only form of the history sheet.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

// Control ids of the 17 threshold fields on the alarm page. Some ids, such as 1331 and 1335, are
// also used on the counters page, so a field has to be looked up on its own page.
constexpr int kAlarmValues[] = {1331, 1330, 1333, 1334, 1335, 1336, 1337, 1345, 1346,
                                1344, 1343, 1342, 1341, 1340, 1338, 1339, 1347};
constexpr int kCounterValues[] = {1331, 2815, 2814, 2813, 2810, 1334, 1335, 2821, 2820, 2817};

class VyrAlarmCounterPageTest : public testing::Test
{
protected:
    // The fixture keeps a reference to the mode object and does not own it. The sheet is built by
    // its member initializer, before the body below makes the connection.
    VyrAlarmCounterPageTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect("831Q0407-61110"); // three windings with voltage inputs
    }
    ~VyrAlarmCounterPageTest() override
    {
        // The sheet goes first, while the connection it was built on is still there. The mode
        // object is not destroyed with the fixture, so its connection and remembered password are
        // reset by hand for the next test.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    void Connect(const char* szCatalog)
    {
        CCommPortInfo port;
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        // At most size - 1 characters are copied, so the last byte keeps the value CUnitInfo gave
        // it and a longer catalog number is cut off.
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
    }

    // Opens the sheet on a page.
    CDialog& Open(int nTab)
    {
        // Show() comes before Window(), which dereferences the sheet's window pointer without a
        // null check.
        m_pSheet->Show();
        Window().SetActivePage(nTab);
        return *Window().Page(nTab);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    int TabImage(int nTab) { return Window().GetTabControl()->GetItemImage(nTab); }
    // Returns the live records, so a test can set values before the page opens and read back what
    // an edit stored.
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    // Sends a real mouse click to the value field, which on the settings pages runs the number
    // editor modally. Its answer must therefore be registered before this call.
    void ClickValue(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    void Grab(const char* szName)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + szName);
    }

    CVyrMode& m_mode;
    QWidget m_view;
    CScriptedSettingsLink m_link;
    CScriptedModalRunner m_runner;
    // Declared last so that it is destroyed before the view, link and runner, the first two of
    // which it holds by pointer.
    std::unique_ptr<CSettingsManager> m_pSheet =
        std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
};

TEST_F(VyrAlarmCounterPageTest, ANewAlarmPageShowsEveryThresholdDisabled)
{
    CDialog& page = Open(kTabAlarmThresholds);
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabAlarmThresholds), "Alarm Thresholds");
    for (int nID : kAlarmValues)
    {
        // The comparison is exact, including the leading blank and the two trailing ones.
        EXPECT_EQ(page.GetDlgItemText(nID), " Disable  ") << nID;
        EXPECT_TRUE(Enabled(page, nID)) << "a three-winding relay with voltage inputs has every alarm";
    }
    EXPECT_EQ(page.GetDlgItemText(2918), "Positive kWatt Alarm 2");
    EXPECT_FALSE(Visible(page, IDC_VYR_PAGE_FILE_LABEL));
    Grab("vyr-alarm-thresholds-page.png");
}

TEST_F(VyrAlarmCounterPageTest, FieldsTheRelayLacksAreDisabled)
{
    // One relay and what its alarm page must disable. Whatever is not listed is expected to be
    // enabled, so an empty list means that everything checked is on.
    struct CCase
    {
        const char* m_szCatalog;
        std::vector<int> m_offFields; // value fields disabled
        std::vector<int> m_offLabels; // labels disabled
    };
    const CCase cases[] = {
        // First generation, two windings: the power and demand alarms lose their fields, not their labels.
        {"731V0406-61110", {1345, 1346, 1344, 1343, 1342, 1341, 1340, 1338, 1339, 1347}, {2917, 2916}},
        {"831V0407-61110", {1339, 1347}, {2917, 2916}},
        {"831T0407-61110", {}, {}},
    };
    for (const CCase& c : cases)
    {
        Connect(c.m_szCatalog);
        // Each case needs a new sheet, since the previous one already has its page open for
        // another relay. The new sheet is built before the assignment destroys the old one, so for
        // a moment both have m_view as parent.
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
        CDialog& page = Open(kTabAlarmThresholds);
        // A count of zero means the id is not in the off list, so the field must be enabled. For
        // 831V0407-61110, 15 of the 17 fields stay on and 1339 and 1347 are off.
        for (int nID : kAlarmValues)
            EXPECT_EQ(Enabled(page, nID), std::count(c.m_offFields.begin(), c.m_offFields.end(), nID) == 0)
                << c.m_szCatalog << " field " << nID;
        for (int nLabel : {2914, 2915, 3594, 2917, 2916})
            EXPECT_EQ(Enabled(page, nLabel), std::count(c.m_offLabels.begin(), c.m_offLabels.end(), nLabel) == 0)
                << c.m_szCatalog << " label " << nLabel;
    }
}

TEST_F(VyrAlarmCounterPageTest, AnEditedThresholdGoesStraightIntoTheRecordAndMarksThePage)
{
    CDialog& page = Open(kTabAlarmThresholds);
    AnswerModal<CSettingNumberDlg>(m_runner, IDCANCEL,
                                   [](CSettingNumberDlg& dlg)
                                   {
                                       EXPECT_EQ(dlg.GetWindowText(), "Set Alarm Thresholds");
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_LABEL), "Low Power Factor");
                                       EnterText(dlg, IDC_NUMBER_EDIT, "0.85");
                                       Click(dlg, IDOK);
                                   });
    ClickValue(page, 1344);
    // The record holds the power factor in hundredths: "0.85" is stored as 85 and shown again as "
    // 0.85".
    EXPECT_EQ(Records().m_alarm.m_alAlarm[CVyrAlarm::kLowPowerFactor], 85);
    EXPECT_EQ(page.GetDlgItemText(1344), " 0.85");
    // The tab image and the model's page state are separate, and an edit has to change both.
    EXPECT_EQ(TabImage(kTabAlarmThresholds), kImageModified);
    EXPECT_EQ(m_pSheet->Model().GetPageState(kTabAlarmThresholds), kStateModified);
}

TEST_F(VyrAlarmCounterPageTest, OKWithTheSameValueLeavesThePageAsItWas)
{
    CDialog& page = Open(kTabCounters);
    AnswerModal<CSettingNumberDlg>(m_runner, IDCANCEL, [](CSettingNumberDlg& dlg) { Click(dlg, IDOK); });
    ClickValue(page, 2810);
    // One modal run proves that the editor did open; without this check, a click that did nothing
    // would pass the test too.
    EXPECT_EQ(m_runner.Run().size(), 1u);
    EXPECT_EQ(TabImage(kTabCounters), kImageBlank);
    EXPECT_EQ(m_pSheet->Model().GetPageState(kTabCounters), kStateDefault);
}

TEST_F(VyrAlarmCounterPageTest, CountersOfATwoWindingRelayLeaveOutTheThirdWinding)
{
    // The sheet already exists, but no page has been opened yet, so the page opened below still
    // takes its enabled fields from this two-winding relay.
    Connect("831V0407-61110");
    Records().m_counter.m_alCounter[CVyrCounter::kThroughFaultCycleSummation] = 12;
    Records().m_counter.m_alCounter[CVyrCounter::kThroughFaults] = 7;
    CDialog& page = Open(kTabCounters);
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabCounters), "Counters");
    // The raw count of 12 is shown as 12 x 10 = 120, while the through-fault count of 7 below is
    // shown unscaled.
    EXPECT_EQ(page.GetDlgItemText(2810), " 120") << "cycles shown ten times the raw count";
    EXPECT_EQ(page.GetDlgItemText(1331), " 7");
    for (int nID : {2821, 2820, 2817, 2836, 2835, 2832})
        EXPECT_FALSE(Enabled(page, nID)) << nID;
    for (int nID : {2815, 2814, 2813, 2830})
        EXPECT_TRUE(Enabled(page, nID)) << nID;
    Grab("vyr-counters-page.png");

    AnswerModal<CSettingNumberDlg>(m_runner, IDCANCEL,
                                   [](CSettingNumberDlg& dlg)
                                   {
                                       EXPECT_EQ(dlg.GetWindowText(), "Counter Settings");
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_LABEL),
                                                 "Through Fault Summation kAmp A-2");
                                       EnterText(dlg, IDC_NUMBER_EDIT, "42");
                                       Click(dlg, IDOK);
                                   });
    ClickValue(page, 2815);
    // This counter is stored as typed, 42, with none of the factor of ten used for the cycle
    // summation.
    EXPECT_EQ(Records().m_counter.m_alCounter[CVyrCounter::kThroughFaultSummationA2], 42);
    EXPECT_EQ(TabImage(kTabCounters), kImageModified);
}

TEST_F(VyrAlarmCounterPageTest, UploadAndDownloadMoveTheRecordWithTheModelCode)
{
    // The remembered password is the one that appears in the recorded "SendVyrAlarm ABCD" call
    // further down.
    m_mode.State().m_passwordMemory.Store("ABCD", true);
    CDialog& page = Open(kTabAlarmThresholds);
    // Starts at a value the test does not expect, so a callback that never runs cannot pass for
    // model code 5.
    int nModelSent = -2;
    // The link passes the record as a void pointer, so the name is checked before the cast.
    // Reading m_nRelayType here shows the model code was filled in before the read; the callback
    // then plays the relay by setting the demand alarm to 600.
    m_link.m_fnOnRead = [&nModelSent](const std::string& name, void* pRecord)
    {
        if (name != "GetVyrAlarm")
            return;
        auto* alarm = static_cast<CVyrAlarm*>(pRecord);
        nModelSent = alarm->m_nRelayType;
        alarm->m_alAlarm[CVyrAlarm::kPhaseDemand] = 600;
    };
    CScriptedMessageBoxes boxes;
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(nModelSent, 5);
    EXPECT_EQ(page.GetDlgItemText(1336), " 600");
    EXPECT_EQ(TabImage(kTabAlarmThresholds), kImageFromRelay);

    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_EQ(m_link.m_calls.back(), "SendVyrAlarm ABCD");
    // The upload and the download both leave the model code in the sheet's own record.
    EXPECT_EQ(Records().m_alarm.m_nRelayType, 5);

    // A failed upload reports the page and leaves the record and what the page shows.
    Records().m_counter.m_alCounter[CVyrCounter::kOvercurrentTrips] = 3;
    Window().SetActivePage(kTabCounters);
    m_link.m_failing = {"GetVyrCount"};
    // Replaces the earlier callback, which refers to a local variable. This one casts without
    // looking at the name, so it suits a counters read alone. Its 99 must not reach the sheet's
    // record, which has to keep the 3 set above.
    m_link.m_fnOnRead = [](const std::string&, void* pRecord)
    { static_cast<CVyrCounter*>(pRecord)->m_alCounter[CVyrCounter::kOvercurrentTrips] = 99; };
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_EQ(boxes.Texts().back(), "Failed to Upload the Counters Settings!");
    EXPECT_EQ(Records().m_counter.m_alCounter[CVyrCounter::kOvercurrentTrips], 3);
    EXPECT_EQ(Window().Page(kTabCounters)->GetDlgItemText(1334), " 3");
}

// The history window's Operations Summary tab is the read-only counters page over the history sheet's counters.
class CHistoryHost : public vyr::IVyrHistoryHost
{
public:
    // The answers are fixed and do not depend on m_mode, so connecting the mode object to another
    // relay does not change what this host reports.
    bool IsConnected() const override { return false; }
    int GetRelayType() const override { return 5; }
    bool HasThreeWindings() const override { return true; }
    void SetKeepPortOpen(bool) override {}
    void HoldLink(bool) override {}
};

TEST_F(VyrAlarmCounterPageTest, DataFromAFileShowsTheFileEvenWhileTheHistoryWindowHasItsCounters)
{
    // The path lives in the mode's state and the "from file" mark in the sheet's model. Both are
    // set before the page opens, so that its first display already shows the file.
    m_mode.State().m_astrPageFile[CVyrRelayState::kPageFileCounters] = "/data/xfmr1.vyr";
    m_pSheet->Model().SetPageStateByIndex(kTabCounters, kStateFromFile);
    CDialog& page = Open(kTabCounters);
    EXPECT_TRUE(Visible(page, IDC_VYR_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_VYR_PAGE_FILE_PATH), "/data/xfmr1.vyr");

    // The history window has its own counters page: opening it beside the settings sheet changes nothing here.
    CHistoryHost host;
    CHistoryManager history(host, &m_view);
    history.Show();
    ASSERT_NE(history.GetWindow(), nullptr);
    // Refreshes the page while the history window is open, so the file label is worked out again
    // with both counters pages present.
    static_cast<CVyrCounterPage&>(page).RefreshDisplay();
    EXPECT_TRUE(Visible(page, IDC_VYR_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_VYR_PAGE_FILE_PATH), "/data/xfmr1.vyr");
    history.OnCloseSheet();
    // The fixture's destructor does not clear page file paths, so this one would otherwise stay in
    // the mode object's state.
    m_mode.State().m_astrPageFile[CVyrRelayState::kPageFileCounters].clear();
}

TEST_F(VyrAlarmCounterPageTest, TheHistoryFormShowsTheCountersButEditsNothing)
{
    Connect("831V0407-61110");
    CVyrCounter counters;
    counters.m_alCounter[CVyrCounter::kDifferentialTrips] = 4;
    CPropertySheet sheet("History", &m_view);
    // The page is given the address of the record and reads it again on refresh, so the record is
    // declared first and outlives it. AddPage gets a plain pointer; the unique_ptr remains the
    // owner.
    std::unique_ptr<CPropertyPage> page = MakeVyrHistoryCounterPage(m_mode.State(), &counters);
    sheet.AddPage(page.get());
    sheet.CreateChild(&m_view);
    sheet.show();
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), "Operations Summary");
    EXPECT_EQ(page->GetDlgItemText(1335), " 4");
    EXPECT_FALSE(Enabled(*page, 2821)) << "two windings";
    EXPECT_FALSE(Visible(*page, IDC_VYR_PAGE_FILE_LABEL));

    // The same kind of click opens the number editor on the settings form of this page.
    ClickValue(*page, 1335);
    EXPECT_TRUE(m_runner.Run().empty()) << "no editor opens";

    // A new upload or file read shows the record again; another record can take its place.
    counters.m_alCounter[CVyrCounter::kDifferentialTrips] = 5;
    auto& history = static_cast<CVyrHistoryCounterPage&>(*page);
    // Changing the record does not update the page by itself; the 5 appears after this call.
    history.RefreshDisplay();
    EXPECT_EQ(page->GetDlgItemText(1335), " 5");
    CVyrCounter other;
    other.m_alCounter[CVyrCounter::kThroughFaultCycleSummation] = 3;
    history.SetCounters(&other);
    // SetCounters redraws without a separate refresh. The cycle count of 3 is shown as 30, and the
    // trips go from 5 to 0, so nothing of the former record remains on display.
    EXPECT_EQ(page->GetDlgItemText(2810), " 30");
    EXPECT_EQ(page->GetDlgItemText(1335), " 0");
}

TEST_F(VyrAlarmCounterPageTest, TheHistoryWindowShowsItsCountersOnTheOperationsSummaryTab)
{
    // The maker is static, shared by history sheets, and is set before the sheet below is built.
    // It captures the fixture, so it must not stay installed after this test.
    CHistoryManager::SetCounterPageMaker([this](CHistoryManager& sheet)
                                         { return MakeHistorySheetCounterPage(sheet, m_mode.State()); });
    CHistoryHost host;
    {
        CHistoryManager history(host, &m_view);
        history.Records().m_counter.m_alCounter[CVyrCounter::kDifferentialTrips] = 7;
        history.Show();
        ASSERT_NE(history.GetWindow(), nullptr);
        CPropertyPage& page = history.GetWindow()->CounterPage();
        // Confirms that the page came from the maker set above, as a different page type would
        // give a null pointer here.
        ASSERT_NE(dynamic_cast<CVyrHistoryCounterPage*>(&page), nullptr);
        history.GetWindow()->Sheet().SetActivePage(&page);
        EXPECT_EQ(page.GetDlgItemText(1335), " 7");
        EXPECT_FALSE(Visible(page, IDC_VYR_PAGE_FILE_LABEL));

        history.Records().m_counter.m_alCounter[CVyrCounter::kDifferentialTrips] = 8;
        // The page shows 8 only once the window is told to refresh, since the line above changes
        // nothing but the record.
        history.GetWindow()->RefreshCounters();
        EXPECT_EQ(page.GetDlgItemText(1335), " 8");
        history.OnCloseSheet();
    }
    // An empty maker removes the lambda and its pointer to this fixture. The inner scope has ended
    // by now, so no history sheet of this test is still alive.
    CHistoryManager::SetCounterPageMaker({});
}
} // namespace
