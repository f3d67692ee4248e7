/*
 * Implements the serial class support that CLoadProfile declares; the record adds no logic.
 */
#include "LoadProfile.h"

QUOREL_IMPLEMENT_SERIAL(CLoadProfile, CObject, 0)
