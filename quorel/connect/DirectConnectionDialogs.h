#pragma once

#include "ConnectionDialogs.h"

#include <string>

// The connection dialogs the program shows: Comm Port Setup and Unit Address connect directly attached relays;
// the modem's Modem Location is not part of this version and says so.
class CDirectConnectionDialogs : public IConnectionDialogs
{
public:
    static std::string NotAvailableText(const std::string& dialogTitle);

    int RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress) override;
    int RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress) override;
    int RunModemLocation(CQuorelDoc& doc) override;
};
