/*
 * Turns a stored element number into report text, giving the caller's placeholder for negatives
 * and kNoElement and leaving other numbers to ElementShortName.
 */
#include "VyrSettingsReportNames.h"

#include "vyrpad/records/InputElementNames.h"

namespace vyr
{
std::string VyrReportElementName(std::span<const char* const> names, int32_t nNumber, const char* pszNone)
{
    if (nNumber < 0 || nNumber == kNoElement)
        return pszNone;
    return ElementShortName(names, nNumber);
}
} // namespace vyr
