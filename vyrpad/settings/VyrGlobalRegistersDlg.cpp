/*
 * Shows numbered register values in three columns and lets the user change them one at a time. The
 * opener fills m_use and m_list before DoModal. The template is built with fixed texts, then
 * OnInitDialog puts in the texts and formatted values of the chosen use. A click on a value field
 * goes through OnCommand to EditValue, which writes the accepted value into m_list. The caller
 * reads the values back from there after a result of 1.
 */
#include "VyrGlobalRegistersDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrGlobalRegistersDlg::CVyrGlobalRegistersDlg(const CSettingRangeTable& table, QWidget* pParentWnd)
    : CDialog(IDD_VYR_GLOBAL_REGISTERS, pParentWnd), m_table(table)
{
}

void CVyrGlobalRegistersDlg::BuildTemplate(CDialogTemplate& t)
{
    using namespace GlobalRegisterRules;
    t.Caption("Global Register Mapping").DialogSize(304, 225);
    t.Row().Text(kHeading, "", SS_CENTER).Size(280, 10);
    // Three columns: values 1 to 11, 12 to 22, 23 to 32.
    t.BeginGrid();
    for (int nRow = 0; nRow < 11; ++nRow)
    {
        t.Row();
        for (int nColumn = 0; nColumn < 3; ++nColumn)
        {
            // Values run down the columns: row 0 holds 1, 12 and 23, while row 10 holds 11, 22 and
            // 33. As 33 is past the last value, that cell gets an empty text instead.
            const int nValue = 1 + nRow + 11 * nColumn;
            if (nValue > kValues)
            {
                t.Text(IDC_STATIC, "").Size(90, 12);
                continue;
            }
            t.Text(LabelOf(nValue), RowLabel("Register", nValue)).Size(50, 12);
            t.Text(kFirstValueField + nValue - 1, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(36, 12);
            // A narrow gap between the columns keeps the list within its template's 304 units.
            if (nColumn < 2)
                t.Space(2);
        }
    }
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

int CVyrGlobalRegistersDlg::DoModal()
{
    m_list.Open();
    return m_list.Result(CDialog::DoModal() == IDOK);
}

bool CVyrGlobalRegistersDlg::OnInitDialog()
{
    using namespace GlobalRegisterRules;
    CResourceSwitch resources;
    CDialog::OnInitDialog();
    m_list.Open();
    // The texts come from m_use, so the same template serves both openers; those set in
    // BuildTemplate are replaced here.
    SetWindowText(LoadVyrString(m_use.m_nCaption));
    SetDlgItemText(kHeading, LoadVyrString(m_use.m_nHeading));
    const std::string rowLabel = LoadVyrString(m_use.m_nRowLabel);
    for (int nValue = 1; nValue <= kValues; ++nValue)
    {
        SetDlgItemText(LabelOf(nValue), RowLabel(rowLabel, nValue));
        SetDlgItemText(kFirstValueField + nValue - 1,
                       m_table.FormatSettingValue(m_list.m_alValue[static_cast<size_t>(nValue - 1)], m_use.m_nRow));
    }
    return true;
}

bool CVyrGlobalRegistersDlg::OnCommand(int nID, int nCode)
{
    // Ids that are not value fields give no positive number. A click on a value is still passed on
    // to the base after the edit.
    const int nValue = GlobalRegisterRules::ValueOfField(nID);
    if (nCode == STN_CLICKED && nValue > 0)
        EditValue(nValue);
    return CDialog::OnCommand(nID, nCode);
}

void CVyrGlobalRegistersDlg::EditValue(int nValue)
{
    CResourceSwitch resources;
    // A reference into the list, so the assignment below changes the list itself. nValue counts
    // from 1 and is not checked here.
    int32_t& lValue = m_list.m_alValue[static_cast<size_t>(nValue - 1)];
    // The editor gets the address of the list's changed flag; this method does not set the flag
    // itself.
    CVyrSettingValueDlg editor(&m_list.m_bChanged, this);
    editor.m_strCaption = LoadVyrString(IDS_GLOBAL_MAPPING_CAPTION);
    editor.m_strLabel = GlobalRegisterRules::RowLabel(LoadVyrString(m_use.m_nRowLabel), nValue);
    m_table.GetSettingRange(editor.m_entry.m_row, m_use.m_nRow);
    editor.m_entry.m_bMultiply = CSettingRangeTable::IsMultiplyRow(m_use.m_nRow);
    editor.m_entry.m_lValue = lValue;
    if (editor.DoModal() == 1)
    {
        lValue = editor.m_entry.m_lValue;
        SetDlgItemText(GlobalRegisterRules::kFirstValueField + nValue - 1, editor.m_strValue);
    }
}
} // namespace vyr
