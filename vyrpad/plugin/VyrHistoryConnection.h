#pragma once

namespace vyr
{
class CVyrMode;

// Connects the history sheet's Upload, Save and Read to the history operations over the mode object's protocol
// proxy, its relay texts and the program's message boxes and file chooser.
void ConnectVyrHistoryOperations(CVyrMode& mode);
} // namespace vyr
