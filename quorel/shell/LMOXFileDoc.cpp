/*
 * Reads the identity through a shared helper; a storing archive is left untouched.
 */
#include "LMOXFileDoc.h"

QUOREL_IMPLEMENT_SERIAL(CLMOXFileDoc, CObject, 0)

void CLMOXFileDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        LoadFileIdentity(ar, *this, kFileTextCatalog);
}
