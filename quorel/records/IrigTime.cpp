/*
 * Implements the serial class support through which CIrigTime is created by name.
 */
#include "IrigTime.h"

QUOREL_IMPLEMENT_SERIAL(CIrigTime, CObject, 0)
