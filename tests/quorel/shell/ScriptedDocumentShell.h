/*
 * Implements the document shell with no user interface behind it. A test sets the answer fields,
 * runs document code against the object, then compares m_log with the exact strings and order it
 * expects, so a changed prefix breaks those tests. GetFirstView and GetUcaAuthentication answer
 * without adding a log line. Answers stay in force until the test changes them, and the log grows
 * until the test clears it.
 */
#pragma once

#include "platform/ResourceModule.h"
#include "quorel/shell/DocumentShell.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The application shell as a test scripts it: answers given in advance, every call written to a log.
class CScriptedDocumentShell : public IDocumentShell
{
public:
    void RegisterCurrentDocument(CQuorelDoc& document) override
    {
        m_pCurrent = &document;
        m_log.push_back("register");
    }
    void ShowMessage(const std::string& text) override { m_log.push_back("message: " + text); }
    void ShowWarning(const std::string& text) override { m_log.push_back("warning: " + text); }
    bool AskOkCancel(const std::string& text) override
    {
        m_log.push_back("ask: " + text);
        return m_bOk;
    }
    ESaveChanges AskSaveChanges(const std::string& title) override
    {
        m_log.push_back("save changes? " + title);
        return m_eSaveAnswer;
    }
    std::string ChooseSettingsFile(const std::string& proposedName) override
    {
        m_log.push_back("choose settings file [" + proposedName + "]");
        return m_strSettingsFile;
    }
    void ShowFileError(const std::string& text) override { m_log.push_back("file error: " + text); }
    std::string ChooseHistoryFile(const CHistorySaveDialog& dialog, const std::string& proposedName) override
    {
        m_log.push_back("choose: " + LoadString(unsigned(dialog.m_nTitleId)) + " [" + proposedName + "]");
        // The lookup uses find because operator[] would add an entry for the kind asked about. A
        // kind without an entry yields an empty path.
        const auto it = m_chosenPaths.find(dialog.m_eKind);
        return it == m_chosenPaths.end() ? std::string() : it->second;
    }
    bool WriteHistoryFile(EHistoryKind kind, const std::string& path) override
    {
        // No file is created. The pair is recorded and success is returned each time, so this
        // shell cannot play a failed write.
        m_written.emplace_back(kind, path);
        m_log.push_back("write: " + path);
        return true;
    }
    void CloseMonitorWindows() override { m_log.push_back("close monitors"); }
    void DestroyHistoryWindow(CHistorySheet* pHistorySheet) override
    {
        m_pDestroyedHistory = pHistorySheet;
        m_log.push_back("destroy history");
    }
    void LoadMasterPointList() override { m_log.push_back("load master point list"); }
    void SetMainMenu(int nMenuId) override { m_log.push_back("menu " + std::to_string(nMenuId)); }
    QWidget* GetFirstView() override { return m_pView; }
    std::optional<std::string> GetUcaAuthentication() override { return m_strUcaAuthentication; }

    // Answers.
    bool m_bOk = true;
    // With this default a modified document refuses to close until a test picks another answer.
    ESaveChanges m_eSaveAnswer = kSaveCancel;
    std::string m_strSettingsFile; // the settings file the save dialog answers with; empty: Cancel
    // While this is unset the document keeps the value its own record starts with. A value set
    // here is taken at the next ResetToDefaults.
    std::optional<std::string> m_strUcaAuthentication;
    std::map<EHistoryKind, std::string> m_chosenPaths;
    QWidget* m_pView = nullptr;

    // What happened.
    std::vector<std::string> m_log;
    std::vector<std::pair<EHistoryKind, std::string>> m_written;
    CQuorelDoc* m_pCurrent = nullptr;
    CHistorySheet* m_pDestroyedHistory = nullptr;
};
