/*
 * Works through the page whose two buttons open the programmable inputs and outputs maps, and
 * through the dialogs opened from those maps. Each map edits its own copy: choosers and feedbacks
 * dialogs change that copy, and the record and the page state change when the map itself is closed
 * with OK. Dialogs nest, so the tests queue one script for each in the order they open and then
 * click the page's button once. The last test skips the dialogs and calls the page's download and
 * upload directly to check the numbering used with the relay.
 */
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/VyrFunctionDlg.h"
#include "vyrpad/settings/VyrPgmInputsDlg.h"
#include "vyrpad/settings/VyrPgmOutputsDlg.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/VyrSettingValueDlg.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

// The Programmable I/O page of the VYR settings sheet with its two maps, their feedbacks dialogs and the choosers,
// in a stand-in for the program's view over the plug-in's mode object and a scripted relay.

namespace
{
using namespace vyr;
using namespace DialogDriver;

class VyrProgrammableIOPageTest : public testing::Test
{
protected:
    VyrProgrammableIOPageTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect("831Q0407-61110", 3.0f); // three windings with voltage inputs
    }
    // The mode object is shared between tests, so the sheet built on it is destroyed first, and
    // then the connection and the stored password are cleared for the next test.
    ~VyrProgrammableIOPageTest() override
    {
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    void Connect(const char* szCatalog, float fFirmware)
    {
        CCommPortInfo port;
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = fFirmware;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
        // Connecting also builds a new sheet, which destroys the one before. A test that connects
        // again must do so before it fetches a page or a record.
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
    }

    CDialog& OpenPage()
    {
        m_pSheet->Show();
        Window().SetActivePage(kTabProgrammableIO);
        return *Window().Page(kTabProgrammableIO);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    int PageState() { return m_pSheet->Model().GetPageState(kTabProgrammableIO); }

    // A map's row names are a dialog of their own inside a scrolling viewport, so their controls
    // are looked up here and not in the map. The cast is unchecked and relies on the viewport's
    // content being a CDialog.
    static CDialog& Names(CMapDialog& map) { return *static_cast<CDialog*>(map.NamesViewport()->Content()); }
    static void ClickLabel(CDialog& dlg, int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); }
    static void ClickCell(CMapDialog& map, int nRow, int nColumn)
    {
        // Scrolls before asking for the cell's rectangle, so that the row is in view when its
        // centre is clicked. The top row is held to 10 at most: row 3 scrolls to 3, and row 12 to
        // 10.
        map.ScrollToRow(std::min(nRow, 10));
        QTest::mouseClick(map.Grid(), Qt::LeftButton, {}, map.Grid()->CellRect(nRow, nColumn).center());
    }
    static void Grab(QWidget& window, const char* szName)
    {
        // A failure here ends Grab alone, and the test that called it goes on.
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + szName);
    }

    CVyrMode& m_mode;
    QWidget m_view;
    CScriptedSettingsLink m_link;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    // Last in the class and so destroyed first, before the view and the link it points to.
    std::unique_ptr<CSettingsManager> m_pSheet;
};

TEST_F(VyrProgrammableIOPageTest, TheInputsMapOfAThreeWindingRelay)
{
    CDialog& page = OpenPage();
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabProgrammableIO), "Programmable I/O");
    // A multi-line button breaks its text where it must.
    std::string inputsText = page.GetDlgItemText(IDC_VYR_PGM_IO_INPUTS);
    std::replace(inputsText.begin(), inputsText.end(), '\n', ' ');
    EXPECT_EQ(inputsText, "Display/Edit Programmable Inputs Map");
    EXPECT_FALSE(Visible(page, IDC_VYR_PAGE_FILE_LABEL));
    Grab(m_view, "vyr-programmable-io-page.png");

    AnswerModal<CVyrPgmInputsDlg>(m_runner, IDCANCEL,
                                  [](CVyrPgmInputsDlg& map)
                                  {
                                      EXPECT_EQ(map.GetWindowText(), "Programmable Inputs");
                                      EXPECT_FALSE(Visible(map, IDC_VYR_PGM_INPUTS_NAME_I9));
                                      EXPECT_FALSE(Visible(map, IDC_VYR_PGM_INPUTS_LABEL_I9));
                                      EXPECT_TRUE(Visible(map, IDC_VYR_PGM_INPUTS_FEEDBACKS));
                                      CDialog& names = Names(map);
                                      EXPECT_EQ(names.GetDlgItemText(kVyrLogicalInputNameIds[5]), "51N-2");
                                      EXPECT_EQ(names.GetDlgItemText(kVyrLogicalInputLogicIds[0]), "AND");
                                      ClickLabel(names, kVyrLogicalInputLogicIds[0]);
                                      // One click on the logic text switches AND to OR in the
                                      // map's copy. The cleared bit 0 of the logic word below
                                      // shows that a set bit means AND.
                                      EXPECT_EQ(names.GetDlgItemText(kVyrLogicalInputLogicIds[0]), "OR");
                                      // The chooser opens on the row's element and offers the three-winding elements.
                                      ClickLabel(names, kVyrLogicalInputNameIds[4]);
                                      // The click above ran the chooser, whose script is queued
                                      // further down, to its end, so the new name is already in
                                      // place.
                                      EXPECT_EQ(names.GetDlgItemText(kVyrLogicalInputNameIds[4]), "51P-3");
                                      ClickCell(map, 1, 2);
                                      EnterText(map, IDC_VYR_PGM_INPUTS_NAME_I1, "TRIPCOIL");
                                      Grab(map, "vyr-programmable-inputs-map.png");
                                      Click(map, IDOK);
                                  });
    // Queued after the map's script because it opens second, from inside the map.
    AnswerModal<CVyrInputFunctionDlg>(m_runner, IDCANCEL,
                                      [](CVyrInputFunctionDlg& chooser)
                                      {
                                          EXPECT_EQ(chooser.GetWindowText(), "Programmable Inputs");
                                          // The fifth row holds 51N-1 before the edit, so opening
                                          // on that entry shows that the chooser was given the
                                          // row's element and not simply its first one.
                                          EXPECT_EQ(Current(chooser, IDC_VYR_INPUT_FUNCTION_LIST),
                                                    "51N-1: Wdg1 Neutral Time OC Trip");
                                          EXPECT_EQ(Items(chooser, IDC_VYR_INPUT_FUNCTION_LIST).size(), 46u);
                                          Choose(chooser, IDC_VYR_INPUT_FUNCTION_LIST, "51P-3");
                                          Grab(chooser, "vyr-input-function-chooser.png");
                                          Click(chooser, IDOK);
                                      });
    Click(page, IDC_VYR_PGM_IO_INPUTS);
    // The checks inside a script run only if its dialog opens. No unused scripts means that both
    // did, so none of those checks was skipped.
    EXPECT_EQ(m_runner.Unused(), 0u);
    // The record takes the element's number, 35 for 51P-3, in the row that was clicked.
    EXPECT_EQ(Records().m_pgmInputs.m_anFunction[4], 35);
    EXPECT_EQ(Records().m_pgmInputs.m_dwLogicWord & 1u, 0u);
    EXPECT_STREQ(Records().m_pgmInputs.m_aszInputName[0], "TRIPCOIL");
    EXPECT_EQ(PageState(), kStateModified);
}

TEST_F(VyrProgrammableIOPageTest, InputFeedbacksReachTheRecordOnlyWithTheMapsOk)
{
    CDialog& page = OpenPage();
    // Kept for comparison, so the first half holds whatever mask the record starts with.
    const uint32_t dwBefore = Records().m_pgmInputs.m_adwInputMask[0];
    // The feedbacks dialog's OK, then the map's Cancel: nothing reaches the record.
    AnswerModal<CVyrPgmInputsDlg>(m_runner, IDCANCEL,
                                  [](CVyrPgmInputsDlg& map) { Click(map, IDC_VYR_PGM_INPUTS_FEEDBACKS); });
    // The map's script above closes nothing, so the map ends with the IDCANCEL passed to
    // AnswerModal. The OK below belongs to the feedbacks dialog and reaches no further than the
    // map's copy.
    AnswerModal<CVyrInputFeedbackDlg>(m_runner, IDCANCEL,
                                      [](CVyrInputFeedbackDlg& feedbacks)
                                      {
                                          EXPECT_EQ(feedbacks.GetWindowText(), "Programmable Inputs - Feedbacks");
                                          ClickCell(feedbacks, 0, 0);
                                          Click(feedbacks, IDOK);
                                      });
    Click(page, IDC_VYR_PGM_IO_INPUTS);
    EXPECT_EQ(Records().m_pgmInputs.m_adwInputMask[0], dwBefore);
    EXPECT_EQ(PageState(), kStateDefault);

    // Now with the map's OK: FB1 of entry 0 (program bit 8, relay bit 4) leaves "not mapped".
    AnswerModal<CVyrPgmInputsDlg>(m_runner, IDCANCEL,
                                  [](CVyrPgmInputsDlg& map)
                                  {
                                      Click(map, IDC_VYR_PGM_INPUTS_FEEDBACKS);
                                      Click(map, IDOK);
                                  });
    AnswerModal<CVyrInputFeedbackDlg>(m_runner, IDCANCEL,
                                      [](CVyrInputFeedbackDlg& feedbacks)
                                      {
                                          // Row 0 is 87T, which fixes the entry whose mask is
                                          // tested below.
                                          EXPECT_EQ(Names(feedbacks).GetDlgItemText(kVyrLogicalInputNameIds[0]), "87T");
                                          ClickCell(feedbacks, 0, 0);
                                          Grab(feedbacks, "vyr-programmable-inputs-feedbacks.png");
                                          Click(feedbacks, IDOK);
                                      });
    Click(page, IDC_VYR_PGM_IO_INPUTS);
    // A set bit means not mapped, so mapping FB1 clears it. The mask in the record is in the
    // relay's bit order, which is why bit 4 is tested and not the program's bit 8.
    EXPECT_EQ(Records().m_pgmInputs.m_adwInputMask[0] & (1u << 4), 0u);
    EXPECT_EQ(PageState(), kStateModified);
}

TEST_F(VyrProgrammableIOPageTest, OkWithoutAChangeOrCancelLeavesThePageAlone)
{
    CDialog& page = OpenPage();
    // Here OK is pressed with nothing edited, and below an edit is made and cancelled. Neither may
    // mark the page, so one check of the state at the end covers both.
    AnswerModal<CVyrPgmInputsDlg>(m_runner, IDCANCEL, [](CVyrPgmInputsDlg& map) { Click(map, IDOK); });
    Click(page, IDC_VYR_PGM_IO_INPUTS);
    AnswerModal<CVyrPgmOutputsDlg>(m_runner, IDCANCEL,
                                   [](CVyrPgmOutputsDlg& map)
                                   {
                                       ClickLabel(map, kVyrOutputLogicIds[0]);
                                       Click(map, IDCANCEL);
                                   });
    Click(page, IDC_VYR_PGM_IO_OUTPUTS);
    EXPECT_EQ(PageState(), kStateDefault);
}

TEST_F(VyrProgrammableIOPageTest, TheOutputsMapOfAVyr6100)
{
    // Replaces the three-winding relay and the sheet made by the constructor, so it comes before
    // the page and the record are fetched.
    Connect("731V0406-61110", 1.5f);
    CDialog& page = OpenPage();
    CVyrPgmOutputs& record = Records().m_pgmOutputs;
    // Starts every output's logic at OR, so the value checked at the end comes from this test's
    // single click.
    record.m_nStatusWord = 0;
    AnswerModal<CVyrPgmOutputsDlg>(m_runner, IDCANCEL,
                                   [](CVyrPgmOutputsDlg& map)
                                   {
                                       EXPECT_EQ(map.GetWindowText(), "Programmable Outputs");
                                       EXPECT_FALSE(Visible(map, IDC_VYR_PGM_OUTPUTS_FEEDBACKS));
                                       EXPECT_TRUE(Visible(map, IDC_VYR_PGM_OUTPUTS_LABEL_OUT7));
                                       EXPECT_EQ(map.GetDlgItemText(kVyrOutputTimerIds[0]), "0.00  ");
                                       // A set bit in the status word means AND. OUT4 is the
                                       // fourth output and uses bit 3.
                                       ClickLabel(map, kVyrOutputLogicIds[3]); // OUT4 AND
                                       // Opens the value dialog, whose script is queued after this
                                       // one, and goes on once that has closed.
                                       ClickLabel(map, kVyrOutputTimerIds[0]);
                                       // The first row's element cannot be changed: no chooser comes up.
                                       ClickLabel(Names(map), IDC_VYR_LOGICAL_OUTPUT_FIRST);
                                       // Row 3 of the second output column, which is bit 3 of
                                       // output mask 1. As with the inputs, a cleared bit means
                                       // mapped.
                                       ClickCell(map, 3, 1);
                                       Grab(map, "vyr-programmable-outputs-map.png");
                                       Click(map, IDOK);
                                   });
    AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                     [](CVyrSettingValueDlg& value)
                                     {
                                         EXPECT_EQ(value.GetWindowText(), "Enter");
                                         EXPECT_EQ(value.GetDlgItemText(IDC_VALUE_LABEL), "Out-1 Timer (sec)");
                                         EnterText(value, IDC_VALUE_EDIT, "60.00");
                                         Click(value, IDOK);
                                     });
    Click(page, IDC_VYR_PGM_IO_OUTPUTS);
    EXPECT_EQ(m_runner.Unused(), 0u);
    EXPECT_EQ(record.m_nStatusWord, 1 << 3);
    // Timers are kept in hundredths of a second: 60.00 becomes 6000.
    EXPECT_EQ(record.m_alOutputTimer[0], 6000);
    EXPECT_EQ(record.m_adwOutputMask[1] & (1u << 3), 0u);
    EXPECT_EQ(PageState(), kStateModified);
}

TEST_F(VyrProgrammableIOPageTest, OutputFeedbacksAndTheOutputChooser)
{
    CDialog& page = OpenPage();
    CVyrPgmOutputs& record = Records().m_pgmOutputs;
    // Cleared so that the one bit set through the feedbacks dialog is all the status word holds at
    // the end.
    record.m_nStatusWord = 0;
    AnswerModal<CVyrPgmOutputsDlg>(m_runner, IDCANCEL,
                                   [](CVyrPgmOutputsDlg& map)
                                   {
                                       // This relay has no OUT7 on the map but does have
                                       // feedbacks, the reverse of the relay in the test before.
                                       EXPECT_FALSE(Visible(map, IDC_VYR_PGM_OUTPUTS_LABEL_OUT7));
                                       // Opens the chooser, and the Feedbacks button below opens
                                       // the third dialog. The scripts are queued in that same
                                       // order: map, chooser, feedbacks.
                                       ClickLabel(Names(map), IDC_VYR_LOGICAL_OUTPUT_FIRST + 2);
                                       EXPECT_EQ(Names(map).GetDlgItemText(IDC_VYR_LOGICAL_OUTPUT_FIRST + 2), "46-2D");
                                       Click(map, IDC_VYR_PGM_OUTPUTS_FEEDBACKS);
                                       Click(map, IDOK);
                                   });
    AnswerModal<CVyrOutputFunctionDlg>(m_runner, IDCANCEL,
                                       [](CVyrOutputFunctionDlg& chooser)
                                       {
                                           EXPECT_EQ(chooser.GetWindowText(), "Programmable Outputs");
                                           EXPECT_EQ(Items(chooser, IDC_VYR_OUTPUT_FUNCTION_LIST).size(), 136u);
                                           Choose(chooser, IDC_VYR_OUTPUT_FUNCTION_LIST, "46-2D");
                                           Grab(chooser, "vyr-output-function-chooser.png");
                                           Click(chooser, IDOK);
                                       });
    AnswerModal<CVyrOutputFeedbackDlg>(
        m_runner, IDCANCEL,
        [](CVyrOutputFeedbackDlg& feedbacks)
        {
            EXPECT_EQ(feedbacks.GetWindowText(), "Programmable Outputs - Feedbacks");
            // The copy of the names shows the unsaved choice.
            EXPECT_EQ(Names(feedbacks).GetDlgItemText(IDC_VYR_LOGICAL_OUTPUT_FIRST + 2), "46-2D");
            // Two past FB1 is the third feedback. Its logic starts as OR because the status word
            // was cleared.
            ClickLabel(feedbacks, IDC_VYR_OUTPUT_FEEDBACKS_LOGIC_FB1 + 2);
            EXPECT_EQ(feedbacks.GetDlgItemText(IDC_VYR_OUTPUT_FEEDBACKS_LOGIC_FB1 + 2), "AND");
            Grab(feedbacks, "vyr-programmable-outputs-feedbacks.png");
            Click(feedbacks, IDOK);
        });
    Click(page, IDC_VYR_PGM_IO_OUTPUTS);
    EXPECT_EQ(m_runner.Unused(), 0u);
    // Outputs and feedbacks share one status word: the third feedback's logic is bit 9, while
    // OUT4's is bit 3.
    EXPECT_EQ(record.m_nStatusWord, 1 << 9);
    // The unsaved 46-2D went from the chooser into the map's copy and reached the record, as
    // number 38, with the map's OK.
    EXPECT_EQ(record.m_anFunction[2], 38);
    EXPECT_EQ(PageState(), kStateModified);
}

TEST_F(VyrProgrammableIOPageTest, ThePageMovesBothMapsWithTheRelayNumbers)
{
    CDialog& page = OpenPage();
    Records().m_pgmInputs.m_anFunction[3] = 40;
    // The cast reaches the relay calls, which the tests use through the page's base class and not
    // through CDialog. They return 1 for success and 0 for failure.
    EXPECT_EQ(static_cast<CBasePropertyPage&>(page).DownloadToRelay("ABCD", "", true), 1);
    // The numbers are translated for sending, and the record must hold the program's 40 again
    // afterwards.
    EXPECT_EQ(Records().m_pgmInputs.m_anFunction[3], 40);
    m_link.m_failing.insert("SendVyrPgmOutputs");
    // The download covers both maps, so a failure of the outputs alone makes the whole page report
    // 0.
    EXPECT_EQ(static_cast<CBasePropertyPage&>(page).DownloadToRelay("ABCD", "", true), 0);
    m_link.m_fnOnRead = [](const std::string& name, void* pRecord)
    {
        // The name is checked before the cast because the upload reads the outputs map as well,
        // which is a different record type.
        if (name == "ReceiveVyrPgmInputs")
            static_cast<CVyrPgmInputs*>(pRecord)->m_anFunction[3] = 48;
    };
    EXPECT_EQ(static_cast<CBasePropertyPage&>(page).UploadFromRelay(true), 1);
    // The relay's 48 is the program's 44, four lower, the same shift as between 41 and 37 for the
    // FLI indexes.
    EXPECT_EQ(Records().m_pgmInputs.m_anFunction[3], 44);
}
} // namespace
