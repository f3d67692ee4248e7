#pragma once

#include "quorel/common/CatalogBuilder.h"

// The KZR6100X catalog-number builder (dialog 146): style (ANSI "8", IEC "9"), configuration (standard,
// sensitive earth "E", synchronism check "C"), current range, control voltage, man-machine interface, rear port,
// frequency, software options and protocols. The sensitive-earth flag adds the SE current ranges, the IEC and SE
// flags together the special control voltages, and the rear port's class decides the protocols offered.
class CKzr6100XCatalogBuilder : public CCatalogBuilder
{
public:
    // The string number of the catalog number the builder is preset with for a new offline document.
    static constexpr int kDefaultCatalogId = 40008;

    // Rear-port classes: which protocols a rear port carries.
    enum ERearPortClass : int
    {
        kPortStandard = 0,
        kPortAuxiliary = 1,  // "2", "4", "8"
        kPortModbusPlus = 2, // "6", "7"
        kPortEthernet = 3,   // "E"
    };

    // Starts from the document's firmware version.
    explicit CKzr6100XCatalogBuilder(float fDocumentFirmware);

    void FillCurrentRangeList(bool bSE);
    void FillControlVoltageList(bool bIEC, bool bSE);
    // Every change of the edit box's text: the field takes it; from 14 characters on it is decoded (without a
    // message) and the control-voltage list follows position 5.
    void OnCatalogTextChanged(const std::string& text);
    // 1.95 at least for the synchronism-check configuration; 103.03 for a special control voltage below 101.92.
    float FirmwareAtOk() const override;

    static int RearPortClass(char cPort);

    int m_bSE = 0;
    int m_bIEC = 0;
    int m_nRearPortClass = kPortStandard;
    int m_bSpecialVoltage = 0;

protected:
    void FillDependentLists() override;
    void ApplyItemFlags(int nPosition, char c) override;
    bool Replace(int nPosition) override;
    void BeforeDecodePosition(int nPosition) override;
    void AfterDecodePosition(int nPosition) override;
    bool OnChosen(int nPosition, int nItem, char cBefore) override;
    void OnValid() override;

private:
    void FillProtocolList();
    // Position 4 for the current-range list's current item under the SE flag (the configuration rule).
    void DeriveCurrentRange(bool bSeItemKeepsItsCharacter);
};
