/*
 * Creates an object that selects the minimum values until m_Maximum is set.
 */
#include "PeakData.h"

QUOREL_IMPLEMENT_SERIAL(CPeakData, CObject, 0)
