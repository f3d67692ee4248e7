/*
 * Hands the select and action arrays of the contacts record to OutputResetMap, which does the bit
 * work.
 */
#include "ResetTable.h"

#include "quorel/records/EnergizeOutputContacts.h"

void ResetTable::Select(CEnergizeOutputContacts& contacts, int nPosition, bool bEnergize)
{
    OutputResetMap::Select(contacts.m_alSelect, contacts.m_alAction, nPosition, bEnergize);
}

void ResetTable::Clear(CEnergizeOutputContacts& contacts)
{
    OutputResetMap::Clear(contacts.m_alSelect, contacts.m_alAction);
}
