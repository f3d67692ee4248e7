#pragma once

#include "tools/relaysim/DfrDataSets.h"

#include <vector>

// Two fault recorder records of three blocks each for the simulated relay: record r's day is 6 + r, its element
// triggers 0x01800000 + r, every channel "IA" scaled 1/-100 but channel 9's divisor 0x01020304, and block b's
// samples alternate in sign, ±(i + 100 b). No last sample is announced.
std::vector<CDfrDataSets::CRecord> TwoDfrSampleRecords();
