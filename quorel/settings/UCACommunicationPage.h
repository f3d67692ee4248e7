#pragma once

#include "SettingsPage.h"

// The "UCA Communications" page (template 309): the document's UCA network settings (application association,
// OSI selectors and addresses, transport timers and limits, GOOSE addresses, IP address). A click on a value
// opens the Enter String dialog with the field's check; the IP address is typed in its control. The
// authentication value is never shown: its field shows one '*' per character, and an entry left as the mask
// changes nothing.
class CUCACommunicationPage : public CSettingsPage
{
public:
    explicit CUCACommunicationPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void EditField(int nID);
    void OnFieldChangedIpAddress();
};
