#pragma once

#include "vyrpad/control/model/VyrControlCommands.h"

#include "platform/ui/WaitCursor.h"

#include <optional>

namespace vyr
{
class CVyrRelayState;

// The relay password step of the control dialogs (the remembered password, or the password dialog without its
// change option); once a password is given the wait cursor shows in wait until the caller's send is over.
CVyrControlCommands::CPasswordStep VyrSendingPasswordStep(CVyrRelayState& state, std::optional<CWaitCursor>& wait);
} // namespace vyr
