/*
 * Ties the value fields of the alarm and counter pages to the values in their records. Two
 * constant tables hold one row per cell, and compile-time checks keep their record indexes in
 * bounds. The Setup functions turn the rows into editor descriptors that point straight into the
 * record, and the enable functions use the same rows to decide what the relay at hand can use. A
 * cell number is a position in these tables, so the order of the rows matters to callers as well.
 */
#include "AlarmCounterCells.h"

#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrCounter.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
namespace
{
using A = CVyrAlarm;
using C = CVyrCounter;

// Rows 67 and 72: counts 0 to 10000; 68: cycles shown times ten; 69: amperes and kW 1 to 10000; 70: kVar shown
// times ten; 71: power factor 0.50 to 1.01. Each row's maximum is the disabled alarm.
constexpr std::array<CPageCellRow, kAlarmCellCount> kAlarmCells = {{
    {2908, "Through Faults", 1331, 45249, 67, A::kThroughFaults},
    {2909, "Through Fault Summation kAmp", 1330, 45250, 67, A::kThroughFaultSummationKAmp},
    {2910, "Through Fault Summation Cycle", 1333, 45251, 68, A::kThroughFaultSummationCycle},
    {2911, "Overcurrent Trips", 1334, 45252, 67, A::kOvercurrentTrips},
    {2912, "Differential Trips", 1335, 45253, 67, A::kDifferentialTrips},
    {2913, "Phase Demand", 1336, 45254, 69, A::kPhaseDemand},
    {3593, "Neutral Demand", 1337, 45255, 69, A::kNeutralDemand},
    {2914, "Load Current", 1345, 45256, 69, A::kLoadCurrent},
    {2915, "Demand 3P-kVar", 1346, 45265, 70, A::kDemand3PkVar},
    {3594, "Low Power Factor", 1344, 45257, 71, A::kLowPowerFactor},
    {3595, "High Power Factor", 1343, 45258, 71, A::kHighPowerFactor},
    {2919, "Positive kVar Alarm", 1342, 45259, 70, A::kPositivekVar},
    {3596, "Negative kVar Alarm", 1341, 45260, 70, A::kNegativekVar},
    {3597, "Positive KWatt Alarm 1", 1340, 45261, 69, A::kPositivekWatt1},
    {2918, "Positive kWatt Alarm 2", 1338, 45262, 69, A::kPositivekWatt2},
    {2917, "Positive kWatt Alarm 3", 1339, 45263, 69, A::kPositivekWatt3},
    {2916, "Through Fault Summation kAmp-3", 1347, 45264, 72, A::kThroughFaultSummationKAmp3},
}};

// Row 9: counts 0 to 9999; 44: cycles shown times ten.
constexpr std::array<CPageCellRow, kCounterCellCount> kCounterCells = {{
    {2831, "Through Faults", 1331, 45249, 9, C::kThroughFaults},
    {2830, "Through Fault Summation kAmp A-2", 2815, 45266, 9, C::kThroughFaultSummationA2},
    {2829, "Through Fault Summation kAmp B-2", 2814, 45267, 9, C::kThroughFaultSummationB2},
    {2828, "Through Fault Summation kAmp C-2", 2813, 45268, 9, C::kThroughFaultSummationC2},
    {2825, "Through Fault Cycle Summation", 2810, 45269, 44, C::kThroughFaultCycleSummation},
    {2838, "Overcurrent Trips", 1334, 45252, 9, C::kOvercurrentTrips},
    {2837, "Differential Trips", 1335, 45253, 9, C::kDifferentialTrips},
    {2836, "Through Fault Summation kAmp A-3", 2821, 45270, 9, C::kThroughFaultSummationA3},
    {2835, "Through Fault Summation kAmp B-3", 2820, 45271, 9, C::kThroughFaultSummationB3},
    {2832, "Through Fault Summation kAmp C-3", 2817, 45272, 9, C::kThroughFaultSummationC3},
}};

// Setup takes the address of a record value by m_nValue without a test at run time. This check
// makes an index that is negative or past the end a compile error instead, for example an index
// equal to nValues.
template <size_t N> constexpr bool ValuesWithin(const std::array<CPageCellRow, N>& cells, int nValues)
{
    for (const CPageCellRow& cell : cells)
        if (cell.m_nValue < 0 || cell.m_nValue >= nValues)
            return false;
    return true;
}
static_assert(ValuesWithin(kAlarmCells, A::kAlarms), "every alarm cell names a threshold of the record");
static_assert(ValuesWithin(kCounterCells, C::kCounters), "every counter cell names a counter of the record");

// The spare threshold has a valid index, so ValuesWithin accepts it; this separate check keeps it
// from being bound to a field by mistake.
constexpr bool NoSpareAlarmCell()
{
    for (const CPageCellRow& cell : kAlarmCells)
        if (cell.m_nValue == A::kSpare)
            return false;
    return true;
}
static_assert(NoSpareAlarmCell(), "the spare threshold has no field on the page");

// The value fields that a relay without a third winding lacks, and those a first-generation relay lacks.
constexpr int kWinding3Alarms[] = {1339, 1347};
// These lists hold value field ids, not cell numbers, so rows can be reordered without touching
// them, but a changed field id must be changed here too. No id is in both alarm lists: 1338 (kWatt
// alarm 2) is here, 1339 (kWatt alarm 3) is in the one for the third winding.
constexpr int kSecondGenerationAlarms[] = {1345, 1346, 1344, 1343, 1342, 1341, 1340, 1338};
constexpr int kWinding3Counters[] = {2821, 2820, 2817};
constexpr int kFirstGeneration = 0;

template <size_t N> bool Holds(const int (&ids)[N], int nID)
{
    return std::find(std::begin(ids), std::end(ids), nID) != std::end(ids);
}

// Fills descriptor i from table row i, so both arrays run in page order. A null szSpecial means
// the cells have no special setting; the alarms pass the text of the disabled state, the counters
// pass null.
template <size_t N>
void Setup(std::array<SettingCellDescriptor, N>& descriptors, const std::array<CPageCellRow, N>& cells,
           int32_t* pValues, const CPageTexts& texts, const char* szCaption, const char* szSpecial)
{
    for (size_t i = 0; i < N; ++i)
    {
        const CPageCellRow& cell = cells[i];
        SettingCellDescriptor& d = descriptors[i];
        // Starts from a fresh descriptor, so nothing from an earlier setup survives in fields not
        // assigned below.
        d = SettingCellDescriptor{};
        d.m_bHasSpecial = szSpecial ? 1 : 0;
        d.m_strSpecial = szSpecial ? szSpecial : "";
        d.m_nRow = cell.m_nRow;
        d.m_bNumeric = 1;
        d.m_strCaption = szCaption;
        d.m_strLabel = texts(cell.m_nDialogLabelString);
        d.m_nValueControl = cell.m_nValueControl;
        d.m_nLabelControl = cell.m_nLabelControl;
        // Points into the record itself, so what is written through the descriptor changes the
        // record. The record must outlive the descriptors and stay at the same address. The index
        // comes from the row, not from i, because page order and record order need not match.
        d.m_plValue = &pValues[cell.m_nValue];
    }
}
} // namespace

std::string CounterPageCaption(int nCaptionString)
{
    // Other numbers are turned away before the cast to unsigned, so a negative one never reaches
    // the string table.
    if (nCaptionString != kCountersCaptionString && nCaptionString != kOperationsSummaryCaptionString)
        return {};
    return LoadVyrString(static_cast<unsigned>(nCaptionString));
}

const std::array<CPageCellRow, kAlarmCellCount>& AlarmCellRows()
{
    return kAlarmCells;
}

const std::array<CPageCellRow, kCounterCellCount>& CounterCellRows()
{
    return kCounterCells;
}

void SetupAlarmDescriptors(std::array<SettingCellDescriptor, kAlarmCellCount>& descriptors, CVyrAlarm& alarm,
                           const CPageTexts& texts)
{
    // Both strings are held in locals because Setup receives plain character pointers, which have
    // to stay valid until it returns.
    const std::string caption = texts(kAlarmCaptionString);
    const std::string disable = texts(kAlarmDisableString);
    Setup(descriptors, kAlarmCells, alarm.m_alAlarm, texts, caption.c_str(), disable.c_str());
}

void SetupCounterDescriptors(std::array<SettingCellDescriptor, kCounterCellCount>& descriptors, CVyrCounter& counter,
                             const CPageTexts& texts)
{
    const std::string caption = texts(kCounterCaptionString);
    Setup(descriptors, kCounterCells, counter.m_alCounter, texts, caption.c_str(), nullptr);
}

CCellEnable AlarmCellEnable(int nCell, int nModelCode, bool bThreeWindings)
{
    if (nCell < 0 || nCell >= kAlarmCellCount)
        return {false, false};
    // For example, cell 15 is kWatt alarm 3 with field 1339: with two windings it returns {false,
    // false}. Cell 7 is the load current with field 1345: on model code 0 it returns {false,
    // true}, so the label stays enabled beside a disabled value. As the two lists share no id, the
    // order of the two tests does not affect the result.
    const int nValue = kAlarmCells[static_cast<size_t>(nCell)].m_nValueControl;
    if (!bThreeWindings && Holds(kWinding3Alarms, nValue))
        return {false, false};
    if (nModelCode == kFirstGeneration && Holds(kSecondGenerationAlarms, nValue))
        return {false, true};
    return {true, true};
}

CCellEnable CounterCellEnable(int nCell, bool bThreeWindings)
{
    // A cell number outside the table counts as disabled, label included, and is never used as an
    // index.
    if (nCell < 0 || nCell >= kCounterCellCount)
        return {false, false};
    // Cells 7, 8 and 9 carry the fields 2821, 2820 and 2817, so they are the ones switched off
    // when the third winding is missing.
    const int nValue = kCounterCells[static_cast<size_t>(nCell)].m_nValueControl;
    if (!bThreeWindings && Holds(kWinding3Counters, nValue))
        return {false, false};
    return {true, true};
}
} // namespace vyr
