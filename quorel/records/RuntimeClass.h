#pragma once

#include <cstdint>
#include <memory>

class CObject;

// The run-time identity of a record class: its class name, its schema number, its base class and, for
// classes that can be created by class name, how to make an empty one.
struct CRuntimeClass
{
    static constexpr uint32_t kNotSerializable = 0xFFFF;

    const char* m_lpszClassName;
    uint32_t m_wSchema;
    std::unique_ptr<CObject> (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class, or null when the class cannot be created by name.
    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};
