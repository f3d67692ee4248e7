/*
 * Supplies the serial support for a class without data of its own.
 */
#include "Settings_Old.h"

QUOREL_IMPLEMENT_SERIAL(CSettings_Old, CObject, 0)
