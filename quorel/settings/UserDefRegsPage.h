#pragma once

#include "SettingsPage.h"

class CRegisterConfigDlg;

// The "User Definable Registers" page (template 217): one button per register 40001 to 40032, each opening the
// register dialog for its register; OK after a change stores the register's six values in the document's
// CUserReg. The page shows no values itself.
class CUserDefRegsPage : public CSettingsPage
{
public:
    explicit CUserDefRegsPage(CQuorelDoc& doc);

    // Runs a prepared register dialog and stores its values after 1.
    void EditRegister(CRegisterConfigDlg& dlg);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnRegisterButton(int nRegister);
};
