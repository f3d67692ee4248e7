#pragma once

#include "ConnectionDialogs.h"

// The connection dialogs the program shows: Comm Port Setup and Unit Address for directly attached relays, and
// the modem's Modem Location with its phone book.
class CProgramConnectionDialogs : public IConnectionDialogs
{
public:
    int RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress) override;
    int RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress) override;
    int RunModemLocation(CQuorelDoc& doc) override;
};
