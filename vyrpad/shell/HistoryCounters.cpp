#include "HistoryCounters.h"

namespace vyr
{
int g_bHistoryCounters = 0;
} // namespace vyr
