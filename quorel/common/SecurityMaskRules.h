#pragma once

#include "quorel/common/GlobalRegisterRules.h"

#include <cstdint>
#include <string>

namespace GlobalRegisterRules
{
// The security mask's rules in one piece, as a window of group fields takes them.
struct CSecurityMaskRules
{
    static constexpr int kGroups = GlobalRegisterRules::kGroups;
    static constexpr int kFirstGroupField = GlobalRegisterRules::kFirstGroupField;
    static constexpr const char* kMaskTitle = GlobalRegisterRules::kMaskTitle;

    static const char* GroupText(uint32_t dwMask, int nGroup) { return GlobalRegisterRules::GroupText(dwMask, nGroup); }
    static uint32_t ToggleGroup(uint32_t dwMask, int nGroup, std::string& strShown)
    {
        return GlobalRegisterRules::ToggleGroup(dwMask, nGroup, strShown);
    }
};
} // namespace GlobalRegisterRules
