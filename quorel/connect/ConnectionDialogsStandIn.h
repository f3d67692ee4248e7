#pragma once

#include "ConnectionDialogs.h"

#include <string>

// The connection dialogs while they are not part of the program: each says so and is cancelled, so the
// start-up choice is offered again and the document stays off line.
class CConnectionDialogsStandIn : public IConnectionDialogs
{
public:
    static std::string NotAvailableText(const std::string& dialogTitle);

    int RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress) override;
    int RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress) override;
    int RunModemLocation(CQuorelDoc& doc) override;
};
