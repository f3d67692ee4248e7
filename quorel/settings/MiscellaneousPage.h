#pragma once

#include "GlobalRegistersDlg.h"
#include "SecurityMaskDlg.h"
#include "SettingsPage.h"

// The "Miscellaneous" page (template 213): three buttons for the communications configurable settings (DNP 3.0
// relays), the security mask of the 4xxxx control block (Modbus relays with a fitting rear port) and the user
// display messages. Every accepted change goes straight into the document's records.
class CMiscellaneousPage : public CSettingsPage
{
public:
    explicit CMiscellaneousPage(CQuorelDoc& doc);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnSetCommunicationsConfig();
    void OnSetSecurityMask();
    void OnUserDisplayMessages();

    CGlobalRegistersDlg m_registersDlg;
    CSecurityMaskDlg m_maskDlg;
};
