#pragma once

#include "BasePropertyPage.h"

class CUserReg;

namespace vyr
{
class CVyrRegisterConfigDlg;

// The "User Definable Registers" page (template 217): one button per register 40001 to 40032, each opening the
// register dialog ("Register Configuration") for its register. OK after a change stores the register's six values
// in the sheet's record and marks the page; OK with the values as they were leaves it unmarked. The page shows no
// values of its own.
class CVyrUserDefRegsPage : public CBasePropertyPage
{
public:
    // pRegisters: the sheet's record (not owned).
    CVyrUserDefRegsPage(CSettingsManager& manager, CUserReg* pRegisters);

    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

    // Runs a prepared register dialog and stores its values when they differ from the record's.
    void RunRegisterDialog(CVyrRegisterConfigDlg& dlg);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnRegisterButton(int nRegister);

    CUserReg* m_pRegisters;
};
} // namespace vyr
