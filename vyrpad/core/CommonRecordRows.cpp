/*
 * Fills in the VYR row numbers of three shared record types, one overload for each; rows 63 and 65
 * each serve two of them, so renumbering one means checking the other.
 */
#include "CommonRecordRows.h"

#include "quorel/link/GlobRegMapping.h"
#include "quorel/link/UserDisplayMsgs.h"
#include "quorel/link/UserReg.h"

namespace vyr
{
void SetVyrIndex(CGlobRegMapping& record)
{
    record.m_index.m_anRow[CGlobRegMapping::kIndexCount] = 64;
    record.m_index.m_anRow[CGlobRegMapping::kIndexRegister] = 63;
}

void SetVyrIndex(CUserDisplayMsgs& record)
{
    record.m_index.m_anRow[0] = 65;
}

void SetVyrIndex(CUserReg& record)
{
    record.m_index.m_anRow[CUserReg::kIndexScale] = 65;
    record.m_index.m_anRow[CUserReg::kIndexSourceAddress] = 63;
}
} // namespace vyr
