/*
 * Keeps the cells of an element dialog and the edited copy of its settings group, and supplies the
 * helpers that the concrete dialogs build their rules from. Open rebuilds the cells through
 * SetupCells and then shows them; ShowValue passes a valid cell number to OnValueShown, whose rule
 * may enable, disable or show further cells. A rule can therefore run more than once during one
 * Open and has to give the same result when repeated.
 */
#include "VyrElementModel.h"

namespace vyr
{
CVyrElementModel::CVyrElementModel(const CVyrSettings& group, bool bThreeWindings) : m_bThreeWindings(bThreeWindings)
{
    m_settings.CopySettings(group);
    // The copy's rows follow the group's option flags, as the group's own do.
    m_settings.SetIndex();
}

void CVyrElementModel::Open()
{
    // AddCell appends, so opening again without this would double the cells. The label texts go
    // too, as the rules set them anew.
    m_cells.clear();
    m_choiceTexts.clear();
    m_labelTexts.clear();
    SetupCells();
    if (m_cells.empty())
        return;
    Cell(0).m_bEnabled = 1;
    for (int nCell = 0; nCell < GetCellCount(); ++nCell)
        if (IsCellEnabled(nCell))
            ShowValue(nCell);
    OnOpened();
}

void CVyrElementModel::ShowValue(int nCell)
{
    if (nCell >= 0 && nCell < GetCellCount())
        OnValueShown(nCell);
}

int CVyrElementModel::FindCell(int nValueControl) const
{
    for (int nCell = 0; nCell < GetCellCount(); ++nCell)
        if (Cell(nCell).m_nValueControl == nValueControl)
            return nCell;
    return -1;
}

void CVyrElementModel::AddCell(const CCellRow& row)
{
    SettingCellDescriptor cell;
    cell.m_plValue = row.m_plValue;
    // Without a second setting both pointers and both rows are the same, so a cell switched to its
    // second setting still leads to its one value.
    cell.m_plSecondValue = row.m_plSecondValue ? row.m_plSecondValue : row.m_plValue;
    cell.m_nRow = row.m_nRow;
    cell.m_nSecondRow = row.m_plSecondValue ? row.m_nSecondRow : row.m_nRow;
    if (!row.m_choices.empty())
    {
        // The descriptor holds a bare pointer, so the texts need an owner that outlives this call.
        // A deque leaves its earlier elements in place as it grows, which keeps the pointers of
        // previous cells good.
        std::vector<std::string>& texts = m_choiceTexts.emplace_back(row.m_choices.begin(), row.m_choices.end());
        cell.m_bNumeric = 0;
        cell.m_nChoiceCount = static_cast<int32_t>(texts.size());
        cell.m_pChoiceTexts = texts.data();
    }
    cell.m_strCaption = row.m_strCaption;
    cell.m_strSecondCaption = row.m_strSecondCaption.empty() ? row.m_strCaption : row.m_strSecondCaption;
    cell.m_strLabel = row.m_strLabel;
    cell.m_strSecondLabel = row.m_strSecondLabel.empty() ? row.m_strLabel : row.m_strSecondLabel;
    cell.m_nValueControl = row.m_nValueControl;
    cell.m_nLabelControl = row.m_nLabelControl;
    m_cells.push_back(std::move(cell));
}

void CVyrElementModel::EnableCell(int nCell, bool bEnable)
{
    if (nCell >= 0 && nCell < GetCellCount())
        Cell(nCell).m_bEnabled = bEnable ? 1 : 0;
}

void CVyrElementModel::EnableCells(int nFirst, int nLast, bool bEnable)
{
    for (int nCell = nFirst; nCell <= nLast; ++nCell)
        EnableCell(nCell, bEnable);
}

void CVyrElementModel::EnableAndShowCells(int nFirst, int nLast)
{
    EnableCells(nFirst, nLast, true);
    for (int nCell = nFirst; nCell <= nLast; ++nCell)
        ShowValue(nCell);
}

int32_t CVyrElementModel::ValueOf(int nCell) const
{
    // A cell without a value counts as 0. The cell number is not checked here, unlike in
    // EnableCell.
    const int32_t* pValue = Cell(nCell).Value();
    return pValue ? *pValue : 0;
}

void CVyrElementModel::SetLabelText(int nCell, const std::string& text)
{
    if (Cell(nCell).m_nLabelControl != 0)
        m_labelTexts[Cell(nCell).m_nLabelControl] = text;
}

void CVyrElementModel::SetSpecial(int nCell, const std::string& text)
{
    Cell(nCell).m_bHasSpecial = 1;
    Cell(nCell).m_strSpecial = text;
}

void CVyrElementModel::UpdateByInstantaneousCurve(int nCurveCell)
{
    // Relies on pickup and time dial directly following the curve cell. Curve 0 turns both off, 1
    // leaves the pickup on, 2 enables both with the time dial, and 3 enables both with the delay
    // in the dial's cell.
    const int32_t curve = ValueOf(nCurveCell);
    const int nPickup = nCurveCell + 1;
    const int nDial = nCurveCell + 2;
    EnableCell(nPickup, curve != kInstantaneousDisable);
    EnableCell(nDial, curve != kInstantaneousDisable && curve != kInstantaneousStandard);
    UseSecond(nDial, curve == kInstantaneousDefiniteTime);
}

void CVyrElementModel::UpdateByEnable(int nEnableCell)
{
    EnableCells(nEnableCell + 1, nEnableCell + 2, ValueOf(nEnableCell) != 0);
}

void CVyrElementModel::CopyMembersTo(CVyrSettings& group, std::initializer_list<int32_t CVyrSettings::*> members) const
{
    for (int32_t CVyrSettings::*pMember : members)
        group.*pMember = m_settings.*pMember;
}
} // namespace vyr
