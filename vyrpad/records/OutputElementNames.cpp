/*
 * Holds the logical-output name tables and picks the one that fits a relay's model and firmware. A
 * name's position is its program number, so entries must not be inserted, removed or sorted: every
 * later number would then show another name. The choice goes by the winding count first and by the
 * firmware second. The caller gets a view of one static table that carries its own length, 99
 * names for two windings and 135 for three.
 */
#include "OutputElementNames.h"

#include "VyrFirmwareRules.h"
#include "VyrModel.h"

namespace vyr
{
// The winding-2 ground elements of the two-winding relays are neutral elements on the three-winding relays, which
// add the winding-3 and ground elements from index 99 on.
const char* const OutputElementNames2W[99] = {
    "DIFF",    "ALARM",  "87T",     "87H",     "2HROA",   "5HROA",   "AHROA",   "TCFA",   "TFA",    "51P-1",
    "51P-2",   "50P-1",  "150P-1",  "50P-2",   "150P-2",  "51N-1",   "51G-2",   "50N-1",  "150N-1", "50G-2",
    "150G-2",  "46-1",   "46-2",    "87T-D",   "87H-D",   "51P-1D",  "51P-2D",  "51N-1D", "51G-2D", "50P-1D",
    "50P-2D",  "50N-1D", "50G-2D",  "150P-1D", "150P-2D", "150N-1D", "150G-2D", "46-1D",  "46-2D",  "PATA",
    "PBTA",    "PCTA",   "PUA",     "63",      "THRUFA",  "TFCA",    "TFKA",    "TFSCA",  "DTC",    "OCTC",
    "PDA",     "NDA",    "PRIM",    "ALT1",    "ALT2",    "STCA",    "87T*",    "87H*",   "2HROA*", "5HROA*",
    "AHROA*",  "51P-1*", "51P-2*",  "50P-1*",  "150P-1*", "50P-2*",  "150P-2*", "51N-1*", "51G-2*", "50N-1*",
    "150N-1*", "50G-2*", "150G-2*", "46-1*",   "46-2*",   "63*",     "ULO1",    "ULO2",   "ULO3",   "ULO4",
    "ULO5",    "ULO6",   "ULO7",    "ULO8",    "ULO9",    "LOADA",   "OCA-1",   "OCA-2",  "HLDA-1", "LLDA-1",
    "HLDA-2",  "LLDA-2", "HPFA",    "LPFA",    "VarDA",   "PVArA",   "NVArA",   "PWatt1", "PWatt2"};

// Indexes 0 to 98 match OutputElementNames2W except at 16, 19, 20, 28, 32, 36, 68, 71 and 72,
// where G-2 in the name becomes N-2: index 16 is 51G-2 there and 51N-2 here. A change to a name
// they share has to be made in all three tables.
const char* const OutputElementNames3W[135] = {
    "DIFF",    "ALARM",   "87T",     "87H",     "2HROA",   "5HROA",  "AHROA",   "TCFA",   "TFA",    "51P-1",   "51P-2",
    "50P-1",   "150P-1",  "50P-2",   "150P-2",  "51N-1",   "51N-2",  "50N-1",   "150N-1", "50N-2",  "150N-2",  "46-1",
    "46-2",    "87T-D",   "87H-D",   "51P-1D",  "51P-2D",  "51N-1D", "51N-2D",  "50P-1D", "50P-2D", "50N-1D",  "50N-2D",
    "150P-1D", "150P-2D", "150N-1D", "150N-2D", "46-1D",   "46-2D",  "PATA",    "PBTA",   "PCTA",   "PUA",     "63",
    "THRUFA",  "TFCA",    "TFKA",    "TFSCA",   "DTC",     "OCTC",   "PDA",     "NDA",    "PRIM",   "ALT1",    "ALT2",
    "STCA",    "87T*",    "87H*",    "2HROA*",  "5HROA*",  "AHROA*", "51P-1*",  "51P-2*", "50P-1*", "150P-1*", "50P-2*",
    "150P-2*", "51N-1*",  "51N-2*",  "50N-1*",  "150N-1*", "50N-2*", "150N-2*", "46-1*",  "46-2*",  "63*",     "ULO1",
    "ULO2",    "ULO3",    "ULO4",    "ULO5",    "ULO6",    "ULO7",   "ULO8",    "ULO9",   "LOADA",  "OCA-1",   "OCA-2",
    "HLDA-1",  "LLDA-1",  "HLDA-2",  "LLDA-2",  "HPFA",    "LPFA",   "VarDA",   "PVArA",  "NVArA",  "PWatt1",  "PWatt2",
    "51P-3",   "50P-3",   "150P-3",  "51N-3",   "50N-3",   "150N-3", "46-3",    "51G",    "50G",    "150G",    "51P-3D",
    "51N-3D",  "50P-3D",  "50N-3D",  "150P-3D", "150N-3D", "46-3D",  "51G-D",   "50G-D",  "150G-D", "51P-3*",  "50P-3*",
    "150P-3*", "51N-3*",  "50N-3*",  "150N-3*", "46-3*",   "51G*",   "50G*",    "150G*",  "TFKA-3", "HLDA-3",  "LLDA-3",
    "OCA-3",   "PWatt3",  "OCG"};

// Firmware 3.25 numbers the winding-3 disabled alarms 110 to 113 in another order.
const char* const OutputElementNames3W325[135] = {
    "DIFF",    "ALARM",   "87T",     "87H",     "2HROA",   "5HROA",  "AHROA",   "TCFA",   "TFA",    "51P-1",   "51P-2",
    "50P-1",   "150P-1",  "50P-2",   "150P-2",  "51N-1",   "51N-2",  "50N-1",   "150N-1", "50N-2",  "150N-2",  "46-1",
    "46-2",    "87T-D",   "87H-D",   "51P-1D",  "51P-2D",  "51N-1D", "51N-2D",  "50P-1D", "50P-2D", "50N-1D",  "50N-2D",
    "150P-1D", "150P-2D", "150N-1D", "150N-2D", "46-1D",   "46-2D",  "PATA",    "PBTA",   "PCTA",   "PUA",     "63",
    "THRUFA",  "TFCA",    "TFKA",    "TFSCA",   "DTC",     "OCTC",   "PDA",     "NDA",    "PRIM",   "ALT1",    "ALT2",
    "STCA",    "87T*",    "87H*",    "2HROA*",  "5HROA*",  "AHROA*", "51P-1*",  "51P-2*", "50P-1*", "150P-1*", "50P-2*",
    "150P-2*", "51N-1*",  "51N-2*",  "50N-1*",  "150N-1*", "50N-2*", "150N-2*", "46-1*",  "46-2*",  "63*",     "ULO1",
    "ULO2",    "ULO3",    "ULO4",    "ULO5",    "ULO6",    "ULO7",   "ULO8",    "ULO9",   "LOADA",  "OCA-1",   "OCA-2",
    "HLDA-1",  "LLDA-1",  "HLDA-2",  "LLDA-2",  "HPFA",    "LPFA",   "VarDA",   "PVArA",  "NVArA",  "PWatt1",  "PWatt2",
    "51P-3",   "50P-3",   "150P-3",  "51N-3",   "50N-3",   "150N-3", "46-3",    "51G",    "50G",    "150G",    "51P-3D",
    "50P-3D",  "150P-3D", "51N-3D",  "50N-3D",  "150N-3D", "46-3D",  "51G-D",   "50G-D",  "150G-D", "51P-3*",  "50P-3*",
    "150P-3*", "51N-3*",  "50N-3*",  "150N-3*", "46-3*",   "51G*",   "50G*",    "150G*",  "TFKA-3", "HLDA-3",  "LLDA-3",
    "OCA-3",   "PWatt3",  "OCG"};

// The span points into static storage, so it stays valid for the whole run and the caller frees
// nothing. Check a number against its size before use: 120 exists in the three-winding tables but
// lies past the end of the two-winding one.
std::span<const char* const> GetOutputElementNames(int relayType, float fFirmware)
{
    // This test has to come first: the firmware test alone would give a two-winding relay with
    // firmware 3.25 a three-winding table.
    if (!IsThreeWindingModel(relayType))
        return OutputElementNames2W;
    // The choice matters for numbers 110 to 113 alone: 110 is 50P-3D in this table and 51N-3D in
    // the other.
    if (HasOutputNames325(fFirmware))
        return OutputElementNames3W325;
    return OutputElementNames3W;
}
} // namespace vyr
