/*
 * Copies one relay identity record into another, member by member, so a member added to the class
 * must be added here too.
 */
#include "UnitInfo.h"

#include <cstring>

QUOREL_IMPLEMENT_SERIAL(CUnitInfo, CObject, 0)

void CUnitInfo::Copy(const CUnitInfo& source)
{
    m_strPassword = source.m_strPassword;
    m_nProductId = source.m_nProductId;
    // Both texts go over as whole 21-byte arrays, including the bytes behind the terminator.
    std::memcpy(m_szProduct, source.m_szProduct, sizeof m_szProduct);
    std::memcpy(m_szCatalog, source.m_szCatalog, sizeof m_szCatalog);
    m_fCpuVersion = source.m_fCpuVersion;
    m_fDspVersion = source.m_fDspVersion;
    m_fFrontPanelVersion = source.m_fFrontPanelVersion;
    m_fRearCommVersion = source.m_fRearCommVersion;
    m_dwSerialNumber = source.m_dwSerialNumber;
    m_nVersionFlags = source.m_nVersionFlags;
}
