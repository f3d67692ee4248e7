/*
 * Sets waveform capture defaults, derives the range row of the trigger position from the mode, and
 * moves six values to and from an archive. SetRecordLimit reads the current mode and is not called
 * by the other two methods, so it has to run again after the mode changes.
 */
#include "WaveCapture.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CWaveCapture, CObject, 0)

namespace
{
constexpr const char* kRecordTypeTexts[CWaveCapture::kRecordTypes] = {"0 (8/8)", "1 (4/16)", "2 (2/32)", "3 (1/64)"};
constexpr const char* kOffOnTexts[2] = {"OFF", "ON"};

template <size_t N> void LoadTexts(std::string (&target)[N], const char* const (&texts)[N])
{
    std::copy(std::begin(texts), std::end(texts), target);
}
} // namespace

void CWaveCapture::Initialize()
{
    m_dwTriggerMaskA = m_dwTriggerMaskB = m_dwTriggerMaskC = 0;
    m_nSpare = 0;
    m_nTriggerPosition = 0;
    m_dwMode = 0;
    LoadTexts(m_astrRecordType, kRecordTypeTexts);
    LoadTexts(m_astrSingleShot, kOffOnTexts);
    LoadTexts(m_astrAppendedRecords, kOffOnTexts);
}

void CWaveCapture::SetRecordLimit()
{
    // The mask drops the mode's other bits and keeps the subscript within 0 to 3: mode 0x42 gives
    // 2 and so row 49.
    m_index.m_anRow[0] = kTriggerPositionRows[m_dwMode & kRecordTypeMask];
}

void CWaveCapture::Serialize(CArchive& ar)
{
    // One lambda serves both directions, so the stored and loaded order cannot drift apart.
    auto exchange = [&](CWaveCapture& r)
    {
        ExchangeValue(ar, r.m_dwTriggerMaskA);
        ExchangeValue(ar, r.m_dwTriggerMaskB);
        ExchangeValue(ar, r.m_dwTriggerMaskC);
        ExchangeValue(ar, r.m_nSpare);
        // The position precedes the mode in the stream, unlike in the class.
        ExchangeValue(ar, r.m_nTriggerPosition);
        ExchangeValue(ar, r.m_dwMode);
    };
    SerializeAllOrNothing(ar, *this, exchange);
}
