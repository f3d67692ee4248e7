#include "SecurityMaskDlg.h"

#include "quorel/common/GlobalRegisterRules.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

using namespace GlobalRegisterRules;

CSecurityMaskDlg::CSecurityMaskDlg(QWidget* pParentWnd) : CDialog(kTemplate, pParentWnd) {}

void CSecurityMaskDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Global Register Mapping").DialogSize(304, 228);
    t.BeginFrame();
    t.Row().Stretch().Text(IDC_STATIC, kMaskTitle, SS_CENTER).Size(200, 10).Stretch();
    t.BeginGrid();
    for (int nRow = 0; nRow < kGroups / 2; ++nRow)
    {
        t.Row().Space(20);
        for (int nGroup : {nRow, nRow + kGroups / 2})
        {
            t.Text(IDC_STATIC, "Group " + std::to_string(nGroup)).Size(40, 12);
            t.Text(kFirstGroupField + nGroup, "", SS_LEFT | SS_NOTIFY | SS_SUNKEN).Size(40, 12);
            if (nGroup < kGroups / 2)
                t.Space(40);
        }
        t.Stretch();
    }
    t.EndGrid();
    t.EndFrame();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CSecurityMaskDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    for (int nGroup = 0; nGroup < kGroups; ++nGroup)
        SetDlgItemText(kFirstGroupField + nGroup, GroupText(m_dwMask, nGroup));
    return true;
}

bool CSecurityMaskDlg::OnCommand(int nID, int nCode)
{
    const int nGroup = GroupOfField(nID);
    if (nCode == STN_CLICKED && nGroup >= 0)
    {
        std::string shown = GetDlgItemText(nID);
        m_dwMask = ToggleGroup(m_dwMask, nGroup, shown);
        SetDlgItemText(nID, shown);
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}
