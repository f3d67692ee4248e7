/*
 * Implements the serialization members that the waveform record class declares in its header.
 */
#include "VyrWcapDataRecd.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrWcapDataRecd, CObject, 0)
} // namespace vyr
