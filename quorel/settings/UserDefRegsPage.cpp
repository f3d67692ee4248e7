/*
 * Lays out a button for each of 32 user registers and opens an edit dialog for the one clicked.
 * OnCommand turns the button id into a register index, OnRegisterButton prepares the dialog, and
 * EditRegister runs it and stores the result in the document's m_userReg.
 */
#include "UserDefRegsPage.h"

#include "quorel/controls/RegisterConfigDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/controls/model/UserRegisterChoices.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

using namespace UserRegisterChoices;

CUserDefRegsPage::CUserDefRegsPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageUserDefRegs) {}

void CUserDefRegsPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("User Definable Registers").DialogSize(490, 190);
    // Four columns of eight: 40001 to 40008 in the first.
    t.BeginGrid();
    for (int nRow = 0; nRow < 8; ++nRow)
    {
        t.Row().Space(20);
        for (int nColumn = 0; nColumn < 4; ++nColumn)
        {
            // The index runs down the columns: row 2 in column 1 gives 2 + 8 * 1 = 10, which is
            // register 40011.
            const int nRegister = nRow + 8 * nColumn;
            t.Button(ButtonOf(nRegister), UserRegisterButtons::ButtonText(nRegister), BS_PUSHBUTTON | WS_TABSTOP)
                .Size(80, 14)
                .Space(20);
        }
    }
    t.EndGrid();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CUserDefRegsPage::OnCommand(int nID, int nCode)
{
    const int nRegister = RegisterOfButton(nID);
    if (nCode == BN_CLICKED && nRegister >= 0)
        return OnRegisterButton(nRegister), true;
    return CSettingsPage::OnCommand(nID, nCode);
}

void CUserDefRegsPage::OnRegisterButton(int nRegister)
{
    CRegisterConfigDlg dlg(m_doc, this);
    dlg.m_nRegister = nRegister;
    dlg.m_strHeader = HeaderOf(nRegister);
    dlg.m_strTitle = LoadString(kTitle);
    EditRegister(dlg);
    GotoDlgCtrl(ButtonOf(nRegister));
}

void CUserDefRegsPage::EditRegister(CRegisterConfigDlg& dlg)
{
    // Any result but 1 returns before the store and the modified mark. The caller must have set
    // m_nRegister beforehand, because it selects where the values go.
    if (dlg.DoModal() != 1)
        return;
    StoreValues(m_doc.m_userReg, dlg.m_nRegister, dlg.m_values);
    MarkModified();
}
