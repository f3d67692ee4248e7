/*
 * Streams the seven clock fields as one array, with loading passed through LoadAllOrNothing; the
 * password never enters the stream.
 */
#include "DateTime.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CDateTime, CObject, 0)

void CDateTime::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alDateTime);
        return;
    }
    LoadAllOrNothing(*this, [&](CDateTime& loaded) { ReadValues(ar, loaded.m_alDateTime); });
}
