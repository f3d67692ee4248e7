#pragma once

#include <string>

namespace vyr
{
// The relay password the mode object remembers for later relay writes once the user ticked "Remember Password",
// for as long as the relay stays connected: going off line and unloading the plug-in forget it.
class CVyrPasswordMemory
{
public:
    // Whether a relay write must ask for the password.
    bool MustAsk() const { return m_bRemember == 0; }
    // What the password dialog accepted: the password is kept only when it is to be remembered.
    void Store(const std::string& password, bool bRemember);
    // Forgets the password: its characters are overwritten before the text is released.
    void Forget();

    int m_bRemember = 0;
    std::string m_strPassword;
};
} // namespace vyr
