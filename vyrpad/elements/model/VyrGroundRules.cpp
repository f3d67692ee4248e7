/*
 * Runs the nine cells of the ground dialog, three for each of its three elements. SetupCells ties
 * them to the working copy, and OnValueShown sends the curve and enable cells to their rules. The
 * 51G curve governs the rest: it switches the cells after its pickup on or off, and on enabling
 * shows them again, so that the 50G and 150G rules have the last word on their own pickup and time
 * cells.
 */
#include "VyrGroundRules.h"

#include "VyrElementIds.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include "resources/vyrpad/Resource.h"

namespace vyr
{
void CVyrGroundRules::SetupCells()
{
    CVyrSettings& s = m_settings;
    const bool bUser = s.m_bUserCurves != 0;
    const int32_t pickupRow = s.m_index.m_anRow[CVyrSettings::kIx51GPickup];
    const std::span<const char* const> none;
    const auto T = [](unsigned nID) { return LoadVyrString(nID); };
    const std::string curve = T(IDS_SELECT_CURVE), dial = T(IDS_SELECT_TIME_DIAL_DELAY),
                      pickupX = T(IDS_SELECT_PICKUP_X);
    // The order has to match ECell and keep pickup and time directly after their curve, because
    // the shared rules reach them as curve cell plus 1 and plus 2. The 51G pickup names one
    // setting twice: its second form changes the caption and label, not the value.
    const CCellRow cells[kCells] = {
        {&s.m_l51GCurve, nullptr, 0, 0, CVyrSettings::GetTimeOvercurrentCurves(bUser), curve, "", T(45124), "",
         IDC_VYR_51G_CURVE, IDC_VYR_51G_CURVE_LABEL},
        {&s.m_l51GPickup, &s.m_l51GPickup, pickupRow, pickupRow, none, T(IDS_SELECT_PICKUP_AMP), T(45125), T(45126),
         T(45127), IDC_VYR_51G_PICKUP, IDC_VYR_51G_PICKUP_LABEL},
        {&s.m_l51GTimeDial, &s.m_l51GDelay, 31, 32, none, dial, "", T(45128), "", IDC_VYR_51G_TIME,
         IDC_VYR_51G_TIME - 1},
        {&s.m_l50GCurve, nullptr, 0, 0, CVyrSettings::GetInstantaneousCurves(bUser), curve, "", T(45129), "",
         IDC_VYR_50G_CURVE, IDC_VYR_50G_CURVE - 1},
        {&s.m_l50GPickupX, nullptr, 13, 0, none, pickupX, "", T(45130), "", IDC_VYR_50G_PICKUP, IDC_VYR_50G_PICKUP - 1},
        {&s.m_l50GTimeDial, &s.m_l50GDelay, 12, 14, none, dial, "", T(45131), "", IDC_VYR_50G_TIME,
         IDC_VYR_50G_TIME - 1},
        {&s.m_l150GCurve, nullptr, 0, 0, CVyrSettings::GetEnableChoices(), curve, "", T(45132), "", IDC_VYR_150G_ENABLE,
         IDC_VYR_150G_ENABLE - 1},
        {&s.m_l150GPickupX, nullptr, 13, 0, none, pickupX, "", T(45133), "", IDC_VYR_150G_PICKUP,
         IDC_VYR_150G_PICKUP - 1},
        {&s.m_l150GTimeDelay, nullptr, 34, 0, none, dial, "", T(45134), "", IDC_VYR_150G_DELAY, IDC_VYR_150G_DELAY - 1},
    };
    for (const CCellRow& cell : cells)
        AddCell(cell);
}

void CVyrGroundRules::OnValueShown(int nCell)
{
    if (nCell == k51GCurve)
        UpdateBy51GCurve();
    else if (nCell == k50GCurve)
        UpdateByInstantaneousCurve(k50GCurve);
    else if (nCell == k150GEnable)
        UpdateByEnable(k150GEnable);
}

void CVyrGroundRules::UpdateBy51GCurve()
{
    const int32_t curve = ValueOf(k51GCurve);
    if (curve == kTimeCurveDisable)
    {
        // The pickup stays editable as the OA-G rating.
        UseSecond(k51GPickup, true);
        SetLabelText(k51GPickup, "OA-G Rating Amp");
        // Covers cells 2 to 8, so 50G and 150G go off whatever their own curves say.
        EnableCells(k51GTimeDial, k150GDelay, false);
        UseSecond(k51GTimeDial, false);
        return;
    }
    SetLabelText(k51GPickup, "Pickup Amp");
    UseSecond(k51GPickup, false);
    // With 51G curve 4 and 50G curve 0, cells 2 to 8 come on, the 50G rule turns 4 and 5 off
    // again, and cell 2 then edits the delay.
    EnableAndShowCells(k51GTimeDial, k150GDelay);
    UseSecond(k51GTimeDial, curve == kTimeCurveDefiniteTime);
}

void CVyrGroundRules::CopyValuesTo(CVyrSettings& group) const
{
    // Time dial and delay both go back, although their shared cell shows one at a time, so
    // switching the curve loses neither.
    CopyMembersTo(group, {&CVyrSettings::m_l51GCurve, &CVyrSettings::m_l51GPickup, &CVyrSettings::m_l51GTimeDial,
                          &CVyrSettings::m_l51GDelay, &CVyrSettings::m_l50GCurve, &CVyrSettings::m_l50GPickupX,
                          &CVyrSettings::m_l50GTimeDial, &CVyrSettings::m_l50GDelay, &CVyrSettings::m_l150GCurve,
                          &CVyrSettings::m_l150GPickupX, &CVyrSettings::m_l150GTimeDelay});
}
} // namespace vyr
