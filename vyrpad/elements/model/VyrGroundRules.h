#pragma once

#include "VyrElementModel.h"

namespace vyr
{
// The rules of the Ground Overcurrent dialog (135): the ground time overcurrent (51G) and the two ground
// instantaneous elements (50G, 150G). "Disable  " on 51G turns its pickup into the OA-G rating and disables the
// other elements; the time curves choose between time dial and definite-time delay.
class CVyrGroundRules : public CVyrElementModel
{
public:
    enum ECell
    {
        k51GCurve,
        k51GPickup,
        k51GTimeDial,
        k50GCurve,
        k50GPickupX,
        k50GTimeDial,
        k150GEnable,
        k150GPickupX,
        k150GDelay,
        kCells
    };

    using CVyrElementModel::CVyrElementModel;

    void CopyValuesTo(CVyrSettings& group) const override;

protected:
    void SetupCells() override;
    void OnValueShown(int nCell) override;

private:
    void UpdateBy51GCurve();
};
} // namespace vyr
