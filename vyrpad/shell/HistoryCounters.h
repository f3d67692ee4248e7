#pragma once

namespace vyr
{
// Which sheet the counters page serves: 1 while the history sheet shows the counters as its "Operations Summary"
// (there the page never shows where settings data came from), 0 for the settings sheet. The history sheet sets it;
// the counters page's constructor and destructor clear it. User-interface thread only.
extern int g_bHistoryCounters;
} // namespace vyr
