#include "ResetTable.h"

#include "quorel/records/EnergizeOutputContacts.h"

void ResetTable::Select(CEnergizeOutputContacts& contacts, int nPosition, bool bEnergize)
{
    if (nPosition < 0 || nPosition >= kPositions)
        return;
    contacts.m_alSelect[ByteOf(nPosition)] |= BitOf(nPosition);
    if (bEnergize)
        contacts.m_alAction[ByteOf(nPosition)] |= BitOf(nPosition);
}

void ResetTable::Clear(CEnergizeOutputContacts& contacts)
{
    for (int n = 0; n < kBytes; ++n)
    {
        contacts.m_alSelect[n] = 0;
        contacts.m_alAction[n] = 0;
    }
}
