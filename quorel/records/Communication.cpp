#include "Communication.h"

#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CCommunication, CObject, 0)

void CCommunication::Initialize()
{
    m_nUnitAddress = 1;
    m_nFrontPortCode = kDefaultPortCode;
    m_nRearPort1Code = kDefaultPortCode;
    m_nRearPort2Code = kDefaultPortCode;
    m_nIrigMode = 0;
    std::fill(std::begin(m_anParameter), std::end(m_anParameter), 0);
    m_dwModeParameters = 0;
    for (int i = 0; i < kModeParameters; ++i)
    {
        m_astrEnableChoice[2 * i] = "Disable  ";
        m_astrEnableChoice[2 * i + 1] = "Enable  ";
    }
    m_astrModeChoice[0] = "Disable  ";
    m_astrModeChoice[1] = "Enable-cc";
    m_astrModeChoice[2] = "Enable-mmm";
}

void CCommunication::SetIndex()
{
    m_index.m_anRow[0] = kRangeRow;
}

void CCommunication::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nUnitAddress << m_nFrontPortCode << m_nRearPort1Code << m_nRearPort2Code << m_nIrigMode << m_nSpare
           << m_nPortValue6 << m_nPortValue7;
        StoreValues(ar, m_anParameter);
        ar << m_dwModeParameters;
        return;
    }
    int32_t head[8];
    int32_t parameters[kParameters];
    int32_t modeParameters = 0;
    ReadValues(ar, head);
    ReadValues(ar, parameters);
    ar >> modeParameters;
    m_nUnitAddress = head[0];
    m_nFrontPortCode = head[1];
    m_nRearPort1Code = head[2];
    m_nRearPort2Code = head[3];
    m_nIrigMode = head[4];
    m_nSpare = head[5];
    m_nPortValue6 = head[6];
    m_nPortValue7 = head[7];
    std::copy(std::begin(parameters), std::end(parameters), m_anParameter);
    m_dwModeParameters = modeParameters;
}
