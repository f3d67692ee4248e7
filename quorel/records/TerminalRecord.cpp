/*
 * Supplies the serial support for four texts and a number held in memory.
 */
#include "TerminalRecord.h"

QUOREL_IMPLEMENT_SERIAL(CTerminalRecord, CObject, 0)
