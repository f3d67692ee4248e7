#pragma once

#include "platform/SerialPort.h"

class CSharedLibrary;

// What the application keeps for the relay connection: the one serial port handle of the main program and
// the slots of the protocol libraries that identification loads. One per process; the serial line and the
// identification fill it, the application reads it and releases the libraries at exit. Used on the
// user-interface thread only.
struct CLinkSlots
{
    int m_hCommPort = kInvalidPortHandle;      // every open, close and relay exchange of the program uses it
    CSharedLibrary* m_hKzrProtocol = nullptr;  // KzrProtocol, bound once a KZR relay answered
    CSharedLibrary* m_hVyrProtocol = nullptr;  // cleared by identification; the VYR plug-in loads its own
    CSharedLibrary* m_hLmoxProtocol = nullptr; // LMOX_Protocol, bound once an LMOX relay answered
    int m_nLmoxVariant = 0;                    // 5 ASCII, 6 Modbus, as the last LMOX identification said
};

CLinkSlots& AppLinkSlots();
