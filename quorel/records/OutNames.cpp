/*
 * Creates the names by class name, each starting as empty text.
 */
#include "OutNames.h"

QUOREL_IMPLEMENT_SERIAL(COutNames, CObject, 0)
