/*
 * Gives the power quality settings their defaults and moves them to and from a settings stream.
 * Tables of member pointers drive both jobs: one pairs each value with its default and range row
 * for Initialize, the others fix the stream order that Serialize follows in both directions. The
 * stream carries only part of the record, so Initialize has to supply the rest, such as the swell
 * and sag indexes and the interval texts.
 */
#include "PqmSettings.h"

#include "LoadAllOrNothing.h"
#include "platform/Archive.h"

#include <array>

QUOREL_IMPLEMENT_SERIAL(CPqmSettings, CObject, 0)

namespace
{
// A value, its index field and their defaults.
struct CValueRow
{
    // Member pointers let one loop set fields of whichever record it runs on; the table itself
    // holds no record.
    int32_t CPqmSettings::*m_pValue;
    int32_t m_nDefault;
    int32_t CPqmSettings::*m_pIndex;
    int32_t m_nRow;
};
// Each row writes its own two fields, so the row order has no effect and 124 may stand last. The
// first row, for example, sets m_SwellInstVoltage to 100 and its index to 104. The rows 104 to 126
// are each used once.
constexpr CValueRow kValueRows[] = {
    {&CPqmSettings::m_SwellInstVoltage, 100, &CPqmSettings::m_SwellInstVoltageIndex, 104},
    {&CPqmSettings::m_SwellInstTimeMax, 50, &CPqmSettings::m_SwellInstTimeMaxIndex, 105},
    {&CPqmSettings::m_SwellMomVoltage, 100, &CPqmSettings::m_SwellMomVoltageIndex, 106},
    {&CPqmSettings::m_SwellMomTimeMax, 30, &CPqmSettings::m_SwellMomTimeMaxIndex, 107},
    {&CPqmSettings::m_SwellTempVoltage, 100, &CPqmSettings::m_SwellTempVoltageIndex, 108},
    // Raw 3 although the first range table's row starts at 30 (3.0 s): the relay's own default.
    {&CPqmSettings::m_SwellTempTimeMax, 3, &CPqmSettings::m_SwellTempTimeMaxIndex, 109},
    {&CPqmSettings::m_SagInstVoltage, 10, &CPqmSettings::m_SagInstVoltageIndex, 110},
    {&CPqmSettings::m_SagInstTimeMax, 50, &CPqmSettings::m_SagInstTimeMaxIndex, 111},
    {&CPqmSettings::m_SagMomVoltage, 10, &CPqmSettings::m_SagMomVoltageIndex, 112},
    {&CPqmSettings::m_SagMomTimeMax, 30, &CPqmSettings::m_SagMomTimeMaxIndex, 113},
    {&CPqmSettings::m_SagTempVoltage, 10, &CPqmSettings::m_SagTempVoltageIndex, 114},
    {&CPqmSettings::m_SagTempTimeMax, 3, &CPqmSettings::m_SagTempTimeMaxIndex, 115},
    {&CPqmSettings::m_InterruptionVoltage, 0, &CPqmSettings::m_InterruptionVoltageIndex, 116},
    {&CPqmSettings::m_InterruptionMomTimeMax, 50, &CPqmSettings::m_InterruptionMomTimeMaxIndex, 117},
    {&CPqmSettings::m_InterruptionTempTimeMax, 3, &CPqmSettings::m_InterruptionTempTimeMaxIndex, 118},
    {&CPqmSettings::m_InterruptionSustTimeMax, 60, &CPqmSettings::m_InterruptionSustTimeMaxIndex, 119},
    {&CPqmSettings::m_OverVoltageThreshold, 100, &CPqmSettings::m_OverVoltageThresholdIndex, 120},
    {&CPqmSettings::m_OverVoltageTimeMax, 1, &CPqmSettings::m_OverVoltageTimeMaxIndex, 121},
    {&CPqmSettings::m_UnderVoltageThreshold, 10, &CPqmSettings::m_UnderVoltageThresholdIndex, 122},
    {&CPqmSettings::m_UnderVoltageTimeMax, 1, &CPqmSettings::m_UnderVoltageTimeMaxIndex, 123},
    {&CPqmSettings::m_CurrentTDDThreshold, 50, &CPqmSettings::m_CurrentTDDThresholdIndex, 125},
    {&CPqmSettings::m_InitialPeakCurrent, 50, &CPqmSettings::m_InitialPeakCurrentIndex, 126},
    {&CPqmSettings::m_VoltageTHDThreshold, 1, &CPqmSettings::m_VoltageTHDThresholdIndex, 124},
};

// Every text is padded to four characters.
constexpr const char* kDemandIntervalTexts[CPqmSettings::kDemandIntervals] = {" 5  ", "15  ", "30  ", "60  "};

// The stream, in its order.
constexpr int32_t CPqmSettings::*kStreamOrder[] = {
    &CPqmSettings::m_SwellInstVoltage,
    &CPqmSettings::m_SwellInstTimeMax,
    &CPqmSettings::m_SwellMomTimeMax,
    &CPqmSettings::m_SwellMomVoltage,
    &CPqmSettings::m_SwellTempTimeMax,
    &CPqmSettings::m_SwellTempVoltage,
    &CPqmSettings::m_SagInstVoltage,
    &CPqmSettings::m_SagInstTimeMax,
    &CPqmSettings::m_SagMomTimeMax,
    &CPqmSettings::m_SagMomVoltage,
    &CPqmSettings::m_SagTempTimeMax,
    &CPqmSettings::m_SagTempVoltage,
    &CPqmSettings::m_InterruptionVoltage,
    &CPqmSettings::m_InterruptionVoltageIndex,
    &CPqmSettings::m_InterruptionMomTimeMax,
    &CPqmSettings::m_InterruptionMomTimeMaxIndex,
    &CPqmSettings::m_InterruptionTempTimeMax,
    &CPqmSettings::m_InterruptionTempTimeMaxIndex,
    &CPqmSettings::m_InterruptionSustTimeMaxIndex,
    &CPqmSettings::m_InterruptionSustTimeMax,
    &CPqmSettings::m_OverVoltageThreshold,
    &CPqmSettings::m_OverVoltageThresholdIndex,
    &CPqmSettings::m_OverVoltageTimeMax,
    &CPqmSettings::m_OverVoltageTimeMaxIndex,
    &CPqmSettings::m_UnderVoltageThreshold,
    &CPqmSettings::m_UnderVoltageThresholdIndex,
    &CPqmSettings::m_UnderVoltageTimeMax,
    &CPqmSettings::m_UnderVoltageTimeMaxIndex,
    &CPqmSettings::m_VoltageTHDThreshold,
    &CPqmSettings::m_VoltageTHDThresholdIndex,
    &CPqmSettings::m_CurrentTDDThreshold,
    &CPqmSettings::m_CurrentTDDThresholdIndex,
    &CPqmSettings::m_InitialPeakCurrent,
    &CPqmSettings::m_InitialPeakCurrentIndex,
    &CPqmSettings::m_PeakUpdateMode,
    &CPqmSettings::m_DemandInterval,
};
// Values carry no tag in the stream, so position alone identifies them. The order is irregular and
// must stay so: the momentary and temporary swell and sag times precede their voltages, and the
// sustained interruption index precedes its value. This check catches a missing or extra entry but
// not two swapped ones. The twelve swell and sag indexes are absent, while the other eleven are
// stored beside their values.
static_assert(std::size(kStreamOrder) == 36);

// Appended after the 36 values: the units-enabled mask and the THD window type. A stream of 36 values (files
// written before the two were kept) leaves both as they are.
constexpr int32_t CPqmSettings::*kStreamTail[] = {
    &CPqmSettings::m_UnitsEnabled,
    &CPqmSettings::m_THDWindowType,
};
} // namespace

// Covers every field that Serialize moves, plus those it does not. Call it before loading: a load
// does not set the swell and sag indexes or the interval texts, and the shorter stream form also
// lacks the last two values.
void CPqmSettings::Initialize()
{
    for (const CValueRow& row : kValueRows)
    {
        this->*row.m_pValue = row.m_nDefault;
        this->*row.m_pIndex = row.m_nRow;
    }
    m_PeakUpdateMode = 0;
    m_THDWindowType = 0;
    // These texts are never stored, so this loop is where they get their content.
    for (int i = 0; i < kDemandIntervals; ++i)
        m_DemandIntervalText[i] = kDemandIntervalTexts[i];
    m_DemandInterval = 0;
    m_UnitsEnabled = 0;
}

// Changes nothing and returns 1 on each call, because the range rows are constants that Initialize
// has already written.
int CPqmSettings::SetIndex()
{
    return 1;
}

void CPqmSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Storing writes the longer form every time: 36 values, then the two appended ones, 38 in
        // all. The tail must come last, since loading recognises the older form by the stream
        // ending after value 36.
        for (int32_t CPqmSettings::*member : kStreamOrder)
            ar << this->*member;
        for (int32_t CPqmSettings::*member : kStreamTail)
            ar << this->*member;
        return;
    }
    // Reads go into the record passed in, not into this one, so that a failure partway cannot
    // leave a mix of old and new settings.
    auto load = [&](CPqmSettings& loaded)
    {
        for (int32_t CPqmSettings::*member : kStreamOrder)
            ar >> loaded.*member;
        // The stream's length tells the two forms apart: nothing more is the older 36-value form; anything more
        // must hold both appended values, or the stream is damaged and nothing changes.
        if (ar.GetRemaining() == 0)
            return;
        // With 37 values, for example, one remains after the first loop, so the tail is entered
        // and its second read finds no data. Values added to the format later would need their own
        // length check after this loop.
        for (int32_t CPqmSettings::*member : kStreamTail)
            ar >> loaded.*member;
    };
    LoadAllOrNothing(*this, load);
}
