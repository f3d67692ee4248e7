/*
 * Loads a settings file's identity record, beginning with the connection text.
 */
#include "FileDoc.h"

QUOREL_IMPLEMENT_SERIAL(CFileDoc, CObject, 0)

void CFileDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        LoadFileIdentity(ar, *this, kFileTextConnection);
}
