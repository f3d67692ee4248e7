/*
 * Resets the register map, ties index entries to their range rows and streams the headers ahead of
 * the registers.
 */
#include "GlobRegMapping.h"

#include "LoadAllOrNothing.h"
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
    // Fills the object it is handed, not this directly. The read order must match the storing
    // branch, so change both together.
    auto load = [&](CGlobRegMapping& loaded)
    {
        ar >> loaded.m_nMapHeader1 >> loaded.m_nMapHeader2;
        ReadValues(ar, loaded.m_alRegister);
    };
    LoadAllOrNothing(*this, load);
}
