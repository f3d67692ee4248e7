/*
 * Fills and archives the record through the helpers the KZR version record also uses.
 */
#include "LMOXFileVersion.h"

QUOREL_IMPLEMENT_SERIAL(CLMOXFileVersion, CObject, 0)

void CLMOXFileVersion::Initialize()
{
    InitializeFileVersion(*this, kDefaultMajor);
}

void CLMOXFileVersion::Serialize(CArchive& ar)
{
    SerializeFileVersion(ar, *this);
}
