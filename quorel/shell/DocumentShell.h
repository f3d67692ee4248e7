#pragma once

#include "HistoryState.h"

#include <optional>
#include <string>

class CHistorySheet;
class CQuorelDoc;
class QWidget;

// What the document asks of the application shell: the steps that need windows, the plug-in or files that
// other parts of the program own. The shell installs one with CQuorelDoc::SetShell; without one the document
// shows nothing, answers every question with Cancel and has no windows to close. Every step does exactly that
// unless a shell overrides it, so a shell (the program's, a test's) overrides only the steps it serves.
class IDocumentShell
{
public:
    enum ESaveChanges
    {
        kSaveYes,
        kSaveNo,
        kSaveCancel,
    };

    virtual ~IDocumentShell() = default;

    // The document became the application's current document (every reset registers it again).
    virtual void RegisterCurrentDocument(CQuorelDoc&) {}
    // A plain message box with an OK button.
    virtual void ShowMessage(const std::string&) {}
    // A warning in a message box with an OK button and the warning icon.
    virtual void ShowWarning(const std::string&) {}
    // A question with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const std::string&) { return false; }
    // The framework's save-changes question for the document of this title.
    virtual ESaveChanges AskSaveChanges(const std::string&) { return kSaveCancel; }
    // The save dialog of a KZR settings file: the filter and default extension of the string table
    // (CQuorelDoc::kSettingsFileFilterId, kSettingsFileExtensionId), explorer style, overwrite prompt, hide read-only,
    // path must exist; the proposed name preset. The chosen path, empty when cancelled.
    virtual std::string ChooseSettingsFile(const std::string&) { return {}; }
    // The framework's failure report of a settings file that could not be opened, read or saved: the text in a
    // message box with the warning icon.
    virtual void ShowFileError(const std::string&) {}
    // Shows the wait cursor while a settings file is read or written (true), and takes it away (false).
    virtual void SetWaitCursor(bool) {}
    // A save dialog for one history kind with the proposed file name; the chosen path, empty when cancelled.
    virtual std::string ChooseHistoryFile(const CHistorySaveDialog&, const std::string&) { return {}; }
    // Writes one history kind's text file with its history writer; the writer reports its own failures.
    virtual bool WriteHistoryFile(EHistoryKind, const std::string&) { return false; }
    // Removes every monitor window registered with the document's first view and destroys it.
    virtual void CloseMonitorWindows() {}
    // Destroys the modeless history window.
    virtual void DestroyHistoryWindow(CHistorySheet*) {}
    // Destroys the view's KZR settings sheet, when one is open.
    virtual void CloseSettingsSheet() {}
    // The catalog number offers DNP 3.0 level 2: build the DNP data paths and load the master point list.
    virtual void LoadMasterPointList() {}
    // Puts a main menu on the main window (IDR_MAINFRAME 128 KZR, IDR_VYRMENU 129, IDR_LMOXMENU 130); the KZR menu with
    // the fault-recorder titles when the document's firmware has the recorder.
    virtual void SetMainMenu(int) {}
    // The document's first view: the parent of a plug-in's settings sheet. Null when there is none.
    virtual QWidget* GetFirstView() { return nullptr; }
    // The UCA authentication value configured for this installation (profile entry
    // ProfileKeys::kUcaAuthentication), or none when none is configured: the records then start with the value
    // relays are delivered with. A secret: never logged, shown or written anywhere but the relay and its record.
    virtual std::optional<std::string> GetUcaAuthentication() { return std::nullopt; }
};
