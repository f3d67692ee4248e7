#pragma once

#include "quorel/frame/FrameApplication.h"
#include "quorel/frame/QuorelView.h"

#include "platform/CmdTarget.h"

#include <memory>
#include <string>
#include <vector>

class CAppDocumentShell;
class CControlCommands;
class CCurveProfileCommands;
class CFileCommands;
class CHistoryCommands;
class CCaptureCommands;
class CPlugInCommands;
class CMonitorCommands;
class CSettingsCommands;
class CMainFrame;
class CQuorelDoc;
class CQuorelView;
class CRecentFileList;
class IConnectionDialogs;
class IOleServices;

// The program's application object: start-up (OLE, the probe library, the profile, the document with its frame
// and view, the window's placement, the start-up choice of off-line, direct or remote work), the
// connection-mode commands of the menus, New Session, the About box, and the release of the libraries at exit.
// The frame routes the commands that its view and itself do not take to it.
class CQuorelApp : public CCmdTarget, public IFrameApplication
{
public:
    // The services the start-up needs that other parts of the program provide; not owned, they must outlive
    // the application object.
    CQuorelApp(IOleServices& ole, IConnectionDialogs& connections);
    ~CQuorelApp() override;
    CQuorelApp(const CQuorelApp&) = delete;
    CQuorelApp& operator=(const CQuorelApp&) = delete;

    // Starts the program with its command-line arguments (without the program's name). False: the program ends
    // (OLE failed with its message, the probe library is missing or incomplete without one, or a plug-in asked
    // to end). True with no window when OLE started the program for embedding or automation.
    bool InitInstance(const std::vector<std::string>& arguments);
    // Releases the probe's message object and every library the program loaded.
    void ExitInstance();

    // The start-up loop (also New Session's): the operating-mode dialog until a choice succeeds, then, for a
    // KZR relay on line, its unit name. 0 when the link could not be opened afterwards, else 1.
    int RunStartupModeLoop();

    static constexpr const char* kCloseMonitorsText = "Close Monitoring windows before changing Unit Address.";

    // The connection-mode commands and the About box.
    void OnAppAbout();
    void OnSetCommPort();
    void OnDirectAccess() { OnSetCommPort(); }
    void OnLmoxDirectAccess();
    void OnSetUnitAddress();
    void OnRemoteAccess();
    void OnOffline();
    void OnLmoxOffline();
    void OnNewSession();
    void OnLmoxNewSession();

    // Puts a menu (128, 129, 130) on the main window, with the fault-recorder titles the document's firmware
    // calls for.
    void SetMainMenu(int nMenuId);

    // The current document (set by the document on each reset), the frame and the view; null before start-up.
    CQuorelDoc* GetCurrentDocument() const { return m_pCurrentDoc; }
    void SetCurrentDocument(CQuorelDoc* pDoc) { m_pCurrentDoc = pDoc; }
    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CQuorelView* GetView() const { return m_pView; }
    // The settings sheet the view hosts (main installs the KZR settings sheet); without one the view hosts a
    // plain sheet. Set before InitInstance.
    void SetSettingsSheetFactory(CQuorelView::CSheetFactory factory) { m_fnSettingsSheet = std::move(factory); }
    CRecentFileList& GetRecentFiles() const { return *m_pRecentFiles; }
    bool IsEmbedded() const { return m_bEmbedded; }

    // IFrameApplication.
    bool GetPlacementFlag() const override { return m_bPlacement; }
    void ClearPlacementFlag() override { m_bPlacement = false; }
    void HangUpModem() override;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void CreateDocumentWindows();
    // The off-line start dialog 145 with the first relay type preset; true when it set the document up.
    bool RunOffLineStart();
    void CloseSettingsSheet();

    // The update entry of the application's commands: their menu rule.
    void OnUpdateByRule(CCmdUI* pCmdUI);

    IOleServices& m_ole;
    IConnectionDialogs& m_connections;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    std::unique_ptr<CAppDocumentShell> m_pShell;
    std::unique_ptr<CQuorelDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
    CQuorelView* m_pView = nullptr; // owned by the frame
    CQuorelView::CSheetFactory m_fnSettingsSheet;
    // The areas' command handlers on the frame's command route.
    std::unique_ptr<CFileCommands> m_pFileCommands;
    std::unique_ptr<CSettingsCommands> m_pSettingsCommands;
    std::unique_ptr<CMonitorCommands> m_pMonitorCommands;
    std::unique_ptr<CControlCommands> m_pControlCommands;
    std::unique_ptr<CHistoryCommands> m_pHistoryCommands;
    std::unique_ptr<CCaptureCommands> m_pCaptureCommands;
    std::unique_ptr<CPlugInCommands> m_pPlugInCommands;
    std::unique_ptr<CCurveProfileCommands> m_pCurveProfileCommands;
    CQuorelDoc* m_pCurrentDoc = nullptr;
    bool m_bPlacement = false;
    bool m_bEmbedded = false;
};
