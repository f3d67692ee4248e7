#include "Alarm.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CAlarm, CObject, 0)

namespace
{
struct CAlarmRow
{
    int32_t m_nDefault;
    int32_t m_nRangeRow; // 0: no index entry
};
constexpr CAlarmRow kAlarmRows[CAlarm::kAlarms] = {
    {10000, 30}, // KSI summation
    {10000, 30}, // overcurrent trip counter
    {10000, 30}, // 79 counter 1
    {10000, 30}, // 79 counter 2
    {10000, 30}, // phase demand
    {10000, 30}, // neutral demand
    {10000, 36}, // demand 3P kVar
    {101, 10},   // low power factor
    {101, 10},   // high power factor
    {10000, 30}, // load current
    {10000, 36}, // positive kVar
    {10000, 36}, // negative kVar
    {10000, 30}, // positive kWatt alarm 1
    {10000, 30}, // positive kWatt alarm 2
    {0, 0},      // spare
};
} // namespace

void CAlarm::Initialize()
{
    for (int i = 0; i < kAlarms; ++i)
        m_alAlarm[i] = kAlarmRows[i].m_nDefault;
}

void CAlarm::SetIndex()
{
    for (int i = 0; i < kSpare; ++i)
        m_index.m_anRow[i] = kAlarmRows[i].m_nRangeRow;
}

void CAlarm::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alAlarm);
        return;
    }
    LoadAllOrNothing(*this, [&](CAlarm& loaded) { ReadValues(ar, loaded.m_alAlarm); });
}
