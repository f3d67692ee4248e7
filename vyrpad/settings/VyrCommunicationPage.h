#pragma once

#include "BasePropertyPage.h"

#include "vyrpad/shell/SettingRangeTable.h"

class CCommunication;

namespace vyr
{
// The "Communications" page (template 219): the relay's unit address, the baud and frame of each serial port
// (through the port dialog), the IRIG-B mode, ten network parameters and eight network mode switches, all in the
// sheet's CCommunication. The relay's catalog number disables the ports and panes it lacks. An address of zero is
// refused as it is typed; while the page holds one, no port or value can be changed.
class CVyrCommunicationPage : public CBasePropertyPage
{
public:
    // pCommunication: the sheet's record (not owned).
    CVyrCommunicationPage(CSettingsManager& manager, CCommunication* pCommunication);

    bool OnSetActive() override;
    // Shows where the data came from, every value and which rows the relay's catalog leaves usable.
    void RefreshDisplay();

    // Sends the record with the password; an address of zero or above FFF is refused before anything is sent.
    // Either way the relay state's unit-address text is the record's afterwards.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

    // The last address typed and accepted (1 at first).
    int GetAcceptedUnitAddress() const { return m_nUnitAddress; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnChangeUnitAddress();
    // The typed address: true and taken when it is one; false after its message (none for too long a text).
    bool ValidateUnitAddress();
    // True (after the message, the edit selected) while the page's address is zero: the click is refused.
    bool CheckUnitAddressNotZero();
    void OnSetupPort(int nButton);
    void OnValueClick(int nID);

    CCommunication* m_pCommunication;
    CSettingRangeTable m_ranges;
    int m_nUnitAddress = 1;
    int m_nBaud = 0;
    int m_nFrame = 0;
    bool m_bFilling = false;
};
} // namespace vyr
