/*
 * Implements the serial macro for the contact commands, which stream nothing themselves.
 */
#include "EnergizeOutputContacts.h"

QUOREL_IMPLEMENT_SERIAL(CEnergizeOutputContacts, CObject, 0)
