#include "QuorelResources.h"

#include "platform/ResourceModule.h"

#include <cstdio>

CResourceModule& QuorelResources()
{
    static CResourceModule module("Quorel");
    static bool bLoaded = [&]
    {
        std::string error;
        // The data is part of the program: a fault in it is a fault of the build, which the resource tests catch.
        // The program still starts with what could be read.
        if (!module.Load(QuorelStringsText(), QuorelMenusText(), &error))
            std::fprintf(stderr, "%s\n", error.c_str());
        CResourceModule::Register(&module, true);
        return true;
    }();
    (void)bLoaded;
    return module;
}

// Every binary that links the program's resources registers them before main runs (the library's link options
// keep this object in the link), so the program, its tests, the tools and the fuzz targets read the one table the
// same way and none can forget it.
extern "C" const bool kQuorelResourcesRegistered = (QuorelResources(), true);
