/*
 * Sets, streams and sizes the fault recorder's control settings. For the record estimate,
 * CountChannels turns the channel word into a number, DfrRecordUnits sizes one record and
 * DfrRecordsLeft divides the memory by it. UpdateRecordCount keeps a positive result, which
 * RecordCountShown prefers, so changed settings show only after another update.
 */
#include "DfrWaveCapture.h"

#include "RecordValues.h"

QUOREL_IMPLEMENT_SERIAL(CDfrWaveCapture, CObject, 0)

void CDfrWaveCapture::Initialize()
{
    m_control.m_dwElementTriggers = 0;
    m_control.m_dwMiscTriggers = 1;
    m_control.m_wOneShot = 0;
    m_control.m_wUpdateFlag = 0;
    m_control.m_wRunState = 0;
    m_control.m_wAnalogChannels = 127;
    m_control.m_wPreTriggerCycles = 2;
    m_control.m_wPostTriggerCycles = 6;
    m_lSpareCount = kDefaultSpareCount;
    m_lRecordsThatFit = 0;
}

void CDfrWaveCapture::Serialize(CArchive& ar)
{
    // The members are packed: they go through a copy, which also makes loading all or nothing.
    CDfrControl c = m_control;
    uint16_t runState = c.m_wRunState, updateFlag = c.m_wUpdateFlag, oneShot = c.m_wOneShot;
    uint32_t elementTriggers = c.m_dwElementTriggers, miscTriggers = c.m_dwMiscTriggers;
    uint16_t channels = c.m_wAnalogChannels, preTrigger = c.m_wPreTriggerCycles, postTrigger = c.m_wPostTriggerCycles;
    ExchangeValue(ar, runState);
    ExchangeValue(ar, updateFlag);
    ExchangeValue(ar, oneShot);
    ExchangeValue(ar, elementTriggers);
    ExchangeValue(ar, miscTriggers);
    ExchangeValue(ar, channels);
    ExchangeValue(ar, preTrigger);
    ExchangeValue(ar, postTrigger);
    if (ar.IsStoring())
        return;
    // Reached only when loading, once all eight exchanges have returned; m_control is then
    // replaced in one assignment.
    c.m_wRunState = runState;
    c.m_wUpdateFlag = updateFlag;
    c.m_wOneShot = oneShot;
    c.m_dwElementTriggers = elementTriggers;
    c.m_dwMiscTriggers = miscTriggers;
    c.m_wAnalogChannels = channels;
    c.m_wPreTriggerCycles = preTrigger;
    c.m_wPostTriggerCycles = postTrigger;
    m_control = c;
}

int CDfrWaveCapture::CountChannels(uint16_t wChannels)
{
    int nCount = 0;
    for (int nBit = 0; nBit < kChannelBits; ++nBit)
        nCount += (wChannels >> nBit) & 1;
    return nCount;
}

namespace
{
// The units one record takes; at least 1.
int DfrRecordUnits(int nChannels, int nPre, int nPost)
{
    // The defaults, 7 channels with 2 + 6 cycles, give 8 x 8 + 7 + 1 = 72. A zero total must not
    // reach the division in DfrRecordsLeft.
    const int nTotal = (nChannels + 1) * (nPre + nPost) + nChannels + 1;
    return nTotal == 0 ? 1 : nTotal;
}

int DfrRecordsLeft(int nTotal, bool bOneShot)
{
    // For 72 units, 4999 / 72 rounds down to 69, or 68 in continuous mode; the test keeps 0 from
    // becoming -1.
    int nRecords = CDfrWaveCapture::kMemoryUnits / nTotal;
    if (!bOneShot && nRecords > 0)
        --nRecords;
    return nRecords;
}
} // namespace

int CDfrWaveCapture::RecordCount(int nChannels, int nPre, int nPost, bool bOneShot)
{
    return DfrRecordsLeft(DfrRecordUnits(nChannels == 0 ? 1 : nChannels, nPre, nPost), bOneShot);
}

// The cycles come before the channels here, unlike in RecordCount; all are int, so swapped
// arguments still compile.
bool CDfrWaveCapture::IsOverMemory(int nPre, int nPost, int nChannels, bool bOneShot)
{
    return DfrRecordsLeft(DfrRecordUnits(nChannels, nPre, nPost), bOneShot) <= 0;
}

int CDfrWaveCapture::CycleMaximum(int nChannels, int nOther, bool bOneShot)
{
    const int n = nChannels == 0 ? 1 : nChannels;
    // Continuous mode gives up one record, so two must fit, each in about half the memory. With 7
    // channels and 6 other cycles, 2492 / 8 rounds down to 311, less 6 is 305: a record of 2496
    // units.
    const int nUnits = bOneShot ? kMemoryUnits : 2500;
    return (nUnits - (n + 1)) / (n + 1) - nOther;
}

int CDfrWaveCapture::UpdateRecordCount()
{
    const CDfrControl c = m_control;
    const int nRecords = RecordCount(CountChannels(c.m_wAnalogChannels), c.m_wPreTriggerCycles, c.m_wPostTriggerCycles,
                                     c.m_wOneShot != 0);
    if (nRecords > 0)
        m_lRecordsThatFit = nRecords;
    return nRecords;
}

int CDfrWaveCapture::RecordCountShown() const
{
    if (m_lRecordsThatFit > 0)
        return m_lRecordsThatFit;
    const CDfrControl c = m_control;
    return RecordCount(CountChannels(c.m_wAnalogChannels), c.m_wPreTriggerCycles, c.m_wPostTriggerCycles,
                       c.m_wOneShot != 0);
}
