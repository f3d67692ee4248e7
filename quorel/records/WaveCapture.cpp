#include "WaveCapture.h"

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
    m_index.m_anRow[0] = kTriggerPositionRows[m_dwMode & kRecordTypeMask];
}

void CWaveCapture::Serialize(CArchive& ar)
{
    // Loading reads into a copy: a short stream leaves the record as it was.
    uint32_t maskA = m_dwTriggerMaskA, maskB = m_dwTriggerMaskB, maskC = m_dwTriggerMaskC;
    int32_t spare = m_nSpare, position = m_nTriggerPosition;
    uint32_t mode = m_dwMode;
    ExchangeValue(ar, maskA);
    ExchangeValue(ar, maskB);
    ExchangeValue(ar, maskC);
    ExchangeValue(ar, spare);
    ExchangeValue(ar, position);
    ExchangeValue(ar, mode);
    if (ar.IsLoading())
    {
        m_dwTriggerMaskA = maskA;
        m_dwTriggerMaskB = maskB;
        m_dwTriggerMaskC = maskC;
        m_nSpare = spare;
        m_nTriggerPosition = position;
        m_dwMode = mode;
    }
}
