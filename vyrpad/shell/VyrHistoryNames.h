#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
// The names of the codes a VYR relay records in its history: the protection element of a differential or
// through-fault record, and the event of an operation record, by the relay's winding count. The tables are fixed
// and read-only; the history pages and the history report read them.
namespace VyrHistoryNames
{
inline constexpr int kFaultElements = 31;
inline constexpr int kEventsThreeWindings = 211;
inline constexpr int kEventsTwoWindings = 186;

// The shown text of a fault element index: one blank followed by the element's name ("51G-2 " and "50G-2 " end
// with a blank of their own); a negative index shows nothing; an index above 30 shows " ----" (the stored
// code stays as it is).
std::string FaultElementText(int32_t nIndex);

// The name of an operation event code from the three-winding table (211 entries) or the two-winding table (186
// entries, the first of the three-winding table except code 71). A negative code shows nothing; a code past the
// end of the table in use shows "----".
std::string EventName(int32_t nCode, bool bThreeWindings);
} // namespace VyrHistoryNames
} // namespace vyr
