#pragma once

#include <array>
#include <string>

class CUnitInfo;

namespace vyr
{
// The seven lines of the unit information dialog (dialog 151), in the order of its fields 1072 to 1078: product
// identification, catalog number, CPU, DSP, front-panel and rear-communication software versions and serial
// number. A board that reports the version 25.5 is not fitted: its line is " N/A".
std::array<std::string, 7> UnitInfoTexts(const CUnitInfo& info);
} // namespace vyr
