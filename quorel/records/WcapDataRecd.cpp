/*
 * Supplies the serial support for a waveform's sample and block values.
 */
#include "WcapDataRecd.h"

QUOREL_IMPLEMENT_SERIAL(CWcapDataRecd, CObject, 0)
