#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// The phone-book entry dialog (template 280) of "Modem Location"'s Add and Edit: the caller fills the fields,
// runs it and reads them after IDOK. Only a phone number is required; baud, frame and unit address are checked
// when the site is dialled.
class CPhoneEntryDlg : public CDialog
{
public:
    static constexpr const char* kNoPhoneNumberText = "Enter Telephone Number";

    explicit CPhoneEntryDlg(QWidget* pParentWnd = nullptr);

    std::string m_strBaud;        // combo 3649
    std::string m_strFrame;       // combo 3650
    std::string m_strDescription; // edit 3647
    std::string m_strPhoneNumber; // edit 3648
    std::string m_strUnitAddress; // edit 3651
    int m_bCos = 0;               // check box 3600
    std::string m_strPort;        // combo 2880

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
