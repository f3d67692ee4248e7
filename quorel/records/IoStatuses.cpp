/*
 * Implements the serial class support for CIoStatuses, a plain status array.
 */
#include "IoStatuses.h"

QUOREL_IMPLEMENT_SERIAL(CIoStatuses, CObject, 0)
