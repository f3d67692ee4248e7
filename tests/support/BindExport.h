#pragma once

#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

// An export of a loaded library as a typed pointer; the test fails, and nullptr comes back, when the library
// lacks it.
template <class TFunction> TFunction* BindExport(const CSharedLibrary& library, const char* name)
{
    TFunction* function = library.Function<TFunction>(name);
    EXPECT_NE(function, nullptr) << "the library lacks " << name;
    return function;
}

// The export named once: its declaration in the library's export table gives the pointer's type.
#define BIND_EXPORT(library, name) BindExport<decltype(name)>(library, #name)
