/*
 * Finds the plug-in's module by name and reads string nID from it.
 */
#include "VyrRecordStrings.h"

#include "platform/ResourceModule.h"
#include "resources/vyrpad/Resource.h"

namespace vyr
{
std::string LoadVyrString(unsigned nID)
{
    return StringOf(CResourceModule::Find(kVyrpadModuleName), kVyrpadModuleName, nID);
}
} // namespace vyr
