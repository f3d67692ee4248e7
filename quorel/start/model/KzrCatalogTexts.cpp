#include "KzrCatalogTexts.h"

#include "quorel/records/ProgramString.h"

std::vector<CCatalogItem> KzrCurrentRanges()
{
    return {{'0', ProgramString(40022)}, {'1', ProgramString(40023)}, {'2', ProgramString(40024)}};
}

std::vector<CCatalogItem> KzrSeCurrentRanges()
{
    return {{'4', ProgramString(40025)}, {'5', ProgramString(40026)}, {'6', ProgramString(40027)}};
}

std::vector<CCatalogItem> KzrSpecialVoltages()
{
    return {{'0', ProgramString(45795)}, {'2', ProgramString(45796)}};
}

std::vector<CCatalogItem> KzrControlVoltages()
{
    return {{'3', ProgramString(45797)}, {'4', ProgramString(45798)}, {'9', ProgramString(45799)}};
}
