#include "LoadProfile.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CLoadProfile, CObject, 0)
} // namespace vyr
