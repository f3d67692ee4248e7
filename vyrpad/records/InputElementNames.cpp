/*
 * Translates between element numbers, their short names and the numbers the relay uses. A program
 * number is an index into the name table chosen by model, so the order of the tables is part of
 * the numbering. A number from the relay has to pass through InputProgramNumber before it is
 * looked up by name.
 */
#include "InputElementNames.h"

#include "VyrModel.h"

namespace vyr
{
const char* const InputElementNames2W[35] = {
    "87T",    "87H",    "51P-1", "51P-2", "51N-1", "51G-2", "50P-1", "50P-2", "50N-1", "50G-2", "150P-1", "150P-2",
    "150N-1", "150G-2", "46-1",  "46-2",  "ALT1",  "ALT2",  "ECI1",  "ECI2",  "WCI",   "TRIP",  "SPR",    "TCM",
    "ULI1",   "ULI2",   "ULI3",  "ULI4",  "ULI5",  "ULI6",  "ULI7",  "ULI8",  "ULI9",  "CRI",   "UDI"};

// The first 35 places match the two-winding table except 5, 9 and 13, which name 51N-2, 50N-2 and
// 150N-2 here instead of the ground elements.
const char* const InputElementNames3W[45] = {
    "87T",    "87H",    "51P-1", "51P-2",  "51N-1",  "51N-2", "50P-1", "50P-2", "50N-1", "50N-2", "150P-1", "150P-2",
    "150N-1", "150N-2", "46-1",  "46-2",   "ALT1",   "ALT2",  "ECI1",  "ECI2",  "WCI",   "TRIP",  "SPR",    "TCM",
    "ULI1",   "ULI2",   "ULI3",  "ULI4",   "ULI5",   "ULI6",  "ULI7",  "ULI8",  "ULI9",  "CRI",   "UDI",    "51P-3",
    "51N-3",  "50P-3",  "50N-3", "150P-3", "150N-3", "46-3",  "51G",   "50G",   "150G"};

std::span<const char* const> GetInputElementNames(int relayType)
{
    if (IsThreeWindingModel(relayType))
        return InputElementNames3W;
    return InputElementNames2W;
}

namespace
{
// The three-winding elements 35 to 44 sit four numbers higher on the relay.
constexpr int32_t kInputFirstShifted = 35;
constexpr int32_t kInputLastShifted = 44;
constexpr int32_t kInputRelayShift = 4;
} // namespace

// 35 (51P-3) becomes 39 and 44 (150G) becomes 48. Two-winding numbers end at 34, so no model is
// needed.
int32_t InputRelayNumber(int32_t programNumber)
{
    if (programNumber >= kInputFirstShifted && programNumber <= kInputLastShifted)
        return programNumber + kInputRelayShift;
    return programNumber;
}

// Undoes InputRelayNumber for the numbers 0 to 44: 39 to 48 come back as 35 to 44.
int32_t InputProgramNumber(int32_t relayNumber)
{
    if (relayNumber >= kInputFirstShifted + kInputRelayShift && relayNumber <= kInputLastShifted + kInputRelayShift)
        return relayNumber - kInputRelayShift;
    return relayNumber;
}

std::string ElementShortName(std::span<const char* const> names, int32_t number)
{
    if (number == kNoElement)
        return "----";
    if (number < 0 || static_cast<size_t>(number) >= names.size())
        return "?";
    return names[static_cast<size_t>(number)];
}

// The match is exact and case-sensitive. The "----" that ElementShortName gives for no element
// leads back to kNoElement, and so does an unknown name such as "?".
int32_t ElementNumberOf(std::span<const char* const> names, std::string_view shortName)
{
    if (shortName.empty() || shortName.front() == '-')
        return kNoElement;
    for (size_t i = 0; i < names.size(); ++i)
        if (shortName == names[i])
            return static_cast<int32_t>(i);
    return kNoElement;
}
} // namespace vyr
