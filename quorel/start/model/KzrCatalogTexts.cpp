/*
 * Pairs catalog characters with string-table texts, building a new list on each call; the KZR6100X
 * builder also selects by index, so the order of the items matters.
 */
#include "KzrCatalogTexts.h"

#include "platform/ResourceModule.h"

std::vector<CCatalogItem> KzrCurrentRanges()
{
    return {{'0', LoadString(40022)}, {'1', LoadString(40023)}, {'2', LoadString(40024)}};
}

std::vector<CCatalogItem> KzrSeCurrentRanges()
{
    return {{'4', LoadString(40025)}, {'5', LoadString(40026)}, {'6', LoadString(40027)}};
}

std::vector<CCatalogItem> KzrSpecialVoltages()
{
    return {{'0', LoadString(45795)}, {'2', LoadString(45796)}};
}

std::vector<CCatalogItem> KzrControlVoltages()
{
    return {{'3', LoadString(45797)}, {'4', LoadString(45798)}, {'9', LoadString(45799)}};
}
