/*
 * Lists numbered values in three columns and edits them in the caller's copy, m_list, not in the
 * document. DoModal opens the list and then runs the dialog; OnInitDialog fills in the texts and
 * formatted values; a click on a value field brings OnCommand to the value editor. The caller
 * decides from the result of DoModal whether to take the list back.
 */
#include "GlobalRegistersDlg.h"

#include "quorel/controls/SettingValueDlg.h"

#include "quorel/shell/QuorelDoc.h"

#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

using namespace GlobalRegisterRules;

CGlobalRegistersDlg::CGlobalRegistersDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(kTemplate, pParentWnd), m_doc(doc)
{
}

void CGlobalRegistersDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Global Register Mapping").DialogSize(304, 225);
    t.Row().Text(kHeading, "", SS_CENTER).Size(280, 10);
    // Three columns: values 1 to 11, 12 to 22, 23 to 32.
    t.BeginGrid();
    for (int nRow = 0; nRow < 11; ++nRow)
    {
        t.Row();
        for (int nColumn = 0; nColumn < 3; ++nColumn)
        {
            // Values run down the columns: row 0 holds 1, 12 and 23. In the last row the third
            // column would give 1 + 10 + 22 = 33, past the 32 values, so an empty text keeps the
            // grid's shape.
            const int nValue = 1 + nRow + 11 * nColumn;
            if (nValue > kValues)
            {
                t.Text(IDC_STATIC, "").Size(90, 12);
                continue;
            }
            t.Text(LabelOf(nValue), "Register " + std::to_string(nValue)).Size(50, 12);
            t.Text(kFirstValueField + nValue - 1, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(36, 12);
            // A narrow gap between the columns keeps the list within its template's 304 units.
            if (nColumn < 2)
                t.Space(2);
        }
    }
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

int CGlobalRegistersDlg::DoModal()
{
    // Open must come before the modal run, since Result reports on the changes made in that run.
    m_list.Open();
    return m_list.Result(CDialog::DoModal() == IDOK);
}

bool CGlobalRegistersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(LoadString(m_nCaption));
    SetDlgItemText(kHeading, LoadString(m_nHeading));
    const std::string strRowLabel = LoadString(m_nRowLabel);
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    for (int nValue = 1; nValue <= kValues; ++nValue)
    {
        // Values count from 1 and the list from 0: value 12 has the field kFirstValueField + 11
        // and the entry m_alValue[11].
        SetDlgItemText(LabelOf(nValue), RowLabel(strRowLabel, nValue));
        SetDlgItemText(kFirstValueField + nValue - 1,
                       table.FormatSettingValue(m_list.m_alValue[static_cast<size_t>(nValue - 1)], m_nRangeIndex));
    }
    return true;
}

bool CGlobalRegistersDlg::OnCommand(int nID, int nCode)
{
    const int nValue = ValueOfField(nID);
    if (nCode == STN_CLICKED && nValue > 0)
    {
        // A reference into the list: an accepted edit changes m_list at once, and cancelling this
        // dialog later does not restore the old number.
        int32_t& lValue = m_list.m_alValue[static_cast<size_t>(nValue - 1)];
        // The editor receives the list's change flag, through which an edit here counts in the
        // result of DoModal.
        CSettingValueDlg editor(&m_list.m_bChanged, this);
        editor.m_strCaption = LoadString(IDS_SET_GLOBAL_REGISTER_MAPPING);
        editor.m_strLabel = RowLabel(LoadString(m_nRowLabel), nValue);
        editor.m_bListMode = 0;
        editor.m_Range = m_doc.GetRangeTable().GetSettingRange(m_nRangeIndex);
        editor.m_nValue = lValue;
        if (editor.DoModal() == 1)
        {
            lValue = editor.m_nValue;
            SetDlgItemText(nID, editor.m_strValue);
        }
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}
