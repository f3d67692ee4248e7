#pragma once

#include "quorel/shell/DocumentShell.h"

class CQuorelApp;

// The document's way to the program's windows: message boxes, file choosers, the wait cursor, the profile's
// values, the view's windows and the relay-family selection, all through the application object and the
// user-interface seams.
class CAppDocumentShell : public IDocumentShell
{
public:
    explicit CAppDocumentShell(CQuorelApp& app) : m_app(app) {}

    // The framework's question before a modified document is replaced or closed.
    static std::string SaveChangesText(const std::string& title);

    void RegisterCurrentDocument(CQuorelDoc& document) override;
    void ShowMessage(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;
    ESaveChanges AskSaveChanges(const std::string& title) override;
    std::string ChooseSettingsFile(const std::string& proposedName) override;
    void ShowFileError(const std::string& text) override;
    void SetWaitCursor(bool bWait) override;
    std::string ChooseHistoryFile(const CHistorySaveDialog& dialog, const std::string& proposedName) override;
    bool WriteHistoryFile(EHistoryKind kind, const std::string& path) override;
    void CloseMonitorWindows() override;
    void DestroyHistoryWindow(CHistorySheet* pHistorySheet) override;
    void CloseSettingsSheet() override;
    void LoadMasterPointList() override;
    void SetMainMenu(int nMenuId) override;
    QWidget* GetFirstView() override;
    std::optional<std::string> GetUcaAuthentication() override;

private:
    CQuorelApp& m_app;
    int m_nWaitDepth = 0;
};
