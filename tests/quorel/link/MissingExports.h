#pragma once

#include "protocol/kzr/KzrExports.h"

#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

// The names of the program's two export lists that a protocol library (loaded by name from the program's
// folder, on its own) does not export, each after a blank; empty when it has them all. A library that cannot be
// loaded fails the test.
inline std::string MissingKzrExports(const char* libraryName)
{
    CSharedLibrary library;
    if (!library.Load(libraryName))
    {
        ADD_FAILURE() << library.ErrorText();
        return {};
    }
    std::string missing;
#define QUOREL_MISSING_EXPORT(name, result, params, args)                                                              \
    if (!library.Symbol(#name))                                                                                        \
        missing += " " #name;
    QUOREL_KZR_COMMON_EXPORTS(QUOREL_MISSING_EXPORT, QUOREL_MISSING_EXPORT)
    QUOREL_KZR_EXPORTS(QUOREL_MISSING_EXPORT)
#undef QUOREL_MISSING_EXPORT
    return missing;
}
