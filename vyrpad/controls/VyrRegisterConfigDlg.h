#pragma once

#include "vyrpad/controls/model/RegisterConfig.h"

#include "platform/ui/Dialog.h"

#include <string>

class CUserReg;

namespace vyr
{
// The "User Definable Register" dialog (dialog 218): the six configuration values of one of the 32 user-definable
// registers, each opening the value entry dialog when clicked. The opener sets the title ("Register 1" ...), the
// caption and the register index, runs it and after OK reads m_config: when it differs from the record it writes
// it back (m_config.Store) and marks its page changed. The record is never written by the dialog.
class CVyrRegisterConfigDlg : public CDialog
{
public:
    CVyrRegisterConfigDlg(const CUserReg& record, const CSettingRangeTable& table, QWidget* pParentWnd = nullptr);

    std::string m_strTitle;
    std::string m_strCaption;
    int m_nRegister = 0;
    CRegisterConfig m_config;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    // Edits value nValue in the value entry dialog; a change reaches the value and its text.
    void EditValue(int nValue);
    void ShowTexts();

    const CUserReg& m_record;
    const CSettingRangeTable& m_table;
};
} // namespace vyr
