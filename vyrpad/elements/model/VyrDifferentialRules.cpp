/*
 * Describes the differential dialog's eleven cells and decides which of them work as the curve and
 * the restraint mode change. SetupCells binds the cells to the working copy m_settings; after that
 * a shown curve or restraint mode passes through OnValueShown to its rule, and the other cells
 * have no rule. The curve comes first: when it enables a range it shows those cells again, so the
 * restraint rule runs afterwards and narrows the harmonic cells. CopyValuesTo hands the values to
 * the caller's group.
 */
#include "VyrDifferentialRules.h"

#include "VyrElementIds.h"

#include "vyrpad/controls/model/ControlStrings.h"

namespace vyr
{
void CVyrDifferentialRules::SetupCells()
{
    const auto T = [](unsigned nID) { return LoadVyrString(nID); };
    CVyrSettings& s = m_settings;
    const int32_t* rows = s.m_index.m_anRow;
    const bool bUserCurves = s.m_bUserCurves != 0;
    const std::span<const char* const> none;
    // The rows stand in ECell order, because AddCell appends and the rules address cells by
    // enumerator; a moved row would bind a rule to the wrong setting. The tap rows come from the
    // index that the constructor set up, while the other numeric rows are fixed.
    const CCellRow cells[kCells] = {
        {&s.m_l87TCurve, nullptr, 0, 0, CVyrSettings::GetDifferentialCurves(bUserCurves), T(45026), "", T(45035), "",
         IDC_VYR_87T_CURVE, IDC_VYR_87T_CURVE_LABEL},
        {&s.m_l87TMinIOperate, nullptr, 48, 0, none, T(45027), "", T(45036), "", IDC_VYR_87T_MIN_I_OPERATE,
         IDC_VYR_87T_MIN_I_OPERATE_LABEL},
        {&s.m_l87TPercentSlope, nullptr, 40, 0, none, T(45028), "", T(45037), "", IDC_VYR_87T_PERCENT_SLOPE,
         IDC_VYR_87T_PERCENT_SLOPE - 1},
        {&s.m_l87TRestraintMode, nullptr, 0, 0, CVyrSettings::GetRestraintModes(), T(45029), "", T(45038), "",
         IDC_VYR_87T_RESTRAINT_MODE, IDC_VYR_87T_RESTRAINT_MODE - 1},
        {&s.m_l87T2ndHarmonic, nullptr, 38, 0, none, T(45030), "", T(45039), "", IDC_VYR_87T_2ND_HARMONIC,
         IDC_VYR_87T_2ND_HARMONIC - 1},
        {&s.m_l87T5thHarmonic, nullptr, 73, 0, none, T(45031), "", T(45040), "", IDC_VYR_87T_5TH_HARMONIC,
         IDC_VYR_87T_5TH_HARMONIC - 1},
        {&s.m_l87TAllHarmonic, nullptr, 39, 0, none, T(45032), "", T(45041), "", IDC_VYR_87T_ALL_HARMONIC,
         IDC_VYR_87T_ALL_HARMONIC - 1},
        {&s.m_l87HIOperate, nullptr, 41, 0, none, T(45033), "", T(45042), "", IDC_VYR_87H_I_OPERATE,
         IDC_VYR_87H_I_OPERATE - 1},
        {&s.m_l87T1Tap, nullptr, rows[CVyrSettings::kIx87TTapW1], 0, none, T(45034), "", T(45043), "", IDC_VYR_87T1_TAP,
         IDC_VYR_87T1_TAP - 1},
        {&s.m_l87T2Tap, nullptr, rows[CVyrSettings::kIx87TTapW2], 0, none, T(45034), "", T(45044), "", IDC_VYR_87T2_TAP,
         IDC_VYR_87T2_TAP - 1},
        {&s.m_l87T3Tap, nullptr, rows[CVyrSettings::kIx87TTapW3], 0, none, T(45034), "", T(45045), "", IDC_VYR_87T3_TAP,
         IDC_VYR_87T3_TAP_LABEL},
    };
    for (const CCellRow& cell : cells)
        AddCell(cell);
}

void CVyrDifferentialRules::OnValueShown(int nCell)
{
    if (nCell == kCurve)
        UpdateByCurve();
    else if (nCell == kRestraintMode)
        UpdateByRestraintMode();
}

void CVyrDifferentialRules::OnOpened()
{
    // Needed after the initial display, since without a third winding the curve rule stops at
    // kTap2 and does not touch this cell.
    if (!HasThreeWindings())
        EnableCell(kTap3, false);
}

void CVyrDifferentialRules::UpdateByCurve()
{
    // 10 (kTap3) with three windings, else 9 (kTap2), so no curve can enable a tap the relay
    // lacks.
    const int nLast = CellsInUse() - 1;
    switch (ValueOf(kCurve))
    {
    case 0: // "Disable  "
        EnableCells(kMinIOperate, nLast, false);
        break;
    case 1: // percent slope
        // Showing kRestraintMode within this range runs UpdateByRestraintMode, which switches off
        // harmonic cells that the range has just switched on. With restraint mode 1, cells 1 to
        // nLast come on, then 5 and 6 go off again.
        EnableAndShowCells(kMinIOperate, nLast);
        break;
    default:
        EnableCells(kMinIOperate, kPercentSlope, false);
        EnableAndShowCells(kRestraintMode, nLast);
        break;
    }
}

void CVyrDifferentialRules::UpdateByRestraintMode()
{
    struct CHarmonics
    {
        bool m_b2nd, m_b5th, m_bAll;
    };
    // By restraint mode: "Disable  ", "2nd Harmonics", "2nd & 5th Harmonics", "All  ".
    constexpr CHarmonics kByMode[] = {
        {false, false, false}, {true, false, false}, {true, true, false}, {false, false, true}};
    const int32_t mode = ValueOf(kRestraintMode);
    // A mode the list does not hold leaves the harmonic cells as they are.
    if (mode < 0 || mode >= static_cast<int32_t>(std::size(kByMode)))
        return;
    EnableCell(k2ndHarmonic, kByMode[mode].m_b2nd);
    EnableCell(k5thHarmonic, kByMode[mode].m_b5th);
    EnableCell(kAllHarmonic, kByMode[mode].m_bAll);
}

void CVyrDifferentialRules::CopyValuesTo(CVyrSettings& group) const
{
    CopyMembersTo(group,
                  {&CVyrSettings::m_l87TCurve, &CVyrSettings::m_l87TMinIOperate, &CVyrSettings::m_l87TPercentSlope,
                   &CVyrSettings::m_l87TRestraintMode, &CVyrSettings::m_l87T2ndHarmonic,
                   &CVyrSettings::m_l87T5thHarmonic, &CVyrSettings::m_l87TAllHarmonic, &CVyrSettings::m_l87HIOperate,
                   &CVyrSettings::m_l87T1Tap, &CVyrSettings::m_l87T2Tap, &CVyrSettings::m_l87T3Tap});
}
} // namespace vyr
