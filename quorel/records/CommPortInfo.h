#pragma once

#include "quorel/records/Object.h"

#include "platform/SerialPort.h"

#include <cstdint>
#include <string>

// Settings of the serial link to the relay: which port, at which baud rate and frame, and the unit address the
// relay answers to. The document's port record; the connect dialogs save and restore it with Copy, and it is
// handed to a relay-family plug-in, so the field order is shared with the plug-ins. Never stored in files.
class CCommPortInfo : public CObject
{
    QUOREL_DECLARE_SERIAL(CCommPortInfo)

    // Texts empty, unit address 1, no port handle.
    CCommPortInfo() = default;

    // Port, baud and frame from strings 40013, 40014 and 40015 of the program's own string table, even while a
    // plug-in's table is current ("COM1", "9600", "None, 8, 1" when no program table holds them); unit address 1.
    void Initialize();
    // Copies port name, unit address, baud and frame; the port handle stays as it is.
    CCommPortInfo& Copy(const CCommPortInfo& source);

    int m_hCommPort = kInvalidPortHandle; // the open port, set just before the record goes to a plug-in
    std::string m_strPortName;            // "COM" and a number from 1 to 256
    int32_t m_nUnitAddress = 1;           // 0x000 to 0xFFF
    std::string m_strBaud;                // decimal baud rate text: "300" to "19200"
    std::string m_strFrame;               // parity, data bits and stop bits in words: "None, 8, 1"
};
