#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The "Password" dialog (template 168): asks for the relay password before a relay write, checks its form,
// leaves it (and whether to remember it for the rest of the connection) in the document, and, when the caller
// allows it, collects a new relay password through the "Enter String" dialog.
class CPasswordDlg : public CDialog
{
public:
    explicit CPasswordDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // What every relay-writing command does first: asks unless the document remembers a password. False when
    // the user cancelled (the command is abandoned). bAllowChange offers "Change Password" (the settings
    // download); a new relay password then goes to the configuration record for the download to send.
    static bool AskRelayPassword(CQuorelDoc& doc, bool bAllowChange = false, QWidget* pParentWnd = nullptr);

    int m_bAllowChange = 0;       // set by the caller: offer the password change box
    std::string m_strNewPassword; // filled only by a successful change step
    std::string m_strPassword;    // edit 1346
    int m_bRemember = 0;          // check box 4142

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnRememberPassword();

private:
    // The change step: true when a new password was taken.
    bool ChangePassword();

    CQuorelDoc& m_doc;
    int m_bChange = 0; // check box 2776
};
