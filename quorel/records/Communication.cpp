/*
 * Sets the defaults of the unit address and port record, picks its range row and moves its numbers
 * to and from the stream. The choice texts are not in the stream: they come from Initialize, which
 * needs the string table to load them.
 */
#include "Communication.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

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
    const std::string strDisable = LoadString(IDS_CONFIG_DISABLE);
    const std::string strEnable = LoadString(IDS_CONFIG_ENABLE);
    // Mode parameter i owns the pair at 2i and 2i + 1, so pair start plus bit value finds the
    // text: parameter index 3 with its bit set gives element 7, the enable text.
    for (int i = 0; i < kModeParameters; ++i)
    {
        m_astrEnableChoice[2 * i] = strDisable;
        m_astrEnableChoice[2 * i + 1] = strEnable;
    }
    m_astrModeChoice[0] = strDisable;
    m_astrModeChoice[1] = LoadString(IDS_IRIG_ENABLE_CC);
    m_astrModeChoice[2] = LoadString(IDS_IRIG_ENABLE_MMM);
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
    // Reads in exactly the order written above, as nothing in the stream names a field.
    auto load = [&](CCommunication& loaded)
    {
        ar >> loaded.m_nUnitAddress >> loaded.m_nFrontPortCode >> loaded.m_nRearPort1Code >> loaded.m_nRearPort2Code >>
            loaded.m_nIrigMode >> loaded.m_nSpare >> loaded.m_nPortValue6 >> loaded.m_nPortValue7;
        ReadValues(ar, loaded.m_anParameter);
        ar >> loaded.m_dwModeParameters;
    };
    LoadAllOrNothing(*this, load);
}
