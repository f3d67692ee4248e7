#pragma once

#include "platform/ui/FrameWnd.h"

#include <string>

class CQuorelDoc;
class IFrameApplication;

// The program's main window: the menu of the relay family in use, six status panes that show the connection
// and the identity of the relay (from the document's display texts, partly from a loaded plug-in), a smallest
// size of 800 x 580, its placement kept in the profile while start-up has placed it, and the close handling:
// refused while a transfer runs, uploaded history offered for saving, the save question, the modem hung up.
// The document's title is not part of the caption.
class CMainFrame : public CFrameWnd
{
public:
    static constexpr int kMinTrackWidth = 800;
    static constexpr int kMinTrackHeight = 580;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The document and the application object the window reads and asks; not owned. Without a document the
    // panes keep their texts and closing asks nothing; without the application nothing is placed or hung up.
    void SetDocument(CQuorelDoc* pDoc) { m_pDoc = pDoc; }
    void SetApplication(IFrameApplication* pApp) { m_pApp = pApp; }

    // Creates the window's parts: the status bar with its panes, the keys, the smallest size. False when the
    // status bar cannot be made (a pane's string is missing).
    bool Create();

    // Puts menu nMenuId (128, 129 or 130) on the window, for menu 128 with the fault-recorder titles when the
    // firmware has the recorder. False when there is no such menu.
    bool SetMainMenu(int nMenuId, float fFirmware);
    int GetMainMenuId() const { return m_nMenuId; }

    // Shows the window where the profile says, as start-up does: "MinMax" 2 minimised, 3 normal at the stored
    // rectangle, anything else maximised.
    void RestorePlacement();

    // The text of a status pane for the document.
    static std::string PaneText(int nPaneID, const CQuorelDoc& doc);

protected:
    void OnClose() override;
    bool CanCloseFrame() override;
    void OnSize(int nType, int cx, int cy) override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnUpdatePane(CCmdUI* pCmdUI);
    void OnHelpFinder();
    void OnContextHelp();
    void SavePlacement(bool bWithRectangle);

    CQuorelDoc* m_pDoc = nullptr;
    IFrameApplication* m_pApp = nullptr;
    int m_nMenuId = 0;
};
