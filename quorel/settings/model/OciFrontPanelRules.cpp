/*
 * Translates between the dialog's control numbers, the configuration record's values and the texts
 * shown for them. IsButtonText turns a control into a button and a value kind, which the caller
 * passes on to the text functions or to Toggle.
 */
#include "OciFrontPanelRules.h"

#include <iterator>

namespace OciFrontPanelRules
{
namespace
{
template <size_t nTexts> std::string Entry(const std::string (&texts)[nTexts], int32_t lValue)
{
    // Both bounds are tested before indexing, since the value comes straight from the record.
    if (lValue < 0 || lValue >= static_cast<int32_t>(nTexts))
        return kNoChoice;
    return texts[lValue];
}
} // namespace

bool IsButtonText(int nControl, int& nButton, bool& bOperation)
{
    const int nOffset = nControl - kFirstSelect;
    if (nOffset < 0 || nOffset >= 2 * kButtons)
        return false;
    // Control 3953 has offset 3: button 1, and odd, so its operation text.
    nButton = nOffset / 2;
    bOperation = nOffset % 2 == 1;
    return true;
}

std::string SelectText(const CConfig& config, int nButton)
{
    return Entry(config.m_astrFrontPanelSelect, config.m_alExtended[CConfig::kFrontPanelSelect + nButton]);
}

std::string OperationText(const CConfig& config, int nButton)
{
    return Entry(config.m_astrFrontPanelOperation, config.m_alExtended[CConfig::kFrontPanelOperation + nButton]);
}

std::string BreakerText(const CConfig& config)
{
    return Entry(config.m_astrBreakerButton, config.m_nBreakerButton);
}

void Toggle(CConfig& config, int nButton, bool bOperation, const std::string& strShown)
{
    // The comparison is stored as 1 or 0, so one click brings an out-of-range value back into the
    // list.
    if (bOperation)
        config.m_alExtended[CConfig::kFrontPanelOperation + nButton] = strShown == config.m_astrFrontPanelOperation[0];
    else
        config.m_alExtended[CConfig::kFrontPanelSelect + nButton] = strShown == config.m_astrFrontPanelSelect[0];
}
} // namespace OciFrontPanelRules
