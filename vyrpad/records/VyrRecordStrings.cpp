#include "VyrRecordStrings.h"

#include "platform/ResourceModule.h"
#include "resources/vyrpad/Resource.h"

namespace vyr
{
std::string VyrRecordString(unsigned nID)
{
    CResourceScope scope(CResourceModule::Find(kVyrpadModuleName));
    return LoadString(nID);
}
} // namespace vyr
