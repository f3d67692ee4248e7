#pragma once

#include "platform/ui/Dialog.h"

#include <string>

namespace vyr
{
class CVyrPasswordMemory;

// The VYR "Password" dialog (template 168): asks for the relay password before a relay write, checks its form,
// leaves it (when "Remember Password" is ticked) in the mode object's memory, and, when the caller allows it,
// collects a new relay password through the "Enter String" dialog.
class CVyrPasswordDlg : public CDialog
{
public:
    explicit CVyrPasswordDlg(CVyrPasswordMemory& memory, QWidget* pParentWnd = nullptr);

    // What every relay-writing operation does first: takes the remembered password, or asks for one. False when
    // the user cancelled (the operation ends before any relay traffic). With bAllowChange the dialog offers
    // "Change Password", and strNewPassword receives a new password (empty when none was given).
    static bool AskRelayPassword(CVyrPasswordMemory& memory, bool bAllowChange, std::string& strPassword,
                                 std::string& strNewPassword, QWidget* pParentWnd = nullptr);

    int m_bAllowChange = 0;       // set by the caller: offer the change-password box
    std::string m_strNewPassword; // filled only by a successful change step
    std::string m_strPassword;    // edit 1346
    int m_bRemember = 0;          // check box 4142

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // The change step: true when a new password was taken.
    bool ChangePassword();

    CVyrPasswordMemory& m_memory;
    int m_bChange = 0; // check box 2776
};
} // namespace vyr
