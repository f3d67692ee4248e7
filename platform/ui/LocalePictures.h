#pragma once

#include "platform/Export.h"

#include <string>

// The computer's locale pictures the clock windows of both families show and read: its short date picture and its
// time picture with seconds (the time zone left out; a relay's clock has none).
QUOREL_EXPORT std::string LocaleShortDatePicture();
QUOREL_EXPORT std::string LocaleTimePictureWithSeconds();
