/*
 * Builds the window of the sheet and passes its button clicks to the manager. The constructor
 * makes the page objects in tab order, so a tab number is also an index into the page list.
 * OnInitDialog then dresses the tab control and has the manager fill in availability, buttons and
 * page states from the model. The pages are given pointers to the manager's records, so those
 * records remain when the window is destroyed.
 */
#include "SettingsManagerWnd.h"

#include "PendingSettingsPage.h"
#include "PrimaryInitial.h"
#include "SettingsManager.h"
#include "TabIconLegendDlg.h"
#include "VyrAlarmPage.h"
#include "VyrBreakerFailPage.h"
#include "VyrCommunicationPage.h"
#include "VyrConfigPage.h"
#include "VyrCounterPage.h"
#include "VyrFLIIndexNamesPage.h"
#include "VyrGlobalRegisterPage.h"
#include "VyrMiscellaneousPage.h"
#include "VyrProgrammableIOPage.h"
#include "VyrSettingsGroupPage.h"
#include "VyrULIULOConfPage.h"
#include "VyrUserDefRegsPage.h"
#include "VyrUserLogOutputNamesPage.h"
#include "VyrWaveFormCapturePage.h"
#include "vyrpad/controls/VyrTabImages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SheetButtons.h"
#include "platform/ui/TabRows.h"

#include <QEvent>

namespace vyr
{
namespace
{
// The page of a tab 1 to 15.
std::unique_ptr<CBasePropertyPage> MakeSettingsPage(CSettingsManager& manager, int nTab)
{
    CVyrSettingsRecords& records = manager.Model().Records();
    switch (nTab)
    {
    case kTabCounters:
        return std::make_unique<CVyrCounterPage>(manager, &records.m_counter);
    case kTabAlarmThresholds:
        return std::make_unique<CVyrAlarmPage>(manager, &records.m_alarm);
    case kTabProgrammableIO:
        // One page edits two records here, the inputs and the outputs.
        return std::make_unique<CVyrProgrammableIOPage>(manager, &records.m_pgmInputs, &records.m_pgmOutputs);
    case kTabConfiguration:
        return std::make_unique<CVyrConfigPage>(manager, &records.m_config);
    case kTabCommunications:
        return std::make_unique<CVyrCommunicationPage>(manager, &records.m_communication);
    case kTabUlioConfig:
        return std::make_unique<CVyrULIULOConfPage>(manager, &records.m_userLogicalIO);
    // Works on the same record as the page of the case above, so the two pages must agree on its
    // contents and neither may assume it is the sole editor.
    case kTabUloNames:
        return std::make_unique<CVyrUserLogOutputNamesPage>(manager, &records.m_userLogicalIO);
    case kTabGlobalRegisters:
        return std::make_unique<CVyrGlobalRegisterPage>(manager, &records.m_globReg);
    case kTabUserRegisters:
        return std::make_unique<CVyrUserDefRegsPage>(manager, &records.m_userReg);
    case kTabMiscellaneous:
        return std::make_unique<CVyrMiscellaneousPage>(manager, &records.m_displayMsgs);
    case kTabFli:
        return std::make_unique<CVyrFLIIndexNamesPage>(manager, &records.m_fli);
    case kTabWaveCapture:
        return std::make_unique<CVyrWaveFormCapturePage>(manager, &records.m_waveCapture);
    default:
        // MakeSettingsGroupPage gives null for a tab that is not a settings group, and the tab
        // then gets the stand-by page below. This function therefore never returns null, and the
        // page list has no gaps that would break the match between tab number and index.
        if (std::unique_ptr<CBasePropertyPage> page = MakeSettingsGroupPage(manager, nTab))
            return page;
        return std::make_unique<CPendingSettingsPage>(manager, nTab);
    }
}
} // namespace

CSettingsManagerWnd::CSettingsManagerWnd(CSettingsManager& manager, QWidget* pParentWnd)
    : CPropertySheet("Settings", pParentWnd, 0), m_manager(manager)
{
    m_pages.push_back(std::make_unique<CPrimaryInitial>(manager, manager.Model().m_anSelected));
    for (int nTab = 1; nTab < kSheetTabCount; ++nTab)
        m_pages.push_back(MakeSettingsPage(manager, nTab));
    m_pBreakerFail = std::make_unique<CVyrBreakerFailPage>(manager);
    for (auto& page : m_pages)
        AddPage(page.get());
    // Lets eventFilter hear of the parent's resizes. Qt drops the filter by itself when this
    // window is destroyed.
    if (pParentWnd)
        pParentWnd->installEventFilter(this);
}

// Defined here because the header only forward-declares CBasePropertyPage, and the unique_ptr
// members need the complete type to delete their pages.
CSettingsManagerWnd::~CSettingsManagerWnd() = default;

CBasePropertyPage* CSettingsManagerWnd::Page(int nTab) const
{
    // A number outside the list gives null: with 16 pages, 15 is the last page, while 16 and -1
    // give null.
    return nTab >= 0 && nTab < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(nTab)].get() : nullptr;
}

CPrimaryInitial& CSettingsManagerWnd::FirstPage() const
{
    // The cast is unchecked and holds only because the constructor puts the CPrimaryInitial into
    // the list before the other pages.
    return static_cast<CPrimaryInitial&>(*m_pages.front());
}

void CSettingsManagerWnd::ShowTab(int nTab, int nImage, const std::string& title)
{
    // Without a tab control the call is dropped; nothing is lost, because OnInitDialog shows the
    // model's states later.
    if (CTabRows* tabs = GetTabControl())
    {
        tabs->SetItemText(nTab, title);
        tabs->SetItemImage(nTab, nImage);
    }
}

void CSettingsManagerWnd::BuildTemplate(CDialogTemplate& t)
{
    CPropertySheet::BuildTemplate(t);
    // The buttons in two rows of three, the legend of the tab icons beside them.
    SheetButtonRows(t, {IDC_VYR_SHEET_DOWNLOAD, IDC_VYR_SHEET_UPLOAD, IDC_VYR_SHEET_PRINT, IDC_VYR_SHEET_SAVE,
                        IDC_VYR_SHEET_READ, IDC_VYR_SHEET_CLOSE});
    SheetLegendRow(t, IDD_VYR_TAB_LEGEND, m_pLegend);
    AddSheetHelpKey(this);
}

const CCommandMapBase* CSettingsManagerWnd::GetCommandMap() const
{
    using Map = CCommandMap<CSettingsManagerWnd>;
    // Built on the first call and shared by all windows of this class. It holds pointers to member
    // functions and none to a window, so it stays valid when the sheet is closed and opened again.
    static const Map map(CPropertySheet::GetCommandMap(),
                         {
                             Map::Command(IDC_VYR_SHEET_DOWNLOAD, &CSettingsManagerWnd::OnDownloadToRelay),
                             Map::Command(IDC_VYR_SHEET_UPLOAD, &CSettingsManagerWnd::OnUploadFromRelay),
                             Map::Command(IDC_VYR_SHEET_PRINT, &CSettingsManagerWnd::OnPrint),
                             Map::Command(IDC_VYR_SHEET_SAVE, &CSettingsManagerWnd::OnSaveFile),
                             Map::Command(IDC_VYR_SHEET_READ, &CSettingsManagerWnd::OnReadFile),
                             Map::Command(IDC_VYR_SHEET_CLOSE, &CSettingsManagerWnd::OnCloseSheet),
                         });
    return &map;
}

bool CSettingsManagerWnd::OnInitDialog()
{
    // The base class goes first because the lines below use the tab control without testing it for
    // null.
    const bool bResult = CPropertySheet::OnInitDialog();
    m_tabCtrl.AttachToSheet(*this);
    CTabRows* tabs = GetTabControl();
    tabs->SetImageList(VyrTabImages());
    tabs->SetFixedTabsPerRow(5);
    tabs->SetItemImage(0, kImageBlank);
    m_manager.EnableTransferButtons(true);
    m_manager.DisableUnavailablePages();
    // The two alternate pages' windows are made before the user sees the sheet.
    for (int nTab : {kTabAlternate2, kTabAlternate1, kTabSelection})
        SetActivePage(nTab);
    // Set back to 0 after the pages above were activated, so a page that reports a state while it
    // is first filled does not leave the sheet marked as changed.
    m_manager.Model().m_bChanged = 0;
    // Hands each page's stored state back to the manager, which also brings the active group into
    // the model and redraws the tabs. This is how states set while the sheet was closed come into
    // view, such as 22 after OpenSettingsFile.
    for (int nTab = 1; nTab < kSheetTabCount; ++nTab)
        m_manager.SetPageStateByIndex(nTab, m_manager.Model().GetPageState(nTab));
    return bResult;
}

bool CSettingsManagerWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet always fills the view.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    // The event still goes on to the base class, so resizing here does not take it away from the
    // parent.
    return CPropertySheet::eventFilter(watched, event);
}

void CSettingsManagerWnd::OnDownloadToRelay()
{
    // No page number is passed, here or in the handlers below: the manager works from the active
    // tab.
    m_manager.OnDownloadToRelay();
}

void CSettingsManagerWnd::OnUploadFromRelay()
{
    m_manager.OnUploadFromRelay();
}

void CSettingsManagerWnd::OnPrint()
{
    m_manager.OnPrint();
}

void CSettingsManagerWnd::OnSaveFile()
{
    m_manager.OnSaveFile();
}

void CSettingsManagerWnd::OnReadFile()
{
    m_manager.OnReadFile();
}

void CSettingsManagerWnd::OnCloseSheet()
{
    // The manager hides this window and deletes it with deleteLater, so this object is still alive
    // when the call returns.
    m_manager.OnCloseSheet();
}
} // namespace vyr
