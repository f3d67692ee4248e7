#pragma once

#include "HistoryState.h"

#include <string>

class CHistorySheet;
class CQuorelDoc;
class CRelayMode;

// What the document asks of the application shell: the steps that need windows, the plug-in or files that
// other parts of the program own. The shell installs one with CQuorelDoc::SetShell; without one the document
// shows nothing, answers every question with Cancel and has no windows to close. Tests script it.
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
    virtual void RegisterCurrentDocument(CQuorelDoc& document) = 0;
    // A plain message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const std::string& text) = 0;
    // The framework's save-changes question for the document of this title.
    virtual ESaveChanges AskSaveChanges(const std::string& title) = 0;
    // Saves the document to its settings file (asking for a name when it has none); true when it was saved.
    virtual bool SaveDocument(CQuorelDoc& document) = 0;
    // A save dialog for one history kind with the proposed file name; the chosen path, empty when cancelled.
    virtual std::string ChooseHistoryFile(const CHistorySaveDialog& dialog, const std::string& proposedName) = 0;
    // Writes one history kind's text file with its history writer; the writer reports its own failures.
    virtual bool WriteHistoryFile(EHistoryKind kind, const std::string& path) = 0;
    // Removes every monitor window registered with the document's first view and destroys it.
    virtual void CloseMonitorWindows() = 0;
    // Destroys the modeless history window.
    virtual void DestroyHistoryWindow(CHistorySheet* pHistorySheet) = 0;
    // Unloads a relay-family plug-in through its mode object; the pointer is not used afterwards.
    virtual void ReleaseModeObject(CRelayMode* pMode) = 0;
    // The catalog number offers DNP 3.0 level 2: build the DNP data paths and load the master point list.
    virtual void LoadMasterPointList() = 0;
};
