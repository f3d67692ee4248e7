#include "VyrSecurityMaskDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "quorel/common/GlobalRegisterRules.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrSecurityMaskDlg::CVyrSecurityMaskDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_SECURITY_MASK, pParentWnd) {}

void CVyrSecurityMaskDlg::BuildTemplate(CDialogTemplate& t)
{
    using namespace GlobalRegisterRules;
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

int CVyrSecurityMaskDlg::DoModal()
{
    const uint32_t dwOpened = m_dwMask;
    const bool bOk = CDialog::DoModal() == IDOK;
    if (bOk && m_dwMask != dwOpened)
        return 1;
    m_dwMask = dwOpened;
    return 2;
}

bool CVyrSecurityMaskDlg::OnInitDialog()
{
    using namespace GlobalRegisterRules;
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    for (int nGroup = 0; nGroup < kGroups; ++nGroup)
        SetDlgItemText(kFirstGroupField + nGroup, GroupText(m_dwMask, nGroup));
    return true;
}

bool CVyrSecurityMaskDlg::OnCommand(int nID, int nCode)
{
    const int nGroup = GlobalRegisterRules::GroupOfField(nID);
    if (nCode == STN_CLICKED && nGroup >= 0)
    {
        std::string shown = GetDlgItemText(nID);
        m_dwMask = GlobalRegisterRules::ToggleGroup(m_dwMask, nGroup, shown);
        SetDlgItemText(nID, shown);
    }
    return CDialog::OnCommand(nID, nCode);
}
} // namespace vyr
