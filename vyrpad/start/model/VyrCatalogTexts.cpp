#include "VyrCatalogTexts.h"

#include "platform/ResourceModule.h"
#include "resources/vyrpad/Resource.h"

#include <map>
#include <string>

namespace vyr
{
const char* VyrCatalogText(unsigned nID)
{
    // The nodes of a map never move: the pointers handed out stay valid.
    static std::map<unsigned, std::string> texts;
    auto it = texts.find(nID);
    if (it == texts.end())
    {
        CResourceScope scope(CResourceModule::Find(kVyrpadModuleName));
        it = texts.emplace(nID, LoadString(nID)).first;
    }
    return it->second.c_str();
}
} // namespace vyr
