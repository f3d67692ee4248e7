#pragma once

#include <string>

namespace vyr
{
class CVyrPasswordMemory;

// The rules of the VYR "Password" dialog (CVyrPasswordDlg): the form a relay password must have, what an
// accepted password leaves in the mode object, and the change step that collects a new relay password. The relay
// itself decides whether the password is right.
class CVyrPasswordEntry
{
public:
    // The dialog's texts are the plug-in's string table's (IDS_PASSWORD_ERROR, IDS_PASSWORD_NOT_CHANGED,
    // IDS_CHANGE_PASSWORD, IDS_RELAY_PASSWORD_CHANGE and the change dialog's labels).
    // The change dialog opens with two different texts, so that accepting it unchanged never changes anything.
    static constexpr const char* kPrefilledFirst = "1111";
    static constexpr const char* kPrefilledSecond = "2222";
    static constexpr int kPasswordLength = 4;
    static constexpr int kEditLimit = 15;

    // Exactly 4 characters, each a blank, '0'-'9' or 'A'-'Z' (lower case is refused, not converted).
    static bool IsPasswordForm(const std::string& text);
    // OK of the password dialog: a password of the right form and the remember flag go to the mode object's
    // memory (true); otherwise nothing is stored (false).
    static bool Accept(CVyrPasswordMemory& memory, const std::string& text, bool bRemember);
    // OK of the change step: the new password when both texts are equal and of the password form (true), else
    // false with strNewPassword unchanged.
    static bool AcceptNewPassword(const std::string& first, const std::string& second, std::string& strNewPassword);
};
} // namespace vyr
