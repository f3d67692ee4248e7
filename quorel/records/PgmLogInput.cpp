/*
 * Registers the forced logical input record with the archive; it adds no Serialize of its own.
 */
#include "PgmLogInput.h"

QUOREL_IMPLEMENT_SERIAL(CPgmLogInput, CObject, 0)
