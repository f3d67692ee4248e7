/*
 * Supplies the serial support for a password text and eight 32-bit times.
 */
#include "TimeDelays.h"

QUOREL_IMPLEMENT_SERIAL(CTimeDelays, CObject, 0)
