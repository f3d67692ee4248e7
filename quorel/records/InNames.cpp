/*
 * Implements the serial class support that CInNames declares in its header.
 */
#include "InNames.h"

QUOREL_IMPLEMENT_SERIAL(CInNames, CObject, 0)
