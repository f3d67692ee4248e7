/*
 * Registers the physical forcing record with the archive; it adds no Serialize of its own.
 */
#include "PgmPhysicalIO.h"

QUOREL_IMPLEMENT_SERIAL(CPgmPhysicalIO, CObject, 0)
