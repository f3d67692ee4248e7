#pragma once

#include "GlobalRegistersDlg.h"
#include "SettingsPage.h"

// The "Global Register Mapping" page (template 209): how many global registers the relay transmits (a click on
// the value opens the value editor) and "Set Global Registers", which edits the 32 register numbers in the
// register list dialog. Every accepted edit goes straight into the document's CGlobRegMapping.
class CGlobalRegisterPage : public CSettingsPage
{
public:
    static constexpr int kSetRegisters = 2136;
    static constexpr int kSetSecurityMask = 2137; // never shown: the mask is edited on the Miscellaneous page
    static constexpr int kTransmitCount = 2904;

    explicit CGlobalRegisterPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnSetGlobalRegisters();
    void OnTransmitCount();

    CGlobalRegistersDlg m_registersDlg;
};
