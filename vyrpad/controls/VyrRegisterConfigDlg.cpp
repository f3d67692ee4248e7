/*
 * Shows the configuration values of one register and lets the user change them one at a time.
 * OnInitDialog loads them from the record into m_config; a click on a value runs EditValue, which
 * hands it to a CVyrSettingValueDlg and stores an accepted change in m_config alone. ShowTexts
 * then brings the value fields up to date.
 */
#include "VyrRegisterConfigDlg.h"

#include "VyrColorLabel.h"
#include "VyrControlKinds.h"
#include "VyrSettingValueDlg.h"
#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/controls/model/VyrControlsIds.h"

#include "quorel/records/UserReg.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
// The record and the range table are held by reference and must outlive the dialog.
CVyrRegisterConfigDlg::CVyrRegisterConfigDlg(const CUserReg& record, const CSettingRangeTable& table,
                                             QWidget* pParentWnd)
    : CDialog(IDD_VYR_REGISTER, pParentWnd), m_config(table), m_record(record), m_table(table)
{
    RegisterVyrControls();
}

void CVyrRegisterConfigDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("User Definable Register").DialogSize(230, 120);
    t.Row().Control(kVyrColorLabelKind, IDC_REGISTER_TITLE, "", SS_CENTER).Size(216, 0);
    t.BeginGrid();
    for (int n = 0; n < CRegisterConfig::kValues; ++n)
        t.Row()
            .Text(IDC_STATIC, LoadVyrString(CRegisterConfig::LabelString(n)))
            .Text(CRegisterConfig::ValueControl(n), "", SS_SUNKEN | SS_NOTIFY)
            .Size(90, 0);
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CVyrRegisterConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItemAs<CVyrColorLabel>(IDC_REGISTER_TITLE)->SetText(m_strTitle);
    SetWindowText(m_strCaption);
    // Loading waits until here because the opener sets m_nRegister after construction.
    m_config.Load(m_record, m_nRegister);
    ShowTexts();
    return true;
}

void CVyrRegisterConfigDlg::ShowTexts()
{
    for (int n = 0; n < CRegisterConfig::kValues; ++n)
        SetDlgItemText(CRegisterConfig::ValueControl(n), m_config.Text(n));
}

bool CVyrRegisterConfigDlg::OnCommand(int nID, int nCode)
{
    // Win32 gives STN_CLICKED the same number as a button's click, so the control id has to decide
    // as well.
    if (nCode == STN_CLICKED)
        for (int n = 0; n < CRegisterConfig::kValues; ++n)
            if (nID == CRegisterConfig::ValueControl(n))
                EditValue(n);
    return CDialog::OnCommand(nID, nCode);
}

void CVyrRegisterConfigDlg::EditValue(int nValue)
{
    CVyrSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadVyrString(IDS_REGISTER_CAPTION);
    dlg.m_strLabel = LoadVyrString(CRegisterConfig::LabelString(nValue));
    const std::vector<std::string>& choices = m_config.Choices(nValue);
    if (m_config.IsNumeric(nValue))
    {
        const int nRow = m_config.RangeRow(nValue);
        m_table.GetSettingRange(dlg.m_entry.m_row, nRow);
        dlg.m_entry.m_bMultiply = CSettingRangeTable::IsMultiplyRow(nRow);
        dlg.m_entry.m_lValue = m_config.m_values[static_cast<size_t>(nValue)];
    }
    else
    {
        dlg.m_bChoice = 1;
        dlg.m_nChoiceCount = static_cast<int32_t>(choices.size());
        dlg.m_pChoiceTexts = choices.data();
        dlg.m_nChoice = m_config.m_values[static_cast<size_t>(nValue)];
    }
    // DoModal gives 1 only for OK with a changed value; after Cancel or an unchanged OK, m_config
    // stays as it was.
    if (dlg.DoModal() != 1)
        return;
    m_config.SetValue(nValue, m_config.IsNumeric(nValue) ? dlg.m_entry.m_lValue : dlg.m_nChoice, dlg.m_strValue);
    ShowTexts();
}
} // namespace vyr
