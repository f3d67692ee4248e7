#pragma once

#include "vyrpad/shell/VyrDocumentShell.h"

#include <functional>

class QWidget;

namespace vyr
{
// The settings document's windows while the settings sheet uses it: its file errors in a warning box over the
// sheet, the wait cursor of its reads and saves, and the save dialog when a file has to be saved under another
// name.
class CSheetDocumentShell : public IVyrDocumentShell
{
public:
    // owner: the window the boxes and the save dialog belong to now (null while the sheet has none).
    explicit CSheetDocumentShell(std::function<QWidget*()> owner) : m_owner(std::move(owner)) {}

    std::string ChooseSaveFile(const std::string& proposed) override;
    void ShowFileError(const std::string& text) override;
    void SetWaitCursor(bool bWait) override;

private:
    std::function<QWidget*()> m_owner;
};
} // namespace vyr
