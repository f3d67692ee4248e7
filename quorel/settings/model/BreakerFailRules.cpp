/*
 * Looks up breaker-fail controls by id in fixed tables and converts the settings behind them to
 * texts and check states, with the enabled and disabled texts loaded from resources.
 */
#include "BreakerFailRules.h"

#include "platform/ResourceModule.h"

namespace BreakerFailRules
{
const CStarter* FindStarter(int nControl)
{
    for (const CStarter& starter : kStarters)
        if (starter.m_nControl == nControl)
            return &starter;
    return nullptr;
}

const CValue* FindValue(int nControl)
{
    for (const CValue& value : kValues)
        if (value.m_nControl == nControl)
            return &value;
    return nullptr;
}

std::string UnitText(int32_t lEnabled)
{
    return LoadString(lEnabled == 1 ? kEnabled : kDisabled);
}

// Works from the text on screen: the disabled text gives 1, any other text gives 0.
int32_t ToggleUnit(const std::string& strShown)
{
    return strShown == LoadString(kDisabled) ? 1 : 0;
}

int StarterCheck(const CBftData& data, const CStarter& starter)
{
    return (data.m_alBft[starter.m_nValue] & starter.m_lBit) ? 1 : 0;
}

void ToggleStarter(CBftData& data, const CStarter& starter)
{
    // XOR flips only this starter's bit: a word of 5 with bit 4 becomes 1, and a second call
    // restores 5.
    data.m_alBft[starter.m_nValue] ^= starter.m_lBit;
}
} // namespace BreakerFailRules
