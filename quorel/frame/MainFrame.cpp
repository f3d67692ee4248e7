#include "MainFrame.h"

#include "FrameApplication.h"
#include "MainMenu.h"
#include "quorel/shell/ProfileKeys.h"
#include "resources/quorel/Resource.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/CmdUI.h"
#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/ui/HelpService.h"
#include "platform/ui/Profile.h"
#include "platform/ui/StatusBar.h"

#include <cstdio>

namespace
{
// The panes left to right: indicator, border, width in pixels of the system's font.
struct CPaneRow
{
    int m_nID;
    unsigned m_nStyle;
    int m_cxWidth;
};
constexpr CPaneRow kPanes[] = {
    {ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0},
    {ID_INDICATOR_STATUS, SBPS_POPOUT, 44},
    {ID_INDICATOR_CATALOG, SBPS_POPOUT, 140},
    {ID_INDICATOR_SERIAL, SBPS_POPOUT, 77},
    {ID_INDICATOR_UNIT, SBPS_POPOUT, 65},
    {ID_INDICATOR_NAME, SBPS_POPOUT, 200},
    {ID_INDICATOR_CPU, SBPS_POPOUT, 72},
};

// The composed pane texts are kept to the system's buffer of 512 characters.
constexpr size_t kPaneTextLimit = 511;

std::string Limited(std::string text)
{
    if (text.size() > kPaneTextLimit)
        text.resize(kPaneTextLimit);
    return text;
}
} // namespace

CMainFrame::CMainFrame(QWidget* parent) : CFrameWnd(parent)
{
    std::string title = LoadString(AFX_IDS_APP_TITLE);
    setWindowTitle(QString::fromStdString(title.empty() ? "Quorel" : title));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    int ids[std::size(kPanes)];
    for (size_t i = 0; i < std::size(kPanes); ++i)
        ids[i] = kPanes[i].m_nID;
    if (!CreateStatusBar(ids, static_cast<int>(std::size(kPanes))))
        return false;
    for (size_t i = 0; i < std::size(kPanes); ++i)
        GetStatusBar()->SetPaneInfo(static_cast<int>(i), kPanes[i].m_nID, kPanes[i].m_nStyle, kPanes[i].m_cxWidth);
    if (!LoadAccelTable(IDR_MAINFRAME))
        std::fprintf(stderr, "the main window's keys could not all be read\n");
    setMinimumSize(kMinTrackWidth, kMinTrackHeight);
    return true;
}

bool CMainFrame::SetMainMenu(int nMenuId, float fFirmware)
{
    CMenuItem menu;
    if (!LoadMainMenu(nMenuId, fFirmware, menu))
        return false;
    SetMenu(menu);
    m_nMenuId = nMenuId;
    return true;
}

void CMainFrame::RestorePlacement()
{
    CProfile& profile = CProfile::App();
    switch (profile.Get(ProfileKeys::kMinMax))
    {
    case 2:
        showMinimized();
        break;
    case 3:
    {
        int nLeft = profile.Get(ProfileKeys::kLeft), nTop = profile.Get(ProfileKeys::kTop);
        int nRight = profile.Get(ProfileKeys::kRight), nBottom = profile.Get(ProfileKeys::kBottom);
        // An empty or reversed rectangle leaves the window at its smallest size there.
        QSize size = QSize(nRight - nLeft, nBottom - nTop).expandedTo(minimumSize());
        setGeometry(QRect(QPoint(nLeft, nTop), size));
        showNormal();
        break;
    }
    default:
        showMaximized();
        break;
    }
}

std::string CMainFrame::PaneText(int nPaneID, const CQuorelDoc& doc)
{
    switch (nPaneID)
    {
    case ID_INDICATOR_STATUS:
        return Limited(doc.m_strConnection);
    case ID_INDICATOR_CATALOG:
        return Limited("Cat #   " + doc.m_model.m_strCatalog);
    case ID_INDICATOR_SERIAL:
        return Limited("S/N   " + doc.m_strSerial);
    case ID_INDICATOR_UNIT:
        return Limited("Unit #   " + (doc.HasModeObject() ? doc.GetModeUnitAddressText() : doc.m_strUnitAddress));
    case ID_INDICATOR_NAME:
        return Limited("Name   " + (doc.HasModeObject() ? doc.GetModeUnitNameText() : doc.m_strUnitName));
    case ID_INDICATOR_CPU:
    {
        if (doc.m_model.m_bOnLine != 0 || !doc.HasModeObject())
            return Limited("CPU   " + doc.m_strFirmware);
        char text[32];
        std::snprintf(text, sizeof text, "%2.2f", static_cast<double>(doc.GetModeFirmwareVersion()));
        return Limited(std::string("CPU   ") + text);
    }
    default:
        return {};
    }
}

void CMainFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable();
    if (m_pDoc)
        pCmdUI->SetText(PaneText(pCmdUI->m_nID, *m_pDoc));
}

void CMainFrame::OnHelpFinder()
{
    CHelpService::Instance().ShowHelpContents(this);
}

void CMainFrame::OnContextHelp()
{
    CHelpService::Instance().StartContextHelp();
}

void CMainFrame::SavePlacement(bool bWithRectangle)
{
    CProfile& profile = CProfile::App();
    // Profile writes that fail are not reported: the placement is only a convenience.
    if (!bWithRectangle)
    {
        profile.Write(ProfileKeys::kMinMax, GetSizeType() == SIZE_MAXIMIZED ? 1 : 2);
        return;
    }
    QRect rect = geometry();
    profile.Write(ProfileKeys::kMinMax, 3);
    profile.Write(ProfileKeys::kLeft, rect.left());
    profile.Write(ProfileKeys::kTop, rect.top());
    profile.Write(ProfileKeys::kRight, rect.left() + rect.width());
    profile.Write(ProfileKeys::kBottom, rect.top() + rect.height());
}

void CMainFrame::OnSize(int nType, int, int)
{
    if (!m_pApp || !m_pApp->GetPlacementFlag())
        return;
    SavePlacement(nType == SIZE_RESTORED);
}

void CMainFrame::OnClose()
{
    if (m_pDoc && m_pDoc->IsTransferBusy())
        return;
    if (m_pApp)
        m_pApp->ClearPlacementFlag();
    if (GetSizeType() == SIZE_RESTORED)
        SavePlacement(true);
    if (m_pDoc && m_pDoc->HasUploadedHistory())
        m_pDoc->SaveHistoryFiles();
    CFrameWnd::OnClose();
    // Whether or not the window closes: the modem is hung up and the settings sheet starts on its first page.
    if (m_pApp)
        m_pApp->HangUpModem();
    CProfile::App().Write(ProfileKeys::kSettingsPage, 0);
}

bool CMainFrame::CanCloseFrame()
{
    // The document decides: in a plug-in's mode the plug-in asks about its own settings as it unloads, and the
    // KZR document, which the user does not work on then, is not offered.
    return !m_pDoc || m_pDoc->CanCloseFrame();
}

const CCommandMapBase* CMainFrame::GetCommandMap() const
{
    using Map = CCommandMap<CMainFrame>;
    static const Map map(CFrameWnd::GetCommandMap(), {
                                                         Map::Command(ID_HELP_FINDER, &CMainFrame::OnHelpFinder),
                                                         Map::Command(ID_HELP, &CMainFrame::OnHelpFinder),
                                                         Map::Command(ID_DEFAULT_HELP, &CMainFrame::OnHelpFinder),
                                                         Map::Command(ID_CONTEXT_HELP, &CMainFrame::OnContextHelp),
                                                         Map::Update(ID_INDICATOR_STATUS, &CMainFrame::OnUpdatePane),
                                                         Map::Update(ID_INDICATOR_CATALOG, &CMainFrame::OnUpdatePane),
                                                         Map::Update(ID_INDICATOR_SERIAL, &CMainFrame::OnUpdatePane),
                                                         Map::Update(ID_INDICATOR_UNIT, &CMainFrame::OnUpdatePane),
                                                         Map::Update(ID_INDICATOR_NAME, &CMainFrame::OnUpdatePane),
                                                         Map::Update(ID_INDICATOR_CPU, &CMainFrame::OnUpdatePane),
                                                     });
    return &map;
}
