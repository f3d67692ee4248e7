/*
 * Implements the serial macro for the feedback signal names, nothing more.
 */
#include "FbNames.h"

QUOREL_IMPLEMENT_SERIAL(CFbNames, CObject, 0)
