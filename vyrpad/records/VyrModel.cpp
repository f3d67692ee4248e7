/*
 * Reads a relay model from its catalog number: dash check first, then the prefix, then the fourth
 * character.
 */
#include "VyrModel.h"

namespace vyr
{
namespace
{
// The catalog number's dash stands after its eighth character.
constexpr size_t kDashPosition = 8;
} // namespace

int VyrModelCode(const std::string& catalog)
{
    // "831T1234-5" passes with its dash at 8, "831-T" fails at 3, and text without a dash goes on
    // to the prefixes.
    for (size_t n = catalog.find('-'); n != std::string::npos; n = catalog.find('-', n + 1))
        if (n != kDashPosition)
            return kModelUnknown;
    if (catalog.starts_with("831"))
    {
        // A bare "831" has no fourth character; the '\0' sends it to the default, two windings.
        switch (catalog.size() > 3 ? catalog[3] : '\0')
        {
        case 'Q':
            return kModel6100XVoltsThreeWindings;
        case 'T':
            return kModel6100XThreeWindings;
        case 'V':
            return kModel6100XVoltsTwoWindings;
        default:
            return kModel6100XTwoWindings;
        }
    }
    if (catalog.starts_with("731"))
        return kModel6100;
    return kModelUnknown;
}
} // namespace vyr
