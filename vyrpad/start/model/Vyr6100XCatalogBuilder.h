#pragma once

#include "quorel/common/CatalogBuilder.h"

namespace vyr
{
// The VYR6100X catalog-number builder (dialog 146): configuration (two or three windings, with or without
// voltage inputs), current range, control voltage, man-machine interface, rear port, frequency, software options
// and protocols. The configuration decides which of two current-range lists stands at position 4 (the other is
// hidden in its place); the rear port's class decides the protocols offered.
class CVyr6100XCatalogBuilder : public CCatalogBuilder
{
public:
    static constexpr float kInitialFirmware = 2.42f;

    // Rear-port classes: which protocols a rear port carries.
    enum ERearPortClass : int
    {
        kPortStandard = 0,   // '0', '1', '3', '5'
        kPortAuxiliary = 1,  // '2', '4', '8'
        kPortModbusPlus = 2, // '6', '7'
    };
    static int RearPortClass(char cPort);

    CVyr6100XCatalogBuilder();

    // The current-range list not standing at position 4 now (hidden in the dialog).
    const CCatalogList& GetHiddenRangeList() const { return m_hiddenRange; }
    // 3.22 for a three-winding relay whose chosen firmware is older than three-winding relays.
    float FirmwareAtOk() const override;

    int m_bThreeWindings = 0;
    int m_nRearPortClass = kPortStandard;

protected:
    void FillDependentLists() override;
    void ApplyItemFlags(int nPosition, char c) override;
    bool Replace(int nPosition) override;
    void BeforeDecodePosition(int nPosition) override;
    void AfterDecodePosition(int nPosition) override;
    bool OnChosen(int nPosition, int nItem, char cBefore) override;

private:
    CCatalogList& ThreeWindingRanges();
    // Puts the current-range list of the flag at position 4; the three-winding list then offers 'L'.
    void ShowCurrentRangeList(bool bThreeWindings);
    void FillProtocolList();
    // A configuration item was chosen (or replaces a character that is not one).
    void ChooseConfiguration(int nItem);

    CCatalogList m_hiddenRange;
};
} // namespace vyr
