/*
 * Checks the Alarm Thresholds and Counters pages: what they show for the document's values, what a
 * click on a value does, and how operation summaries are read and written. A test writes raw
 * values straight into the document and calls UpdateDisplay to bring the page up to date, or
 * clicks a value and lets a scripted dialog do the typing. An edit is then followed through the
 * stored number, the shown text and the tab state. The summary tests use a file in the system's
 * temporary folder and remove it at their end.
 */
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/AlarmPage.h"
#include "quorel/settings/CounterPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using Texts = std::vector<std::string>;

// All fourteen alarm values; the first test expects exactly that many texts, so the two have to
// change together.
constexpr int kAlarmValueControls[] = {1331, 1330, 1333, 1334, 1335, 1336, 1337,
                                       1344, 1343, 1342, 1341, 1340, 1338, 1339};
// The first five ids are value controls that also stand in the list above. The other five are
// checked only for being disabled.
constexpr int kReactiveRows[] = {1337, 1344, 1343, 1341, 1340, 3593, 3594, 3595, 3596, 3597};
constexpr int kPerPhaseTrips[] = {2817, 2819, 2818, 2824};

// The document's settings sheet over the view, on the Alarm Thresholds or Counters page.
class SettingsPagesTest : public testing::Test
{
protected:
    SettingsPagesTest() : m_view(m_doc)
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_fFirmware = 5.41f;
        m_doc.m_model.m_strCatalog = "830R0412-61110";
        m_doc.m_alarm.Initialize();
        m_doc.m_alarm.SetIndex();
        m_doc.m_counter.Initialize();
        m_doc.m_counter.SetIndex();
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    // The view and the document are still alive here, which the open sheet needs while it closes.
    ~SettingsPagesTest() override { m_view.CloseSettingsSheet(); }

    // The cast to a reference throws std::bad_cast if the page number and the page class do not
    // belong together, so a wrong pair fails at once.
    template <class TPage> TPage& Open(ESettingsPage nPage)
    {
        m_view.OpenSettingsSheet();
        CSettingsSheet& sheet = static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet();
        sheet.SetActivePage(sheet.TabOf(nPage));
        return dynamic_cast<TPage&>(*sheet.FindPage(nPage));
    }
    // Texts come back in the order of the ids, so one comparison covers a whole group of controls.
    Texts ValueTexts(CDialog& page, std::span<const int> ids)
    {
        Texts texts;
        for (int nID : ids)
            texts.push_back(page.GetDlgItemText(nID));
        return texts;
    }
    // The values are clicked with a simulated mouse press on the control itself. Dialog answers
    // must be queued beforehand, as the editor runs inside the click.
    void ClickValue(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    // The picture is kept for looking at and is not compared. The ASSERT leaves this helper only,
    // so a failure here does not stop the calling test.
    void SaveGrab(const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }
    int TabImage(ESettingsPage nPage)
    {
        CSettingsSheet& sheet = static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet();
        return sheet.GetTabControl()->GetItemImage(sheet.TabOf(nPage));
    }

    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
    CQuorelView m_view;
};

TEST_F(SettingsPagesTest, AlarmThresholdsStartDisabledAndTakeWhatTheEditorGives)
{
    CAlarmPage& page = Open<CAlarmPage>(kPageAlarm);
    EXPECT_EQ(ValueTexts(page, kAlarmValueControls), Texts(14, "Disable"));
    SaveGrab("alarm-thresholds-page.png");

    // Each row traces one edit. For kPositivekVar, 505 typed is 50.5 tens, stored as 51 and shown
    // as 510. For the power factor, 1.01 is stored in hundredths as 101, which shows as "Disable".
    // The phase demand is stored as typed.
    struct Row
    {
        int m_nControl;
        int m_nValue;
        int32_t m_lBefore;
        std::string m_strTyped;
        int32_t m_lStored;
        std::string m_strShown;
    } rows[] = {
        {1341, CAlarm::kPositivekVar, 50, "505", 51, "510"}, // ten times the raw value, half rounded up
        {1344, CAlarm::kLowPowerFactor, 100, "1.01", 101, "Disable"},
        {1335, CAlarm::kPhaseDemand, 10000, "9999", 9999, "9999"},
    };
    for (const Row& row : rows)
    {
        // The state goes back to default in every round, so the edited mark checked below must
        // come from this row's edit and not from the one before.
        m_doc.m_alarm.m_alAlarm[row.m_nValue] = row.m_lBefore;
        m_doc.m_model.m_anTabState[kTabAlarms] = kDataDefault;
        page.UpdateDisplay();
        // The lambda presses OK itself and so ends the dialog with the typed value; the stored
        // result shows that the IDCANCEL passed here does not undo it.
        AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                      [&row](CSettingValueDlg& dlg)
                                      {
                                          EXPECT_EQ(dlg.GetWindowText(), "Set Alarm Thresholds");
                                          EnterText(dlg, IDC_VALUE_EDIT, row.m_strTyped);
                                          Click(dlg, IDOK);
                                      });
        ClickValue(page, row.m_nControl);
        EXPECT_EQ(m_doc.m_alarm.m_alAlarm[row.m_nValue], row.m_lStored) << row.m_strTyped;
        EXPECT_EQ(page.GetDlgItemText(row.m_nControl), row.m_strShown) << row.m_strTyped;
        EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataEdited) << row.m_strTyped;
    }
    EXPECT_EQ(TabImage(kPageAlarm), kImagePencil);

    // Values from the relay: the number even below the range; the power factor with two decimals.
    m_doc.m_alarm.m_alAlarm[CAlarm::kKsiSummation] = 0;
    m_doc.m_alarm.m_alAlarm[CAlarm::kHighPowerFactor] = 100;
    m_doc.m_alarm.m_alAlarm[CAlarm::kNegativekVar] = 50;
    // The array was written behind the page's back, so the controls keep their old texts until
    // this call. Raw 100 then shows as 1.00 and raw 50 as 500, with trailing blanks that a freshly
    // edited value lacks.
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(1331), "   0  ");
    EXPECT_EQ(page.GetDlgItemText(1343), "1.00  ");
    EXPECT_EQ(page.GetDlgItemText(1340), "500  ");
}

TEST_F(SettingsPagesTest, A737RelayHasNoReactivePowerOrPowerFactorAlarms)
{
    // The catalog has to be changed before the page opens, as nothing here refreshes the page
    // afterwards.
    m_doc.m_model.m_strCatalog = "737R0412-61110";
    CAlarmPage& page = Open<CAlarmPage>(kPageAlarm);
    for (int nID : kReactiveRows)
        EXPECT_FALSE(Enabled(page, nID)) << nID;
    EXPECT_EQ(ValueTexts(page, std::vector<int>{1337, 1344, 1343, 1341, 1340}), Texts(5, "- - - -  "));
    // Phase demand is neither reactive nor a power factor, so its row stays usable: the catalog
    // takes away single rows, not the page.
    EXPECT_TRUE(Enabled(page, 1335));
    EXPECT_EQ(page.GetDlgItemText(1335), "Disable");
}

TEST_F(SettingsPagesTest, CountersShowTheirValuesAndThePerPhaseTripsOnlyWithTheOption)
{
    // Each counter holds 100 plus its index, so a shown number tells which counter the control is
    // tied to: 104 is index 4, 114 is index 14.
    for (int n = 0; n < CCounter::kCounters; ++n)
        m_doc.m_counter.m_alCounter[n] = 100 + n;
    CCounterPage& page = Open<CCounterPage>(kPageCounters);
    EXPECT_EQ(page.GetDlgItemText(2816), " 100  ") << "KSI Sum A";
    EXPECT_EQ(page.GetDlgItemText(2810), " 104  ") << "Breaker Operations";
    EXPECT_EQ(ValueTexts(page, kPerPhaseTrips), Texts(4, "  - - - -   "));
    for (int nID : kPerPhaseTrips)
        EXPECT_FALSE(Enabled(page, nID));
    SaveGrab("counters-page.png");

    // The option is looked up again on each update, so the open page brings its per-phase rows to
    // life without being reopened.
    m_doc.m_model.m_flags.m_bCatalog11OptionA = 1;
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(2824), " 114  ");
    EXPECT_TRUE(Enabled(page, 2824));

    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetWindowText(), "Counter Setting");
                                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), "Breaker Operations");
                                      // Zero is an ordinary counter value and must be stored as 0,
                                      // not taken as no entry.
                                      EnterText(dlg, IDC_VALUE_EDIT, "0");
                                      Click(dlg, IDOK);
                                  });
    ClickValue(page, 2810);
    EXPECT_EQ(m_doc.m_counter.m_alCounter[CCounter::kBreakerOperations], 0);
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabCounters], kDataEdited);
}

TEST_F(SettingsPagesTest, TheHistoryCountersAreShownOnlyAndReadFromAnOperationSummary)
{
    CCounter history;
    history.SetIndex();
    CCounterPage page(m_doc);
    // The page is pointed at a separate set of counters before its sheet is created. From then on
    // it shows and fills that set, and its values cannot be edited.
    page.m_bHistory = 1;
    page.m_pHistoryCounters = &history;
    QWidget host;
    auto* sheet = new CPropertySheet;
    sheet->AddPage(&page);
    sheet->CreateChild(&host);
    host.show();

    ClickValue(page, 2810);
    EXPECT_EQ(m_runner.Run().size(), 0u) << "a click in the history sheet opens nothing";

    // The numbers in the summary equal their own positions, so the value 4 in kBreakerOperations,
    // index 4, shows that the list was read without a shift. The inner braces close the stream, so
    // the text is on disk before the page reads it.
    const std::string path = QDir::tempPath().toStdString() + "/quorel-history.ops";
    {
        std::ofstream out(path, std::ios::binary);
        // The text holds a NUL of its own: its length is the literal's, less the closing one.
        constexpr char kSummaryFile[] = "Operation Summary\0\r\n1000\r\n830R1000061001\r\nV5.41\r\n4.35\r\n"
                                        "03/07/2024   14:05:09\r\n\r\n\r\n0, 1, 2, 3, 4\r\n5, 6, 7, 8, 9, 10\r\n";
        out << std::string(kSummaryFile, sizeof kSummaryFile - 1);
    }
    EXPECT_EQ(page.ReadOperationSummary(path), 1);
    EXPECT_EQ(page.m_strHistoryUnitName, "");
    EXPECT_EQ(history.m_alCounter[CCounter::kBreakerOperations], 4);
    EXPECT_EQ(history.m_alCounter[CCounter::kOvercurrentTripsA], 0);
    EXPECT_EQ(page.GetDlgItemText(2810), "   4  ");

    {
        std::ofstream out(path, std::ios::binary);
        // The length 16 is 13 letters, the NUL, a carriage return and a line feed. Without it the
        // string would end at the NUL.
        out << std::string("Fault Summary\0\r\n", 16);
    }
    EXPECT_EQ(page.ReadOperationSummary(path), 0);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].m_strText, "This isn't the correct file type!");
    // A refused file leaves the counters of the last good read in place.
    EXPECT_EQ(history.m_alCounter[CCounter::kBreakerOperations], 4);
    std::remove(path.c_str());
}

TEST_F(SettingsPagesTest, TheOperationSummaryHoldsTheDocumentsCountersWhenNoHistoryIsOpen)
{
    m_doc.m_model.m_strCatalog = "830R1000061001";
    // The summary takes the firmware as text from this member, next to the catalog and the unit
    // name.
    m_doc.m_strFirmware = "V5.41";
    m_doc.m_strUnitName = "FEEDER1";
    for (int n = 0; n < CCounter::kCounters; ++n)
        m_doc.m_counter.m_alCounter[n] = n;
    const std::string path = QDir::tempPath().toStdString() + "/quorel-document.ops";
    ASSERT_EQ(CCounterPage::WriteOperationSummary(m_doc, path, 1), 1);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // The expected text is built with an explicit length because it holds a NUL, at which a plain
    // literal would be cut off.
    EXPECT_EQ(text.substr(0, 48), std::string("Operation Summary\0\r\n1000\r\n830R1000061001\r\nV5.41\r\n4.35", 48));
    // The unit name stands on its own line, followed by an empty one and then the first row of
    // five counters.
    EXPECT_NE(text.find("\r\nFEEDER1\r\n\r\n0, 1, 2, 3, 4\r\n"), std::string::npos);
    std::remove(path.c_str());

    // A path in a folder that does not exist makes the open fail: the call returns 0 and shows a
    // box. Since that is the only box, the successful write before it showed none.
    EXPECT_EQ(CCounterPage::WriteOperationSummary(m_doc, "/nonexistent-folder/x.ops", 0), 0);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].m_strText, "Open file failed!");
}
} // namespace
