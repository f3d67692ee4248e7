/*
 * Builds the history window around a child property sheet and passes its button commands on to the
 * CHistoryManager. The constructor makes the pages, the template creates the sheet and adds them
 * in record type order, and OnInitDialog attaches the tab icons and brings images and buttons in
 * line with the stored state. This object owns the pages and the sheet only borrows them, which
 * fixes the order of destruction.
 */
#include "HistoryManagerWnd.h"

#include "HistoryInitialPage.h"
#include "HistoryLegendDlg.h"
#include "VyrDiffFaultPage.h"
#include "VyrOpRecPage.h"
#include "VyrRestraintPage.h"
#include "VyrThroughFaultPage.h"

#include "vyrpad/controls/VyrTabImages.h"
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/settings/VyrCounterPage.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/SheetButtons.h"
#include "platform/ui/TabRows.h"

namespace vyr
{
// The counters page is requested from the manager here, once per window; the window handles an
// installed page and the placeholder alike.
CHistoryManagerWnd::CHistoryManagerWnd(CHistoryManager& manager, QWidget* pParentWnd)
    : CDialog(0, pParentWnd), m_manager(manager), m_pInitial(std::make_unique<CHistoryInitialPage>(manager)),
      m_pDiff(std::make_unique<CVyrDiffFaultPage>(manager)),
      m_pThrough(std::make_unique<CVyrThroughFaultPage>(manager)),
      m_pRestraint(std::make_unique<CVyrRestraintPage>(manager)), m_pOpRec(std::make_unique<CVyrOpRecPage>(manager)),
      m_counters(manager.MakeCounterPage())
{
}

// Members are destroyed after this body and child widgets later still, in the base class. Without
// the delete the sheet would therefore outlive the page objects it points to.
CHistoryManagerWnd::~CHistoryManagerWnd()
{
    // The sheet is a child of this window: it goes first, while its pages still exist.
    delete m_pSheet;
}

void CHistoryManagerWnd::RefreshCounters() const
{
    // The function may be empty, as it is with the placeholder page; there is nothing to redraw
    // then.
    if (m_counters.m_fnRefreshDisplay)
        m_counters.m_fnRefreshDisplay();
}

void CHistoryManagerWnd::ShowTabImage(int nTab, int nImage)
{
    // Without a sheet or a tab control the call does nothing; the tab's state is kept in the
    // model, not here.
    if (CTabRows* tabs = m_pSheet ? m_pSheet->GetTabControl() : nullptr)
        tabs->SetItemImage(nTab, nImage);
}

void CHistoryManagerWnd::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("History");
    t.Row().Custom(IDC_STATIC,
                   [this](QWidget* parent)
                   {
                       // m_pSheet is null until the template runs this factory, so Sheet() must
                       // not be used before that.
                       m_pSheet = new CPropertySheet("History", parent, 0);
                       // In type order: the tab index is the record type.
                       m_pSheet->AddPage(m_pInitial.get());
                       m_pSheet->AddPage(m_pDiff.get());
                       m_pSheet->AddPage(m_pThrough.get());
                       m_pSheet->AddPage(m_pRestraint.get());
                       m_pSheet->AddPage(m_pOpRec.get());
                       // A page from an installed maker may carry a caption of its own, so the one
                       // for this sheet is set before AddPage takes the page.
                       m_counters.m_pPage->SetCaption(CounterPageCaption(kOperationsSummaryCaptionString));
                       m_pSheet->AddPage(m_counters.m_pPage.get());
                       m_pSheet->CreateChild(parent);
                       return m_pSheet;
                   });
    // The buttons in two rows of three, the legend of the tab icons beside them.
    SheetButtonRows(t,
                    {IDC_VYR_HISTORY_DOWNLOAD, IDC_VYR_HISTORY_UPLOAD, IDC_VYR_HISTORY_PRINT, IDC_VYR_HISTORY_SAVE,
                     IDC_VYR_HISTORY_READ, IDC_VYR_HISTORY_CLOSE},
                    true);
    SheetLegendRow(t, IDD_VYR_HISTORY_LEGEND, m_pLegend);
    AddSheetHelpKey(this);
}

const CCommandMapBase* CHistoryManagerWnd::GetCommandMap() const
{
    using Map = CCommandMap<CHistoryManagerWnd>;
    // The map is built once and shared by all windows of this class, with the map of CDialog as
    // its base. Download has no entry, in keeping with its button staying disabled.
    static const Map map(CDialog::GetCommandMap(),
                         {
                             Map::Command(IDC_VYR_HISTORY_UPLOAD, &CHistoryManagerWnd::OnUpload),
                             Map::Command(IDC_VYR_HISTORY_PRINT, &CHistoryManagerWnd::OnPrint),
                             Map::Command(IDC_VYR_HISTORY_SAVE, &CHistoryManagerWnd::OnSave),
                             Map::Command(IDC_VYR_HISTORY_READ, &CHistoryManagerWnd::OnRead),
                             Map::Command(IDC_VYR_HISTORY_CLOSE, &CHistoryManagerWnd::OnCloseSheet),
                         });
    return &map;
}

bool CHistoryManagerWnd::OnInitDialog()
{
    const bool bResult = CDialog::OnInitDialog();
    EnableDlgItem(IDC_VYR_HISTORY_DOWNLOAD, false);
    EnableDlgItem(IDC_VYR_HISTORY_CLOSE, true);
    // The buttons start disabled and get their real state at the end, once the sheet and its tabs
    // are set up.
    m_manager.EnableButtons(false);
    m_tabCtrl.AttachToSheet(*m_pSheet);
    m_pSheet->GetTabControl()->SetImageList(VyrTabImages());
    m_pSheet->GetTabControl()->SetItemImage(kHistoryFirstPage, kVyrImageBlank);
    m_manager.Model().m_bRecordsChanged = 0;
    // Storing the state a tab already has serves to draw its image: the tabs of a new window start
    // without one, while the model still knows the states from before.
    for (int nTab = kHistoryDifferential; nTab < kHistoryTabCount; ++nTab)
        m_manager.SetTabState(nTab, m_manager.Model().GetTabState(nTab));
    m_pSheet->SetActivePage(kHistoryFirstPage);
    // The first page shows the boxes ticked before the window was last closed: the buttons follow them on every
    // opening, not only after a box is clicked.
    m_manager.UpdateButtonStates();
    return bResult;
}

void CHistoryManagerWnd::OnCancel()
{
    // The manager alone takes the window away, by hiding it and deferring its deletion, so the
    // cancel handling of CDialog is not called.
    m_manager.OnCloseSheet();
}

void CHistoryManagerWnd::OnUpload()
{
    m_manager.OnUpload();
}

void CHistoryManagerWnd::OnPrint()
{
    m_manager.OnPrint();
}

void CHistoryManagerWnd::OnSave()
{
    m_manager.OnSave();
}

void CHistoryManagerWnd::OnRead()
{
    m_manager.OnRead();
}

void CHistoryManagerWnd::OnCloseSheet()
{
    m_manager.OnCloseSheet();
}
} // namespace vyr
