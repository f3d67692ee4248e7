#pragma once

#include <cstdint>

namespace vyr
{
// Tells the counters page whom it serves: 1 the history sheet (its Operations Summary tab), 0 the settings
// sheet. The history sheet sets it when it is built and when it uploads, writes or reads the counters, and clears
// it when its window or the sheet goes; the counters page clears it when it is built and destroyed.
extern int32_t g_bHistoryCounters;
} // namespace vyr
