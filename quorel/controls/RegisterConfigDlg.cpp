/*
 * Shows the values of one register as clickable texts and edits them one at a time. OnInitDialog
 * copies the values of register m_nRegister from the document into m_values and writes their
 * texts; a click reaches OnCommand, which runs the value editor and stores its result in m_values.
 * The document is only read here. The register number, header and title must be set before
 * DoModal, because OnInitDialog uses them.
 */
#include "RegisterConfigDlg.h"

#include "SettingValueDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <vector>

using namespace UserRegisterChoices;

CRegisterConfigDlg::CRegisterConfigDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(kTemplate, pParentWnd), m_doc(doc)
{
}

void CRegisterConfigDlg::BuildTemplate(CDialogTemplate& t)
{
    RegisterSharedControls();
    t.Caption("Register Configuration").DialogSize(230, 140);
    t.Row().Control(kColorLabelKind, kHeader, "", SS_CENTER).Size(210, 12);
    t.BeginGrid();
    for (const CValue& value : UserRegisterChoices::kValues)
        t.Row()
            .Space(10)
            .Text(IDC_STATIC, LoadString(value.m_nLabel))
            .Size(110, 12)
            .Text(value.m_nControl, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN)
            .Size(90, 12);
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

int CRegisterConfigDlg::DoModal()
{
    // Groups as (OK and changed) ? 1 : 2, so OK without a change gives 2, just like Cancel.
    return CDialog::DoModal() == IDOK && m_bChanged ? 1 : 2;
}

std::string CRegisterConfigDlg::ValueText(const CValue& value) const
{
    const CUserReg& reg = m_doc.m_userReg;
    const int32_t lValue = m_values[static_cast<size_t>(value.m_nRow)];
    // An index entry of 0 or more marks a number and picks the range row that formats it; a
    // negative one marks a code shown as a choice text.
    if (value.m_nIndexEntry >= 0)
        return m_doc.GetRangeTable().FormatSettingValue(lValue, reg.m_index.m_anRow[value.m_nIndexEntry]);
    return ChoiceText(reg, value.m_nRow, lValue);
}

bool CRegisterConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(kHeader, m_strHeader);
    SetWindowText(m_strTitle);
    m_values = ValuesOf(m_doc.m_userReg, m_nRegister);
    for (const CValue& value : UserRegisterChoices::kValues)
        SetDlgItemText(value.m_nControl, ValueText(value));
    return true;
}

bool CRegisterConfigDlg::OnCommand(int nID, int nCode)
{
    // Value stays null for other notifications and for controls that are not value texts; those go
    // on to the base class.
    const CValue* value = nCode == STN_CLICKED ? FindValue(nID) : nullptr;
    if (!value)
        return CDialog::OnCommand(nID, nCode);
    const CUserReg& reg = m_doc.m_userReg;
    // A reference into the working copy, so the assignments after the editor closes change
    // m_values itself.
    int32_t& lValue = m_values[static_cast<size_t>(value->m_nRow)];
    // The editor sets m_bChanged to 1 on a confirmed change and never clears it, so one changed
    // value is enough for DoModal, whatever happens to the others.
    CSettingValueDlg editor(&m_bChanged, this);
    editor.m_strCaption = LoadString(kTitle);
    editor.m_strLabel = LoadString(value->m_nLabel);
    std::vector<std::string> choices;
    if (value->m_nIndexEntry >= 0)
    {
        editor.m_bListMode = 0;
        editor.m_Range = m_doc.GetRangeTable().GetSettingRange(reg.m_index.m_anRow[value->m_nIndexEntry]);
        editor.m_nValue = lValue;
    }
    else
    {
        const auto tableChoices = Choices(reg, value->m_nRow);
        // The editor keeps only a pointer to these strings, so the vector is declared outside the
        // branch to outlive the editor's DoModal.
        choices.assign(tableChoices.begin(), tableChoices.end());
        editor.m_bListMode = 1;
        editor.m_pChoices = choices.data();
        editor.m_nChoiceCount = static_cast<int>(choices.size());
        // A code that names no choice opens on the first; it stays stored until the user picks one.
        editor.m_nSelected = std::max(PositionOf(value->m_nRow, lValue), 0);
    }
    if (editor.DoModal() == 1)
    {
        if (value->m_nIndexEntry >= 0)
        {
            lValue = editor.m_nValue;
            SetDlgItemText(nID, editor.m_strValue);
        }
        else
        {
            lValue = CodeOf(value->m_nRow, editor.m_nSelected);
            SetDlgItemText(nID, editor.m_strSelected);
        }
    }
    return true;
}
