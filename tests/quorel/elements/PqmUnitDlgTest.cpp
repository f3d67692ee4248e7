/*
 * Checks the power quality unit dialogs one by one: the captions and texts they show, the labels
 * they hand to the value editor, and what ends up in the document's record. Each dialog is built
 * on the document and holds edits itself until OK. Most tests run a dialog with a callback that
 * queues an editor answer, clicks the value's label and then closes with OK or Cancel. The record
 * is read again afterwards, neighbouring values included, to see that nothing else was written.
 * Stored numbers use different scales, so the text typed and the number expected often differ.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/PQMCurrentTDDDlg.h"
#include "quorel/elements/PQMInterruptionDlg.h"
#include "quorel/elements/PQMOverVoltageDlg.h"
#include "quorel/elements/PQMSagDlg.h"
#include "quorel/elements/PQMSwellDlg.h"
#include "quorel/elements/PQMUnderVoltageDlg.h"
#include "quorel/elements/PQMVoltageTHDDlg.h"
#include "quorel/elements/model/PqmIds.h"

namespace
{
using namespace DialogDriver;

// The power-quality unit dialogs on the document's record, as the Power Quality page opens them.
class PqmUnitDlgTest : public ElementDlgFixture
{
protected:
    // The tests rely on the starting values set here, such as 50 for the instant time maximum, 3
    // for the temporary one and 100 for the swell voltage.
    PqmUnitDlgTest() { doc.m_pqmSettings.Initialize(); }
    CPqmSettings& Pqm() { return doc.m_pqmSettings; }
};

TEST_F(PqmUnitDlgTest, SagShowsItsSixValuesAndOkWritesTheEditedOnes)
{
    CPQMSagDlg dlg(doc);
    const int nResult = RunModal(runner, dlg,
                                 [&](CPQMSagDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Sag Unit");
                                     // The scales differ within one dialog: 0.50 is the stored 50
                                     // in hundredths, while the temporary time's 0.3 is the stored
                                     // 3 in tenths.
                                     EXPECT_EQ(d.GetDlgItemText(IDC_PQM_INST_VOLTAGE), "0.10  ");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_PQM_INST_TIME_MAX), "0.50  ");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_PQM_TEMP_TIME_MAX), " 0.3  ") << "raw 3 as stored";
                                     AnswerEditor("1.25");
                                     ClickLabel(d, IDC_PQM_INST_TIME_MAX);
                                     EXPECT_EQ(m_strEditorLabel, "Instant Time Max  (Cycles)");
                                     EXPECT_EQ(m_strEditorCaption, "Select Time Maximum");
                                     // The edited label shows the text just as it was typed,
                                     // without the trailing blanks of a value read from the
                                     // record.
                                     EXPECT_EQ(d.GetDlgItemText(IDC_PQM_INST_TIME_MAX), "1.25") << "the editor's text";
                                     AnswerEditor("0.85");
                                     ClickLabel(d, IDC_PQM_MOM_VOLTAGE);
                                     EXPECT_EQ(m_strEditorLabel, "Voltage Threshhold");
                                     EXPECT_EQ(m_strEditorCaption, "Select Voltage Threshhold");
                                     SaveGrab(d, "PQMSagDlg.png");
                                     EXPECT_EQ(Pqm().m_SagInstTimeMax, 50) << "nothing written before OK";
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, 1);
    // The typed 1.25 is stored as 125 and the 0.85 below as 85, both in hundredths.
    EXPECT_EQ(Pqm().m_SagInstTimeMax, 125);
    EXPECT_EQ(Pqm().m_SagMomVoltage, 85);
    // OK does not pull an untouched value into the editor's range, so a 3 that was in the record
    // before is still there.
    EXPECT_EQ(Pqm().m_SagTempTimeMax, 3) << "the value below its row stays until the user picks another";
    // Swell has a field of the same kind with the same starting value, so this would catch a Sag
    // edit written to the wrong unit.
    EXPECT_EQ(Pqm().m_SwellInstTimeMax, 50);
}

// The stored raw 3 reaches the editor unchanged; leaving the editor with Cancel keeps it.
TEST_F(PqmUnitDlgTest, SwellCancelLeavesTheRecordAndTheValueBelowItsRowOpensAsStored)
{
    CPQMSwellDlg dlg(doc);
    std::string shownInEditor;
    const int nResult = RunModal(runner, dlg,
                                 [&](CPQMSwellDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "SWELL Unit");
                                     // The editor is answered directly here instead of through
                                     // AnswerEditor, because its starting text has to be read
                                     // before it is cancelled.
                                     AnswerModal<CSettingValueDlg>(runner, IDCANCEL,
                                                                   [&](CSettingValueDlg& editor)
                                                                   {
                                                                       shownInEditor =
                                                                           editor.GetDlgItemText(IDC_VALUE_EDIT);
                                                                       Click(editor, IDCANCEL);
                                                                   });
                                     ClickLabel(d, IDC_PQM_TEMP_TIME_MAX);
                                     EXPECT_EQ(d.GetDlgItemText(IDC_PQM_TEMP_TIME_MAX), " 0.3  ");
                                     // This edit is accepted in the editor and then thrown away by
                                     // the dialog's Cancel, so the record still holds 100.
                                     AnswerEditor("1.20");
                                     ClickLabel(d, IDC_PQM_INST_VOLTAGE);
                                     SaveGrab(d, "PQMSwellDlg.png");
                                     Click(d, IDCANCEL);
                                 });
    EXPECT_EQ(nResult, 2);
    // The editor gets the value without the trailing blanks that the dialog's label has.
    EXPECT_EQ(shownInEditor, " 0.3");
    EXPECT_EQ(Pqm().m_SwellInstVoltage, 100);
    EXPECT_EQ(Pqm().m_SwellTempTimeMax, 3);
}

// Interruption, OverVoltage and UnderVoltage: each writes exactly its values on OK.
TEST_F(PqmUnitDlgTest, TheThresholdUnitsWriteTheirValuesOnOk)
{
    // The dialog and the stored value are given as functions. Each row thus builds a new dialog on
    // the current record, and the value is read after OK and not when the table is filled.
    struct Row
    {
        std::function<std::unique_ptr<CDialog>()> m_make;
        std::string m_strCaption;
        int m_nControl;
        std::string m_strTyped;
        std::string m_strLabel;
        std::function<int32_t()> m_value;
        // The number expected in the record after OK. Its scale depends on the field: 0.75 is
        // stored as 75 and 0.90 as 90, but 120 seconds and 15 minutes are stored as they are.
        int32_t m_lStored;
        // Null where no picture is wanted: the second Interruption row opens a dialog that the
        // first row has already saved.
        const char* m_szGrab;
    } rows[] = {
        {[&] { return std::make_unique<CPQMInterruptionDlg>(doc); }, "Interruption Unit",
         IDC_PQM_INTERRUPTION_MOM_TIME_MAX, "0.75", "Moment Time Max (Cycles)",
         [&] { return Pqm().m_InterruptionMomTimeMax; }, 75, "PQMInterruptionDlg.png"},
        {[&] { return std::make_unique<CPQMInterruptionDlg>(doc); }, "Interruption Unit",
         IDC_PQM_INTERRUPTION_SUST_TIME_MAX, "120", "Sustained Time Max (Seconds)",
         [&] { return Pqm().m_InterruptionSustTimeMax; }, 120, nullptr},
        {[&] { return std::make_unique<CPQMOverVoltageDlg>(doc); }, "OVERVOLTAGE Unit", IDC_PQM_OVERVOLTAGE_TIME_MAX,
         "15", "Overvoltage Time Max (min)", [&] { return Pqm().m_OverVoltageTimeMax; }, 15, "PQMOverVoltageDlg.png"},
        {[&] { return std::make_unique<CPQMUnderVoltageDlg>(doc); }, "UnderVoltage Unit",
         IDC_PQM_UNDERVOLTAGE_THRESHOLD, "0.90", "Undervoltage Threshhold",
         [&] { return Pqm().m_UnderVoltageThreshold; }, 90, "PQMUnderVoltageDlg.png"},
    };
    for (const Row& row : rows)
    {
        std::unique_ptr<CDialog> dlg = row.m_make();
        // The rows hold different dialog classes, so the answer is queued for their common base.
        // The callback may refer to the row and the fixture because DoModal runs below, within the
        // same pass of the loop.
        AnswerModal<CDialog>(runner, IDCANCEL,
                             [&](CDialog& d)
                             {
                                 EXPECT_EQ(d.GetWindowText(), row.m_strCaption);
                                 AnswerEditor(row.m_strTyped);
                                 ClickLabel(d, row.m_nControl);
                                 EXPECT_EQ(m_strEditorLabel, row.m_strLabel);
                                 if (row.m_szGrab)
                                     SaveGrab(d, row.m_szGrab);
                                 Click(d, IDOK);
                             });
        EXPECT_EQ(dlg->DoModal(), 1) << row.m_strLabel;
        EXPECT_EQ(row.m_value(), row.m_lStored) << row.m_strLabel;
    }
    // Neither of these was edited in its dialog: the undervoltage row changed only the threshold
    // and the overvoltage row only the time.
    EXPECT_EQ(Pqm().m_UnderVoltageTimeMax, 1);
    EXPECT_EQ(Pqm().m_OverVoltageThreshold, 100);
}

// A second edit starts from the stored value again: choosing it is no change, the first new value stays.
TEST_F(PqmUnitDlgTest, OverVoltageStartsEachEditFromTheStoredValue)
{
    CPQMOverVoltageDlg dlg(doc);
    std::string secondStart;
    RunModal(runner, dlg,
             [&](CPQMOverVoltageDlg& d)
             {
                 AnswerEditor("1.20");
                 ClickLabel(d, IDC_PQM_OVERVOLTAGE_THRESHOLD);
                 // The answer for the second edit is queued only after the first click has used
                 // its own, so the two editor runs cannot be mixed up.
                 AnswerModal<CSettingValueDlg>(runner, IDCANCEL,
                                               [&](CSettingValueDlg& editor)
                                               {
                                                   secondStart = editor.GetDlgItemText(IDC_VALUE_EDIT);
                                                   Click(editor, IDOK);
                                               });
                 ClickLabel(d, IDC_PQM_OVERVOLTAGE_THRESHOLD);
                 EXPECT_EQ(d.GetDlgItemText(IDC_PQM_OVERVOLTAGE_THRESHOLD), "1.20");
                 Click(d, IDOK);
             });
    // The label already read 1.20, but the editor opened at 1.00 because the record still held
    // 100. Its OK on that value is no change, so it does not undo the pending 120.
    EXPECT_EQ(secondStart, "1.00");
    EXPECT_EQ(Pqm().m_OverVoltageThreshold, 120);
}

TEST_F(PqmUnitDlgTest, CurrentTDDTakesThePeakUpdateModeOnOkOnly)
{
    // The mode starts at 1 so that one click on the box turns it off and a written 0 can be told
    // from an untouched record.
    Pqm().m_PeakUpdateMode = 1;
    {
        // The block destroys the cancelled dialog before the next one is built, so the second run
        // has to start from the record.
        CPQMCurrentTDDDlg cancelled(doc);
        RunModal(runner, cancelled,
                 [](CPQMCurrentTDDDlg& d)
                 {
                     EXPECT_EQ(d.IsDlgButtonChecked(IDC_PQM_PEAK_UPDATE_MODE), 1);
                     // The box is cleared on screen only; after Cancel the record still has 1.
                     Click(d, IDC_PQM_PEAK_UPDATE_MODE);
                     Click(d, IDCANCEL);
                 });
        EXPECT_EQ(Pqm().m_PeakUpdateMode, 1);
    }
    CPQMCurrentTDDDlg dlg(doc);
    const int nResult = RunModal(runner, dlg,
                                 [&](CPQMCurrentTDDDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Current TDD Unit");
                                     Click(d, IDC_PQM_PEAK_UPDATE_MODE);
                                     AnswerEditor("1600");
                                     ClickLabel(d, IDC_PQM_INITIAL_PEAK_CURRENT);
                                     EXPECT_EQ(m_strEditorLabel, "Initial Peak Current (Amps)");
                                     EXPECT_EQ(m_strEditorCaption, "Select Initial Peak Current");
                                     SaveGrab(d, "PQMCurrentTDDDlg.png");
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(Pqm().m_PeakUpdateMode, 0);
    // The peak current is stored in whole amps, so 1600 stays 1600.
    EXPECT_EQ(Pqm().m_InitialPeakCurrent, 1600);
}

// The demand interval used to go into the record as soon as the editor closed, so that Cancel kept it.
TEST_F(PqmUnitDlgTest, VoltageTHDHoldsTheWindowTypeAndTheDemandIntervalForOk)
{
    // Both runs below make the same choices and differ only in the button that closes them. The
    // opening checks matter most the second time: they would fail if the cancelled run had left
    // anything in the record.
    auto choose = [&](CPQMVoltageTHDDlg& d)
    {
        EXPECT_EQ(d.GetWindowText(), "Voltage THD Unit");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_PQM_WINDOW_SLIDING), 1);
        EXPECT_EQ(d.GetDlgItemText(IDC_PQM_DEMAND_INTERVAL), " 5  ");
        // Sliding was checked for the stored 0; choosing the profile window gives 1 once OK is
        // pressed.
        Click(d, IDC_PQM_WINDOW_PROFILE);
        AnswerEditor("60", true);
        ClickLabel(d, IDC_PQM_DEMAND_INTERVAL);
        EXPECT_EQ(m_strEditorLabel, "Demand Interval - Minutes");
        EXPECT_EQ(m_strEditorCaption, "Select");
        EXPECT_EQ(d.GetDlgItemText(IDC_PQM_DEMAND_INTERVAL), "60  ");
    };
    {
        CPQMVoltageTHDDlg cancelled(doc);
        EXPECT_EQ(RunModal(runner, cancelled,
                           [&](CPQMVoltageTHDDlg& d)
                           {
                               choose(d);
                               Click(d, IDCANCEL);
                           }),
                  2);
        // Both values are still 0 although the dialog showed 60 and the other window type when it
        // was cancelled.
        EXPECT_EQ(Pqm().m_DemandInterval, 0);
        EXPECT_EQ(Pqm().m_THDWindowType, 0);
    }
    CPQMVoltageTHDDlg dlg(doc);
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](CPQMVoltageTHDDlg& d)
                       {
                           choose(d);
                           SaveGrab(d, "PQMVoltageTHDDlg.png");
                           Click(d, IDOK);
                       }),
              1);
    // The interval is stored as a code and not in minutes: the stored 0 was shown as 5, and the
    // choice of 60 is stored as 3.
    EXPECT_EQ(Pqm().m_DemandInterval, 3);
    EXPECT_EQ(Pqm().m_THDWindowType, 1);
}
} // namespace
