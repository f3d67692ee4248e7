/*
 * Loads a VYR header's identity with the catalog text layout.
 */
#include "VYRFileDoc.h"

QUOREL_IMPLEMENT_SERIAL(CVYRFileDoc, CObject, 0)

void CVYRFileDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        LoadFileIdentity(ar, *this, kFileTextCatalog);
}
