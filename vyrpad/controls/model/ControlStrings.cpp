#include "ControlStrings.h"

#include "platform/ResourceModule.h"

#include <array>
#include <utility>

namespace vyr
{
namespace
{
using CStringRow = std::pair<unsigned, const char*>;

constexpr std::array kStrings = {
    CStringRow{IDS_VALUE_OUT_OF_RANGE, "The value entered is out of the range. Please make sure to enter the value "
                                       "which is within the range shown below."},
    CStringRow{IDS_VALUE_OFF_STEP, "Please enter a value which increments by the step shown.  "},
    CStringRow{IDS_VALUE_RANGE_LINE, "Range: %s - %s; Step: %s"},
    CStringRow{IDS_DISABLE_TEXT, "Disable  "},
    CStringRow{IDS_LOCKOUT_TEXT, "Lockout"},
    CStringRow{IDS_ENTRY_OUT_OF_RANGE, "The value entered is out of the range. Please make sure to enter the value "
                                       "which is within the range shown below."},
    CStringRow{IDS_REGISTER_SCALE_LABEL, "Scale"},
    CStringRow{IDS_REGISTER_CAPTION, "Register Configuration"},
    CStringRow{IDS_REGISTER_SOURCE_LABEL, "Source Register Address (4xxxx)"},
    CStringRow{45176, "Destination Data Type"},
    CStringRow{45177, "Destination Data Size"},
    CStringRow{45178, "Source Scale Type"},
    CStringRow{45179, "Source Data Type"},
    CStringRow{IDS_NOT_AVAILABLE, " N/A"},
    CStringRow{IDS_UNIT_INFO_READ_FAILED,
               "The unit did not answer the request for its unit information. Check the connection and try again."},
};

constexpr bool NumbersAreUnique()
{
    for (size_t i = 0; i < kStrings.size(); ++i)
        for (size_t j = i + 1; j < kStrings.size(); ++j)
            if (kStrings[i].first == kStrings[j].first)
                return false;
    return true;
}
static_assert(NumbersAreUnique(), "a string number names one text");
} // namespace

std::string ControlString(unsigned nID)
{
    std::string text;
    if (LoadString(nID, text))
        return text;
    // "Register 1" to "Register 32": the titles of the register dialog.
    if (nID >= IDS_REGISTER_TITLE_FIRST && nID < IDS_REGISTER_TITLE_FIRST + 32)
        return "Register " + std::to_string(nID - IDS_REGISTER_TITLE_FIRST + 1);
    for (const CStringRow& row : kStrings)
        if (row.first == nID)
            return row.second;
    return {};
}
} // namespace vyr
