/*
 * Supplies the serial support for two record counts held in memory.
 */
#include "UnreportedRecords.h"

QUOREL_IMPLEMENT_SERIAL(CUnreportedRecords, CObject, 0)
