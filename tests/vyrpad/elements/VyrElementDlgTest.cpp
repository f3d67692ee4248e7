// The VYR element dialogs and the settings group pages that open them, driven offscreen through the scripted
// seams: what a user sees in the dialogs, what reaches the group, and the group pages in the settings sheet.
#include "vyrpad/elements/VyrDifferentialDlg.h"
#include "vyrpad/elements/VyrGroundOvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding1OvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding2OvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding3OvercurrentDlg.h"
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/SettingChoiceDlg.h"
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
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;
using W = CVyrSettings;

// Sends a real mouse click, since value fields are labels rather than buttons. If the click opens
// an editor, its answer must already be queued in the runner, because the editor runs inside this
// call.
void ClickValue(CDialog& dlg, int nID)
{
    QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton);
}

// Checks every listed control against the one expected state. The expectation is non-fatal and
// prints the control id, so one run names all the controls that are in the wrong state.
void ExpectEnabled(const CDialog& dlg, std::initializer_list<int> ids, bool bEnabled)
{
    for (int nID : ids)
        EXPECT_EQ(Enabled(dlg, nID), bEnabled) << nID;
}

void SaveGrab(QWidget& window, const char* szName)
{
    // A fatal assertion ends only this helper, so the calling test goes on with its checks even if
    // the folder cannot be made. The picture is for people to look at; no check here reads it.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + szName);
}

// The next choice dialog picks the text.
void AnswerChoice(CScriptedModalRunner& runner, const std::string& text)
{
    // The text is captured by value because the script runs later, when the choice dialog opens.
    // By then this call has returned and a temporary string passed to it is gone.
    AnswerModal<CSettingChoiceDlg>(runner, IDCANCEL,
                                   [text](CSettingChoiceDlg& dlg)
                                   {
                                       Choose(dlg, IDC_VALUE_CHOICE, text);
                                       Click(dlg, IDOK);
                                   });
}

class VyrElementDlgTest : public testing::Test
{
protected:
    VyrElementDlgTest()
    {
        // Initialize fills the group before SetIndex is called, the same order as in the rules
        // tests. Tests then change single fields and build their dialog on the result.
        m_group.Initialize(CVyrSettings::kGroupPrimary);
        m_group.SetIndex();
    }

    CVyrSettings m_group;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
};

// Follows the dependent cells through a round trip of the curve: Percent Slope at opening,
// Disable, then Percent Slope again. The restraint mode stays at 3 throughout, so what comes back
// on is decided by both the curve and the mode.
TEST_F(VyrElementDlgTest, DifferentialDisableLeavesOnlyTheCurveAndPercentSlopeBringsTheRestBack)
{
    m_group.m_l87TRestraintMode = 3; // "All  "
    CVyrDifferentialDlg dlg(&m_group, false);
    const int nResult = RunModal(
        m_runner, dlg,
        [&](CVyrDifferentialDlg& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Differential");
            EXPECT_EQ(d.GetDlgItemText(1149), " Percent Slope");
            EXPECT_EQ(d.GetDlgItemText(1156), " All  ");
            // Restraint mode 3 turns off the two harmonic cells 1158 and 1160. The 87T-3 tap 1170
            // and its label 1169 are off because the dialog is built for two windings. Labels
            // follow the state of their value field.
            ExpectEnabled(d, {1158, 1157, 1160, 1170, 1169}, false);
            ExpectEnabled(d, {1162, 1161, 1152, 1150}, true);
            SaveGrab(d, "vyr-differential.png");

            // Must be queued before the click on 1149, which opens this editor. Seven entries is
            // the list without user curves; a group with the user curve flag gets ten.
            AnswerModal<CSettingChoiceDlg>(m_runner, IDCANCEL,
                                           [](CSettingChoiceDlg& choice)
                                           {
                                               EXPECT_EQ(choice.GetWindowText(), "Select Curve");
                                               EXPECT_EQ(choice.GetDlgItemText(IDC_CHOICE_LABEL), "87T Curve Select");
                                               EXPECT_EQ(Items(choice, IDC_VALUE_CHOICE).size(), 7u);
                                               Choose(choice, IDC_VALUE_CHOICE, "Disable");
                                               Click(choice, IDOK);
                                           });
            ClickValue(d, 1149);
            EXPECT_EQ(d.GetDlgItemText(1149), " Disable  ");
            // All ten other value fields go off. The curve field is not in the list: it has to
            // stay usable, as the next step clicks it to leave Disable again.
            ExpectEnabled(d, {1152, 1154, 1156, 1158, 1160, 1162, 1164, 1166, 1168, 1170}, false);
            ExpectEnabled(d, {1150, 1153, 1155, 1163, 1167}, false);

            AnswerChoice(m_runner, "Percent Slope");
            ClickValue(d, 1149);
            ExpectEnabled(d, {1152, 1154, 1156, 1162, 1164, 1166, 1168}, true);
            // The curve alone does not bring these back: the mode is still 3, which keeps 1158 and
            // 1160 off, and the relay still has two windings, which keeps 1170 off.
            ExpectEnabled(d, {1158, 1160, 1170}, false);
            // The 87T-3 tap of a two-winding relay opens nothing.
            const size_t nRun = m_runner.Run().size();
            // A click on a disabled field must not start an editor. The runner's record of dialogs
            // run is counted before and after, so an unwanted dialog would raise the count.
            ClickValue(d, 1170);
            EXPECT_EQ(m_runner.Run().size(), nRun);
        });
    // The script never presses OK or Cancel on the outer dialog, and the run then ends as
    // IDCANCEL.
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_group.m_l87TCurve, 1) << "Cancel leaves the group as it was";
    // An answer left in the queue would mean that an expected editor never opened, so its checks
    // never ran.
    EXPECT_EQ(m_runner.Unused(), 0u);
}

// Two ways to press OK with nothing changed: without opening an editor, and after an editor was
// closed with OK on the value already there. Both must leave m_nModified at 0, as the pages mark
// their tab only after a real change.
TEST_F(VyrElementDlgTest, OKWithoutAChangeReportsNoChange)
{
    CVyrGroundOvercurrentDlg dlg(&m_group);
    EXPECT_EQ(RunModal(m_runner, dlg, [](CVyrGroundOvercurrentDlg& d) { Click(d, IDOK); }), IDOK);
    EXPECT_EQ(dlg.m_nModified, 0);

    // Choosing the value it had is no change either.
    CVyrDifferentialDlg differential(&m_group, true);
    RunModal(m_runner, differential,
             [&](CVyrDifferentialDlg& d)
             {
                 AnswerChoice(m_runner, "Percent Slope");
                 ClickValue(d, 1149);
                 Click(d, IDOK);
             });
    EXPECT_EQ(differential.m_nModified, 0);
}

// Starts with curve value 9, the 51P "Disable", then chooses "Inverse". The pickup field 1173
// stays enabled throughout, but its label and the title of its editor change with the curve.
TEST_F(VyrElementDlgTest, WindingDialogDisable51PTurnsThePickupIntoTheOARating)
{
    m_group.m_alWinding1[W::k51PCurve] = 9;
    CVyrWinding1OvercurrentDlg dlg(&m_group);
    RunModal(m_runner, dlg,
             [&](CVyrWinding1OvercurrentDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Winding 1 Overcurrent");
                 EXPECT_EQ(d.GetDlgItemText(1172), "OA-1 Rating Amp");
                 ExpectEnabled(d, {1173, 1172}, true);
                 ExpectEnabled(d, {1175, 1177, 1179, 1181, 1183, 1185, 1187}, false);
                 EXPECT_EQ(d.GetDlgItemText(1210), " Disable  ") << "Level Detect-1 at its maximum";
                 // This script only reads the texts and enters nothing, so the rating keeps its
                 // value for the steps that follow.
                 AnswerModal<CSettingNumberDlg>(m_runner, IDCANCEL,
                                                [](CSettingNumberDlg& number)
                                                {
                                                    EXPECT_EQ(number.GetWindowText(), "Select OA-1 Rating Amp");
                                                    EXPECT_EQ(number.GetDlgItemText(IDC_NUMBER_LABEL),
                                                              "OA-1 Rating Amp");
                                                });
                 ClickValue(d, 1173);
                 AnswerChoice(m_runner, "Inverse");
                 ClickValue(d, 1171);
                 EXPECT_EQ(d.GetDlgItemText(1172), "Pickup Amp");
                 // 50P "Standard" (its default): the pickup works, the time dial does not.
                 ExpectEnabled(d, {1175, 1177, 1179, 1183}, true);
                 // Three cells stay off for two reasons: 1181 is the 50P time dial, which
                 // "Standard" does not use, while 1185 and 1187 belong to 150P, which is not
                 // enabled in the default group.
                 ExpectEnabled(d, {1181, 1185, 1187}, false);
                 SaveGrab(d, "vyr-winding1-overcurrent.png");
             });
}

TEST_F(VyrElementDlgTest, WindingTwoAndThreeDialogsShowTheirWindingsTexts)
{
    CVyrWinding2OvercurrentDlg w2(&m_group);
    RunModal(m_runner, w2,
             [&](CVyrWinding2OvercurrentDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Winding 2 Overcurrent");
                 // The field shows a leading blank and one decimal, so a raw value of 30 reads "
                 // 3.0".
                 EXPECT_EQ(d.GetDlgItemText(1257), " 3.0") << "Disturb-2";
                 EXPECT_EQ(d.GetDlgItemText(1253), " Disable  ") << "Level Detect-2";
                 SaveGrab(d, "vyr-winding2-overcurrent.png");
             });
    // Set before the winding 3 dialog is built, so that it opens with 51N at "Disable". The eight
    // dependent neutral cells are then off from the start, without any click.
    m_group.m_alWinding3[W::k51NCurve] = 9;
    CVyrWinding3OvercurrentDlg w3(&m_group);
    RunModal(m_runner, w3,
             [&](CVyrWinding3OvercurrentDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Winding 3 Overcurrent");
                 ExpectEnabled(d, {1278, 1280, 1282, 1284, 1286, 1288, 1290, 1292}, false);
                 ExpectEnabled(d, {1276, 1301, 1300}, true);
                 SaveGrab(d, "vyr-winding3-overcurrent.png");
             });
    CVyrGroundOvercurrentDlg ground(&m_group);
    RunModal(m_runner, ground, [&](CVyrGroundOvercurrentDlg& d) { SaveGrab(d, "vyr-ground-overcurrent.png"); });
}

// The room a value field gives its text: inside its frame and margin, after the indent a framed label keeps.
int ValueRoom(const QLabel& label)
{
    // Qt gives a framed label with a negative indent an effective indent of half the width of an
    // "x" in its font. The same amount is worked out here, as indent() itself returns just the
    // negative number.
    const int nIndent =
        label.indent() >= 0 ? label.indent() : QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
    // contentsRect already leaves out the frame, while the margin still has to come off on both
    // sides. With a contents width of 80, a margin of 2 and an indent of 3, the room is 80 - 4 - 3
    // = 73 pixels.
    return label.contentsRect().width() - 2 * label.margin() - nIndent;
}

// Every choice a value field can show, as it shows it, fits the field whole: checked on each element dialog, as a
// three-winding relay has them all.
TEST_F(VyrElementDlgTest, EveryChoiceFitsItsValueField)
{
    CVyrDifferentialDlg differential(&m_group, true);
    CVyrWinding1OvercurrentDlg winding1(&m_group);
    CVyrWinding2OvercurrentDlg winding2(&m_group);
    CVyrWinding3OvercurrentDlg winding3(&m_group);
    CVyrGroundOvercurrentDlg ground(&m_group);
    for (CVyrElementDlg* dlg :
         std::initializer_list<CVyrElementDlg*>{&differential, &winding1, &winding2, &winding3, &ground})
    {
        // Counts the texts measured on this dialog, across all its cells, for the check after the
        // run.
        int nChoices = 0;
        RunModal(m_runner, *dlg,
                 [&](CVyrElementDlg& d)
                 {
                     SCOPED_TRACE(d.GetWindowText());
                     const CVyrElementModel& model = d.Model();
                     for (int nCell = 0; nCell < model.GetCellCount(); ++nCell)
                     {
                         const SettingCellDescriptor& cell = model.Cell(nCell);
                         // The cast gives null for a control that is not a label, and cells
                         // without a choice list have no texts to measure. Both are passed over.
                         auto* field = qobject_cast<QLabel*>(d.GetDlgItem(cell.m_nValueControl));
                         if (!field || !cell.m_pChoiceTexts)
                             continue;
                         const QFontMetrics metrics(field->font());
                         for (int nChoice = 0; nChoice < cell.m_nChoiceCount; ++nChoice, ++nChoices)
                         {
                             // Builds the text as the field shows it, with one blank in front. The
                             // measurement trims it and adds the width of one blank, so the
                             // leading blank counts and the trailing ones in texts such as
                             // "Disable  " do not.
                             const QString shown = QString::fromStdString(" " + cell.m_pChoiceTexts[nChoice]);
                             EXPECT_LE(metrics.horizontalAdvance(shown.trimmed()) + metrics.horizontalAdvance(' '),
                                       ValueRoom(*field))
                                 << '"' << shown.toStdString() << "\" in field " << cell.m_nValueControl;
                         }
                     }
                 });
        // Without this, a dialog whose cells were all passed over would succeed with nothing
        // measured.
        EXPECT_GT(nChoices, 0);
    }
}

// The group pages in the settings sheet, over a scripted relay.
class VyrGroupPageTest : public testing::Test
{
protected:
    // The mode is only referenced, not owned, and lives on after the test. The sheet is a member
    // and so is already built when the body connects the two-winding relay.
    VyrGroupPageTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect("831V0407-61110");
    }
    ~VyrGroupPageTest() override
    {
        // The sheet goes first, so the connection does not change under a living sheet. Then the
        // shared mode is put offline and its password forgotten, because the next test gets the
        // same mode and must not find "ABCD" in it.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    void Connect(const char* szCatalog)
    {
        CCommPortInfo port;
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        // Copies at most one character less than the field holds, which leaves the last byte for
        // the terminator. The catalog text decides the windings in these tests: "831V..." gives
        // two, "831Q..." gives three.
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
    }
    CBasePropertyPage& ShowPage(int nTab)
    {
        // The window exists only after the first Show; later calls just switch the page. Tabs()
        // dereferences the same window, so a test has to call ShowPage or Show before it.
        if (!m_pSheet->GetWindow())
            m_pSheet->Show();
        m_pSheet->GetWindow()->SetActivePage(nTab);
        return *m_pSheet->GetWindow()->Page(nTab);
    }
    CTabRows& Tabs() { return *m_pSheet->GetWindow()->GetTabControl(); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }

    CVyrMode& m_mode;
    QWidget m_view;
    CScriptedSettingsLink m_link;
    CScriptedModalRunner m_runner;
    // Declared last because it is built from the mode, the view and the link, and members are
    // initialised in the order of their declaration.
    std::unique_ptr<CSettingsManager> m_pSheet =
        std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
};

TEST_F(VyrGroupPageTest, WindingThreeAndGroundWorkOnlyOnThreeWindingRelays)
{
    struct CPage
    {
        int m_nTab;
        int m_nWinding1;
        int m_nWinding3;
        int m_nGround;
    };
    // The three pages have the same buttons under different control ids, so each row pairs a tab
    // with its own winding 1, winding 3 and ground button.
    const CPage pages[] = {
        {kTabPrimary, 1145, 1147, 1148}, {kTabAlternate1, 1385, 1387, 1388}, {kTabAlternate2, 1390, 1392, 1393}};
    for (const CPage& page : pages)
    {
        CBasePropertyPage& p = ShowPage(page.m_nTab);
        EXPECT_TRUE(Enabled(p, page.m_nWinding1)) << page.m_nTab;
        EXPECT_FALSE(Enabled(p, page.m_nWinding3)) << page.m_nTab;
        EXPECT_FALSE(Enabled(p, page.m_nGround)) << page.m_nTab;
    }
    SaveGrab(m_view, "vyr-primary-page.png");
    // A three-winding relay connected while the sheet is open: the sheet hears of it, and so do the pages.
    Connect("831Q0407-61110");
    // The first loop has already opened all three pages, so the second one checks that existing
    // pages follow the new relay, not merely that new pages start out right.
    m_pSheet->UpdateButtonStates();
    for (const CPage& page : pages)
    {
        CBasePropertyPage& p = ShowPage(page.m_nTab);
        EXPECT_TRUE(Enabled(p, page.m_nWinding3)) << page.m_nTab;
        EXPECT_TRUE(Enabled(p, page.m_nGround)) << page.m_nTab;
    }
}

TEST_F(VyrGroupPageTest, AnElementDialogChangesTheGroupAndMarksThePageOnlyWhenOKFollowsAChange)
{
    CBasePropertyPage& page = ShowPage(kTabAlternate2);
    // Marks the page as read from the relay, so that its tab has an image which a wrongly reported
    // change would replace.
    m_pSheet->SetPageStateByIndex(kTabAlternate2, kStateFromRelay);
    const int32_t lBefore = Records().m_alternate2.m_l87HIOperate;
    // Runs one whole edit with two nested dialogs. The outer script is queued before the page
    // button is clicked, and it queues the inner script itself just before clicking field 1164.
    // nEnd is the button that closes the outer dialog; the inner one is always closed with OK.
    auto editOperate = [&](int nEnd)
    {
        AnswerModal<CVyrDifferentialDlg>(m_runner, IDCANCEL,
                                         [this, nEnd](CVyrDifferentialDlg& d)
                                         {
                                             AnswerModal<CSettingNumberDlg>(m_runner, IDCANCEL,
                                                                            [](CSettingNumberDlg& number)
                                                                            {
                                                                                EnterText(number, IDC_NUMBER_EDIT,
                                                                                          "12.5");
                                                                                Click(number, IDOK);
                                                                            });
                                             ClickValue(d, 1164);
                                             Click(d, nEnd);
                                         });
        Click(page, 1389);
    };
    // The number editor ended with OK, yet Cancel on the element dialog drops the 12.5: the edit
    // was made in the dialog's copy, and the record and the tab image stay as they were.
    editOperate(IDCANCEL);
    EXPECT_EQ(Records().m_alternate2.m_l87HIOperate, lBefore);
    EXPECT_EQ(Tabs().GetItemImage(kTabAlternate2), kImageFromRelay);

    // OK without a change.
    AnswerModal<CVyrDifferentialDlg>(m_runner, IDCANCEL, [](CVyrDifferentialDlg& d) { Click(d, IDOK); });
    Click(page, 1389);
    EXPECT_EQ(Tabs().GetItemImage(kTabAlternate2), kImageFromRelay);

    editOperate(IDOK);
    // The field takes one decimal, so 12.5 is stored as 125.
    EXPECT_EQ(Records().m_alternate2.m_l87HIOperate, 125);
    // lBefore was read from Alternate 2, so this comparison relies on both groups starting with
    // the same value.
    EXPECT_EQ(Records().m_primary.m_l87HIOperate, lBefore) << "only the page's group";
    EXPECT_EQ(Tabs().GetItemImage(kTabAlternate2), kImageModified);
    EXPECT_EQ(m_runner.Unused(), 0u);
}

// With "Definite Time" the field 1175 edits the delay instead of the time dial. The test follows
// one entry from the typed text through the field to the record, and checks that the time dial
// value beside it is not overwritten.
TEST_F(VyrGroupPageTest, DefiniteTimeOn51PEditsTheDelayWithItsRow)
{
    CBasePropertyPage& page = ShowPage(kTabPrimary);
    AnswerModal<CVyrWinding1OvercurrentDlg>(
        m_runner, IDCANCEL,
        [this](CVyrWinding1OvercurrentDlg& d)
        {
            AnswerChoice(m_runner, "Definite Time");
            ClickValue(d, 1171);
            AnswerModal<CSettingNumberDlg>(
                m_runner, IDCANCEL,
                [](CSettingNumberDlg& number)
                {
                    EXPECT_EQ(number.GetWindowText(), "Select Time Dial/Delay");
                    EXPECT_EQ(number.GetDlgItemText(IDC_NUMBER_LABEL), "51P-1 Time Dial/Delay");
                    EXPECT_EQ(number.GetDlgItemText(IDC_NUMBER_RANGE), "Range:  0.00- 10.00; Step: 0.10");
                    EnterText(number, IDC_NUMBER_EDIT, "2.5");
                    Click(number, IDOK);
                });
            ClickValue(d, 1175);
            EXPECT_EQ(d.GetDlgItemText(1175), " 2.50");
            Click(d, IDOK);
        });
    Click(page, 1145);
    const int32_t* w1 = Records().m_primary.m_alWinding1;
    EXPECT_EQ(w1[W::k51PCurve], 4);
    // The field shows 2.50 for the raw value 50, so one raw unit of this row is 0.05. The 51P
    // delay and time dial are separate array entries, and only the delay was edited.
    EXPECT_EQ(w1[W::k51PDelay], 50) << "2.50 in the row's raw units";
    EXPECT_EQ(w1[W::k51PTimeDial], 100) << "the time dial keeps its value";
    EXPECT_EQ(Tabs().GetItemImage(kTabPrimary), kImageModified);
}

// The star on a tab comes from the relay status in the record that was read. The first upload
// brings 0x20 and stars Alternate 2; the second brings another status but fails, so the star must
// stay where it is.
TEST_F(VyrGroupPageTest, AnUploadOfAlternate2StarsItsTabAndAFailedOneChangesNothing)
{
    ShowPage(kTabAlternate2);
    CScriptedMessageBoxes boxes;
    m_link.m_fnOnRead = [](const std::string&, void* pRecord)
    { static_cast<CVyrSettings*>(pRecord)->m_nRelayStatus = 0x20; };
    Click(*m_pSheet->GetWindow(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_EQ(Tabs().GetItemText(kTabAlternate2), "Alternate2 *");
    EXPECT_EQ(Tabs().GetItemText(kTabAlternate1), "Alternate1");
    EXPECT_EQ(Tabs().GetItemText(kTabPrimary), "Primary");

    // The callback still offers the new status 0x10, so a sheet that used the record of a failed
    // read would be noticed by the tab texts below.
    m_link.m_failing = {"GetVyrSettings"};
    m_link.m_fnOnRead = [](const std::string&, void* pRecord)
    { static_cast<CVyrSettings*>(pRecord)->m_nRelayStatus = 0x10; };
    Click(*m_pSheet->GetWindow(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_EQ(Tabs().GetItemText(kTabAlternate2), "Alternate2 *");
    EXPECT_EQ(Tabs().GetItemText(kTabAlternate1), "Alternate1");
    // One message for each upload, in order, which also shows that the failure was reported once.
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Upload from the relay was successful.", "Failed to Upload the Alt 2 Settings!"));
}

TEST_F(VyrGroupPageTest, ADownloadSendsThePagesGroupWithThePassword)
{
    // The password has to be stored before the click, as the download takes it from this memory.
    // It is then expected both in the call to the link and in the record that is sent, but not in
    // the Primary group.
    m_mode.State().m_passwordMemory.Store("ABCD", true);
    ShowPage(kTabAlternate1);
    CScriptedMessageBoxes boxes;
    Click(*m_pSheet->GetWindow(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_THAT(m_link.m_calls, ElementsAre("SendVyrSettings ABCD"));
    EXPECT_EQ(Records().m_alternate1.m_strPassword, "ABCD");
    EXPECT_TRUE(Records().m_primary.m_strPassword.empty());
}

TEST_F(VyrGroupPageTest, TheBreakerFailPageIsKeptButNeverShownAndMovesNothing)
{
    m_pSheet->Show();
    // Reached through its own accessor, because no tab leads to it.
    CBasePropertyPage& breakerFail = m_pSheet->GetWindow()->BreakerFailPage();
    EXPECT_EQ(breakerFail.GetCaption(), "Breaker Fail");
    for (int nTab = 0; nTab < Tabs().GetItemCount(); ++nTab)
        EXPECT_NE(Tabs().GetItemText(nTab), "Breaker Fail");
    // Both transfers return 0, and the empty call list proves that this is not the result of a
    // call that went out to the link.
    EXPECT_EQ(breakerFail.DownloadToRelay("ABCD", "", true), 0);
    EXPECT_EQ(breakerFail.UploadFromRelay(true), 0);
    EXPECT_TRUE(m_link.m_calls.empty());
}
} // namespace
