/*
 * Defines the run-time class that ties the demand values to CObject.
 */
#include "MeteringDemand.h"

QUOREL_IMPLEMENT_SERIAL(CMeteringDemand, CObject, 0)
