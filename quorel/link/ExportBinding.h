#pragma once

#include "platform/SharedLibrary.h"

#include <span>

// What the program's library bindings share: a list of exports looked up by name into their typed pointers
// p<Export>, all or nothing, and wrappers Proto<Export> that call through a pointer or give 0 while it is unbound.
// The lists themselves are tables of NAME(export, result, (parameters), (arguments)) rows beside the bindings.

// One export of a list: its name, and how its pointer is looked up and cleared.
struct CExportRow
{
    const char* m_pszName;
    bool (*m_pfnBind)(const CSharedLibrary& library); // true when the name was found
    void (*m_pfnClear)();
};

// A CExportRow for one table row, binding p<export> (an <export>Fn pointer). Ends with a comma.
#define QUOREL_EXPORT_ROW(name, result, params, args)                                                                  \
    CExportRow{#name,                                                                                                  \
               [](const CSharedLibrary& library)                                                                       \
               {                                                                                                       \
                   p##name = library.Function<name##Fn>(#name);                                                        \
                   return p##name != nullptr;                                                                          \
               },                                                                                                      \
               [] { p##name = nullptr; }},

// The wrapper Proto<export> of one table row: the export's result, or a zero result while p<export> is unbound.
// It adds no checks, messages or conversions.
#define QUOREL_EXPORT_WRAPPER(name, result, params, args)                                                              \
    result Proto##name params                                                                                          \
    {                                                                                                                  \
        return p##name ? p##name args : result{};                                                                      \
    }

// Looks each name up in order: 0 at the first that is missing (the pointers bound so far stay set until the
// list is cleared) or without a library, 1 when all were found.
inline int BindExportList(const CSharedLibrary* library, std::span<const CExportRow> list)
{
    if (!library)
        return 0;
    for (const CExportRow& row : list)
        if (!row.m_pfnBind(*library))
            return 0;
    return 1;
}

inline void ClearExportList(std::span<const CExportRow> list)
{
    for (const CExportRow& row : list)
        row.m_pfnClear();
}
