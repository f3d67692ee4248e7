/*
 * Lays out one clickable field per group and keeps m_dwMask in step with the clicks. The rules
 * supply the texts and the switching, while field ids map to groups by their offset from
 * m_nFirstField. Clicks change m_dwMask at once, so the caller should use it only after IDOK.
 */
#include "GroupMaskDlg.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CGroupMaskDlg::CGroupMaskDlg(int nTemplate, CGroupMaskRules rules, QWidget* pParentWnd)
    : CDialog(nTemplate, pParentWnd), m_rules(std::move(rules))
{
}

void CGroupMaskDlg::BuildTemplate(CDialogTemplate& t)
{
    const int nGroups = m_rules.m_nGroups;
    t.Caption("Global Register Mapping").DialogSize(304, 228);
    t.BeginFrame();
    t.Row().Stretch().Text(IDC_STATIC, m_rules.m_strTitle, SS_CENTER).Size(200, 10).Stretch();
    t.BeginGrid();
    for (int nRow = 0; nRow < nGroups / 2; ++nRow)
    {
        t.Row().Space(20);
        // With 8 groups, row 0 holds groups 0 and 4 and row 3 holds 3 and 7. The count must be
        // even for every group to get a field.
        for (int nGroup : {nRow, nRow + nGroups / 2})
        {
            t.Text(IDC_STATIC, "Group " + std::to_string(nGroup)).Size(40, 12);
            t.Text(m_rules.m_nFirstField + nGroup, "", SS_LEFT | SS_NOTIFY | SS_SUNKEN).Size(40, 12);
            if (nGroup < nGroups / 2)
                t.Space(40);
        }
        t.Stretch();
    }
    t.EndGrid();
    t.EndFrame();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CGroupMaskDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    for (int nGroup = 0; nGroup < m_rules.m_nGroups; ++nGroup)
        SetDlgItemText(m_rules.m_nFirstField + nGroup, m_rules.m_pGroupText(m_dwMask, nGroup));
    return true;
}

bool CGroupMaskDlg::OnCommand(int nID, int nCode)
{
    const int nGroup = nID - m_rules.m_nFirstField;
    if (nCode == STN_CLICKED && nGroup >= 0 && nGroup < m_rules.m_nGroups)
    {
        std::string shown = GetDlgItemText(nID);
        // The rule reads the shown text and replaces it, so mask and field change together.
        m_dwMask = m_rules.m_pToggleGroup(m_dwMask, nGroup, shown);
        SetDlgItemText(nID, shown);
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}
