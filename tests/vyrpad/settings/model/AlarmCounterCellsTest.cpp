/*
 * Checks how the cells of the two pages tie a record's raw numbers to the text shown. The setup
 * functions fill an array of descriptors whose m_plValue points into a record; CSettingCellRules
 * then turns a descriptor into text or commits a new value through it. A record must therefore
 * outlive its descriptors, and a raw value written after setup is still seen. The last test needs
 * no record: it checks the enable rules by relay model and number of windings.
 */
#include "vyrpad/settings/model/AlarmCounterCells.h"

#include "vyrpad/controls/model/SettingCellRules.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrCounter.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include <gtest/gtest.h>

#include <string>

// The cells of the Alarm Thresholds and Counters pages: what each shows for a raw value of the record, what its
// editor is told, and which fields a relay lacks.

namespace
{
using namespace vyr;

// The text cell n of the descriptors shows.
template <size_t N> std::string TextOf(const std::array<SettingCellDescriptor, N>& descriptors, size_t n)
{
    // One range table serves every call of an instantiation. The rules object is new each time, so
    // no selected setting carries over between cells.
    static const CSettingRangeTable table;
    CSettingCellRules rules(table);
    // SetSetting wants a pointer to a non-const descriptor. The cast is harmless for the callers
    // here, whose arrays are not const, and this helper only asks for the text.
    rules.SetSetting(const_cast<SettingCellDescriptor*>(&descriptors[n]));
    return rules.GetValueText();
}

TEST(AlarmCounterCellsTest, EveryAlarmOfANewRecordShowsDisable)
{
    CVyrAlarm alarm;
    alarm.Initialize();
    std::array<SettingCellDescriptor, kAlarmCellCount> descriptors;
    SetupAlarmDescriptors(descriptors, alarm, &LoadVyrString);
    // The comparison is exact, including the leading space and the two trailing ones.
    for (size_t n = 0; n < descriptors.size(); ++n)
        EXPECT_EQ(TextOf(descriptors, n), " Disable  ") << "cell " << n;
}

TEST(AlarmCounterCellsTest, AnAlarmShowsDisableOnlyAtItsRowsMaximum)
{
    struct CCase
    {
        size_t m_nCell;
        int32_t m_lRaw;
        const char* m_szShown;
    };
    // The value that disables is the row's own maximum: 10000 for cell 0, where 9999 is still a
    // number, but 101 for cell 9, where 100 reads 1.00. Scaling affects only the text, so raw 12
    // in cell 2 shows 120.
    const CCase cases[] = {
        {0, 10000, " Disable  "},
        {0, 9999, " 9999"},
        {0, 0, " 0"},
        {2, 10000, " Disable  "},
        {2, 12, " 120"}, // cycles shown times ten
        {8, 10000, " Disable  "},
        {8, 7, " 70"}, // Demand 3P-kVar shown times ten
        {9, 101, " Disable  "},
        {9, 100, " 1.00"},
        {9, 85, " 0.85"}, // power factor
        {15, 10000, " Disable  "},
        {16, 10000, " Disable  "},
        {16, 250, " 250"},
    };
    for (const CCase& c : cases)
    {
        // A fresh record for each case keeps an earlier raw value from reaching a later one.
        CVyrAlarm alarm;
        alarm.Initialize();
        std::array<SettingCellDescriptor, kAlarmCellCount> descriptors;
        SetupAlarmDescriptors(descriptors, alarm, &LoadVyrString);
        *descriptors[c.m_nCell].m_plValue = c.m_lRaw;
        EXPECT_EQ(TextOf(descriptors, c.m_nCell), c.m_szShown) << "cell " << c.m_nCell << " raw " << c.m_lRaw;
    }
}

TEST(AlarmCounterCellsTest, CellsStandForTheirRecordValuesWithTheirEditorsTexts)
{
    CVyrAlarm alarm;
    std::array<SettingCellDescriptor, kAlarmCellCount> alarms;
    SetupAlarmDescriptors(alarms, alarm, &LoadVyrString);
    // Cell 15 is threshold 17: the spare (16) has no cell.
    EXPECT_EQ(alarms[15].m_plValue, &alarm.m_alAlarm[CVyrAlarm::kPositivekWatt3]);
    EXPECT_EQ(alarms[16].m_plValue, &alarm.m_alAlarm[CVyrAlarm::kThroughFaultSummationKAmp3]);
    EXPECT_EQ(alarms[14].m_strLabel, "Positive KWatt Alarm 2") << "the editor's label differs from the page's";
    for (size_t n = 0; n < alarms.size(); ++n)
    {
        // Cell 14 is left out because its editor label, checked above, differs from the page's
        // row.
        if (n != 14)
        {
            EXPECT_EQ(alarms[n].m_strLabel, AlarmCellRows()[n].m_szLabel) << "alarm cell " << n;
        }
    }
    EXPECT_EQ(alarms[0].m_strCaption, "Set Alarm Thresholds");
    EXPECT_EQ(alarms[0].m_nValueControl, 1331);
    EXPECT_EQ(alarms[0].m_nLabelControl, 2908);

    CVyrCounter counter;
    std::array<SettingCellDescriptor, kCounterCellCount> counters;
    SetupCounterDescriptors(counters, counter, &LoadVyrString);
    EXPECT_EQ(counters[9].m_plValue, &counter.m_alCounter[CVyrCounter::kThroughFaultSummationC3]);
    EXPECT_EQ(counters[4].m_strCaption, "Counter Settings");
    EXPECT_EQ(counters[4].m_bHasSpecial, 0);
    for (size_t n = 0; n < counters.size(); ++n)
        EXPECT_EQ(counters[n].m_strLabel, CounterCellRows()[n].m_szLabel) << "counter cell " << n;
    EXPECT_EQ(CounterPageCaption(45248), "") << "another number names no counters page";

    // The editor's value lands in the record.
    static const CSettingRangeTable table;
    CSettingCellRules rules(table);
    rules.SetSetting(&counters[4]);
    // Commit takes the raw value, not the shown one: cell 4 displays ten times its number, yet 321
    // is stored as 321.
    EXPECT_TRUE(rules.Commit(321));
    EXPECT_EQ(counter.m_alCounter[CVyrCounter::kThroughFaultCycleSummation], 321);
    EXPECT_FALSE(rules.Commit(321)) << "the same value is no change";
}

TEST(AlarmCounterCellsTest, CountersShowTheirNumbersTheCycleSummationTenTimes)
{
    CVyrCounter counter;
    counter.m_alCounter[CVyrCounter::kThroughFaults] = 9999;
    counter.m_alCounter[CVyrCounter::kThroughFaultCycleSummation] = 12;
    std::array<SettingCellDescriptor, kCounterCellCount> descriptors;
    SetupCounterDescriptors(descriptors, counter, &LoadVyrString);
    // Counters have no special text, so 9999 stays a number where an alarm's maximum would read
    // Disable.
    EXPECT_EQ(TextOf(descriptors, 0), " 9999") << "a counter at its maximum is a number";
    EXPECT_EQ(TextOf(descriptors, 4), " 120");
    // Cell 9 was never assigned, so this also relies on a new counter record starting at zero.
    EXPECT_EQ(TextOf(descriptors, 9), " 0");
}

TEST(AlarmCounterCellsTest, FieldsTheRelayLacksAreDisabled)
{
    // The first member stands for the field and the second for its label, so kLabelOnly greys the
    // field but keeps its label enabled.
    constexpr CCellEnable kOn{true, true};
    constexpr CCellEnable kOff{false, false};
    constexpr CCellEnable kLabelOnly{false, true};
    struct CCase
    {
        int m_nModel;
        bool m_bThree;
        int m_nCell;
        CCellEnable m_enable;
    };
    // Model 0 without a third winding shows both rules: cells 7, 8, 13 and 14 keep their label,
    // but cell 16 loses it too. Model -1 leaves cell 7 enabled.
    const CCase cases[] = {
        {3, true, 15, kOn},         {3, true, 16, kOn},
        {2, false, 15, kOff},       {2, false, 16, kOff},
        {4, false, 16, kOff},       {2, false, 7, kOn},
        {0, false, 7, kLabelOnly},  {0, false, 8, kLabelOnly},
        {0, false, 13, kLabelOnly}, {0, false, 14, kLabelOnly},
        {0, false, 6, kOn},         {0, false, 16, kOff}, // neutral demand stays; the third winding wins
        {-1, false, 7, kOn},        {5, true, 0, kOn},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(AlarmCellEnable(c.m_nCell, c.m_nModel, c.m_bThree), c.m_enable)
            << "model " << c.m_nModel << " cell " << c.m_nCell;
    int nOffOnTwoWindings = 0;
    for (int nCell = 0; nCell < kCounterCellCount; ++nCell)
    {
        EXPECT_EQ(CounterCellEnable(nCell, true), kOn) << nCell;
        // Only a cell with both field and label off is counted, so a label-only result would make
        // the total fall short of three.
        nOffOnTwoWindings += CounterCellEnable(nCell, false) == kOff ? 1 : 0;
    }
    EXPECT_EQ(nOffOnTwoWindings, 3);
    EXPECT_EQ(CounterCellEnable(7, false), kOff);
    EXPECT_EQ(CounterCellEnable(6, false), kOn);
}
} // namespace
