#include "VyrpadResources.h"

#include "platform/ResourceModule.h"

#include <cstdio>
#include <string>

namespace vyr
{
CResourceModule& VyrpadResources()
{
    static CResourceModule module(kVyrpadModuleName);
    static bool bLoaded = [&]
    {
        std::string error;
        // The data is part of the plug-in: a fault in it is a fault of the build, which the resource tests catch.
        if (!module.Load(VyrpadStringsText(), {}, &error))
            std::fprintf(stderr, "%s\n", error.c_str());
        CResourceModule::Register(&module);
        return true;
    }();
    (void)bLoaded;
    return module;
}
} // namespace vyr

// Registered when the plug-in (or a test of its code) is loaded: the library's link options keep this object in
// the link, so its texts are found wherever its code reads them.
extern "C" const bool kVyrpadResourcesRegistered = (vyr::VyrpadResources(), true);
