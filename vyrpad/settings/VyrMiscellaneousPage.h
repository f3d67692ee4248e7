#pragma once

#include "BasePropertyPage.h"

class CUserDisplayMsgs;

namespace vyr
{
// The "Miscellaneous" page (template 213): the relay's user display messages group. Three buttons: "Set
// Communications Config" (the 32 communications configurable settings in the register list; DNP 3.0 relays only),
// "Set Security Mask" (the 4xxxx control block's mask, written into both the display messages and the global
// register mapping; Modbus relays on rear port options 2, 4, 6, 7 and 8 only) and "User Display Messages". The page
// shows no values of its own.
class CVyrMiscellaneousPage : public CBasePropertyPage
{
public:
    // pMessages: the sheet's record (not owned).
    CVyrMiscellaneousPage(CSettingsManager& manager, CUserDisplayMsgs* pMessages);

    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnSetCommunicationsConfig();
    void OnSetSecurityMask();
    void OnUserDisplayMessages();

    CUserDisplayMsgs* m_pMessages;
};
} // namespace vyr
