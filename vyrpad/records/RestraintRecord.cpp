/*
 * Puts a harmonic restraint record into its empty state, on construction and again whenever
 * Initialize is called.
 */
#include "RestraintRecord.h"

#include "VyrHistoryTime.h"

#include <cstring>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CRestraintRecord, CObject, 0)

CRestraintRecord::CRestraintRecord()
{
    Initialize();
}

void CRestraintRecord::Initialize()
{
    // m_nRelayType is not touched, so a record that is cleared again keeps the model code stored
    // in it.
    m_nRequest = 0;
    m_nFirstRequest = 0;
    m_nValidity = 0;
    m_nFlags = kActiveGroupPrimary;
    m_nRestraintNumber = 0;
    m_nStatusWord = 0;
    SetDefaultHistoryTime(m_anTime);
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
    std::memset(m_aafTap, 0, sizeof m_aafTap);
    std::memset(m_aafOperate, 0, sizeof m_aafOperate);
    std::memset(m_aafRestraint, 0, sizeof m_aafRestraint);
    std::memset(m_aafHarmonic, 0, sizeof m_aafHarmonic);
    std::memset(m_aanRestraintAngle, 0, sizeof m_aanRestraintAngle);
    m_fDuration = 0;
}
} // namespace vyr
