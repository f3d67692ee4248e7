/*
 * Builds and drives a tabbed sheet whose pages edit one document's relay settings. The constructor
 * derives the tabs from the relay and makes a page for each. Opening the window installs the tab
 * control, disables the groups the relay cannot offer and picks the starting page from the
 * profile. A click on an operation button passes through RunOperation, which commits pending edits
 * before the connected operation reads the document. The page index is saved to the profile once,
 * on Close or in the destructor.
 */
#include "SettingsSheet.h"

#include "InitSettingsPage.h"
#include "SettingsPages.h"
#include "TabLegendDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Profile.h"
#include "platform/ui/ProgramImages.h"
#include "platform/ui/SheetButtons.h"

#include <QBitmap>

#include <algorithm>

namespace
{
// Reads the document anew at each call. The tabs are fixed by the constructor's call, so a relay
// changed later leaves m_tabs as it was until a new sheet is made.
CSettingsSheetRelay RelayOf(const CQuorelDoc& doc)
{
    return {doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0,
            doc.m_model.m_flags.m_bUcaOption != 0, doc.m_model.m_flags.m_bDnpLevel2 != 0};
}

// The six images of bitmap 278, white taken as transparent.
std::vector<QIcon> TabStateImages()
{
    QuorelPictures();
    const QPixmap strip = LoadImage(IDB_TAB_STATES);
    std::vector<QIcon> images;
    constexpr int kSide = 13;
    for (int i = 0; i < kTabImageCount; ++i)
    {
        // The images lie side by side: i = 2 takes the 13 columns from x = 26 to 38.
        QPixmap image = strip.copy(i * kSide, 0, kSide, kSide);
        image.setMask(image.createMaskFromColor(Qt::white));
        images.emplace_back(image);
    }
    return images;
}

// The pages the sheet refreshes when asked to show the document again.
constexpr ESettingsPage kRefreshedPages[] = {
    kPagePrimary,    kPageAlternate1, kPageAlternate2,      kPageConfiguration, kPageProgrammableIO, kPageAlarm,
    kPageMasterTrip, kPageCounters,   kPageWaveformCapture, kPageDfrCapture,    kPageCommunication,
};
} // namespace

CSettingsSheet::CSettingsSheet(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPropertySheet({}, pParentWnd, 0), m_doc(doc), m_tabs(SettingsTabList(RelayOf(doc)))
{
    m_abFileReadAllowed.fill(1);
    for (ESettingsPage nPage : m_tabs)
    {
        // m_pages owns the page and AddPage gets the bare pointer. Both go in the order of m_tabs,
        // because TabOf, FindPage and GetActivePageId use one index for the tab, its id and its
        // page.
        m_pages.push_back(MakeSettingsPage(nPage, doc));
        AddPage(m_pages.back().get());
    }
}

CSettingsSheet::~CSettingsSheet()
{
    // Saving belongs in this body: the base class and the pages still exist here, so
    // GetActiveIndex can answer.
    SaveActivePage();
}

// Writes at most once in the sheet's life, and not before the window is initialized, so a sheet
// that never opened leaves the stored index alone. An active index of -1 is stored as 0.
void CSettingsSheet::SaveActivePage()
{
    if (m_bPageSaved || !IsInitialized())
        return;
    m_bPageSaved = true;
    CProfile::App().Write(ProfileKeys::kSettingsPage, std::max(0, GetActiveIndex()));
}

int CSettingsSheet::TabOf(ESettingsPage nPage) const
{
    auto found = std::find(m_tabs.begin(), m_tabs.end(), nPage);
    return found == m_tabs.end() ? -1 : static_cast<int>(found - m_tabs.begin());
}

CSettingsPage* CSettingsSheet::FindPage(ESettingsPage nPage) const
{
    const int nTab = TabOf(nPage);
    return nTab < 0 ? nullptr : m_pages[static_cast<size_t>(nTab)].get();
}

// The cast is unchecked: it holds only while the tab list starts with the first page's id and
// MakeSettingsPage makes a CInitSettingsPage for it.
CInitSettingsPage& CSettingsSheet::GetInitPage() const
{
    return static_cast<CInitSettingsPage&>(*m_pages.front());
}

// With no active page the first page's id is returned, so a negative index never reaches m_tabs.
ESettingsPage CSettingsSheet::GetActivePageId() const
{
    const int nActive = GetActiveIndex();
    return nActive < 0 ? kPageInitSettings : m_tabs[static_cast<size_t>(nActive)];
}

void CSettingsSheet::BuildTemplate(CDialogTemplate& t)
{
    CPropertySheet::BuildTemplate(t);
    // The buttons in two rows of three, the legend of the tab icons beside them.
    t.BeginFrame();
    t.Row()
        .Button(IDC_SHEET_DOWNLOAD, "DOWNLOAD\r\nTo Relay", BS_DEFPUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22)
        .Button(IDC_SHEET_UPLOAD, "    Upload\r\nFrom Relay", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22)
        .Button(IDC_SHEET_PRINT, "Print", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22);
    t.Row()
        .Button(IDC_SHEET_SAVE, "Save\r\n  File", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22)
        .Button(IDC_SHEET_READ, "Read\r\n  File", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22)
        .Button(IDC_SHEET_CLOSE, "Close", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22);
    t.EndFrame();
    SheetLegendRow(t, IDD_TAB_LEGEND, m_pLegend);
    AddSheetHelpKey(this);
}

const CCommandMapBase* CSettingsSheet::GetCommandMap() const
{
    using Map = CCommandMap<CSettingsSheet>;
    // Built on first use and shared by later sheets; the base class's map is passed in so that its
    // commands stay reachable.
    static const Map map(CPropertySheet::GetCommandMap(),
                         {
                             Map::Command(IDC_SHEET_DOWNLOAD, &CSettingsSheet::OnDownloadToRelay),
                             Map::Command(IDC_SHEET_UPLOAD, &CSettingsSheet::OnUploadFromRelay),
                             Map::Command(IDC_SHEET_PRINT, &CSettingsSheet::OnPrint),
                             Map::Command(IDC_SHEET_SAVE, &CSettingsSheet::OnSaveFile),
                             Map::Command(IDC_SHEET_READ, &CSettingsSheet::OnReadFile),
                             Map::Command(IDC_SHEET_CLOSE, &CSettingsSheet::OnCloseSheet),
                         });
    return &map;
}

bool CSettingsSheet::OnInitDialog()
{
    m_bReportToFile = 0;
    const bool bResult = CPropertySheet::OnInitDialog();
    m_tabCtrl.InstallInSheet(*this);
    CTabRows* tabs = GetTabControl();
    tabs->SetImageList(TabStateImages());
    tabs->SetFixedTabsPerRow(5);
    tabs->SetItemImage(0, kImageBlank);
    DisableUnavailableGroups();
    UpdateTabStates(1);
    EnableDlgItem(IDC_SHEET_CLOSE, true);

    const int nStored = CProfile::App().Get(ProfileKeys::kSettingsPage);
    // OnCloseSheet leaves 0 in the profile, so this path follows a normal close. The alternate
    // pages are activated in turn, then SetActivePage(nStored) below goes to tab 0.
    if (nStored == 0)
    {
        // The group pages' windows are made while the sheet opens.
        for (ESettingsPage nPage : {kPageAlternate2, kPageAlternate1})
            SetActivePage(TabOf(nPage));
        // The argument 0 turns the five operation buttons off again; titles and icons are set as
        // before.
        UpdateTabStates(0);
    }
    // The index may have been stored for a relay with more tabs than this one; if it is refused,
    // the first page opens.
    if (!SetActivePage(nStored))
        SetActivePage(0);
    return bResult;
}

void CSettingsSheet::DisableUnavailableGroups()
{
    const std::vector<ESettingsPage> pages =
        PagesDisabledAtOpening(RelayOf(m_doc), m_doc.m_model.m_strCatalog, m_doc.m_model.m_anTabState);
    for (ESettingsPage nPage : pages)
    {
        m_tabCtrl.EnableTab(TabOf(nPage), false);
        // A nonzero m_nSelectionBox is the group's tick box on the first page. It is disabled
        // along with the tab, so that the group cannot be ticked there for a multi-group
        // operation.
        if (const int nBox = SettingsPageRow(nPage).m_nSelectionBox)
            GetInitPage().EnableSelectionBox(nBox, false);
    }
}

// Off line with bEnable 1, Save, Read and Print can still be enabled while Download and Upload
// cannot. Close is not touched here, so the sheet can be left in either state.
void CSettingsSheet::UpdateTabStates(int bEnable)
{
    const bool bOnLine = m_doc.m_model.m_bOnLine != 0;
    auto offered = [](ESheetOperation nOperation) { return static_cast<bool>(GetSheetOperation(nOperation)); };
    EnableDlgItem(IDC_SHEET_DOWNLOAD, bOnLine && bEnable && offered(kSheetDownload));
    EnableDlgItem(IDC_SHEET_UPLOAD, bOnLine && bEnable && offered(kSheetUpload));
    EnableDlgItem(IDC_SHEET_SAVE, bEnable && offered(kSheetSaveFile));
    EnableDlgItem(IDC_SHEET_READ, bEnable && offered(kSheetReadFile));
    EnableDlgItem(IDC_SHEET_PRINT, bEnable && offered(kSheetPrint));

    CTabRows* tabs = GetTabControl();
    for (size_t nTab = 0; nTab < m_tabs.size(); ++nTab)
    {
        const ESettingsPage nPage = m_tabs[nTab];
        const std::string title = ActiveGroupTitle(nPage, m_doc.m_nActiveGroup);
        // An empty title means that the tab keeps its present text.
        if (!title.empty())
            tabs->SetItemText(static_cast<int>(nTab), title);
        // A negative m_nState marks a page without an entry in m_anTabState; the check keeps it
        // from becoming a huge index in the cast, and the tab's icon stays as it is.
        const int nState = SettingsPageRow(nPage).m_nState;
        if (nState >= 0)
            tabs->SetItemImage(static_cast<int>(nTab),
                               TabImageOfState(m_doc.m_model.m_anTabState[static_cast<size_t>(nState)]));
    }
}

void CSettingsSheet::UpdateDisplay()
{
    const ESettingsPage nActive = GetActivePageId();
    if (nActive == kPageInitSettings)
        return;
    // The active id comes from m_tabs, so FindPage cannot return null here. An active page outside
    // kRefreshedPages is left as it is.
    if (std::find(std::begin(kRefreshedPages), std::end(kRefreshedPages), nActive) != std::end(kRefreshedPages))
        FindPage(nActive)->UpdateDisplay();
}

// Only the plain names are set here. The star for the new active group appears when
// UpdateTabStates next runs, so that call has to come after this one.
void CSettingsSheet::ResetGroupTitles(unsigned char nStatus)
{
    CTabRows* tabs = GetTabControl();
    const std::pair<ESettingsPage, const char*> titles[] = {
        {kPagePrimary, "Primary"}, {kPageAlternate1, "Alternate1"}, {kPageAlternate2, "Alternate2"}};
    for (const auto& [nPage, szTitle] : titles)
        if (TabOf(nPage) >= 0)
            tabs->SetItemText(TabOf(nPage), szTitle);
    m_doc.m_nActiveGroup = ActiveGroupOfStatus(nStatus);
}

// A page that refuses CommitEdits stops the operation before it starts. The first page's ticks are
// fetched whichever page is active, since a relay transfer is handed that page's m_selection.
void CSettingsSheet::RunOperation(ESheetOperation nOperation)
{
    const CSheetOperation& operation = GetSheetOperation(nOperation);
    if (!operation)
        return;
    // The operations read the document's records and the first page's ticks, never the pages' controls.
    if (CSettingsPage* page = dynamic_cast<CSettingsPage*>(GetActivePage()); page && !page->CommitEdits())
        return;
    GetInitPage().UpdateData(true);
    m_doc.m_bTransferBusy = 1;
    operation(*this);
    m_doc.m_bTransferBusy = 0;
}

void CSettingsSheet::OnPrint()
{
    RunOperation(kSheetPrint);
    // Reset even when RunOperation returned early, so a request for a file report lasts for one
    // attempt.
    m_bReportToFile = 0;
}

void CSettingsSheet::OnCloseSheet()
{
    hide();
    // Saving here also sets m_bPageSaved, which keeps the destructor from replacing the 0 written
    // at the end with the index of the page that was open.
    SaveActivePage();
    if (m_fnClose)
        m_fnClose();
    // The next sheet opens on its first page.
    CProfile::App().Write(ProfileKeys::kSettingsPage, 0);
}
