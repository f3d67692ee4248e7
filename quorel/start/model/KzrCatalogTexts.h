#pragma once

#include "quorel/common/CatalogBuilder.h"

#include <vector>

// The list items that the KZR catalog builders share, with their texts from the program's string table.

// The current ranges "0" to "2", and "4" to "6" that the sensitive-earth flag adds.
std::vector<CCatalogItem> KzrCurrentRanges();
std::vector<CCatalogItem> KzrSeCurrentRanges();
// The KZR6100X's control voltages: the special "0" and "2" that the IEC and SE flags add first, then "3", "4", "9".
std::vector<CCatalogItem> KzrSpecialVoltages();
std::vector<CCatalogItem> KzrControlVoltages();
