#pragma once

#include "quorel/common/ClockTextParser.h"

namespace vyr
{
// The pictures of the computer's locale the VYR clock dialog shows and reads: its short date picture and its time
// picture with seconds (the time zone left out), each with its separator.
CClockPictures VyrSystemClockPictures();
} // namespace vyr
