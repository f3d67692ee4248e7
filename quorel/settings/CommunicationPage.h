#pragma once

#include "SettingsPage.h"

#include "quorel/settings/model/SheetTransfer.h"

// The "Communications" page (template 196): the relay's unit address, the baud and frame of each of its serial
// ports (through the port baud and frame dialog), the IRIG-B input, ten network parameters and eight network
// mode switches, all in the document's CCommunication. The catalog number's rear port option greys the ports
// the relay lacks. The page offers the transfers the check of its unit address and the address it holds: the
// link takes that address only after the relay accepted the communications settings.
class CCommunicationPage : public CSettingsPage, public ICommunicationPageHooks
{
public:
    explicit CCommunicationPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

    // The unit-address edit's text: true when it was taken (the page's address set); false with the message
    // shown when it was refused.
    bool ValidateUnitAddress() override;
    int GetUnitAddress() const override { return m_nUnitAddress; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    // bTyping: a change the user is still typing, where a short text of zeros is not worth a message.
    bool CheckUnitAddress(bool bTyping);
    void OnChangeUnitAddress();
    // The page's address is 0: the message, the edit selected; true.
    bool IsUnitAddressZero();
    void OnSetupPort(int nButton);
    void OnValueClick(int nID);

    int m_nUnitAddress = 0;
    int m_nLastFrame = 0; // the frame index of the last port word decoded on this page
    bool m_bFilling = false;
};
