#include "GlobRegMapping.h"

#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CGlobRegMapping, CObject, 0)

void CGlobRegMapping::Initialize()
{
    m_nMapHeader1 = 0;
    m_nMapHeader2 = 0;
    std::fill(std::begin(m_alRegister), std::end(m_alRegister), kDefaultRegister);
}

void CGlobRegMapping::SetIndex()
{
    m_index.m_anRow[kIndexCount] = kRowCount;
    m_index.m_anRow[kIndexRegister] = kRowRegister;
}

void CGlobRegMapping::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nMapHeader1 << m_nMapHeader2;
        StoreValues(ar, m_alRegister);
        return;
    }
    int32_t header1 = 0;
    int32_t header2 = 0;
    int32_t registers[kRegisters];
    ar >> header1 >> header2;
    ReadValues(ar, registers);
    m_nMapHeader1 = header1;
    m_nMapHeader2 = header2;
    std::copy(std::begin(registers), std::end(registers), m_alRegister);
}
