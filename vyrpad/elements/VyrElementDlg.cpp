/*
 * Runs a dialog whose values live in a rules model, with one value cell for each model cell. A
 * changed cell calls ShowValue, which passes its index to the model so that the rules run, and
 * Refresh then copies the whole outcome to the controls. Cell number i must mean the same in
 * m_cells and in the model.
 */
#include "VyrElementDlg.h"

#include "vyrpad/controls/SettingValueCell.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <QWidget>

namespace vyr
{
CVyrElementDlg::CVyrElementDlg(int nTemplate, QWidget* pParentWnd) : CDialog(nTemplate, pParentWnd) {}

// Defined here because the header only forward-declares CSettingValueCell, and destroying the
// unique_ptr members needs the complete type.
CVyrElementDlg::~CVyrElementDlg() = default;

// A title takes 11 units and each row kRowHeight, so a titled block of three rows is 11 + 3 x 13 =
// 50 high. A null title starts the rows at y itself.
void CVyrElementDlg::ElementBlock(CDialogTemplate& t, int x, int y, const char* szTitle,
                                  std::span<const CLabelledValue> values, int cxLabel, int cxValue)
{
    if (szTitle)
    {
        t.Text(IDC_STATIC, szTitle).At(x, y, cxLabel + cxValue, 8);
        y += 11;
    }
    for (const CLabelledValue& value : values)
    {
        // The label keeps clear of its value field, the longest ("Time Dial or Delay") included.
        t.Text(value.m_nLabel, value.m_szLabel).At(x + 4, y + 1, cxLabel - 6, 8);
        t.Text(value.m_nValue, "", SS_LEFT | SS_SUNKEN).At(x + cxLabel, y, cxValue, 10);
        y += kRowHeight;
    }
}

bool CVyrElementDlg::OnInitDialog()
{
    CVyrElementModel& model = Model();
    model.Open();
    m_cells.clear();
    // Cells that are not attached to a control get an object too, since Refresh reads m_cells at
    // every model index.
    for (int nCell = 0; nCell < model.GetCellCount(); ++nCell)
    {
        auto cell = std::make_unique<CSettingValueCell>();
        cell->SetSetting(&model.Cell(nCell));
        cell->m_pListener = this;
        m_cells.push_back(std::move(cell));
    }
    const bool bResult = CDialog::OnInitDialog();
    for (int nCell = 0; nCell < model.GetCellCount(); ++nCell)
        if (model.IsCellAttached(nCell))
            m_cells[static_cast<size_t>(nCell)]->SubclassDlgItem(model.Cell(nCell).m_nValueControl, *this);
    Refresh();
    return bResult;
}

void CVyrElementDlg::ShowValue(CSettingValueCell& cell, int)
{
    // The cell is recognised by its address, as the index is what the model needs. Refresh covers
    // all cells because one value's rules can enable or rename others.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].get() == &cell)
            Model().ShowValue(static_cast<int>(i));
    Refresh();
}

void CVyrElementDlg::Refresh()
{
    const CVyrElementModel& model = Model();
    for (int nCell = 0; nCell < model.GetCellCount(); ++nCell)
    {
        const SettingCellDescriptor& descriptor = model.Cell(nCell);
        const bool bEnabled = model.IsCellEnabled(nCell);
        const std::string text = m_cells[static_cast<size_t>(nCell)]->GetValueText();
        SetValueFieldText(GetDlgItem(descriptor.m_nValueControl), text);
        EnableDlgItem(descriptor.m_nValueControl, bEnabled);
        if (descriptor.m_nLabelControl != 0)
            EnableDlgItem(descriptor.m_nLabelControl, bEnabled);
    }
    for (const auto& [nLabel, text] : model.GetLabelTexts())
        SetDlgItemText(nLabel, text);
}
} // namespace vyr
