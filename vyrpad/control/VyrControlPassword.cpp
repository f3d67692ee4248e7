/*
 * Builds the callback that gets the relay password and then starts the caller's wait cursor; it
 * captures both arguments by reference, so they must outlive it.
 */
#include "VyrControlPassword.h"

#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/shell/VyrRelayState.h"

namespace vyr
{
CVyrControlCommands::CPasswordStep VyrSendingPasswordStep(CVyrRelayState& state, std::optional<CWaitCursor>& wait)
{
    return [&state, &wait](std::string& strPassword)
    {
        std::string strNewPassword;
        if (!CVyrPasswordDlg::AskRelayPassword(state.m_passwordMemory, false, strPassword, strNewPassword))
            return false;
        wait.emplace();
        return true;
    };
}
} // namespace vyr
