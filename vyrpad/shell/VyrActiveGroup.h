#pragma once

namespace vyr
{
// The settings groups a relay can have active, as the mode object and the settings sheet name them.
enum EVyrActiveGroup : int
{
    kActivePrimary = 25,
    kActiveAlternate1 = 26,
    kActiveAlternate2 = 27,
};
} // namespace vyr
