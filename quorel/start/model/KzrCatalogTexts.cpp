#include "KzrCatalogTexts.h"

#include "platform/ResourceModule.h"

#include <map>
#include <string>

const char* KzrCatalogText(unsigned nID)
{
    // The nodes of a map never move: the pointers handed out stay valid.
    static std::map<unsigned, std::string> texts;
    auto it = texts.find(nID);
    if (it == texts.end())
    {
        std::string text;
        const CResourceModule* program = CResourceModule::GetProgram();
        if (!program || !program->Strings().Lookup(nID, text))
            return "";
        it = texts.emplace(nID, std::move(text)).first;
    }
    return it->second.c_str();
}

std::vector<CCatalogItem> KzrCurrentRanges()
{
    return {{'0', KzrCatalogText(40022)}, {'1', KzrCatalogText(40023)}, {'2', KzrCatalogText(40024)}};
}

std::vector<CCatalogItem> KzrSeCurrentRanges()
{
    return {{'4', KzrCatalogText(40025)}, {'5', KzrCatalogText(40026)}, {'6', KzrCatalogText(40027)}};
}

std::vector<CCatalogItem> KzrSpecialVoltages()
{
    return {{'0', KzrCatalogText(45795)}, {'2', KzrCatalogText(45796)}};
}

std::vector<CCatalogItem> KzrControlVoltages()
{
    return {{'3', KzrCatalogText(45797)}, {'4', KzrCatalogText(45798)}, {'9', KzrCatalogText(45799)}};
}
