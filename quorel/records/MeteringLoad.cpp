/*
 * Defines the run-time class, whose factory returns load values all zero.
 */
#include "MeteringLoad.h"

QUOREL_IMPLEMENT_SERIAL(CMeteringLoad, CObject, 0)
