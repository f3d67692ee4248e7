#pragma once

// Relay-type codes of the probe library's answer, which the program's identification passes on.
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
