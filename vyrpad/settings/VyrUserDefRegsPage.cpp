/*
 * Offers a button for each of 32 user registers and runs the register dialog for the one clicked.
 * The zero-based register number links the steps: the layout computes it from row and column,
 * UserRegisterButtons maps it to and from a control ID, and the dialog carries it to the store
 * step. The page is marked modified only when StoreRegisterEdit returns true after OK.
 */
#include "VyrUserDefRegsPage.h"

#include "SettingsManager.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrRegisterPages.h"

#include "vyrpad/controls/VyrRegisterConfigDlg.h"
#include "vyrpad/controls/model/ControlStrings.h"

#include "resources/vyrpad/ResourceSwitch.h"

#include "quorel/common/UserRegisterButtons.h"
#include "quorel/records/UserReg.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrUserDefRegsPage::CVyrUserDefRegsPage(CSettingsManager& manager, CUserReg* pRegisters)
    : CBasePropertyPage(manager, kTabUserRegisters), m_pRegisters(pRegisters)
{
}

void CVyrUserDefRegsPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabUserRegisters).m_szCaption).DialogSize(490, 190);
    t.BeginGroup(IDC_STATIC, "");
    // Four columns of eight: 40001 to 40008 in the first.
    t.BeginGrid();
    for (int nRow = 0; nRow < 8; ++nRow)
    {
        t.Row().Space(20);
        for (int nColumn = 0; nColumn < 4; ++nColumn)
        {
            // Numbers run down the columns while the grid is built row by row: nRow 2 in nColumn 1
            // is register 10, the button of 40011.
            const int nRegister = nRow + 8 * nColumn;
            t.Button(UserRegisterButtons::ButtonOf(nRegister), UserRegisterButtons::ButtonText(nRegister),
                     BS_PUSHBUTTON | WS_TABSTOP)
                .Size(80, 14)
                .Space(20);
        }
    }
    t.EndGrid();
    t.EndGroup();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrUserDefRegsPage::OnCommand(int nID, int nCode)
{
    const int nRegister = UserRegisterButtons::RegisterOfButton(nID);
    // A negative number means that the ID belongs to no register button. A click handled here
    // still goes on to the base class.
    if (nCode == BN_CLICKED && nRegister >= 0)
        OnRegisterButton(nRegister);
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CVyrUserDefRegsPage::OnRegisterButton(int nRegister)
{
    CResourceSwitch resources;
    CVyrRegisterConfigDlg dlg(*m_pRegisters, m_manager.RangeTable(), this);
    // Set before RunRegisterDialog, which shows the dialog and then reads m_nRegister to know
    // where the edit is stored.
    dlg.m_nRegister = nRegister;
    dlg.m_strTitle = VyrRegisterTitle(nRegister);
    dlg.m_strCaption = LoadVyrString(IDS_REGISTER_CAPTION);
    RunRegisterDialog(dlg);
    GotoDlgCtrl(UserRegisterButtons::ButtonOf(nRegister));
}

void CVyrUserDefRegsPage::RunRegisterDialog(CVyrRegisterConfigDlg& dlg)
{
    if (dlg.DoModal() != IDOK)
        return;
    // Cancel has already returned, so the record is written only after OK.
    if (StoreRegisterEdit(*m_pRegisters, dlg.m_nRegister, dlg.m_config))
        SetPageModified(true);
}

int CVyrUserDefRegsPage::DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrUserDefRegsPage::UploadFromRelay(bool bSinglePage)
{
    return m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage) ? 1 : 0;
}
} // namespace vyr
