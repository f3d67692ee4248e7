#pragma once

#include <string>

class CCommPortInfo;
class CUnitInfo;

// Relay-type codes of the probe library's answer, passed on by IdentifyRelayType.
enum ERelayTypeCode
{
    kNoRelayAnswered = 0,
    kKzrRelay = 1,        // the connect dialogs select relay mode 2
    kVyrRelay = 2,        // the VYR plug-in is loaded by the mode selection
    kKzr4300XRelay = 3,   // the connect dialogs select relay mode 4
    kLmoxAsciiRelay = 5,  // LMOX, ASCII protocol variant
    kLmoxModbusRelay = 6, // LMOX, Modbus protocol variant
    kIdentifyFailed = 100,
    kIdentifyCancelled = 101, // shown as "Operation Cancelled"
};

// Asks the probe library which relay answers on the open port at the record's unit address (the probe fills
// the unit record's catalog number, CPU firmware version and serial number) and loads the protocol library that
// family needs, once: KzrProtocol for a KZR answer (the VYR slot is cleared), LMOX_Protocol for an LMOX answer
// (the KZR and VYR slots are cleared, nothing is freed, and the variant is kept). Returns the probe's code, or
// 0 when the protocol library that code needs cannot be loaded or bound; loaderMessage (if given) then receives
// the loader's text for the caller to show (empty when there is none to show). Neither opens nor closes the
// port. mainWindow goes to the probe as it is.
int IdentifyRelayType(CUnitInfo& unit, const CCommPortInfo& port, std::string* loaderMessage = nullptr,
                      void* mainWindow = nullptr);
