/*
 * Checks the power quality units, where one rules class serves every unit and the unit passed to
 * it decides which values it handles. All tests share a record set to its defaults, from which
 * Open loads and into which WriteBack stores. Between the two, Click, Accept and the mode setters
 * work on copies, so leaving out WriteBack is the same as Cancel. The tests compare the record
 * before and after, and read m_bModified to learn whether an OK changed anything.
 */
#include "quorel/elements/model/PqmUnitRules.h"
#include "quorel/elements/model/PqmIds.h"
#include "quorel/shell/SettingRangeTable.h"

#include <gtest/gtest.h>

namespace
{
class PqmUnitRulesTest : public testing::Test
{
protected:
    PqmUnitRulesTest() { record.Initialize(); }

    CPqmSettings record;
    const CSettingRangeTable& ansi = CSettingRangeTable::Ansi();
};

// What each unit's dialog shows on opening, from the defaults; the time maxima of rows 105, 111 and 117 in
// quarters of a cycle, the temporary ones of Sag and Swell at their raw 3 (0.3 under the first table).
TEST_F(PqmUnitRulesTest, EachUnitShowsItsValuesThroughTheirRows)
{
    // Three quarters of a cycle: the row divides by 100, so the table below expects 0.75.
    record.m_InterruptionMomTimeMax = 75;
    struct Row
    {
        EPqmUnit m_nUnit;
        int m_nControl;
        std::string m_strText;
    } rows[] = {
        {kPqmSag, IDC_PQM_INST_VOLTAGE, "0.10  "},
        {kPqmSag, IDC_PQM_INST_TIME_MAX, "0.50  "},
        {kPqmSag, IDC_PQM_MOM_TIME_MAX, "  30  "},
        {kPqmSag, IDC_PQM_TEMP_TIME_MAX, " 0.3  "},
        {kPqmSwell, IDC_PQM_INST_VOLTAGE, "1.00  "},
        {kPqmSwell, IDC_PQM_TEMP_TIME_MAX, " 0.3  "},
        {kPqmInterruption, IDC_PQM_INTERRUPTION_VOLTAGE, "0.00  "},
        {kPqmInterruption, IDC_PQM_INTERRUPTION_MOM_TIME_MAX, "0.75  "},
        {kPqmInterruption, IDC_PQM_INTERRUPTION_SUST_TIME_MAX, "  60  "},
        {kPqmOverVoltage, IDC_PQM_OVERVOLTAGE_THRESHOLD, "1.00  "},
        {kPqmUnderVoltage, IDC_PQM_UNDERVOLTAGE_TIME_MAX, "   1  "},
        {kPqmCurrentTDD, IDC_PQM_INITIAL_PEAK_CURRENT, "  50  "},
        {kPqmVoltageTHD, IDC_PQM_VOLTAGE_THD_THRESHOLD, "   1  "},
        {kPqmVoltageTHD, IDC_PQM_DEMAND_INTERVAL, " 5  "},
    };
    for (const Row& row : rows)
    {
        CPqmUnitRules rules(row.m_nUnit, record, ansi);
        rules.Open();
        EXPECT_EQ(rules.Text(row.m_nControl), row.m_strText) << row.m_nUnit << " " << row.m_nControl;
    }
    // The record is the same as above; only the range table differs. Its row reads the raw 3 as 3,
    // where the first table's row makes it 0.3.
    CPqmUnitRules sag(kPqmSag, record, CSettingRangeTable::Iec());
    sag.Open();
    EXPECT_EQ(sag.Text(IDC_PQM_TEMP_TIME_MAX), "   3  ") << "the second table's minimum";
}

TEST_F(PqmUnitRulesTest, SagEditsStartFromTheWorkingCopyAndOkWritesTheSixValues)
{
    CPqmUnitRules rules(kPqmSag, record, ansi);
    rules.Open();
    std::optional<CEditorRequest> request = rules.Click(IDC_PQM_INST_TIME_MAX);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_strLabel, "Instant Time Max  (Cycles)");
    EXPECT_EQ(request->m_strCaption, "Select Time Maximum");
    // 25 is a quarter of a cycle, as 100 stands for a whole one: the 125 accepted below reads
    // 1.25.
    EXPECT_EQ(request->m_range.m_lStep, 25);
    EXPECT_EQ(request->m_nValue, 50);
    rules.Accept(IDC_PQM_INST_TIME_MAX, 125, "1.25  ");
    request = rules.Click(IDC_PQM_INST_TIME_MAX);
    EXPECT_EQ(request->m_nValue, 125) << "the second edit starts from the first result";
    EXPECT_EQ(rules.Text(IDC_PQM_INST_TIME_MAX), "1.25  ");
    EXPECT_EQ(record.m_SagInstTimeMax, 50) << "nothing written before OK";

    // The stored raw 3 goes to the editor unchanged, below its row.
    request = rules.Click(IDC_PQM_TEMP_TIME_MAX);
    EXPECT_EQ(request->m_nValue, 3);
    EXPECT_EQ(request->m_range.m_lMin, 30);
    // A control number that belongs to none of the unit's values gives an empty request instead of
    // an error.
    EXPECT_FALSE(rules.Click(9999));

    rules.WriteBack();
    EXPECT_EQ(record.m_SagInstTimeMax, 125);
    EXPECT_EQ(record.m_SagTempTimeMax, 3);
    // Swell has a field of the same kind with the same default of 50, so this would catch a write
    // into the wrong unit.
    EXPECT_EQ(record.m_SwellInstTimeMax, 50);
    EXPECT_EQ(rules.m_bModified, 1);
}

TEST_F(PqmUnitRulesTest, TheOtherUnitsStartEveryEditFromTheStoredValue)
{
    for (EPqmUnit nUnit : {kPqmInterruption, kPqmOverVoltage, kPqmUnderVoltage, kPqmCurrentTDD, kPqmVoltageTHD})
    {
        CPqmUnitRules rules(nUnit, record, ansi);
        rules.Open();
        const CElementValue& first = rules.Values()[0];
        // Read before Accept, because the working value may no longer be the stored one
        // afterwards.
        const int32_t lStored = rules.Working(EPqmField(first.m_nValue));
        rules.Accept(first.m_nControl, lStored + 1, "new");
        // Sag behaves differently: there a second Click starts from the accepted value. In these
        // units the label shows the new text while the editor is again given the stored number.
        EXPECT_EQ(rules.Click(first.m_nControl)->m_nValue, lStored) << nUnit;
        EXPECT_EQ(rules.Text(first.m_nControl), "new") << "the label keeps the first new value";
    }
}

// UnderVoltage writes both of its values, as OverVoltage does; an OK without a change is no edit.
TEST_F(PqmUnitRulesTest, OkWritesExactlyTheUnitsValuesAndReportsOnlyAChange)
{
    CPqmUnitRules under(kPqmUnderVoltage, record, ansi);
    under.Open();
    under.Accept(IDC_PQM_UNDERVOLTAGE_THRESHOLD, 90, "0.90  ");
    under.Accept(IDC_PQM_UNDERVOLTAGE_TIME_MAX, 3600, "3600  ");
    under.WriteBack();
    EXPECT_EQ(record.m_UnderVoltageThreshold, 90);
    EXPECT_EQ(record.m_UnderVoltageTimeMax, 3600);
    // OverVoltage has a threshold of its own in the same record, which must keep its default of
    // 100.
    EXPECT_EQ(record.m_OverVoltageThreshold, 100);
    EXPECT_EQ(under.m_bModified, 1);

    // Nothing is accepted between Open and WriteBack, so the values written equal those loaded and
    // the flag stays 0.
    CPqmUnitRules over(kPqmOverVoltage, record, ansi);
    over.Open();
    over.WriteBack();
    EXPECT_EQ(over.m_bModified, 0);
}

TEST_F(PqmUnitRulesTest, PeakUpdateModeAndWindowTypeAreWorkingCopiesUntilOk)
{
    CPqmUnitRules tdd(kPqmCurrentTDD, record, ansi);
    tdd.Open();
    tdd.SetPeakUpdateMode(true);
    EXPECT_EQ(record.m_PeakUpdateMode, 0);
    tdd.WriteBack();
    EXPECT_EQ(record.m_PeakUpdateMode, 1);
    EXPECT_EQ(tdd.m_bModified, 1);

    CPqmUnitRules thd(kPqmVoltageTHD, record, ansi);
    thd.Open();
    // Profile and Sliding are two buttons over one field: checking Profile gives 1, checking
    // Sliding gives 0, and unchecking Sliding gives 1 again.
    thd.ClickProfile(true);
    EXPECT_EQ(thd.Working(kTHDWindowType), 1);
    thd.ClickSliding(true);
    EXPECT_EQ(thd.Working(kTHDWindowType), 0);
    thd.ClickSliding(false);
    EXPECT_EQ(thd.Working(kTHDWindowType), 1);
    EXPECT_EQ(record.m_THDWindowType, 0);
    thd.WriteBack();
    EXPECT_EQ(record.m_THDWindowType, 1);
}

// The demand interval used to be written into the record when the editor closed, so that Cancel kept it.
TEST_F(PqmUnitRulesTest, TheDemandIntervalIsAChoiceHeldForOk)
{
    CPqmUnitRules thd(kPqmVoltageTHD, record, ansi);
    thd.Open();
    std::optional<CEditorRequest> request = thd.Click(IDC_PQM_DEMAND_INTERVAL);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->m_bList);
    EXPECT_EQ(request->m_strLabel, "Demand Interval - Minutes");
    EXPECT_EQ(request->m_strCaption, "Select");
    EXPECT_EQ(request->m_choices, (std::vector<std::string>{" 5  ", "15  ", "30  ", "60  "}));
    EXPECT_EQ(request->m_nSelected, 0);
    // The number stored is the position in the list and not the minutes: 3 stands for "60".
    thd.Accept(IDC_PQM_DEMAND_INTERVAL, 3, "60  ");
    EXPECT_EQ(thd.Text(IDC_PQM_DEMAND_INTERVAL), "60  ");
    EXPECT_EQ(record.m_DemandInterval, 0) << "Cancel now leaves the interval";
    thd.WriteBack();
    EXPECT_EQ(record.m_DemandInterval, 3);

    // An interval a file brought outside the four choices shows the placeholder and opens with none chosen.
    record.m_DemandInterval = 9;
    // Opening the same object again loads the record afresh, so the 9 replaces the 3 chosen
    // earlier and the change flag starts over.
    thd.Open();
    EXPECT_EQ(thd.Text(IDC_PQM_DEMAND_INTERVAL), "----");
    EXPECT_EQ(thd.Click(IDC_PQM_DEMAND_INTERVAL)->m_nSelected, -1);
    thd.WriteBack();
    EXPECT_EQ(record.m_DemandInterval, 9) << "kept until the user picks one";
    EXPECT_EQ(thd.m_bModified, 0);
}

TEST_F(PqmUnitRulesTest, ARangeRowOutsideTheTableOpensNoEditor)
{
    // The record carries the number of the range row itself, so a loaded file can name a row that
    // the table does not have.
    record.m_InterruptionVoltageIndex = 400; // a damaged file
    CPqmUnitRules rules(kPqmInterruption, record, ansi);
    rules.Open();
    // Without a row there is no scale or format to apply, so the bare number appears instead of
    // "0.00  ". Only this value is affected; the unit's other control still opens its editor.
    EXPECT_EQ(rules.Text(IDC_PQM_INTERRUPTION_VOLTAGE), "0");
    EXPECT_FALSE(rules.Click(IDC_PQM_INTERRUPTION_VOLTAGE));
    EXPECT_TRUE(rules.Click(IDC_PQM_INTERRUPTION_SUST_TIME_MAX));
}
} // namespace
