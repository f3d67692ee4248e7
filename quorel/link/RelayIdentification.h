#pragma once

#include "unitprobe/ProbeAnswer.h"

#include <string>

class CCommPortInfo;
class CUnitInfo;

// Asks the probe library which relay answers on the open port at the record's unit address (the probe fills
// the unit record's catalog number, CPU firmware version and serial number) and loads the protocol library that
// family needs, once: KzrProtocol for a KZR answer (the VYR slot is cleared), LMOX_Protocol for an LMOX answer
// (the KZR and VYR slots are cleared, nothing is freed, and the variant is kept). Returns the probe's code, or
// 0 when the protocol library that code needs cannot be loaded or bound; loaderMessage (if given) then receives
// the loader's text for the caller to show (empty when there is none to show). Neither opens nor closes the
// port. mainWindow goes to the probe as it is.
int IdentifyRelayType(CUnitInfo& unit, const CCommPortInfo& port, std::string* loaderMessage = nullptr,
                      void* mainWindow = nullptr);
