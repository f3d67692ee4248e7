#pragma once

#include "VyrElementModel.h"

#include <span>
#include <string>

namespace vyr
{
// The rules of the winding overcurrent dialogs (132, 133, 134): the phase (51P, 50P, 150P), negative-sequence (46)
// and neutral (51N, 50N, 150N; the ground elements on winding 2) elements of one winding, its Level Detect and, on
// windings 2 and 3, its Disturb detector. A time curve decides whether the time dial or the definite-time delay is
// edited and whether the elements after it work; "Disable  " on 51P turns the pickup into the winding's OA rating.
class CVyrWindingRules : public CVyrElementModel
{
public:
    enum ECell
    {
        k51PCurve,
        k51PPickup,
        k51PTimeDial,
        k50PCurve,
        k50PPickupX,
        k50PTimeDial,
        k150PEnable,
        k150PPickupX,
        k150PDelay,
        k46Curve,
        k46Pickup,
        k46TimeDial,
        k51NCurve,
        k51NPickup,
        k51NTimeDial,
        k50NCurve,
        k50NPickupX,
        k50NTimeDial,
        k150NEnable,
        k150NPickupX,
        k150NDelay,
        kDetector1, // winding 1: Level Detect-1; windings 2 and 3: Disturb-n
        kDetector2, // windings 2 and 3: Level Detect-n
    };

    // nWinding: 1 to 3.
    CVyrWindingRules(const CVyrSettings& group, bool bThreeWindings, int nWinding);

    int GetWinding() const { return m_nWinding; }
    // The winding's 26 element values and its detectors (Disturb, Level Detect) into the group.
    void CopyValuesTo(CVyrSettings& group) const override;

protected:
    void SetupCells() override;
    void OnValueShown(int nCell) override;

private:
    void UpdateBy51PCurve();
    void UpdateBy46Curve();
    void UpdateBy51NCurve();

    int m_nWinding;
};

// The value and label control ids of one winding dialog's cells, in cell order (label 0: no id).
struct CWindingCellIds
{
    int m_nValue;
    int m_nLabel;
};
std::span<const CWindingCellIds> WindingCellIds(int nWinding);
// A text of a winding's dialog with each '#' replaced by the winding number ("51P-#:" becomes "51P-2:").
std::string WindingText(const char* szText, int nWinding);
} // namespace vyr
