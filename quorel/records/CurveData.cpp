/*
 * Holds just the serial macro's definitions for the curve transfer record.
 */
#include "CurveData.h"

QUOREL_IMPLEMENT_SERIAL(CCurveData, CObject, 0)
