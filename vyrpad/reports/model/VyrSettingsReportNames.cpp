#include "VyrSettingsReportNames.h"

#include "vyrpad/records/InputElementNames.h"

namespace vyr
{
namespace
{
constexpr const char* kVyrTriggerWord1[] = {"87T", "87H", "51P-1", "51N-1", "50P-1", "50N-1", "150P-1", "150N-1"};
constexpr const char* kVyrTriggerWord2TwoWindings[] = {"46-1",  "51P-2",  "51G-2",  "50P-2",
                                                       "50G-2", "150P-2", "150G-2", "46-2"};
constexpr const char* kVyrTriggerWord2ThreeWindings[] = {"46-1",  "51P-2",  "51N-2",  "50P-2",
                                                         "50N-2", "150P-2", "150N-2", "46-2"};
constexpr const char* kVyrTriggerWord3[] = {"Through Fault", "Harm Restraint", "WCI"};
} // namespace

std::string VyrReportFliInputName(int nRelayType, int32_t nIndex)
{
    const std::span<const char* const> names = GetInputElementNames(nRelayType);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= names.size())
        return kVyrReportFliNoInput;
    return names[static_cast<size_t>(nIndex)];
}

std::span<const char* const> VyrReportTriggerNames(int nWord, bool bThreeWindings)
{
    switch (nWord)
    {
    case 0:
        return kVyrTriggerWord1;
    case 1:
        return bThreeWindings ? kVyrTriggerWord2ThreeWindings : kVyrTriggerWord2TwoWindings;
    default:
        return kVyrTriggerWord3;
    }
}

std::string VyrReportElementName(std::span<const char* const> names, int32_t nNumber, const char* pszNone)
{
    if (nNumber < 0 || nNumber == kNoElement)
        return pszNone;
    return ElementShortName(names, nNumber);
}
} // namespace vyr
