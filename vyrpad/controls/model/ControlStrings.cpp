/*
 * Forwards a string number to VyrRecordString and returns its text.
 */
#include "ControlStrings.h"

#include "vyrpad/records/VyrRecordStrings.h"

namespace vyr
{
std::string ControlString(unsigned nID)
{
    return VyrRecordString(nID);
}
} // namespace vyr
