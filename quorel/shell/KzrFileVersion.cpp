/*
 * Delegates defaults and archiving to shared helpers, supplying only this record's default major.
 */
#include "KzrFileVersion.h"

QUOREL_IMPLEMENT_SERIAL(CKzrFileVersion, CObject, 0)

void CKzrFileVersion::Initialize()
{
    InitializeFileVersion(*this, kDefaultMajor);
}

void CKzrFileVersion::Serialize(CArchive& ar)
{
    SerializeFileVersion(ar, *this);
}
