#include "VyrAlarm.h"

#include "quorel/records/LoadAllOrNothing.h"
#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrAlarm, CObject, 0)

namespace
{
struct CAlarmRow
{
    int32_t m_nDefault;
    int32_t m_nRecordRow;
    int32_t m_nPageRow;
};
constexpr CAlarmRow kAlarmRows[CVyrAlarm::kAlarms] = {
    {10000, 9, 67},  // through faults
    {10000, 9, 67},  // through fault summation kAmp
    {10000, 44, 68}, // through fault summation cycle
    {10000, 9, 67},  // overcurrent trips
    {10000, 9, 67},  // differential trips
    {10000, 30, 69}, // phase demand
    {10000, 30, 69}, // neutral demand
    {10000, 30, 69}, // load current
    {10000, 36, 70}, // demand 3P-kVar
    {101, 10, 71},   // low power factor
    {101, 10, 71},   // high power factor
    {10000, 36, 70}, // positive kVar
    {10000, 36, 70}, // negative kVar
    {10000, 30, 69}, // positive kWatt 1
    {10000, 30, 69}, // positive kWatt 2
    {0, 0, 0},       // spare
    {10000, 30, 69}, // positive kWatt 3
    {10000, 9, 72},  // through fault summation kAmp-3
};
} // namespace

int32_t CVyrAlarm::GetPageRow(int alarm)
{
    return alarm >= 0 && alarm < kAlarms ? kAlarmRows[alarm].m_nPageRow : 0;
}

void CVyrAlarm::Initialize()
{
    for (int i = 0; i < kAlarms; ++i)
        m_alAlarm[i] = kAlarmRows[i].m_nDefault;
}

void CVyrAlarm::SetIndex()
{
    for (int i = 0; i < kAlarms; ++i)
        m_index.m_anRow[i] = kAlarmRows[i].m_nRecordRow;
}

void CVyrAlarm::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alAlarm);
        return;
    }
    LoadAllOrNothing(*this, [&](CVyrAlarm& loaded) { ReadValues(ar, loaded.m_alAlarm); });
}
} // namespace vyr
