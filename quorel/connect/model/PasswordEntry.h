#pragma once

#include <string>

class CQuorelDoc;

// The rules of the "Password" dialog (CPasswordDlg): the form a relay password must have, what an accepted
// password leaves in the document, and the change step that collects a new relay password for the settings
// download. The relay itself decides whether the password is right.
class CPasswordEntry
{
public:
    // The dialog's texts are the string table's: the refusal IDS_WRONG_PASSWORD, the change's refusal
    // IDS_WRONG_PASSWORD_NOT_CHANGED, its caption and labels IDS_CHANGE_PASSWORD_CAPTION, IDS_ENTER_NEW_PASSWORD,
    // IDS_REENTER_NEW_PASSWORD and IDS_RELAY_PASSWORD_LABEL.
    // The change dialog opens with two different texts, so that accepting it unchanged never changes anything.
    static constexpr const char* kPrefilledFirst = "1111";
    static constexpr const char* kPrefilledSecond = "2222";
    static constexpr int kPasswordLength = 4;
    static constexpr int kEditLimit = 15;

    // Exactly 4 characters, each a blank, '0'-'9' or 'A'-'Z' (lower case is refused, not converted).
    static bool IsPasswordForm(const std::string& text);

    // OK of the password dialog: a password of the right form and the remember flag go to the document (true);
    // otherwise nothing is stored (false: the dialog shows "Password Error !" and stays open).
    static bool Accept(CQuorelDoc& doc, const std::string& text, bool bRemember);

    // Whether a relay-writing command must ask: the document does not remember a password.
    static bool MustAsk(const CQuorelDoc& doc);

    // Before the change dialog opens: the configuration's mode word loses bit 14 and every bit above bit 15
    // when it is 0x4000 or more.
    static void PrepareChange(CQuorelDoc& doc);
    // OK of the change dialog: the new password when both texts are equal and of the password form (true),
    // else false (kNotChangedText) with strNewPassword unchanged.
    static bool AcceptNewPassword(const std::string& first, const std::string& second, std::string& strNewPassword);
    // The settings download carries the new relay password instead of the current one.
    static void SendNewPasswordWithConfig(CQuorelDoc& doc, const std::string& strNewPassword);
};
