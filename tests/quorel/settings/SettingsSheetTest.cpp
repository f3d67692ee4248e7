/*
 * Opens the settings sheet over a real view and document, drives it with simulated clicks, and
 * checks its tabs, icons, transfer buttons, rebuild on resize and group copy, then edits one
 * record page on a sheet of its own. The document is the shared state: a test writes relay type,
 * catalog and tab states into it before opening the sheet, because the tabs are chosen at that
 * moment. A change made while the sheet is open needs a click, a page change, UpdateDisplay or
 * UpdateTabStates before the sheet reflects it. Sheet operations are registered outside any one
 * sheet, so the fixture's destructor has to empty their table.
 */
#include "quorel/settings/SettingsSheet.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/RecordPage.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Profile.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TabRows.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using Texts = std::vector<std::string>;

// The order here fixes what the positions in ButtonStates mean: download, upload, print, save,
// read. So {false, false, true, true, true} means the two buttons that need the relay are off and
// the other three are on.
constexpr int kTransferButtons[] = {IDC_SHEET_DOWNLOAD, IDC_SHEET_UPLOAD, IDC_SHEET_PRINT, IDC_SHEET_SAVE,
                                    IDC_SHEET_READ};

class SettingsSheetTest : public testing::Test
{
protected:
    // The defaults are loaded first so that the relay type, firmware and catalog set after them
    // are what the sheet sees. The sheet itself is left closed, which lets a test change the model
    // before calling Open.
    SettingsSheetTest() : m_view(m_doc)
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_fFirmware = 5.41f;
        m_doc.m_model.m_strCatalog = "830R0412-61110";
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    ~SettingsSheetTest() override
    {
        // The sheet goes while the view and document still exist. The operations are then cleared
        // because the registered lambdas hold the fixture's this pointer or references to a test's
        // locals, and those would dangle in the next test.
        m_view.CloseSettingsSheet();
        for (int n = 0; n < kSheetOperationCount; ++n)
            SetSheetOperation(static_cast<ESheetOperation>(n), nullptr);
    }

    // The returned reference lasts until the sheet is closed or made again, as a resize does.
    // After either, fetch the sheet through Sheet().
    CSettingsSheet& Open()
    {
        m_view.OpenSettingsSheet();
        return Sheet();
    }
    // Needs an open sheet, and relies on the view's sheet having come from MakeSettingsSheet,
    // since the static_cast checks nothing at run time.
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    CTabRows& Tabs() { return *Sheet().GetTabControl(); }
    Texts TabTexts()
    {
        Texts texts;
        for (int i = 0; i < Tabs().GetItemCount(); ++i)
            texts.push_back(Tabs().GetItemText(i));
        return texts;
    }
    // A button stays disabled while its operation is unconnected, so a test of the other enabling
    // conditions calls this first. The lambda copies n, which gives each slot its own operation
    // number, and checks the busy flag from inside the run.
    void ConnectEveryOperation(std::vector<ESheetOperation>* pRun = nullptr)
    {
        for (int n = 0; n < kSheetOperationCount; ++n)
            SetSheetOperation(static_cast<ESheetOperation>(n),
                              [this, n, pRun](CSettingsSheet&)
                              {
                                  EXPECT_EQ(m_doc.m_bTransferBusy, 1) << "the busy flag is set while it runs";
                                  if (pRun)
                                      pRun->push_back(static_cast<ESheetOperation>(n));
                              });
    }
    std::vector<bool> ButtonStates()
    {
        std::vector<bool> states;
        for (int nID : kTransferButtons)
            states.push_back(Sheet().IsDlgItemEnabled(nID));
        return states;
    }

    // Declaration order matters: m_view is built from m_doc, so the document must come first, and
    // the scripted runner and boxes are there before both and outlive them.
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
    CQuorelView m_view;
};

TEST_F(SettingsSheetTest, TheTabsFollowTheRelayAndFiveFillARow)
{
    // Set before Open, because the tab list is settled when the sheet is made.
    m_doc.m_model.m_flags.m_bUcaOption = 1;
    CSettingsSheet& sheet = Open();
    // The star marks the active group's tab, here Primary. The doubled ampersand is the tab's way
    // of writing a single literal one.
    EXPECT_EQ(TabTexts(),
              (Texts{"Settings", "Primary *", "Configuration", "Programmable I/O", "Master Trip Output",
                     "Digital Fault Recorder", "Alternate 1", "Counters", "Alarm Thresholds", "FLI Index && User Names",
                     "UCA Communications", "Communications", "Alternate 2", "ULI/ULO Configuration", "ULO Names",
                     "Breaker Fail", "Global Register Mapping", "User Definable Registers", "Miscellaneous"}));
    // Nineteen tabs at five to a row fill three rows and leave four in the last, so four rows.
    // Index 4 is the last of row 0 and index 5 the first of row 1.
    EXPECT_EQ(Tabs().GetRowCount(), 4);
    EXPECT_EQ(Tabs().GetItemRow(4), 0);
    EXPECT_EQ(Tabs().GetItemRow(5), 1);
    EXPECT_EQ(Tabs().GetItemRect(0).width(), Tabs().GetItemRect(7).width()) << "fixed-width tabs";
    EXPECT_EQ(sheet.GetActivePageId(), kPageInitSettings);
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-sheet.png");

    // The first sheet is closed before the model changes, so the next Open builds its tabs for the
    // other relay. The sheet reference above must not be used from here on.
    m_view.CloseSettingsSheet();
    m_doc.m_model.m_nRelayType = 7;
    m_doc.m_model.m_anTabState[kTabUserLogicalIoConfig] = kDataNotAvailable;
    m_doc.m_model.m_anTabState[kTabUserLogicalIoNames] = kDataNotAvailable;
    m_doc.m_model.m_anTabState[kTabBreakerFailure] = kDataNotAvailable;
    CSettingsSheet& kzr4300x = Open();
    // Four fewer than the nineteen tabs of the type-3 relay above.
    EXPECT_EQ(Tabs().GetItemCount(), 15);
    CInitSettingsPage& first = kzr4300x.GetInitPage();
    for (int nBox : {1088, 1089, 1084})
    {
        EXPECT_FALSE(Visible(first, nBox)) << nBox;
        EXPECT_FALSE(Enabled(first, nBox)) << nBox;
    }
    // Select All must pass over the boxes of groups this relay lacks, or a transfer would ask for
    // them. Box 1097 being checked proves that the click did something, so the unchecked results
    // are not empty ones.
    Click(first, IDC_SELECT_ALL);
    for (int nBox : {1088, 1089, 1084})
        EXPECT_EQ(first.IsDlgButtonChecked(nBox), BST_UNCHECKED) << nBox;
    EXPECT_EQ(first.IsDlgButtonChecked(1097), BST_CHECKED);
    Click(first, IDC_REMOVE_ALL);
    EXPECT_FALSE(first.m_selection.AnySelected());
}

TEST_F(SettingsSheetTest, IconsFollowThePageStatesAndAGroupTheRelayLacksIsDisabled)
{
    // Counting from zero, character 10 is the digit after the '6'. The fixture's "830R0412-61110"
    // has '1' there and this catalog has '0'.
    m_doc.m_model.m_strCatalog = "830R0412-60110"; // character 10 '0': no oscillography
    m_doc.m_model.m_anTabState[kTabAlarms] = kDataEdited;
    m_doc.m_model.m_anTabState[kTabConfiguration] = kDataFromFile;
    m_doc.m_model.m_anTabState[kTabCounters] = kDataFromRelay;
    CSettingsSheet& sheet = Open();
    // Goes through TabOf because a page's id is not its tab position, and reads the image afresh
    // at each call, so it can be used again after an update.
    auto image = [&](ESettingsPage nPage) { return Tabs().GetItemImage(sheet.TabOf(nPage)); };
    // An edited group shows image 1, one from a file 0 and one from the relay 2, while 5 appears
    // on groups with none of these states. The missing recorder shows 5 as well, so its icon does
    // not tell it apart and the tab's enabled state is checked too.
    EXPECT_EQ(image(kPageInitSettings), 5);
    EXPECT_EQ(image(kPagePrimary), 5);
    EXPECT_EQ(image(kPageAlarm), 1);
    EXPECT_EQ(image(kPageConfiguration), 0);
    EXPECT_EQ(image(kPageCounters), 2);
    EXPECT_EQ(image(kPageDfrCapture), 5);
    EXPECT_FALSE(Tabs().IsTabEnabled(sheet.TabOf(kPageDfrCapture)));
    EXPECT_FALSE(Enabled(sheet.GetInitPage(), IDC_SELECT_CAPTURE));
    EXPECT_EQ(sheet.GetInitPage().GetDlgItemText(IDC_SELECT_CAPTURE), "DFR Capture");
    // Opening the sheet writes back to the model: the test never sets this state itself.
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabDfrWaveCapture], kDataNotAvailable);
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    Tabs().grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-sheet-tab-icons.png");
    m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/settings-sheet-icons.png"); // the README's picture

    // Writing to the model does not repaint the tabs. The new icon and the star on the active
    // group are checked after UpdateTabStates.
    m_doc.m_model.m_anTabState[kTabAlarms] = kDataFromRelay;
    m_doc.m_nActiveGroup = CQuorelDoc::kActiveAlternate1;
    sheet.UpdateTabStates(1);
    EXPECT_EQ(image(kPageAlarm), 2);
    EXPECT_EQ(Tabs().GetItemText(sheet.TabOf(kPageAlternate1)), "Alternate1 *");
    // After this call the star sits on Alternate2 and has left the other two group tabs, although
    // the test does not assign m_nActiveGroup again.
    sheet.ResetGroupTitles(0x20);
    sheet.UpdateTabStates(1);
    EXPECT_EQ(Tabs().GetItemText(sheet.TabOf(kPagePrimary)), "Primary");
    EXPECT_EQ(Tabs().GetItemText(sheet.TabOf(kPageAlternate1)), "Alternate1");
    EXPECT_EQ(Tabs().GetItemText(sheet.TabOf(kPageAlternate2)), "Alternate2 *");
}

// A transfer button needs a connected operation and something to transfer, and download and upload
// also need the relay on line. With all operations connected, the steps below vary the other two
// conditions.
TEST_F(SettingsSheetTest, TheFirstPageTicksEnableTheButtonsTogetherWithTheOnLineState)
{
    ConnectEveryOperation();
    CSettingsSheet& sheet = Open();
    CInitSettingsPage& first = sheet.GetInitPage();
    const std::vector<bool> none(5, false);
    EXPECT_EQ(ButtonStates(), none);
    EXPECT_TRUE(sheet.IsDlgItemEnabled(IDC_SHEET_CLOSE));

    // A click toggles the box, so the second click on 1095 takes the tick away again and the
    // buttons go back to disabled.
    Click(first, 1095); // Counters
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{false, false, true, true, true})) << "off line";
    Click(first, 1095);
    EXPECT_EQ(ButtonStates(), none);

    // The flag alone tells the sheet nothing. The click that follows makes it work out the button
    // states again, now with the relay on line.
    m_doc.m_model.m_bOnLine = 1;
    Click(first, 1095);
    EXPECT_EQ(ButtonStates(), std::vector<bool>(5, true));
    Click(first, 1095);
    // Ticks count on the first page alone. On a group's own page the buttons are enabled with
    // nothing ticked, and on return to page 0 the empty selection disables them again.
    sheet.SetActivePage(sheet.TabOf(kPagePrimary));
    EXPECT_EQ(ButtonStates(), std::vector<bool>(5, true)) << "another page moves its own group";
    sheet.SetActivePage(0);
    EXPECT_EQ(ButtonStates(), none);

    sheet.SetActivePage(sheet.TabOf(kPageAlarm));
    m_doc.m_model.m_bOnLine = 0;
    // No click or page change follows the flag here, so the sheet has to be told to look at the
    // on-line state again.
    m_view.GetSettingsSheet()->UpdateDisplay(); // as the program does after going off line
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{false, false, true, true, true}));
}

// The relay is on line and a group is ticked, so a missing operation is the one reason left for a
// button to be disabled. Print and save are connected, which gives {false, false, true, true,
// false}.
TEST_F(SettingsSheetTest, AButtonWithoutItsOperationStaysDisabledAndAConnectedOneRunsBusy)
{
    m_doc.m_model.m_bOnLine = 1;
    SetSheetOperation(kSheetPrint, [](CSettingsSheet& sheet) { EXPECT_EQ(sheet.GetDocument().m_bTransferBusy, 1); });
    std::vector<ESettingsPage> printed;
    // This is the save operation, so printed collects the page that was active at each save. The
    // operation also finds the tick on box 1082, which shows that the selection reaches it through
    // the sheet.
    SetSheetOperation(kSheetSaveFile,
                      [&printed](CSettingsSheet& sheet)
                      {
                          printed.push_back(sheet.GetActivePageId());
                          EXPECT_EQ(sheet.GetInitPage().m_selection.IsSelected(1082), 1);
                      });
    CSettingsSheet& sheet = Open();
    Click(sheet.GetInitPage(), 1082);
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{false, false, true, true, false}));
    // Set beforehand so that the check after the click shows the Print button clearing it; a flag
    // that started at 0 would prove nothing.
    sheet.m_bReportToFile = 1;
    Click(sheet, IDC_SHEET_PRINT);
    EXPECT_EQ(sheet.m_bReportToFile, 0);
    Click(sheet, IDC_SHEET_SAVE);
    EXPECT_EQ(printed, std::vector<ESettingsPage>{kPageInitSettings});
    // The flag was 1 inside both operations, so the sheet sets it around the call and clears it
    // afterwards.
    EXPECT_EQ(m_doc.m_bTransferBusy, 0);
}

TEST_F(SettingsSheetTest, TheLegendAndThePageBroughtBackAfterARebuild)
{
    CSettingsSheet& sheet = Open();
    EXPECT_NE(sheet.findChild<QWidget*>(), nullptr);
    CDialog* legend = nullptr;
    // The legend is found by its template id among the sheet's children. They are listed as plain
    // QObjects, hence the dynamic_cast, which gives null for those that are not dialogs.
    for (QObject* child : sheet.findChildren<QObject*>())
        if (auto* dlg = dynamic_cast<CDialog*>(child); dlg && dlg->GetTemplateId() == IDD_TAB_LEGEND)
            legend = dlg;
    ASSERT_NE(legend, nullptr);
    std::vector<std::string> texts;
    for (const CDialog::CControl& control : legend->GetControls())
        texts.push_back(legend->GetDlgItemText(control.m_nID));
    EXPECT_THAT(texts, testing::Contains("TAB ICON LEGEND"));

    const int nCounters = sheet.TabOf(kPageCounters);
    sheet.SetActivePage(nCounters);
    m_view.resize(900, 650);
    // The rebuild does not happen inside resize, so the test lets events run until the new size
    // appears. The lambda asks the view for its sheet at each poll because the old one is
    // replaced, and the local sheet reference is stale afterwards.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_view.GetSettingsSheet()->size() == QSize(900, 650); }))
        << "the sheet is made again at the new size";
    EXPECT_EQ(Sheet().GetActiveIndex(), nCounters) << "the rebuilt sheet shows the page that was active";
    // The tab index is kept in the profile, outside the sheet, and so outlives the rebuild. The
    // Close button puts it back to 0, so the next sheet opens on its first page.
    EXPECT_EQ(CProfile::App().Get(ProfileKeys::kSettingsPage), nCounters);

    Click(Sheet(), IDC_SHEET_CLOSE);
    EXPECT_FALSE(m_view.HasSettingsSheet());
    EXPECT_EQ(CProfile::App().Get(ProfileKeys::kSettingsPage), 0);
    // Qt destroys objects passed to deleteLater when their deferred-delete event is delivered. No
    // event loop is running here, so those events are sent by hand before another sheet is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open();
    EXPECT_EQ(Sheet().GetActiveIndex(), 0);
}

// Copy and paste take their group from the active page: 4321 goes into group 2, is copied on the
// Alternate 2 page and arrives in group 0 on the Primary page. On a page that is no group page
// ActiveGroupPage is -1.
TEST_F(SettingsSheetTest, CopyAndPasteMoveTheGroupOfTheActiveGroupPage)
{
    CSettingsSheet& sheet = Open();
    m_doc.m_aGroups[2].m_alValue[0] = 4321;
    sheet.SetActivePage(sheet.TabOf(kPageAlternate2));
    EXPECT_EQ(m_view.ActiveGroupPage(), 2);
    m_view.CopyGroup();
    sheet.SetActivePage(sheet.TabOf(kPagePrimary));
    m_view.PasteGroup();
    EXPECT_EQ(m_doc.m_aGroups[0].m_alValue[0], 4321);
    EXPECT_EQ(Tabs().GetItemImage(sheet.TabOf(kPagePrimary)), 1) << "the pasted group shows the pencil";
    sheet.SetActivePage(sheet.TabOf(kPageAlarm));
    EXPECT_EQ(m_view.ActiveGroupPage(), -1);
}

// A record page as the settings pages are built: a template and a table of values.
constexpr int kLowPowerFactor = 1202;
// The row ties the control to element 7 of m_alAlarm, the element the test below fills with 90 and
// reads back as 101. The control id must match the one used in BuildTemplate.
const CValueBinding<CAlarm> kAlarmValues[] = {
    {kLowPowerFactor, Slot<&CAlarm::m_alAlarm, 7>, 7, 0, 45207, CSettingValueEditor::kKindDisable, 1},
};

// Adds nothing but a layout: the base class gets the document, the page id, the member holding the
// record and the value table, and does the showing, editing and committing from those.
class CTestAlarmPage : public CRecordPage<CAlarm>
{
public:
    explicit CTestAlarmPage(CQuorelDoc& doc) : CRecordPage(doc, kPageAlarm, &CQuorelDoc::m_alarm, kAlarmValues) {}

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Alarm Thresholds");
        // The value is a static text with SS_NOTIFY, the style that makes a static control report
        // clicks. Its text starts empty and is filled from the record.
        t.Row().Text(IDC_STATIC, "Low Power Factor").Text(kLowPowerFactor, "", SS_SUNKEN | SS_NOTIFY).Size(40, 10);
        AddFileSourceRow(t);
    }
};

TEST_F(SettingsSheetTest, ARecordPageEditsItsCopyAndCommitsAChangeWithTheEditReport)
{
    m_doc.m_alarm.SetIndex();
    m_doc.m_alarm.m_alAlarm[7] = 90;
    // Cleared after the direct writes to the record, so that IsModified later reports what the
    // page did and not this preparation.
    m_doc.SetModifiedFlag(false);
    QWidget host;
    CTestAlarmPage page(m_doc);
    auto* sheet = new CPropertySheet;
    sheet->AddPage(&page);
    sheet->CreateChild(&host);
    host.show();
    EXPECT_EQ(page.GetDlgItemText(kLowPowerFactor), "0.90");
    EXPECT_FALSE(Visible(page, IDC_PAGE_FILE_LABEL));

    // The script is queued before the click, because the dialog runs inside SendCommand. This one
    // types a value but does not press OK, so the dialog ends with the IDCANCEL given here.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg) { EnterText(dlg, IDC_VALUE_EDIT, "0.95"); });
    page.SendCommand(kLowPowerFactor, STN_CLICKED);
    EXPECT_EQ(m_doc.m_alarm.m_alAlarm[7], 90) << "Cancel leaves the record as it was";
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataDefault);

    // Here the script presses OK itself, so IDCANCEL is not the result. Values are stored in
    // hundredths: 90 was shown as "0.90", and 1.01 is stored as 101, which this kind of value
    // shows as "Disable".
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), "Low PF");
                                      EnterText(dlg, IDC_VALUE_EDIT, "1.01");
                                      Click(dlg, IDOK);
                                  });
    page.SendCommand(kLowPowerFactor, STN_CLICKED);
    EXPECT_EQ(m_doc.m_alarm.m_alAlarm[7], 101);
    EXPECT_EQ(page.GetDlgItemText(kLowPowerFactor), "Disable");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlarms], kDataEdited);

    m_doc.m_model.m_anTabState[kTabAlarms] = kDataFromFile;
    // The path's place in the document comes from the page's table row, not from the page id. The
    // file line shows once the group's state says it came from a file and the page is updated.
    m_doc.m_astrPath[SettingsPageRow(kPageAlarm).m_nFileSlot] = "/data/feeder.qrl";
    page.UpdateDisplay();
    EXPECT_TRUE(Visible(page, IDC_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), "/data/feeder.qrl");
}
} // namespace
