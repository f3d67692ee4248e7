/*
 * Maps control ids to register values and mask groups, and keeps the security mask's bits, shown
 * texts and stored copies in step. Ids outside a range give a marker the caller must test: -1 or
 * 0.
 */
#include "GlobalRegisterRules.h"

#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"

namespace GlobalRegisterRules
{
int LabelOf(int nValue)
{
    if (nValue < 1 || nValue > kValues)
        return -1;
    // Value 18 gives 2924, 19 gives 2926 and 32 gives 2952.
    return nValue <= 18 ? 2906 + nValue : 2926 + 2 * (nValue - 19);
}

int ValueOfField(int nControl)
{
    const int nValue = nControl - kFirstValueField + 1;
    return nValue >= 1 && nValue <= kValues ? nValue : 0;
}

std::string RowLabel(const std::string& strRowLabel, int nValue)
{
    return strRowLabel + " " + std::to_string(nValue);
}

int GroupOfField(int nControl)
{
    const int nGroup = nControl - kFirstGroupField;
    return nGroup >= 0 && nGroup < kGroups ? nGroup : -1;
}

// Returns a reference into texts, which must outlive its use.
const std::string& GroupText(uint32_t dwMask, int nGroup, const CMaskTexts& texts)
{
    if (nGroup < 0 || nGroup >= kGroups)
        return texts.m_strOn;
    return (dwMask >> nGroup) & 1u ? texts.m_strOff : texts.m_strOn;
}

uint32_t ToggleGroup(uint32_t dwMask, int nGroup, std::string& strShown, const CMaskTexts& texts)
{
    if (nGroup < 0 || nGroup >= kGroups)
        return dwMask;
    const uint32_t dwBit = 1u << nGroup;
    // The shown text decides, not the bit, so strShown must match the mask beforehand.
    if (strShown == texts.m_strOn)
    {
        strShown = texts.m_strOff;
        return dwMask | dwBit;
    }
    strShown = texts.m_strOn;
    return dwMask & ~dwBit;
}

bool StoreSecurityMask(uint32_t dwMask, CUserDisplayMsgs& messages, CGlobRegMapping& mapping)
{
    // The relay reads the messages block's first word as the security mask of the 4xxxx control block.
    if (static_cast<uint32_t>(messages.m_nMessageCount) == dwMask)
        return false;
    messages.m_nMessageCount = static_cast<int32_t>(dwMask);
    // Both records are written together; only the messages' copy is compared above.
    mapping.m_nMapHeader1 = static_cast<int32_t>(dwMask);
    return true;
}
} // namespace GlobalRegisterRules
