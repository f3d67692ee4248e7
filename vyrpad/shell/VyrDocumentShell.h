#pragma once

#include <string>

namespace vyr
{
// What the VYR settings document asks of the windows: a file name to save under, a file error to show, the
// wait cursor. The plug-in's windows implement it; every call has a do-nothing default.
class IVyrDocumentShell
{
public:
    virtual ~IVyrDocumentShell() = default;

    // The save dialog ("VYR Relay Files (*.vyr)", default extension "vyr", an existing file only after the
    // user agreed to replace it), proposing a name; the chosen path, or empty when the user cancelled.
    virtual std::string ChooseSaveFile(const std::string& proposed)
    {
        (void)proposed;
        return {};
    }
    // A file could not be read or written; the text says why.
    virtual void ShowFileError(const std::string& text) { (void)text; }
    virtual void SetWaitCursor(bool bWait) { (void)bWait; }
};
} // namespace vyr
