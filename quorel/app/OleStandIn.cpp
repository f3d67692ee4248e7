/*
 * Finds an embedding or automation switch among the arguments, in any letter case.
 */
#include "OleStandIn.h"

#include <algorithm>
#include <cctype>

bool COleStandIn::IsEmbeddingRequest(const std::vector<std::string>& arguments) const
{
    for (const std::string& argument : arguments)
    {
        // The length test comes first because argument[1] onwards must hold a name.
        if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/'))
            continue;
        std::string flag = argument.substr(1);
        std::ranges::transform(flag, flag.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (flag == "embedding" || flag == "automation")
            return true;
    }
    return false;
}
