#pragma once

#include "platform/Export.h"

class CRelayMode;

// The plug-in's exports, loaded by the program from its own folder (libVyrpad.so).

// The plug-in's one mode object (the relay-family mode interface), created on the first call; the same object until
// the program unloads it (CRelayMode::Unload), after which the next call creates a new one with every default.
QUOREL_EXPORT_C CRelayMode* CreateVYRMode();

// Kept for callers that initialise the plug-in before use: the plug-in needs nothing, so it does nothing.
QUOREL_EXPORT_C void InitVyrpad();
