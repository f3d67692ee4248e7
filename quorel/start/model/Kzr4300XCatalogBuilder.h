#pragma once

#include "quorel/common/CatalogBuilder.h"

// The KZR4300X catalog-number builder (dialog 148): always the ANSI style, configuration (standard or sensitive
// earth "E"), current range, control voltage, man-machine interface, rear port, frequency, software options and
// protocols. It offers no firmware choice: its firmware is the document's while on line, else 1.01.
class CKzr4300XCatalogBuilder : public CCatalogBuilder
{
public:
    // The string number of the catalog number the builder is preset with for a new offline document.
    static constexpr int kDefaultCatalogId = 51015;
    static constexpr float kOfflineFirmware = 1.01f;

    CKzr4300XCatalogBuilder(float fDocumentFirmware, bool bOnLine);

    void FillCurrentRangeList(bool bSE);

    int m_bSE = 0;
    int m_bAuxPort = 0;

protected:
    void FillDependentLists() override;
    bool IsAllowed(int nPosition, char c) const override;
    void ApplyItemFlags(int nPosition, char c) override;
    bool Replace(int nPosition) override;
    void BeforeDecodePosition(int nPosition) override;
    void AfterDecodePosition(int nPosition) override;
    bool OnChosen(int nPosition, int nItem, char cBefore) override;

private:
    void FillProtocolList();
};
