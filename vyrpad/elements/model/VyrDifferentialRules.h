#pragma once

#include "VyrElementModel.h"

namespace vyr
{
// The rules of the Differential dialog (131): the 87T curve, its minimum operate current and slope, the harmonic
// restraint, the 87H operate current and the three winding taps. The curve decides which cells work ("Disable  "
// none, "Percent Slope" all, any other all but the minimum operate current and the slope); the restraint mode
// decides which harmonic cells work. A two-winding relay has no 87T-3 tap: that cell stays disabled.
class CVyrDifferentialRules : public CVyrElementModel
{
public:
    enum ECell
    {
        kCurve,
        kMinIOperate,
        kPercentSlope,
        kRestraintMode,
        k2ndHarmonic,
        k5thHarmonic,
        kAllHarmonic,
        k87HIOperate,
        kTap1,
        kTap2,
        kTap3,
        kCells
    };

    using CVyrElementModel::CVyrElementModel;

    void CopyValuesTo(CVyrSettings& group) const override;
    bool IsCellAttached(int nCell) const override { return nCell != kTap3 || HasThreeWindings(); }

protected:
    void SetupCells() override;
    void OnValueShown(int nCell) override;
    void OnOpened() override;

private:
    void UpdateByCurve();
    void UpdateByRestraintMode();
    // The cells the relay has: 11 with a third winding, else 10.
    int CellsInUse() const { return HasThreeWindings() ? kCells : kTap3; }
};
} // namespace vyr
