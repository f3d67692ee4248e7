/*
 * Holds the edit state of one power-quality unit: its value labels, its switches and the texts
 * shown for them. Static tables tie a control to a field, a field to its record value and range
 * row, and a unit to the fields it writes. Open copies the record into a working set and builds
 * the label texts; Click describes the editor for a label, Accept takes the editor's result, and
 * the switch methods change the working set directly. The record's values stay as they were until
 * WriteBack, which also sets m_bModified if a written value differs. Open has to run before the
 * others, since they rely on the working set and texts it fills.
 */
#include "PqmUnitRules.h"

#include "PqmIds.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <iterator>

namespace
{
// A record value and the index field that names its range row (none for the switches and choices).
struct CFieldRow
{
    // Pointers to members, so the table holds no record itself and is applied to m_record at each
    // access.
    int32_t CPqmSettings::*m_pValue;
    int32_t CPqmSettings::*m_pIndex;
};
// The row's position is the field's number: Stored, RowOf and WriteBack index by EPqmField
// directly, without a bounds check. The assertion below compares only the number of rows, so two
// swapped rows would still compile and make a label edit another field's value.
constexpr CFieldRow kFields[] = {
    {&CPqmSettings::m_SagInstVoltage, &CPqmSettings::m_SagInstVoltageIndex},
    {&CPqmSettings::m_SagInstTimeMax, &CPqmSettings::m_SagInstTimeMaxIndex},
    {&CPqmSettings::m_SagMomVoltage, &CPqmSettings::m_SagMomVoltageIndex},
    {&CPqmSettings::m_SagMomTimeMax, &CPqmSettings::m_SagMomTimeMaxIndex},
    {&CPqmSettings::m_SagTempVoltage, &CPqmSettings::m_SagTempVoltageIndex},
    {&CPqmSettings::m_SagTempTimeMax, &CPqmSettings::m_SagTempTimeMaxIndex},
    {&CPqmSettings::m_SwellInstVoltage, &CPqmSettings::m_SwellInstVoltageIndex},
    {&CPqmSettings::m_SwellInstTimeMax, &CPqmSettings::m_SwellInstTimeMaxIndex},
    {&CPqmSettings::m_SwellMomVoltage, &CPqmSettings::m_SwellMomVoltageIndex},
    {&CPqmSettings::m_SwellMomTimeMax, &CPqmSettings::m_SwellMomTimeMaxIndex},
    {&CPqmSettings::m_SwellTempVoltage, &CPqmSettings::m_SwellTempVoltageIndex},
    {&CPqmSettings::m_SwellTempTimeMax, &CPqmSettings::m_SwellTempTimeMaxIndex},
    {&CPqmSettings::m_InterruptionVoltage, &CPqmSettings::m_InterruptionVoltageIndex},
    {&CPqmSettings::m_InterruptionMomTimeMax, &CPqmSettings::m_InterruptionMomTimeMaxIndex},
    {&CPqmSettings::m_InterruptionTempTimeMax, &CPqmSettings::m_InterruptionTempTimeMaxIndex},
    {&CPqmSettings::m_InterruptionSustTimeMax, &CPqmSettings::m_InterruptionSustTimeMaxIndex},
    {&CPqmSettings::m_OverVoltageThreshold, &CPqmSettings::m_OverVoltageThresholdIndex},
    {&CPqmSettings::m_OverVoltageTimeMax, &CPqmSettings::m_OverVoltageTimeMaxIndex},
    {&CPqmSettings::m_UnderVoltageThreshold, &CPqmSettings::m_UnderVoltageThresholdIndex},
    {&CPqmSettings::m_UnderVoltageTimeMax, &CPqmSettings::m_UnderVoltageTimeMaxIndex},
    {&CPqmSettings::m_CurrentTDDThreshold, &CPqmSettings::m_CurrentTDDThresholdIndex},
    {&CPqmSettings::m_InitialPeakCurrent, &CPqmSettings::m_InitialPeakCurrentIndex},
    {&CPqmSettings::m_PeakUpdateMode, nullptr},
    {&CPqmSettings::m_VoltageTHDThreshold, &CPqmSettings::m_VoltageTHDThresholdIndex},
    {&CPqmSettings::m_THDWindowType, nullptr},
    {&CPqmSettings::m_DemandInterval, nullptr},
};
static_assert(std::size(kFields) == kPqmFieldCount, "one row a field, in EPqmField order");

// The editor's labels and captions, by their numbers in the string table (the system spells "Threshhold" with a
// double h).
constexpr unsigned kVoltageThreshold = 119;       // the voltage threshold's label
constexpr unsigned kSelectVoltageThreshold = 114; // the voltage thresholds' caption
constexpr unsigned kSelectTimeMaximum = 117;      // the maximum times' caption
constexpr unsigned kTempTimeMax = 121;            // the temporary maximum time's label, in seconds

// Packs a row in the member order of CElementValue, which differs from the parameter order here:
// the caption label comes last as it is mostly 0. The field number goes in as the row's value
// number, which ValueText, Click and Accept cast back to EPqmField.
constexpr CElementValue Value(int nControl, EPqmField nField, unsigned nLabel, unsigned nCaption, int nCaptionLabel = 0)
{
    return {nControl, nCaptionLabel, nField, nullptr, nullptr, CSettingValueEditor::kKindPlain, nLabel, nCaption};
}

// Sag and Swell use the same six control ids for different fields. This works because a lookup
// searches just the rows of the object's own unit.
constexpr CElementValue kSagValues[] = {
    Value(IDC_PQM_INST_VOLTAGE, kSagInstVoltage, kVoltageThreshold, kSelectVoltageThreshold),
    Value(IDC_PQM_INST_TIME_MAX, kSagInstTimeMax, 120, kSelectTimeMaximum),
    Value(IDC_PQM_MOM_VOLTAGE, kSagMomVoltage, kVoltageThreshold, kSelectVoltageThreshold),
    Value(IDC_PQM_MOM_TIME_MAX, kSagMomTimeMax, 118, kSelectTimeMaximum),
    Value(IDC_PQM_TEMP_VOLTAGE, kSagTempVoltage, kVoltageThreshold, kSelectVoltageThreshold),
    Value(IDC_PQM_TEMP_TIME_MAX, kSagTempTimeMax, kTempTimeMax, kSelectTimeMaximum),
};
constexpr CElementValue kSwellValues[] = {
    Value(IDC_PQM_INST_VOLTAGE, kSwellInstVoltage, kVoltageThreshold, kSelectVoltageThreshold),
    Value(IDC_PQM_INST_TIME_MAX, kSwellInstTimeMax, 120, kSelectTimeMaximum),
    Value(IDC_PQM_MOM_VOLTAGE, kSwellMomVoltage, kVoltageThreshold, kSelectVoltageThreshold),
    Value(IDC_PQM_MOM_TIME_MAX, kSwellMomTimeMax, 118, kSelectTimeMaximum),
    Value(IDC_PQM_TEMP_VOLTAGE, kSwellTempVoltage, kVoltageThreshold, kSelectVoltageThreshold),
    Value(IDC_PQM_TEMP_TIME_MAX, kSwellTempTimeMax, kTempTimeMax, kSelectTimeMaximum),
};
// One voltage threshold serves the three maximum times, so this unit has four labels and not the
// six of Sag and Swell.
constexpr CElementValue kInterruptionValues[] = {
    Value(IDC_PQM_INTERRUPTION_VOLTAGE, kInterruptionVoltage, kVoltageThreshold, kSelectVoltageThreshold,
          IDC_PQM_INTERRUPTION_VOLTAGE_CAPTION),
    Value(IDC_PQM_INTERRUPTION_MOM_TIME_MAX, kInterruptionMomTimeMax, 123, kSelectTimeMaximum),
    Value(IDC_PQM_INTERRUPTION_TEMP_TIME_MAX, kInterruptionTempTimeMax, kTempTimeMax, kSelectTimeMaximum),
    Value(IDC_PQM_INTERRUPTION_SUST_TIME_MAX, kInterruptionSustTimeMax, 122, kSelectTimeMaximum),
};
constexpr CElementValue kOverVoltageValues[] = {
    Value(IDC_PQM_OVERVOLTAGE_THRESHOLD, kOverVoltageThreshold, 124, kSelectVoltageThreshold),
    Value(IDC_PQM_OVERVOLTAGE_TIME_MAX, kOverVoltageTimeMax, 126, kSelectTimeMaximum),
};
constexpr CElementValue kUnderVoltageValues[] = {
    Value(IDC_PQM_UNDERVOLTAGE_THRESHOLD, kUnderVoltageThreshold, 125, kSelectVoltageThreshold),
    Value(IDC_PQM_UNDERVOLTAGE_TIME_MAX, kUnderVoltageTimeMax, 127, kSelectTimeMaximum),
};
constexpr CElementValue kCurrentTDDValues[] = {
    Value(IDC_PQM_CURRENT_TDD_THRESHOLD, kCurrentTDDThreshold, 170, 176),
    Value(IDC_PQM_INITIAL_PEAK_CURRENT, kInitialPeakCurrent, 171, 177),
};
// The demand interval is the one row here without a range row; its field number sends it to the
// list branch in Click and to IntervalText for its text.
constexpr CElementValue kVoltageTHDValues[] = {
    Value(IDC_PQM_VOLTAGE_THD_THRESHOLD, kVoltageTHDThreshold, 157, kSelectVoltageThreshold),
    Value(IDC_PQM_DEMAND_INTERVAL, kDemandInterval, 45296, IDS_SELECT_CAPTION, IDC_PQM_DEMAND_INTERVAL_CAPTION),
};

// What each unit's OK writes: its value labels' fields and its switches.
constexpr EPqmField kSagEdited[] = {kSagInstVoltage, kSagInstTimeMax, kSagMomVoltage,
                                    kSagMomTimeMax,  kSagTempVoltage, kSagTempTimeMax};
constexpr EPqmField kSwellEdited[] = {kSwellInstVoltage, kSwellInstTimeMax, kSwellMomVoltage,
                                      kSwellMomTimeMax,  kSwellTempVoltage, kSwellTempTimeMax};
constexpr EPqmField kInterruptionEdited[] = {kInterruptionVoltage, kInterruptionMomTimeMax, kInterruptionTempTimeMax,
                                             kInterruptionSustTimeMax};
constexpr EPqmField kOverVoltageEdited[] = {kOverVoltageThreshold, kOverVoltageTimeMax};
constexpr EPqmField kUnderVoltageEdited[] = {kUnderVoltageThreshold, kUnderVoltageTimeMax};
// kPeakUpdateMode has no value label; it is listed here so that what SetPeakUpdateMode stores
// reaches the record.
constexpr EPqmField kCurrentTDDEdited[] = {kCurrentTDDThreshold, kInitialPeakCurrent, kPeakUpdateMode};
constexpr EPqmField kVoltageTHDEdited[] = {kVoltageTHDThreshold, kTHDWindowType, kDemandInterval};

// A field with a row in m_values but none in m_edited would show its accepted text, yet WriteBack
// would neither store it nor count it as a change. A new label therefore needs an entry in both.
struct CUnitTables
{
    CPqmUnitRules::CUnitRow m_row;
    std::span<const CElementValue> m_values;
    std::span<const EPqmField> m_edited;
};
const CUnitTables kUnits[] = {
    {{kPqmSag, 300, "Sag Unit"}, kSagValues, kSagEdited},
    {{kPqmSwell, 289, "SWELL Unit"}, kSwellValues, kSwellEdited},
    {{kPqmInterruption, 295, "Interruption Unit"}, kInterruptionValues, kInterruptionEdited},
    {{kPqmOverVoltage, 301, "OVERVOLTAGE Unit"}, kOverVoltageValues, kOverVoltageEdited},
    {{kPqmUnderVoltage, 306, "UnderVoltage Unit"}, kUnderVoltageValues, kUnderVoltageEdited},
    {{kPqmCurrentTDD, 302, "Current TDD Unit"}, kCurrentTDDValues, kCurrentTDDEdited},
    {{kPqmVoltageTHD, 307, "Voltage THD Unit"}, kVoltageTHDValues, kVoltageTHDEdited},
};
static_assert(std::size(kUnits) == kPqmUnitCount, "one row a unit, in EPqmUnit order");

// Clamps the unit, so a number outside the table gives the nearest end row instead of a read past
// the array: 9 gives index 6, the Voltage THD row, and -1 gives index 0, the Sag row.
const CUnitTables& TablesOf(EPqmUnit nUnit)
{
    return kUnits[std::clamp<int>(nUnit, 0, kPqmUnitCount - 1)];
}
} // namespace

const CPqmUnitRules::CUnitRow& CPqmUnitRules::UnitRow(EPqmUnit nUnit)
{
    return TablesOf(nUnit).m_row;
}

// Loads no values and builds no texts; Open does both.
CPqmUnitRules::CPqmUnitRules(EPqmUnit nUnit, CPqmSettings& record, const CSettingRangeTable& table)
    : m_nUnit(nUnit), m_record(record), m_table(table)
{
}

std::span<const CElementValue> CPqmUnitRules::Values() const
{
    return TablesOf(m_nUnit).m_values;
}

int32_t CPqmUnitRules::Stored(EPqmField nField) const
{
    return m_record.*kFields[nField].m_pValue;
}

// The row number comes from the record, not from the working set, since these rules never edit it.
// Fields without an index give 0, which here just means none.
int CPqmUnitRules::RowOf(EPqmField nField) const
{
    const auto pIndex = kFields[nField].m_pIndex;
    return pIndex ? m_record.*pIndex : 0;
}

void CPqmUnitRules::Open()
{
    m_bModified = 0;
    // Copies the fields of all units, not just this one's. This must come before the texts,
    // because ValueText reads the working set.
    for (int n = 0; n < kPqmFieldCount; ++n)
        Work(EPqmField(n)) = Stored(EPqmField(n));
    // Drops texts left from an earlier round, including accepted ones that were never written
    // back.
    m_texts.clear();
    for (const CElementValue& value : Values())
        m_texts[value.m_nControl] = ValueText(value);
}

// Valid intervals run from 0 to kDemandIntervals - 1. The check comes before the array access, so
// a negative or too large number from the record shows kNoChoiceText.
std::string CPqmUnitRules::IntervalText(int32_t nInterval) const
{
    if (nInterval < 0 || nInterval >= CPqmSettings::kDemandIntervals)
        return kNoChoiceText;
    return m_record.m_DemandIntervalText[nInterval];
}

std::string CPqmUnitRules::ValueText(const CElementValue& value) const
{
    const EPqmField nField = EPqmField(value.m_nValue);
    // Has to be tested before the range table is used: this field has no index, so RowOf would
    // return 0 and the interval would be formatted by a row that isn't its own.
    if (nField == kDemandInterval)
        return IntervalText(Working(nField));
    return m_table.FormatSettingValue(Working(nField), RowOf(nField));
}

// Changes nothing itself: it fills a request for the caller to run, whose result comes back
// through Accept. A control that isn't a value label of this unit gives no request.
std::optional<CEditorRequest> CPqmUnitRules::Click(int nControl)
{
    const auto values = Values();
    const auto it = std::find_if(values.begin(), values.end(),
                                 [nControl](const CElementValue& value) { return value.m_nControl == nControl; });
    if (it == values.end())
        return std::nullopt;
    const EPqmField nField = EPqmField(it->m_nValue);
    CEditorRequest request;
    request.m_strLabel = LoadString(it->m_nLabelString);
    request.m_strCaption = LoadString(it->m_nCaptionString);
    if (nField == kDemandInterval)
    {
        request.m_bList = true;
        // The choices keep the record's order, so a position in the list is the stored interval
        // itself: the third entry is 2.
        request.m_choices.assign(std::begin(m_record.m_DemandIntervalText), std::end(m_record.m_DemandIntervalText));
        const int32_t nInterval = Working(nField);
        // An interval outside the four choices opens with none chosen; it stays until the user picks one.
        request.m_nSelected = nInterval >= 0 && nInterval < CPqmSettings::kDemandIntervals ? nInterval : -1;
        return request;
    }
    request.m_range = m_table.GetSettingRange(RowOf(nField));
    // A range row a damaged file names outside the table has no scale: nothing to edit it with.
    if (request.m_range.m_lScale == 0 || request.m_range.m_lStep == 0)
        return std::nullopt;
    // Sag and Swell reopen the editor at the last accepted value, the other units at the record's.
    // If 80 is stored and 70 was accepted but not yet written, Sag starts at 70 and Interruption
    // at 80.
    const bool bFromWorkingCopy = m_nUnit == kPqmSag || m_nUnit == kPqmSwell;
    request.m_nValue = bFromWorkingCopy ? Working(nField) : Stored(nField);
    return request;
}

// Stores nResult without a range check, so the editor has to keep it within the request's range.
// An unknown control changes nothing.
void CPqmUnitRules::Accept(int nControl, int32_t nResult, const std::string& text)
{
    for (const CElementValue& value : Values())
        if (value.m_nControl == nControl)
        {
            Work(EPqmField(value.m_nValue)) = nResult;
            // An interval's text is looked up again from its number; for the other values the
            // caller's text is shown as it stands, so it has to match nResult.
            m_texts[nControl] = value.m_nValue == kDemandInterval ? IntervalText(nResult) : text;
        }
}

void CPqmUnitRules::SetPeakUpdateMode(bool bChecked)
{
    Work(kPeakUpdateMode) = bChecked ? 1 : 0;
}

// Shares one field with ClickProfile, with the values reversed, so clearing one choice selects the
// other: ClickSliding(false) and ClickProfile(true) both store 1.
void CPqmUnitRules::ClickSliding(bool bChecked)
{
    Work(kTHDWindowType) = bChecked ? 0 : 1;
}

void CPqmUnitRules::ClickProfile(bool bChecked)
{
    Work(kTHDWindowType) = bChecked ? 1 : 0;
}

// Writes just this unit's fields. The working set also holds the other units' values as they were
// at Open, and writing those could undo changes made to the record since.
void CPqmUnitRules::WriteBack()
{
    m_bModified = 0;
    for (EPqmField nField : TablesOf(m_nUnit).m_edited)
    {
        // Compared before the store, as afterwards the two are always equal. One differing field
        // is enough to set the flag; a second call with no edit between leaves it 0.
        if (Working(nField) != Stored(nField))
            m_bModified = 1;
        m_record.*kFields[nField].m_pValue = Working(nField);
    }
}

// Uses find because operator[] would insert an entry and can't be called in a const method. A
// control without a text, such as a switch, gives an empty string.
std::string CPqmUnitRules::Text(int nControl) const
{
    const auto it = m_texts.find(nControl);
    return it == m_texts.end() ? std::string() : it->second;
}
