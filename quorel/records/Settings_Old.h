#pragma once

#include "quorel/records/Object.h"

// An older settings group class that only exists to be created by its class name; it moves nothing.
class CSettings_Old : public CObject
{
    QUOREL_DECLARE_SERIAL(CSettings_Old)
};
