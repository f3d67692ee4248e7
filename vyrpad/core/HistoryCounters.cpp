#include "HistoryCounters.h"

namespace vyr
{
int32_t g_bHistoryCounters = 0;
} // namespace vyr
