#pragma once

class CQuorelDoc;

// The connection dialogs the application shows: "Comm Port Setup" (149), "Unit Address" (151) and the modem's
// "Modem Location" (279). Each connects the relay itself on Connect: on IDOK the document holds the port and unit
// records, the on-line state, the relay mode and the status texts of the connected relay; IDCANCEL leaves the
// document's connection as it was. The program installs one; tests script it.
class IConnectionDialogs
{
public:
    virtual ~IConnectionDialogs() = default;

    // Comm Port Setup with its unit address preset.
    virtual int RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress) = 0;
    // Unit Address preset with nUnitAddress; on IDOK nUnitAddress holds the address connected at.
    virtual int RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress) = 0;
    // Modem Location with tone dialing and its dialing and modem initialisation strings emptied; IDOK once the
    // relay is on line over the modem (the link stays up until the program hangs up).
    virtual int RunModemLocation(CQuorelDoc& doc) = 0;
};
