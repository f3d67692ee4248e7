#pragma once

#include "quorel/records/RuntimeClass.h"

#include <memory>

class CArchive;

// Base of every record and index companion: a run-time class, a virtual destructor and Serialize. Records
// are copied freely (dialogs edit copies); a base that stores nothing moves nothing through an archive.
class CObject
{
public:
    virtual ~CObject();

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Stores or loads the persisted values. The base moves nothing.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// A serialisable record class (schema 0 throughout) that can be created by its class name. The first line of
// the class body; it leaves the access at public.
#define QUOREL_DECLARE_SERIAL(class_name)                                                                              \
public:                                                                                                                \
    static const CRuntimeClass class##class_name;                                                                      \
    static std::unique_ptr<CObject> CreateObject();                                                                    \
    const CRuntimeClass* GetRuntimeClass() const override;

#define QUOREL_IMPLEMENT_SERIAL(class_name, base_name, schema)                                                         \
    std::unique_ptr<CObject> class_name::CreateObject()                                                                \
    {                                                                                                                  \
        return std::make_unique<class_name>();                                                                         \
    }                                                                                                                  \
    const CRuntimeClass class_name::class##class_name = {#class_name, schema, &class_name::CreateObject,               \
                                                         &base_name::class##base_name};                                \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                                           \
    {                                                                                                                  \
        return &class##class_name;                                                                                     \
    }
