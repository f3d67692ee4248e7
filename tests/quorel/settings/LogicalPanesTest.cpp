/*
 * Tests the two panes that list a relay's logical inputs and outputs, created straight on a plain
 * owner widget with no settings sheet. Each test fills the document's codes first, creates the
 * pane, clicks its rows and reads back the row text and the code in the pane's column. Choosers
 * are answered by the scripted runner, whose list of runs also proves when no dialog opened.
 */
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/settings/InputFunctionDlg.h"
#include "quorel/settings/LogicalInputsPane.h"
#include "quorel/settings/LogicalOutputsPane.h"
#include "quorel/settings/OutputFunctionDlg.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
using namespace DialogDriver;

class LogicalPanesTest : public testing::Test
{
protected:
    LogicalPanesTest()
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 7;
        m_doc.m_model.m_fFirmware = 5.41f;
        m_owner.resize(300, 800);
        m_owner.show();
    }
    // Hides DialogDriver::Click within these tests: the rows are texts, so the widget gets a plain
    // mouse click.
    void Click(CDialog& pane, int nID) { QTest::mouseClick(pane.GetDlgItem(nID), Qt::LeftButton); }
    void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }

    // The panes are locals of each test, so they are destroyed before the owner and the document
    // they were built on.
    CScriptedModalRunner m_runner;
    CQuorelDoc m_doc;
    QWidget m_owner;
};

TEST_F(LogicalPanesTest, TheInputsPaneTogglesAndChoosesOnlyWhenEditable)
{
    // A set bit reads as "AND", so every row starts there and one click turns a row to "OR".
    m_doc.m_pgmInputs.m_dwInputSense = 0xFFFFFFFF;
    m_doc.m_pgmInputs.m_adwInputMaskB[0] = 255;
    m_doc.m_pgmInputs.m_adwInputMaskB[1] = 8;
    CLogicalInputsPane pane(m_doc);
    // Set before Create; the second pane below leaves it alone and is read-only.
    pane.m_bEditable = 1;
    pane.Create(&m_owner);
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_INPUT_NAME), "----");
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_INPUT_NAME + 1), "TCM (TCS)");
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_INPUT_LOGIC + 28), "AND");
    SaveGrab(m_owner, "logical-inputs-pane.png");

    Click(pane, IDC_LOGICAL_INPUT_LOGIC + 3);
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_INPUT_LOGIC + 3), "OR");
    EXPECT_TRUE(pane.IsChanged());

    AnswerModal<CInputFunctionDlg>(
        m_runner, IDOK,
        [](CInputFunctionDlg& dlg)
        {
            EXPECT_EQ(dlg.GetWindowText(), "Programmable Inputs");
            EXPECT_EQ(Current(dlg, IDC_INPUT_FUNCTION_LIST), "TCM (TCS):   Trip Coil Monitoring");
            const auto items = Items(dlg, IDC_INPUT_FUNCTION_LIST);
            // This type 7 relay is not offered ULI10, while the type 6 chooser at firmware 5.2 is.
            EXPECT_EQ(std::count(items.begin(), items.end(), "ULI10:   User Logical Input 10"), 0);
            Choose(dlg, IDC_INPUT_FUNCTION_LIST, "----");
        });
    Click(pane, IDC_LOGICAL_INPUT_NAME + 1);
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_INPUT_NAME + 1), "----");
    EXPECT_EQ(pane.Column().Code(1), 255);

    CLogicalInputsPane copy(m_doc);
    copy.Create(&m_owner);
    Click(copy, IDC_LOGICAL_INPUT_LOGIC);
    Click(copy, IDC_LOGICAL_INPUT_NAME);
    EXPECT_EQ(copy.GetDlgItemText(IDC_LOGICAL_INPUT_LOGIC), "AND");
    EXPECT_FALSE(copy.IsChanged());
    // The one run is the editable pane's chooser; a dialog opened by the copy would make it two.
    EXPECT_EQ(m_runner.Run().size(), 1u) << "the read-only copy opens nothing";
}

TEST_F(LogicalPanesTest, TheOutputsPaneShowsItsRowsAndChoosesWhereAllowed)
{
    for (int i = 0; i < 32; ++i)
        m_doc.m_pgmOutputs.m_anOutputIndex[i] = 255;
    m_doc.m_pgmOutputs.m_anOutputIndex[0] = 0;
    m_doc.m_pgmOutputs.m_anOutputIndex[1] = 26;
    CLogicalOutputsPane pane(m_doc);
    pane.Create(&m_owner);
    // The record has 32 slots but the pane shows 31 rows, so the last control is FIRST + 30.
    EXPECT_EQ(pane.RowCount(), 31);
    EXPECT_EQ(pane.GetDlgItem(IDC_LOGICAL_OUTPUT_FIRST + 31), nullptr);
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_OUTPUT_FIRST), "TRIP");
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_OUTPUT_FIRST + 1), "BFA");
    SaveGrab(m_owner, "logical-outputs-pane.png");

    Click(pane, IDC_LOGICAL_OUTPUT_FIRST); // row 0 never changes
    // No reply is queued for this click, and the empty run list shows that no chooser came up.
    EXPECT_EQ(m_runner.Run().size(), 0u);

    AnswerModal<COutputFunctionDlg>(m_runner, IDOK,
                                    [](COutputFunctionDlg& dlg)
                                    {
                                        EXPECT_EQ(Current(dlg, IDC_OUTPUT_FUNCTION_LIST),
                                                  "BFA:   Breaker Failure Alarm");
                                        Choose(dlg, IDC_OUTPUT_FUNCTION_LIST, "BFA* :");
                                    });
    Click(pane, IDC_LOGICAL_OUTPUT_FIRST + 1);
    // The row shows the list entry up to the colon, including the blank before it: "BFA* :" gives
    // "BFA* ".
    EXPECT_EQ(pane.GetDlgItemText(IDC_LOGICAL_OUTPUT_FIRST + 1), "BFA* ");
    // The starred entry has a code of its own, 104, where plain BFA is 26.
    EXPECT_EQ(pane.Column().Code(1), 104);
    EXPECT_TRUE(pane.IsChanged());
}
} // namespace
