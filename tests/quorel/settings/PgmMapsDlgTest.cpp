/*
 * Runs the dialogs that edit the programmable input and output maps, with scripted clicks and
 * typing, and checks what reaches the document. The script works on the open dialog; a nested
 * dialog takes an answer queued before the click that opens it. Grid clicks change a working copy
 * that the input editor writes to the document on OK, while control names are kept even if that
 * editor is cancelled. In the mask words a cleared bit means mapped. The relay type and option
 * flags decide which columns and texts appear, so tests set them before they construct a dialog.
 */
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/records/BitHelpers.h"
#include "quorel/settings/LogicalOutputsPane.h"
#include "quorel/settings/OutputFunctionDlg.h"
#include "quorel/settings/PgmInputControlsDlg.h"
#include "quorel/settings/PgmInputFeedbacksDlg.h"
#include "quorel/settings/PgmInputsDlg.h"
#include "quorel/settings/PgmOutputMapDlg.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{
using namespace DialogDriver;

// Holds a document with a small input map that each test varies: 52A has a source, 52B has none,
// and the remaining entries are unused. The document is built anew for each test, so changes do
// not carry over.
class PgmMapsDlgTest : public testing::Test
{
protected:
    PgmMapsDlgTest()
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_fFirmware = 5.41f;
        m_doc.m_model.m_bSpecialFirmware = 0;
        m_doc.m_model.m_flags.m_bCatalogOption6 = 1;
        CPgmInputs& inputs = m_doc.m_pgmInputs;
        // Starts with an empty map. Masks A and E are all ones because a set bit means not mapped
        // there, and 255 in mask B marks an entry without a function; 0 would not do, since it is
        // the code of 52A.
        for (int i = 0; i < CPgmInputs::kEntries; ++i)
        {
            inputs.m_adwInputMaskA[i] = 0xFFFF;
            inputs.m_adwInputMaskC[i] = 0;
            inputs.m_adwInputMaskB[i] = 255;
            inputs.m_adwInputMaskD[i] = 0;
            inputs.m_adwInputMaskE[i] = 0xFFFF;
        }
        inputs.m_adwInputMaskB[0] = 0; // 52A, driven by I1 enabled closed
        // Mapping an input takes two words: its bit is cleared in mask A, giving 0xFEFF, and set
        // in mask C for enabled closed. With the bit clear in both, the input would be enabled
        // opened.
        inputs.m_adwInputMaskA[0] = 0xFFFF & ~0x0100u;
        inputs.m_adwInputMaskC[0] = 0x0100;
        inputs.m_adwInputMaskB[1] = 1; // 52B, no source yet
        std::strcpy(inputs.m_aszInputName[0], "BKR A   ");
    }
    // Clicks the middle of the cell, in the grid's own coordinates, so it goes through the grid's
    // mouse handling as a user's click does. Each click moves the cell on to its next state.
    static void ClickCell(CMapGrid& grid, int nRow, int nColumn)
    {
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(nRow, nColumn).center());
    }
    // A click on a text that tells its dialog of clicks.
    static void ClickText(CDialog& dlg, int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); }
    // Saves a picture for a person to look at; nothing is compared with it. The ASSERT returns
    // only from this helper, so the calling test goes on after a failure, though it is marked as
    // failed.
    static void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
    }
    // The map words of row nRow in display order.
    uint32_t DisplayMap(int nRow) const
    {
        // The document's bit order differs from the order of the columns. For relay type 3, I1
        // sits in bit 8, so the stored 0xFEFF comes out as 0xFFFE, with I1 in bit 0. Tests can
        // then count bits by column.
        std::array<uint32_t, 1> in{m_doc.m_pgmInputs.m_adwInputMaskA[nRow]}, out{};
        RemapInputMasks(out, in, 1, m_doc.m_model.m_nRelayType, 1);
        return out[0];
    }

    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
};

TEST_F(PgmMapsDlgTest, TheEditorRoundTripsThroughItsFeedbacksAndControls)
{
    CPgmInputsDlg dlg(m_doc);
    // The nested dialogs run within the clicks of this script, so everything up to the closing OK
    // happens inside this one call. The document is checked after it returns.
    const int nResult = RunModal(
        m_runner, dlg,
        [&](CPgmInputsDlg& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Programmable Inputs");
            EXPECT_EQ(d.GetDlgItemText(IDC_PGM_INPUTS_NAME_I1), "BKR A");
            EXPECT_TRUE(Enabled(d, IDC_PGM_INPUTS_CONTROLS));
            EXPECT_EQ(d.GetDlgItemText(IDC_PGM_INPUTS_FEEDBACKS), "Feedbacks");
            CMapGrid& grid = *d.Grid();
            // State 1 is enabled closed and state 0 is not mapped. The cell of I1 for 52A shows
            // the bits that the fixture set in masks A and C.
            EXPECT_EQ(grid.Cells().State(0, 0), 1);
            EXPECT_EQ(grid.Cells().State(1, 2), 0);
            ClickCell(grid, 1, 2); // 52B gets I3, enabled closed
            EXPECT_EQ(grid.Cells().State(1, 2), 1);
            SaveGrab(d, "pgm-inputs.png");

            // The feedbacks: FB8 of 52B enabled closed, then a click on the read-only pane changes nothing.
            AnswerModal<CPgmInputFeedbacksDlg>(m_runner, IDCANCEL,
                                               [&](CPgmInputFeedbacksDlg& f)
                                               {
                                                   EXPECT_EQ(f.GetWindowText(), "Programmable Inputs - Feedbacks");
                                                   EXPECT_FALSE(Visible(f, IDC_PGM_FB_NAME_I9));
                                                   EXPECT_EQ(f.GetDlgItemText(IDC_PGM_FB_LABEL_FB1 + 7), "FB8");
                                                   // Column 7 is the eighth feedback, FB8. It ends up
                                                   // in bit 15 of the display map, because the
                                                   // feedbacks follow the eight inputs.
                                                   ClickCell(*f.Grid(), 1, 7);
                                                   SaveGrab(f, "pgm-input-feedbacks.png");
                                                   Click(f, IDOK);
                                               });
            Click(d, IDC_PGM_INPUTS_FEEDBACKS);
            // The controls: C2 of row 3 enabled closed and a name for C1, kept; a second visit is cancelled.
            AnswerModal<CPgmInputControlsDlg>(m_runner, IDCANCEL,
                                              [&](CPgmInputControlsDlg& c)
                                              {
                                                  EXPECT_EQ(c.GetWindowText(), "Programmable Inputs - Controls");
                                                  ClickCell(*c.Grid(), 3, 1);
                                                  // Eleven characters are typed on purpose: only the
                                                  // first eight, LOCAL123, may reach the document.
                                                  Type(c, kPgmNameEdits[0], "LOCAL123456");
                                                  SaveGrab(c, "pgm-input-controls.png");
                                                  Click(c, IDOK);
                                              });
            Click(d, IDC_PGM_INPUTS_CONTROLS);
            // This script presses no button, so the dialog ends with the IDCANCEL given here and
            // its click on C3 has to be dropped, while the first visit's change to C2 stays.
            AnswerModal<CPgmInputControlsDlg>(m_runner, IDCANCEL,
                                              [&](CPgmInputControlsDlg& c)
                                              {
                                                  EXPECT_EQ(c.Grid()->Cells().State(3, 1), 1)
                                                      << "the second visit shows the working copy";
                                                  ClickCell(*c.Grid(), 3, 2);
                                              });
            Click(d, IDC_PGM_INPUTS_CONTROLS);
            Click(d, IDOK);
        });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_bChanged, 1);
    EXPECT_EQ(DisplayMap(0), 0xFFFEu);
    // 0xFFFF without bit 2 for I3 and bit 15 for FB8: 0xFFFF - 0x0004 - 0x8000 = 0x7FFB. Both
    // edits, made in different dialogs, have to meet in the one word.
    EXPECT_EQ(DisplayMap(1), 0x7FFBu) << "I3 and FB8 drive 52B";
    // The controls use the upper byte of mask E, so column 1, which is C2, is bit 8 + 1 = 9, or
    // 0x0200. C3 is the next bit, 0x0400.
    EXPECT_EQ(m_doc.m_pgmInputs.m_adwInputMaskE[3], 0xFFFFu & ~0x0200u);
    EXPECT_EQ(m_doc.m_pgmInputs.m_adwInputMaskE[3] & 0x0400u, 0x0400u) << "the cancelled visit left C3 alone";
    EXPECT_STREQ(m_doc.m_pgmInputs.m_aszBlockName[0], "LOCAL123");
    // The fixture's name had three trailing blanks. They are gone after OK, although the test
    // never touched that name.
    EXPECT_STREQ(m_doc.m_pgmInputs.m_aszInputName[0], "BKR A");
    EXPECT_TRUE(m_boxes.Shown().empty()) << "52A and 52B both have a source";
}

TEST_F(PgmMapsDlgTest, TheBreakerMessageComesAfterEverythingIsWritten)
{
    // Gives the 52B entry another function, so 52A is the only breaker contact left in the map,
    // which is the case the message is about.
    m_doc.m_pgmInputs.m_adwInputMaskB[1] = 7;
    CPgmInputsDlg dlg(m_doc);
    const int nResult = RunModal(m_runner, dlg,
                                 [&](CPgmInputsDlg& d)
                                 {
                                     ClickCell(*d.Grid(), 0, 0); // closed -> opened
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, IDOK);
    // Fatal on purpose, as the next line reads element 0.
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], CPgmInputsMap::BreakerCheckMessage(CPgmInputsMap::EBreakerCheck::kOneIncluded));
    // The click turned I1 from closed to opened, which clears its bit in mask C. Finding it
    // cleared shows that the message only informs and does not hold back the write.
    EXPECT_EQ(m_doc.m_pgmInputs.m_adwInputMaskC[0] & 0x0100u, 0u) << "written although the message came";
}

TEST_F(PgmMapsDlgTest, CancelKeepsOnlyTheControlNames)
{
    // A full copy, so that the masks can be compared as whole arrays and a change in any row is
    // found, not just in the rows clicked here.
    const CPgmInputs before = m_doc.m_pgmInputs;
    CPgmInputsDlg dlg(m_doc);
    RunModal(m_runner, dlg,
             [&](CPgmInputsDlg& d)
             {
                 ClickCell(*d.Grid(), 5, 5);
                 AnswerModal<CPgmInputControlsDlg>(m_runner, IDOK,
                                                   [&](CPgmInputControlsDlg& c)
                                                   {
                                                       // The name below is kept but this click is not: the
                                                       // nested OK takes the cell only into the outer
                                                       // dialog's working copy, and that is dropped because
                                                       // the outer script ends without pressing OK.
                                                       ClickCell(*c.Grid(), 0, 0);
                                                       Type(c, kPgmNameEdits[5], "C SIX");
                                                       Click(c, IDOK);
                                                   });
                 Click(d, IDC_PGM_INPUTS_CONTROLS);
             });
    EXPECT_STREQ(m_doc.m_pgmInputs.m_aszBlockName[5], "C SIX");
    EXPECT_EQ(std::memcmp(m_doc.m_pgmInputs.m_adwInputMaskA, before.m_adwInputMaskA, sizeof before.m_adwInputMaskA), 0);
    EXPECT_EQ(std::memcmp(m_doc.m_pgmInputs.m_adwInputMaskE, before.m_adwInputMaskE, sizeof before.m_adwInputMaskE), 0);
}

TEST_F(PgmMapsDlgTest, TheNamesPaneScrollsWithTheGrid)
{
    m_doc.m_model.m_nRelayType = 1; // the other inputs, with names
    CPgmInputsDlg dlg(m_doc);
    RunModal(m_runner, dlg,
             [&](CPgmInputsDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_PGM_INPUTS_FEEDBACKS), "Other Inputs");
                 auto* scroll = d.GetDlgItemAs<QScrollBar>(IDC_PGM_INPUTS_SCROLL);
                 ASSERT_NE(scroll, nullptr);
                 // The map has 29 rows, 0 to 28. With 14 as the highest top row, 15 rows are in
                 // view, and the last position shows rows 14 to 28.
                 EXPECT_EQ(scroll->maximum(), 14);
                 QWidget* pane = d.NamesViewport()->Content();
                 // Goes through the scroll bar's own actions, as clicks on it would, in both
                 // directions. After each one the names and the grid must have the same offset, or
                 // names would stand beside the wrong rows.
                 for (auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd,
                                     QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderToMinimum})
                 {
                     scroll->triggerAction(action);
                     EXPECT_EQ(pane->y(), d.Grid()->y());
                     EXPECT_EQ(d.NamesViewport()->TopRow(), scroll->value());
                 }
                 // The loop ended at the top, so this jumps across the whole range in one step and
                 // tests the far end.
                 scroll->setValue(14);
                 EXPECT_LT(d.Grid()->y(), 0);
                 EXPECT_EQ(pane->y(), d.Grid()->y());
                 // The last row sits at the bottom of both viewports, side by side.
                 const QRect last = d.Grid()->CellRect(28, 0).translated(d.Grid()->pos());
                 // CellRect counts from the grid's top, which has been scrolled to a negative
                 // position. Adding the grid's position gives viewport coordinates, which can be
                 // compared with the viewport's height.
                 EXPECT_LE(last.bottom(), d.GridViewport()->height());
                 const QWidget* lastName = static_cast<CDialog*>(pane)->GetDlgItem(IDC_LOGICAL_INPUT_NAME + 28);
                 // The name is moved into its own viewport in the same way. The centres may differ
                 // by up to 8 pixels, as an edit field and a cell need not be equally high.
                 EXPECT_NEAR(lastName->geometry().translated(pane->pos()).center().y(), last.center().y(), 8);
                 SaveGrab(d, "pgm-inputs-scrolled.png");

                 AnswerModal<CPgmInputFeedbacksDlg>(
                     m_runner, IDOK,
                     [&](CPgmInputFeedbacksDlg& f)
                     {
                         EXPECT_EQ(f.GetWindowText(), "Programmable Inputs - Other Inputs");
                         EXPECT_EQ(f.GetDlgItemText(IDC_PGM_FB_LABEL_FB1), "  I9");
                         EXPECT_EQ(f.GetDlgItemText(IDC_PGM_MAP_LEGEND), "=  Input not Mapped");
                         // The names are counted from zero in the document, so that of I13 is
                         // found at index 12.
                         Type(f, IDC_PGM_FB_NAME_I13, "BUS TIE");
                         SaveGrab(f, "pgm-input-other-inputs.png");
                         Click(f, IDOK);
                     });
                 Click(d, IDC_PGM_INPUTS_FEEDBACKS);
                 Click(d, IDOK);
             });
    EXPECT_STREQ(m_doc.m_pgmInputs.m_aszInputName[12], "BUS TIE");
    // A name was the only thing edited, so a changed name alone is enough to set the flag.
    EXPECT_EQ(dlg.m_bChanged, 1);
}

TEST_F(PgmMapsDlgTest, Targets2SkipsLed13AndTheNamesColumnMirrorsThePane)
{
    m_doc.m_model.m_nRelayType = 7;
    for (uint32_t& dw : m_doc.m_pgmOutputs.m_adwUserMask)
        dw = 0xFFFFFFFF;
    // A pattern unlike the other words, at the index of LED 13. It has to come out untouched,
    // which shows that the dialog neither edits nor resets the LED it leaves out.
    m_doc.m_pgmOutputs.m_adwUserMask[12] = 0x0000FFFF;
    std::strcpy(m_doc.m_pgmOutputs.m_aszUserName[13], "LED14   ");
    for (int i = 0; i < 32; ++i)
        m_doc.m_pgmOutputs.m_anOutputIndex[i] = 255;
    // Output 1 is the only one with a function in the document; it is the TRIP in the first row.
    m_doc.m_pgmOutputs.m_anOutputIndex[0] = 0;

    // The editor's pane with a choice not saved yet.
    QWidget owner;
    // Declared after its owner, so the pane is destroyed first. Qt widgets delete their children,
    // which must not happen to an object on the stack.
    CLogicalOutputsPane pane(m_doc);
    pane.Create(&owner);
    AnswerModal<COutputFunctionDlg>(m_runner, IDOK,
                                    [](COutputFunctionDlg& f) { Choose(f, IDC_OUTPUT_FUNCTION_LIST, "BFA* :"); });
    // The choice of BFA* is held by the pane only. The document still has 255 for this output, so
    // the dialog can show the name only by asking the pane.
    ClickText(pane, IDC_LOGICAL_OUTPUT_FIRST + 1);

    CPgmTargets2Dlg dlg(m_doc);
    // Has to be set before the dialog runs, and the pane has to outlive the dialog, which holds
    // just a pointer to it.
    dlg.m_pNamesPane = &pane;
    RunModal(m_runner, dlg,
             [&](CPgmTargets2Dlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Programmable Outputs - Targets 2");
                 const auto* names = static_cast<CDialog*>(d.NamesViewport()->Content());
                 EXPECT_EQ(names->GetDlgItemText(IDC_PGM_OUTPUT_NAME_FIRST), "TRIP");
                 EXPECT_EQ(names->GetDlgItemText(IDC_PGM_OUTPUT_NAME_FIRST + 1), "BFA* ");
                 EXPECT_EQ(d.GetDlgItemText(kPgmNameEdits[3]), "LED14");
                 ClickCell(*d.Grid(), 1, 3);
                 // Switches the logic of the same column to AND, which is later found as bit 13 of
                 // the option word, the same index as its mask.
                 ClickText(d, OutputMapLogicId(EOutputSubMap::kTargets2, 3));
                 EXPECT_EQ(d.GetDlgItemText(3711), "AND");
                 SaveGrab(d, "pgm-targets2.png");
                 Click(d, IDOK);
             });
    EXPECT_EQ(dlg.m_bChanged, 1);
    // The edits are held in the dialog's map, so the test stores them itself before it looks at
    // the output record.
    dlg.m_map.Store(m_doc.m_pgmOutputs);
    // Column 3 lands on index 13; without the gap at LED 13 it would be 12. Row 1 clears bit 2, so
    // a row number is not a bit number.
    EXPECT_EQ(m_doc.m_pgmOutputs.m_adwUserMask[13], ~0x4u);
    EXPECT_EQ(m_doc.m_pgmOutputs.m_adwUserMask[12], 0x0000FFFFu);
    EXPECT_EQ(m_doc.m_pgmOutputs.m_dwUserOption & (1u << 13), 1u << 13);
}

TEST_F(PgmMapsDlgTest, FeedbackTimersPersistOnOk)
{
    m_doc.m_model.m_nRelayType = 7;
    // Takes the document as an argument, so it has to follow the change of relay type. The check
    // below makes sure that the timers have a range row before the dialog relies on it.
    m_doc.m_pgmOutputs.SetIndex(m_doc);
    ASSERT_EQ(m_doc.m_pgmOutputs.m_index.m_anRow[0], CPgmOutputs::kRangeRow);
    CPgmFeedbacksTimersDlg dlg(m_doc);
    RunModal(m_runner, dlg,
             [&](CPgmFeedbacksTimersDlg& d)
             {
                 AnswerModal<CSettingValueDlg>(m_runner, IDOK,
                                               [](CSettingValueDlg& e)
                                               {
                                                   EXPECT_EQ(e.GetWindowText(), "Enter");
                                                   EXPECT_EQ(e.GetDlgItemText(IDC_VALUE_LABEL),
                                                             "Pickup Timer Out-5 (sec)");
                                                   EnterText(e, IDC_VALUE_EDIT, "1.50");
                                                   Click(e, IDOK);
                                               });
                 ClickText(d, kPgmPickupTimers[4]);
                 EXPECT_EQ(d.GetDlgItemText(kPgmPickupTimers[4]), "1.50");
                 SaveGrab(d, "pgm-feedbacks-timers.png");
                 Click(d, IDOK);
             });
    // Out-5 is index 4, and 1.50 seconds is kept as 150 hundredths. Unlike the output masks, the
    // timer is in the document as soon as the dialog closes, with no Store call.
    EXPECT_EQ(m_doc.m_pgmOutputs.m_anTimerB[4], 150) << "stored whatever the editor does next";
    EXPECT_EQ(dlg.m_bChanged, 1);

    CPgmTargets3Dlg targets3(m_doc);
    RunModal(m_runner, targets3,
             [&](CPgmTargets3Dlg& d)
             {
                 EXPECT_EQ(d.Grid()->Cells().Columns(), 6);
                 SaveGrab(d, "pgm-targets3.png");
             });
    // Opening and closing the dialog without an edit must not mark anything as changed.
    EXPECT_EQ(targets3.m_bChanged, 0);
}
TEST_F(PgmMapsDlgTest, TheLaterModelsShowSixInputsAndNoFeedbacks)
{
    m_doc.m_model.m_nRelayType = 7;
    m_doc.m_model.m_flags.m_bCatalogOption6 = 0;
    CPgmInputsDlg dlg(m_doc);
    RunModal(m_runner, dlg,
             [&](CPgmInputsDlg& d)
             {
                 EXPECT_FALSE(Visible(d, IDC_PGM_INPUTS_LABEL_I7));
                 // Offsets count from I1, so + 7 is I8, which is hidden, and + 5 is I6, the last
                 // one shown.
                 EXPECT_FALSE(Visible(d, IDC_PGM_INPUTS_NAME_I1 + 7));
                 EXPECT_TRUE(Visible(d, IDC_PGM_INPUTS_NAME_I1 + 5));
                 EXPECT_FALSE(Visible(d, IDC_PGM_INPUTS_FEEDBACKS));
                 EXPECT_FALSE(Enabled(d, IDC_PGM_INPUTS_CONTROLS)) << "no front-panel option";
                 // Aims at the place of I8, beyond the six inputs in use, where a click must leave
                 // the cells alone.
                 ClickCell(*d.Grid(), 2, 7);
                 EXPECT_FALSE(d.Grid()->Cells().IsChanged());
                 SaveGrab(d, "pgm-inputs-six.png");
                 Click(d, IDOK);
             });
    EXPECT_EQ(dlg.m_bChanged, 0);
    // The breaker check runs on OK even when nothing was edited: the fixture's 52B entry has no
    // source, so one message comes although the changed flag stays 0.
    EXPECT_EQ(m_boxes.Texts().size(), 1u) << "52B has no source";
}
} // namespace
