/*
 * Overwrites single entries of a record's index with rows of the plug-in's scale table. The other
 * entries keep their values, so anything that fills the whole index must run first.
 */
#include "CommonRecordRows.h"

#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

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
