#pragma once

#include "quorel/common/CatalogBuilder.h"

// The KZR6100 catalog-number builder (dialog 147): analog inputs, mounting, current range, control voltage,
// digital I/O, rear port, frequency, special software options and protocols; a rear port with the auxiliary port
// adds the protocols IEC 870-5 and KORVEX. Its firmware is always 1.61.
class CKzr6100CatalogBuilder : public CCatalogBuilder
{
public:
    // The string number of the catalog number the builder is preset with for a new offline document.
    static constexpr int kDefaultCatalogId = 40007;
    static constexpr float kFirmware = 1.61f;

    CKzr6100CatalogBuilder();

    int m_bAuxPort = 0; // the rear port has the auxiliary port ("2", "4")

protected:
    void FillDependentLists() override;
    void ApplyItemFlags(int nPosition, char c) override;
    bool Replace(int nPosition) override;
    void BeforeDecodePosition(int nPosition) override;
    void AfterDecodePosition(int) override {}
    bool OnChosen(int nPosition, int nItem, char cBefore) override;
};
