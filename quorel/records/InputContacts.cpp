/*
 * Implements the serial class support declared by CInputContacts, a plain value record.
 */
#include "InputContacts.h"

QUOREL_IMPLEMENT_SERIAL(CInputContacts, CObject, 0)
