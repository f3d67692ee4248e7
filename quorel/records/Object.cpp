/*
 * Ends the run-time class chain: IsKindOf asks the virtual GetRuntimeClass, so a derived record
 * answers with its own class.
 */
#include "Object.h"

const CRuntimeClass CObject::classCObject = {"CObject", CRuntimeClass::kNotSerializable, nullptr, nullptr};

CObject::~CObject() = default;

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
