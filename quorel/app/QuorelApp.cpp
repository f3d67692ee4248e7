/*
 * Runs the program from start to exit: it creates the document, the main window, the view and the
 * command handlers, asks for an operating mode, and later serves the connection, session and about
 * commands. Commands that connect share one path: a dialog finds the relay, the settings sheet is
 * closed, and the document then completes the connection. The document holds the state these steps
 * share, such as the port settings, the remote flag and the exit request, while the link slots
 * hold the port and library handles. InitInstance must come before ExitInstance, which releases
 * things in dependency order.
 */
#include "QuorelApp.h"

#include "AppDocumentShell.h"
#include "OleServices.h"
#include "RecentFileList.h"
#include "quorel/connect/ConnectionDialogs.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/start/OffLineStartDlg.h"
#include "resources/quorel/Resource.h"

#include "quorel/capture/CaptureCommands.h"
#include "quorel/capture/CurveProfileCommands.h"
#include "quorel/control/ControlCommands.h"
#include "quorel/frame/AboutDlg.h"
#include "quorel/frame/FileCommands.h"
#include "quorel/frame/MainFrame.h"
#include "quorel/frame/PlugInCommands.h"
#include "quorel/frame/model/MenuRules.h"
#include "quorel/history/HistoryCommands.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/monitor/MeteringWindows.h"
#include "quorel/monitor/MonitorCommands.h"
#include "quorel/records/Config.h"
#include "quorel/settings/SettingsCommands.h"
#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/OperatingModeDlg.h"
#include "quorel/start/model/RelayTypeChoice.h"

#include "platform/CmdUI.h"
#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Profile.h"
#include "platform/ui/WaitCursor.h"

#include <cstdio>

namespace
{
constexpr int kRecentFiles = 4;

// Results of the relay link's open that count as success: opened now, or open already.
bool LinkOpened(int nResult)
{
    return nResult == kPortInfoOpened || nResult == kPortInfoAlreadyOpen;
}
} // namespace

CQuorelApp::CQuorelApp(IOleServices& ole, IConnectionDialogs& connections)
    : m_ole(ole), m_connections(connections), m_pRecentFiles(std::make_unique<CRecentFileList>(kRecentFiles))
{
    // Marks the shared slot as having no open port before any link code can look at it.
    AppLinkSlots().m_hCommPort = kInvalidPortHandle;
}

CQuorelApp::~CQuorelApp()
{
    // The frame goes first: it reads the document and routes commands to the handlers until it is gone.
    m_pFrame.reset();
    // The shell is still alive here, and the document was given a bare pointer to it.
    m_pDoc.reset();
}

// Returns false when the program is to end: OLE or the probe is not available, or the user left
// during the mode question. The windows are made only after both checks have passed.
bool CQuorelApp::InitInstance(const std::vector<std::string>& arguments)
{
    if (!m_ole.Initialize())
    {
        MessageBox(LoadString(IDS_OLE_INIT_FAILED));
        return false;
    }
    // Without the probe no relay can be identified: the program ends at once, without a message.
    if (LoadUnitprobe() == 0)
        return false;

    m_pRecentFiles->ReadList(CProfile::App());
    CreateDocumentWindows();
    m_ole.ConnectTemplate();

    // A start for embedding stops here with success: it gets no new document, no restored
    // placement and no operating-mode question.
    if (m_ole.IsEmbeddingRequest(arguments))
    {
        m_ole.RegisterClassFactories();
        m_bEmbedded = true;
        return true;
    }
    m_ole.UpdateRegistry();
    // A file named on the command line is not opened: every start begins with a new document.
    m_pDoc->OnNewDocument();
    // Cleared after OnNewDocument, so an untouched new document does not count as changed.
    m_pDoc->SetModifiedFlag(false);

    m_pFrame->RestorePlacement();
    m_pFrame->update();
    // Comes before the mode loop, which may already read a relay's configuration.
    ProtoInitializeMsgObj();

    RunStartupModeLoop();

    // The document's exit request decides here, not the loop's return value; any value but 0 ends
    // the start.
    if (m_pDoc->GetExitRequest() != 0)
    {
        m_pFrame->hide();
        return false;
    }
    // Reached only when a normal start has run to its end, not by an embedded start or an early
    // exit.
    m_bPlacement = true;
    CProfile::App().Write(ProfileKeys::kSettingsPage, 0);
    return true;
}

// The order follows the pointers handed on: the shell before the document, the document before the
// frame, view and handlers, and the view before each AttachView.
void CQuorelApp::CreateDocumentWindows()
{
    m_pShell = std::make_unique<CAppDocumentShell>(*this);
    m_pDoc = std::make_unique<CQuorelDoc>(m_pShell.get());
    m_pFrame = std::make_unique<CMainFrame>();
    m_pFrame->SetDocument(m_pDoc.get());
    m_pFrame->SetApplication(this);
    if (!m_pFrame->Create())
        std::fprintf(stderr, "the main window's status bar could not be made\n");
    // setCentralWidget hands the view to the frame, which deletes it, so m_pView must not be
    // deleted here. The view refers to the document, which therefore has to outlive the frame.
    m_pView = new CQuorelView(*m_pDoc, m_pFrame.get());
    m_pFrame->setCentralWidget(m_pView);
    if (m_fnSettingsSheet)
        m_pView->SetSheetFactory(m_fnSettingsSheet);
    m_pView->SetMonitorFactory(&CreateMeteringMonitor);
    m_pFileCommands = std::make_unique<CFileCommands>(*m_pDoc);
    m_pSettingsCommands = std::make_unique<CSettingsCommands>(*m_pDoc, m_pView->m_bNormalView);
    m_pMonitorCommands = std::make_unique<CMonitorCommands>(*m_pDoc);
    m_pControlCommands = std::make_unique<CControlCommands>(*m_pDoc);
    m_pHistoryCommands = std::make_unique<CHistoryCommands>(*m_pDoc);
    m_pCaptureCommands = std::make_unique<CCaptureCommands>(*m_pDoc);
    m_pFileCommands->AttachView(m_pView);
    m_pSettingsCommands->AttachView(m_pView);
    m_pMonitorCommands->AttachView(m_pView);
    m_pControlCommands->AttachView(m_pView);
    m_pPlugInCommands = std::make_unique<CPlugInCommands>(*m_pDoc);
    m_pPlugInCommands->AttachView(m_pView);
    m_pCurveProfileCommands = std::make_unique<CCurveProfileCommands>(*m_pDoc);
    m_pCurveProfileCommands->AttachView(m_pView);
    // The frame receives bare pointers to the handlers and to this object, so they must stay alive
    // as long as it can route commands.
    m_pFrame->SetCommandRoute({m_pFileCommands.get(), m_pSettingsCommands.get(), m_pMonitorCommands.get(),
                               m_pControlCommands.get(), m_pHistoryCommands.get(), m_pCaptureCommands.get(),
                               m_pPlugInCommands.get(), m_pCurveProfileCommands.get()},
                              {this});
    SetMainWindow(m_pFrame.get());
    SetMainMenu(IDR_MAINFRAME);
    // Comes last, so that the view's first update finds its factories, the command route and the
    // menu in place.
    m_pView->OnInitialUpdate();
}

void CQuorelApp::ExitInstance()
{
    m_pRecentFiles->WriteList(CProfile::App());
    // A plug-in's mode object ends before its library goes.
    if (m_pDoc)
        m_pDoc->ReleaseModeObject();
    PlugInLibraries().FreeAll();
    // The message object goes while the protocol libraries are still loaded.
    ProtoDeleteMsgObj();
    FreeProtocolLibraries();
    // The handles are cleared because they would otherwise name libraries that have just been
    // freed.
    AppLinkSlots().m_hKzrProtocol = nullptr;
    AppLinkSlots().m_hVyrProtocol = nullptr;
    AppLinkSlots().m_hLmoxProtocol = nullptr;
    UnloadUnitprobe();
}

void CQuorelApp::SetMainMenu(int nMenuId)
{
    // The document exists before the frame, so a menu request without a frame is simply dropped;
    // CreateDocumentWindows sets the menu once both are there.
    if (m_pFrame)
        m_pFrame->SetMainMenu(nMenuId, m_pDoc ? m_pDoc->m_model.m_fFirmware : 0.0f);
}

// The leading :: reaches the link's free function; without it the method would call itself.
void CQuorelApp::HangUpModem()
{
    ::HangUpModem();
}

// True means an off-line session has started; false means the dialog was cancelled and the
// document has not been started off-line, so the caller can offer another way in.
bool CQuorelApp::RunOffLineStart()
{
    COffLineStartDlg dlg(*m_pDoc, m_pFrame.get());
    dlg.m_strVersion = LoadString(IDS_VERSION);
    dlg.m_nRelayType = kChoiceKzr6100;
    if (dlg.DoModal() != IDOK)
        return false;
    m_pDoc->StartOffLine();
    // Only a session begun from a file has a path worth adding to the recent files.
    if (m_pDoc->m_bOpenedFromFile != 0)
        m_pRecentFiles->Add(m_pDoc->m_astrPath[0]);
    return true;
}

// Asks for the operating mode until one is carried through; cancelling the dialog behind a mode
// brings the question back. Afterwards, for certain relays that are on line, it opens the link
// once more to read the unit name. The result is 0 only when that link cannot be opened.
int CQuorelApp::RunStartupModeLoop()
{
    CQuorelDoc& doc = *m_pDoc;
    for (bool bDone = false; !bDone;)
    {
        // A new dialog each round, so direct access is preselected again after a failed attempt.
        COperatingModeDlg dlg(m_pFrame.get());
        dlg.m_nMode = COperatingModeDlg::kDirectAccess;
        dlg.m_strVersion = LoadString(IDS_VERSION);
        if (dlg.DoModal() != IDOK)
        {
            // This leaves the loop but not the method: the test below still runs and returns at
            // once when the document is off line.
            m_pFrame->PostClose();
            break;
        }
        switch (dlg.m_nMode)
        {
        case COperatingModeDlg::kOffLine:
            bDone = RunOffLineStart();
            break;
        case COperatingModeDlg::kDirectAccess:
            if (m_connections.RunCommPortSetup(doc, doc.m_commPort.m_nUnitAddress) == IDOK)
            {
                // The argument tells whether the connection is remote: false here, true in
                // OnRemoteAccess.
                doc.FinishConnection(false);
                bDone = true;
            }
            break;
        case COperatingModeDlg::kRemoteAccess:
            if (m_connections.RunModemLocation(doc) == IDOK)
            {
                doc.GoOnLineRemote();
                bDone = true;
            }
            break;
        default:
            break; // no mode chosen: asked again
        }
    }

    const std::string& catalog = doc.m_model.m_strCatalog;
    const int nType = doc.m_model.m_nRelayType;
    // The name is read only on line, with a relay type from 1 to 8 and '0' as the third character
    // of the catalog number. The length is tested before catalog[2] is read, so a two-character
    // number returns here.
    if (doc.m_model.m_bOnLine == 0 || catalog.size() < 3 || catalog[2] != '0' || nType < 1 || nType > 8)
        return 1;

    if (!LinkOpened(OpenRelayLink(doc.m_commPort, doc.m_bRemote != 0)))
    {
        MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        return 0;
    }
    CConfig config;
    // The record is prepared from the document before the protocol fills it.
    config.Initialize(doc);
    // A failed read leaves the unit name as the connection left it: the fresh record holds no name of the relay.
    bool bRead = false;
    {
        // The inner block ends the wait cursor as soon as the read is over.
        CWaitCursor wait;
        bRead = ProtoGetConfig(&config) != 0;
    }
    if (bRead)
        doc.TakeUnitName(config);
    // Closed whether or not the read succeeded.
    CloseRelayLink(doc.m_bRemote != 0);
    return 1;
}

void CQuorelApp::CloseSettingsSheet()
{
    // Does nothing without a sheet, so callers may call it twice, as OnRemoteAccess can.
    if (m_pView && m_pView->HasSettingsSheet())
        m_pView->CloseSettingsSheet();
}

void CQuorelApp::OnSetCommPort()
{
    CQuorelDoc& doc = *m_pDoc;
    // The dialog asked to save what the user had before the relay entered the document, which it has made anew.
    if (m_connections.RunCommPortSetup(doc, doc.m_commPort.m_nUnitAddress) != IDOK)
        return;
    // The sheet is closed only after the dialog succeeded; a cancel leaves it open with the old
    // connection.
    CloseSettingsSheet();
    m_pDoc->FinishConnection(false);
}

void CQuorelApp::OnLmoxDirectAccess()
{
    CQuorelDoc& doc = *m_pDoc;
    if (m_connections.RunCommPortSetup(doc, doc.m_commPort.m_nUnitAddress) != IDOK)
        return;
    CloseSettingsSheet();
    doc.GoOnLineLmox();
}

void CQuorelApp::OnSetUnitAddress()
{
    CQuorelDoc& doc = *m_pDoc;
    // Refused before anything changes while monitor windows are open.
    if (m_pView && m_pView->GetMonitorCount() > 0)
    {
        MessageBox(kCloseMonitorsText);
        return;
    }
    // The dialog works with the document itself, so its port settings are copied first and put
    // back on a cancel. The new address stays in a local variable until IDOK.
    CCommPortInfo saved;
    saved.Copy(doc.m_commPort);
    int nUnitAddress = doc.m_commPort.m_nUnitAddress;
    if (m_connections.RunUnitAddress(doc, nUnitAddress) != IDOK)
    {
        doc.m_commPort.Copy(saved);
        return;
    }
    doc.m_commPort.m_nUnitAddress = nUnitAddress;
    // The save question came in the dialog, before the relay that answered entered the document.
    CloseSettingsSheet();
    // A new address keeps the kind of connection, direct or remote.
    m_pDoc->FinishConnection(doc.m_bRemote != 0);
}

void CQuorelApp::OnRemoteAccess()
{
    CQuorelDoc& doc = *m_pDoc;
    // A plug-in's settings sheet holds its settings: it stays until a relay that answers replaces the mode
    // object, whose unloading asks to save them. Closed before the call, they would be gone without a question.
    if (!doc.HasModeObject())
        CloseSettingsSheet();
    if (m_connections.RunModemLocation(doc) != IDOK)
        return;
    CloseSettingsSheet();
    m_pDoc->FinishConnection(true);
}

void CQuorelApp::OnOffline()
{
    // The modem is hung up before the document goes off line, while the remote flag still
    // describes the connection.
    if (m_pDoc->m_bRemote)
        ::HangUpModem();
    m_pDoc->GoOffline();
    // Unlike the connecting commands, going off line keeps the settings sheet open and only
    // refreshes it.
    if (m_pView && m_pView->HasSettingsSheet())
        m_pView->GetSettingsSheet()->UpdateDisplay();
}

void CQuorelApp::OnLmoxOffline()
{
    if (m_pDoc->m_bRemote)
        ::HangUpModem();
    m_pDoc->GoOfflineLmox();
    // Tested after GoOfflineLmox, so the link is closed here only if a mode object is still
    // present then.
    if (m_pDoc->HasModeObject())
        CloseRelayLink(false);
}

void CQuorelApp::OnNewSession()
{
    CQuorelDoc& doc = *m_pDoc;
    // Uploaded histories are offered for saving before the shared path starts a new session; with
    // a mode object this step is left out.
    if (!doc.HasModeObject() && doc.HasUploadedHistory())
        doc.SaveHistoryFiles();
    OnLmoxNewSession();
}

void CQuorelApp::OnLmoxNewSession()
{
    CQuorelDoc& doc = *m_pDoc;
    // Refusing the save question stops here, before anything has been closed or released. With a
    // mode object the question is not asked at this point.
    if (!doc.HasModeObject() && !doc.SaveModified())
        return;

    doc.SetModifiedFlag(false);
    CloseSettingsSheet();
    // The sheet is closed before the mode object goes, and the menu returns to the main one before
    // the document starts anew.
    doc.ReleaseModeObject();
    SetMainMenu(IDR_MAINFRAME);
    ::HangUpModem(); // nothing when no port is open
    doc.StartNewSession();

    // The off-line dialog is offered first; cancelling it leads to the full choice of operating
    // modes.
    if (RunOffLineStart())
        return;
    RunStartupModeLoop();
    // Request 1 closes the program. Any other value except 0 closes the link and asks for the mode
    // once more, whereas InitInstance ends on every value but 0.
    const int nExit = doc.GetExitRequest();
    if (nExit == 1)
    {
        m_pFrame->PostClose();
    }
    else if (nExit != 0)
    {
        CloseRelayLink(doc.m_bRemote != 0);
        RunStartupModeLoop();
    }
}

void CQuorelApp::OnAppAbout()
{
    CAboutDlg dlg(m_pFrame.get());
    dlg.LoadTexts();
    dlg.DoModal();
}

void CQuorelApp::OnUpdateByRule(CCmdUI* pCmdUI)
{
    // Without a view the rule is given 1, as for the normal view.
    if (m_pDoc)
        ApplyMenuRule(*pCmdUI, CMenuState{*m_pDoc, m_pView ? m_pView->m_bNormalView : 1});
}

const CCommandMapBase* CQuorelApp::GetCommandMap() const
{
    using Map = CCommandMap<CQuorelApp>;
    // Built on the first call and shared by later ones. The entries hold member pointers, not an
    // object; the captured this serves the call for the base class's map.
    static const Map map = [this]
    {
        // The VYR commands share their handlers with the plain ones, while the LMOX commands have
        // handlers of their own.
        std::vector<Map::CEntry> entries = {
            Map::Command(ID_APP_ABOUT, &CQuorelApp::OnAppAbout),
            Map::Command(ID_COMM_SET_PORT, &CQuorelApp::OnSetCommPort),
            Map::Command(ID_VYR_COMM_SET_PORT, &CQuorelApp::OnSetCommPort),
            Map::Command(ID_COMM_DIRECT, &CQuorelApp::OnDirectAccess),
            Map::Command(ID_VYR_COMM_DIRECT, &CQuorelApp::OnDirectAccess),
            Map::Command(ID_LMOX_COMM_DIRECT, &CQuorelApp::OnLmoxDirectAccess),
            Map::Command(ID_COMM_SET_UNIT_ADDRESS, &CQuorelApp::OnSetUnitAddress),
            Map::Command(ID_COMM_REMOTE, &CQuorelApp::OnRemoteAccess),
            Map::Command(ID_VYR_COMM_REMOTE, &CQuorelApp::OnRemoteAccess),
            Map::Command(ID_COMM_OFFLINE, &CQuorelApp::OnOffline),
            Map::Command(ID_VYR_COMM_OFFLINE, &CQuorelApp::OnOffline),
            Map::Command(ID_LMOX_COMM_OFFLINE, &CQuorelApp::OnLmoxOffline),
            Map::Command(ID_FILE_NEW_SESSION, &CQuorelApp::OnNewSession),
            Map::Command(ID_LMOX_FILE_NEW_SESSION, &CQuorelApp::OnLmoxNewSession),
        };
        // One update handler serves the whole application area; the menu rules tell the commands
        // apart.
        for (int nID : MenuCommandsOf(EMenuArea::Application))
            entries.push_back(Map::Update(nID, &CQuorelApp::OnUpdateByRule));
        return Map(CCmdTarget::GetCommandMap(), std::move(entries));
    }();
    return &map;
}
