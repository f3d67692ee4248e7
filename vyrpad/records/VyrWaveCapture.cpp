/*
 * Resets, saves and loads the waveform capture settings and picks the scale row of the trigger
 * position. That row depends on the mode word, so SetIndex belongs after Initialize, a load or a
 * change of record type.
 */
#include "VyrWaveCapture.h"

#include "VyrRecordStrings.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrWaveCapture, CObject, 0)

namespace
{
// The string numbers of the record types' texts and of "OFF", "ON".
constexpr unsigned kRecordTypes[4] = {45280, 45281, 45282, 45283};
constexpr unsigned kOffOn[2] = {45284, 45285};
// Trigger position rows of record types 0 to 3.
constexpr int32_t kTriggerPositionRows[4] = {54, 53, 52, 51};

template <size_t N> void LoadCaptureChoices(std::string (&target)[N], const unsigned (&numbers)[N])
{
    for (size_t i = 0; i < N; ++i)
        target[i] = LoadVyrString(numbers[i]);
}
} // namespace

// The capture status, remaining records, stored headers and password are left as they are.
void CVyrWaveCapture::Initialize()
{
    std::fill(std::begin(m_anTriggerSource), std::end(m_anTriggerSource), 0);
    m_nTriggerWord4 = 0;
    m_nModeWord = 0;
    m_lTriggerPosition = 0;
    std::fill(std::begin(m_szRelayText), std::end(m_szRelayText), '\0');
    LoadCaptureChoices(m_astrRecordType, kRecordTypes);
    LoadCaptureChoices(m_astrSingleShot, kOffOn);
    LoadCaptureChoices(m_astrAppendedRecords, kOffOn);
}

void CVyrWaveCapture::SetIndex()
{
    // The mask drops the single-shot and append bits and keeps the subscript within the four rows:
    // mode word 0x82 gives 2, so row 52.
    m_index.m_anRow[0] = kTriggerPositionRows[m_nModeWord & kRecordTypeMask];
}

void CVyrWaveCapture::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The trigger position goes before the mode word, and the load below must keep that order.
        ar << m_anTriggerSource[0] << m_anTriggerSource[1] << m_anTriggerSource[2] << m_nTriggerWord4
           << m_lTriggerPosition << m_nModeWord;
        return;
    }
    auto load = [&](CVyrWaveCapture& loaded)
    {
        ar >> loaded.m_anTriggerSource[0] >> loaded.m_anTriggerSource[1] >> loaded.m_anTriggerSource[2] >>
            loaded.m_nTriggerWord4 >> loaded.m_lTriggerPosition >> loaded.m_nModeWord;
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
