#pragma once

namespace vyr
{
// The coded positions of a VYR catalog number that the builders' rules name.
enum EVyrCatalogPosition : int
{
    kPosConfiguration = 3, // VYR6100X: windings and voltage inputs; VYR6100: mounting
    kPosCurrentRange = 4,
    kPosRearPort = 7,
    kPosProtocol = 13,
};

// The builders' control ids of the lists whose rules are named.
enum EVyrCatalogList : int
{
    kIdVyr6100XConfiguration = 1020,
    kIdVyr6100XTwoWindingRange = 1017,
    kIdVyr6100XThreeWindingRange = 1018,
};
} // namespace vyr
