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
