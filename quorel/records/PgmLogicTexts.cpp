/*
 * Defines the shared label tables, which are read by position: CPgmOutputs::Initialize copies
 * entry i of the first into target name i, so reordering entries changes the default names.
 */
#include "PgmLogicTexts.h"

// Entry 11 does not survive in those defaults as it stands: Initialize then writes either "SensEa"
// or "Blwn Fus" over it, depending on catalog character 3.
const char* const g_aszInputFunctionLabel[kInputFunctionLabels] = {
    "Target0",  "Pickup",   "C1 Sel",   "C2 Sel",  "C3 Sel",   "C4 Sel",  "C5 Sel",  "C6 Sel",
    "Recl Dis", "Grnd Dis", "Inst Dis", "SensEa",  "Target13", "Phase A", "Phase B", "Phase C",
    "Neutral",  "Time",     "Inst",     "Neg Seq", "Freq",     "Direct",  "Volt",    "Dist",
};

const char* const g_aszBlockInputName[kBlockInputNames] = {"Blk Recl", "Blk Grnd", "Blk Inst",
                                                           "Blk Remt", "En ALT1",  "En ALT2"};

const char* const g_aszContactInputName[kContactInputNames] = {"52a", "52b", "43a"};
