#pragma once

#include "AreaCommands.h"

// The commands of the File, Edit and Help menus of the three main menus that are not the application's: exports
// and imports, the sibling programs, Copy and Paste, the view's printing, and the framework's Exit and Help Topics.
// The sibling programs start from the installed programs folder. Each item takes its menu rule; the other windows of
// these commands are not part of the program yet. The save key (Ctrl+S, no menu item) saves the document, asking for a
// file name when it has none yet.
class CFileCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

    static constexpr const char* kProgramNotFoundText = "Could not open application.  File not found.";

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnFileSave();
    // Print and Print Preview of the view, which draws nothing itself (its windows print their own reports): the
    // document prints as one empty sheet on the printer the user picks.
    void OnFilePrint();
    void OnFilePrintPreview();
    // The sibling programs: the fault-point program gets the link settings in the profile first; a program missing
    // from the installed programs folder is reported.
    void OnLaunchSibling(int nID);
    // Objects of other programs cannot be embedded on this platform: inserting one always fails, with the message
    // of a failed creation.
    void OnInsertObject();
    // Copy and Paste of the settings group whose page is active in the view's settings sheet.
    void OnEditCopy();
    void OnEditPaste();
};
