#pragma once

#include "platform/MenuResource.h"

// The menus of the main window: 128 for the KZR family, 129 for the VYR plug-in, 130 for the LMOX plug-in.

// Menu nMenuId of the program's resources into menu, with the fault-recorder titles of menu 128 for firmware
// that has the recorder. False when there is no such menu.
bool LoadMainMenu(int nMenuId, float fFirmware, CMenuItem& menu);

// Renames the oscillography items of a KZR menu for the digital fault recorder: Monitoring's "&Oscillographic
// Data Acquisition" (32778) and Control's pop-up "Oscillographic &Data Acqusition" become "&DFR Data " and File,
// Export's "&Oscillographics" (32772) becomes "Digital Fault Recorder". The ids stay. Each top-level item and
// pop-up is found by its exact text; once one of the chain is missing the remaining changes are skipped.
void ApplyFaultRecorderTitles(CMenuItem& menu);
