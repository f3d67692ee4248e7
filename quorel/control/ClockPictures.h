#pragma once

#include "quorel/common/ClockTextParser.h"

// The pictures of the computer's locale: its short date picture and its time picture with seconds (the time
// zone left out), each with its separator.
CClockPictures SystemClockPictures();
