/*
 * Drives the two programmable-outputs editors, the classic one and the one with soft timers, and
 * checks what they show and what reaches the document. The fixture gives each test its own
 * document with empty maps and zero timers, and SetRelay picks the type and firmware on which the
 * visible controls depend. Each test constructs a dialog on that document and hands
 * DialogDriver::RunModal a script that runs while the dialog is open. A dialog opened from inside
 * a script needs its answer queued before the click that opens it. The record is compared once the
 * run has ended.
 */
#include "quorel/settings/PgmOutputsDlg.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/settings/PgmOutputMapDlg.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class PgmOutputsDlgTest : public testing::Test
{
protected:
    PgmOutputsDlgTest()
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        SetRelay(3, 5.1f);
        CPgmOutputs& outputs = m_doc.m_pgmOutputs;
        // A row is selected by clearing its bit, so a word at kNoRow has no row mapped to the
        // output, and a single click later changes exactly one bit.
        for (uint32_t& dwWord : outputs.m_adwOutputAnd)
            dwWord = CPgmOutputs::kNoRow;
        for (uint32_t& dwWord : outputs.m_adwOutputOr)
            dwWord = CPgmOutputs::kNoRow;
        outputs.m_nOutputOption = 0;
        // Four letters and four blanks fill eight characters; the editor is expected to show the
        // name without the padding, as TRIP.
        std::strcpy(outputs.m_aszOutputName[0], "TRIP    ");
        for (int32_t& nTimer : outputs.m_anTimer)
            nTimer = 0;
    }
    // Can be called again after the constructor to switch the relay. SetIndex gets the whole
    // document and so runs last, once type, firmware and flags are in place.
    void SetRelay(int nType, float fFirmware)
    {
        m_doc.m_model.m_nRelayType = nType;
        m_doc.m_model.m_fFirmware = fFirmware;
        m_doc.m_model.m_bSpecialFirmware = 0;
        m_doc.m_model.m_flags.m_bCatalogOption6 = 1;
        m_doc.m_pgmOutputs.SetIndex(m_doc);
    }
    // Row and column count from 0: a click in column 0 changes m_adwOutputAnd[0].
    static void ClickCell(CMapGrid& grid, int nRow, int nColumn)
    {
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(nRow, nColumn).center());
    }
    static void ClickText(CDialog& dlg, int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); }
    // ASSERT_TRUE leaves only this helper when the folder cannot be made; the calling test goes
    // on, marked as failed.
    static void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
    }

    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
};

// Type 3, firmware 5.1: six columns of 31 rows; a cell in row 1 clears bit 2, Out-4 to AND sets bit 3, and a
// feedback turned to AND in the Feedbacks dialog keeps its bit next to the outputs' bits.
TEST_F(PgmOutputsDlgTest, TheClassicEditorWritesMapsLogicAndFeedbacksOnOk)
{
    CPgmOutputsDlg dlg(m_doc);
    const int nResult = DialogDriver::RunModal(
        m_runner, dlg,
        [&](CPgmOutputsDlg& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Programmable Outputs");
            EXPECT_EQ(d.Grid()->Cells().Rows(), 31);
            EXPECT_EQ(d.Grid()->Cells().Columns(), 6);
            EXPECT_EQ(d.GetDlgItemText(kPgmNameEdits[0]), "TRIP");
            EXPECT_FALSE(DialogDriver::Visible(d, kPgmNameEdits[6]));
            EXPECT_FALSE(DialogDriver::Visible(d, IDC_PGM_OUTPUTS_LABEL_OUT7));
            EXPECT_TRUE(DialogDriver::Visible(d, IDC_PGM_OUTPUTS_FEEDBACKS));
            EXPECT_TRUE(DialogDriver::Enabled(d, IDC_PGM_OUTPUTS_TARGETS1));
            EXPECT_EQ(d.GetDlgItemText(kPgmPickupTimers[0]), "0.00  "); // the value and the suffix of its row
            ClickCell(*d.Grid(), 1, 0);
            ClickText(d, kPgmOutputLogicIds[3]);
            EXPECT_EQ(d.GetDlgItemText(kPgmOutputLogicIds[3]), "AND");
            // Queued before the click on the Feedbacks button, because that click does not return
            // until the modal dialog has ended.
            DialogDriver::AnswerModal<CPgmFeedbacksDlg>(m_runner, IDOK,
                                                        [&](CPgmFeedbacksDlg& f)
                                                        {
                                                            ClickText(f, IDC_PGM_FEEDBACK_LOGIC_FB1);
                                                            DialogDriver::Click(f, IDOK);
                                                        });
            DialogDriver::Click(d, IDC_PGM_OUTPUTS_FEEDBACKS);
            SaveGrab(d, "pgm-outputs.png");
            DialogDriver::Click(d, IDOK);
        });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_bChanged, 1);
    // Cell row 1 is bit 2: 0xFFFFFFFF without 0x4 gives 0xFFFFFFFB.
    EXPECT_EQ(m_doc.m_pgmOutputs.m_adwOutputAnd[0], 0xFFFFFFFBu);
    // Out-4 has index 3 and gives 0x8, FB1 gives 0x100, together 0x108. A feedback result that
    // replaced the option word instead of being merged into it would lose bit 3.
    EXPECT_EQ(static_cast<uint32_t>(m_doc.m_pgmOutputs.m_nOutputOption), (1u << 3) | (1u << 8));
}

// The KZR6100: 32 rows and 8 columns with Out-7 and Out-8, no Feedbacks; OK without a change reports none.
TEST_F(PgmOutputsDlgTest, TheKzr6100ShowsEightOutputsAndNoFeedbacks)
{
    // Done before the dialog is constructed, so that the dialog finds type 1 in the document.
    SetRelay(1, 4.0f);
    CPgmOutputsDlg dlg(m_doc);
    DialogDriver::RunModal(m_runner, dlg,
                           [&](CPgmOutputsDlg& d)
                           {
                               EXPECT_EQ(d.Grid()->Cells().Rows(), 32);
                               EXPECT_EQ(d.Grid()->Cells().Columns(), 8);
                               EXPECT_TRUE(DialogDriver::Visible(d, kPgmNameEdits[7]));
                               EXPECT_TRUE(DialogDriver::Visible(d, IDC_PGM_OUTPUTS_LABEL_OUT8));
                               EXPECT_FALSE(DialogDriver::Visible(d, IDC_PGM_OUTPUTS_FEEDBACKS));
                               EXPECT_FALSE(DialogDriver::Enabled(d, IDC_PGM_OUTPUTS_TARGETS2));
                               SaveGrab(d, "pgm-outputs-kzr6100.png");
                               DialogDriver::Click(d, IDOK);
                           });
    EXPECT_EQ(dlg.m_bChanged, 0);
}

// The soft-timer editor: a dropout timer through the value editor; Cancel leaves the record's timers alone, OK
// writes them.
TEST_F(PgmOutputsDlgTest, TheSoftTimerEditorEditsPickupAndDropoutTimers)
{
    SetRelay(3, 5.2f);
    // Cancel goes first, while the timer is still 0; after an OK pass the record would already
    // hold 25000 and the check for 0 would fail.
    for (int nAnswer : {IDCANCEL, IDOK})
    {
        CPgmOutputsSoftTimersDlg dlg(m_doc);
        DialogDriver::RunModal(
            m_runner, dlg,
            [&](CPgmOutputsSoftTimersDlg& d)
            {
                EXPECT_TRUE(DialogDriver::Visible(d, IDC_PGM_OUTPUTS_FEEDBACKS));
                // The value editor is confirmed in both passes, so only the answer to the outer
                // dialog decides whether the timer is stored.
                DialogDriver::AnswerModal<CSettingValueDlg>(m_runner, IDOK,
                                                            [](CSettingValueDlg& e)
                                                            {
                                                                EXPECT_EQ(e.GetWindowText(), "Enter");
                                                                EXPECT_EQ(e.GetDlgItemText(IDC_VALUE_LABEL),
                                                                          "Dropout Timer Out-3 (sec)");
                                                                DialogDriver::EnterText(e, IDC_VALUE_EDIT, "250.00");
                                                                DialogDriver::Click(e, IDOK);
                                                            });
                ClickText(d, kPgmOutputDropoutIds[2]);
                EXPECT_EQ(d.GetDlgItemText(kPgmOutputDropoutIds[2]), "250.00");
                DialogDriver::AnswerModal<CPgmFeedbacksTimersDlg>(m_runner, IDCANCEL);
                DialogDriver::Click(d, IDC_PGM_OUTPUTS_FEEDBACKS);
                SaveGrab(d, "pgm-outputs-soft-timers.png");
                DialogDriver::Click(d, nAnswer);
            },
            nAnswer);
        // Timers are stored in hundredths of a second: 250.00 becomes 25000. The dropout of Out-3,
        // index 2 among the dropouts, is entry 8 of the array.
        EXPECT_EQ(m_doc.m_pgmOutputs.m_anTimer[8], nAnswer == IDOK ? 25000 : 0);
    }
}
} // namespace
