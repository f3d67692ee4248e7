#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vyr
{
// The names the settings report shows for numbers the records hold. A number from a relay or a file is never
// used as an index unchecked: one the table does not hold shows the report's placeholder, and the record keeps
// it as it is.

// The name of a map row's element in the programmable I/O section: strNone for 255 and negatives, "?" for a
// number the table does not hold, else the table's entry.
std::string VyrReportElementName(std::span<const char* const> names, int32_t nNumber, const char* pszNone);
} // namespace vyr
