#pragma once

#include "quorel/common/CatalogBuilder.h"

namespace vyr
{
// The VYR6100 catalog-number builder (dialog 147): mounting, current range, control voltage, digital I/O, rear
// port, frequency, special software options and protocols; a rear port with the auxiliary port ('2', '4') adds
// the protocols IEC 870-5 and KORVEX.
class CVyr6100CatalogBuilder : public CCatalogBuilder
{
public:
    static constexpr float kInitialFirmware = 2.40f;

    CVyr6100CatalogBuilder();

    int m_bAuxPort = 0; // the rear port has the auxiliary port

protected:
    void FillDependentLists() override;
    void ApplyItemFlags(int nPosition, char c) override;
    bool Replace(int nPosition) override;
    void BeforeDecodePosition(int nPosition) override;
    void AfterDecodePosition(int) override {}
    bool OnChosen(int nPosition, int nItem, char cBefore) override;
};
} // namespace vyr
