/*
 * Runs a set of pages as one dialog, with a tab and a stacked widget entry for each. m_pages and
 * the tabs share one numbering, and m_nActive indexes both, or is -1 when no page is active. Pages
 * added before the controls exist get their tabs from BuildTemplate, later ones from AddPage. Tab
 * clicks and shortcuts meet in SetActivePage, which asks the old page and then the new one. OK,
 * Cancel and Apply skip pages not yet initialised.
 */
#include "PropertySheet.h"

#include "ControlId.h"
#include "DialogTemplate.h"
#include "PropertyPage.h"
#include "TabRows.h"
#include "UiCodes.h"
#include "platform/CommandMap.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

CPropertySheet::CPropertySheet(const std::string& caption, QWidget* pParentWnd, int iSelectPage)
    : CDialog(0, pParentWnd), m_nStartPage(iSelectPage)
{
    if (!caption.empty())
        SetWindowText(caption);
}

CPropertySheet::~CPropertySheet()
{
    // The pages are not ours: take them out of the sheet's windows before those go.
    for (CPropertyPage* page : m_pages)
    {
        // Cleared so that a page destroyed later does not call ForgetPage on a sheet that is gone.
        page->m_pSheet = nullptr;
        page->hide();
        page->setParent(nullptr);
    }
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page || GetPageIndex(page) >= 0)
        return;
    m_pages.push_back(page);
    page->m_pSheet = this;
    if (m_pTabs)
        AddTab(page);
}

void CPropertySheet::AddTab(CPropertyPage* page)
{
    page->CreateControls();
    page->hide();
    m_pPageArea->addWidget(page);
    // The tab goes in at the end, as the page did in m_pages, so both keep the same index.
    m_pTabs->InsertItem(m_pTabs->GetItemCount(), page->GetCaption());
}

void CPropertySheet::RemovePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (!page)
        return;
    if (nPage == m_nActive)
    {
        // Another page takes over first, while the indices still match. If none can, or this page
        // refuses to be left, it is removed all the same and ForgetPage leaves no page active.
        int nNext = m_pTabs ? m_pTabs->NextEnabledTab(nPage + 1, true) : -1;
        if (nNext >= 0 && nNext != nPage)
            SetActivePage(nNext);
    }
    ForgetPage(page);
    page->hide();
    page->setParent(nullptr);
}

void CPropertySheet::ForgetPage(CPropertyPage* page)
{
    int nPage = GetPageIndex(page);
    if (nPage < 0)
        return;
    m_pages.erase(m_pages.begin() + nPage);
    page->m_pSheet = nullptr;
    if (m_pTabs)
        m_pTabs->DeleteItem(nPage);
    if (m_pPageArea)
        m_pPageArea->removeWidget(page);
    // Indices above the removed page move down by one: with page 3 active, removing page 1 makes
    // it 2, and removing page 3 itself gives -1.
    if (m_nActive == nPage)
        m_nActive = -1;
    else if (m_nActive > nPage)
        --m_nActive;
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_nActive);
}

bool CPropertySheet::SetActivePage(CPropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

bool CPropertySheet::SetActivePage(int nPage)
{
    CreateControls();
    CPropertyPage* page = GetPage(nPage);
    if (!page || !m_pTabs->IsTabEnabled(nPage))
        return false;
    if (nPage == m_nActive)
        return true;
    // The old page is asked before anything changes, so a refusal leaves tab and page as they
    // were.
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return false;
    m_pTabs->SetCurSel(nPage);
    if (m_pTabs->GetCurSel() != nPage)
        return false;
    page->InitDialog();
    if (!page->OnSetActive())
    {
        // m_nActive still names the old page here, so the tab goes back to it; the stacked widget
        // has not been switched yet.
        m_pTabs->SetCurSel(m_nActive);
        return false;
    }
    m_nActive = nPage;
    m_pPageArea->setCurrentWidget(page);
    return true;
}

bool CPropertySheet::EnablePage(int nPage, bool bEnable)
{
    CreateControls();
    if (!GetPage(nPage))
        return false;
    // The active page must hand over before its tab is disabled; if no other page accepts, the tab
    // stays enabled.
    if (!bEnable && nPage == m_nActive)
    {
        int nNext = m_pTabs->NextEnabledTab(nPage + 1, true);
        if (nNext < 0 || nNext == nPage || !SetActivePage(nNext))
            return false;
    }
    m_pTabs->EnableTab(nPage, bEnable);
    return true;
}

CTabRows* CPropertySheet::GetTabControl() const
{
    const_cast<CPropertySheet*>(this)->CreateControls();
    return m_pTabs;
}

bool CPropertySheet::CreateChild(QWidget* parent)
{
    if (isVisible())
        return false;
    // Set before CreateControls, because BuildTemplate reads it to leave out the OK, Cancel and
    // Apply row.
    m_bChild = true;
    setParent(parent, Qt::Widget);
    CreateControls();
    show();
    return true;
}

void CPropertySheet::BuildTemplate(CDialogTemplate& dlgTemplate)
{
    // The tabs sit on the page area with no gap, as one control.
    dlgTemplate.Row().Custom(IDC_STATIC,
                             [this](QWidget* parent)
                             {
                                 auto* area = new QWidget(parent);
                                 auto* layout = new QVBoxLayout(area);
                                 layout->setContentsMargins(0, 0, 0, 0);
                                 layout->setSpacing(0);
                                 m_pTabs = new CTabRows(area);
                                 SetControlId(m_pTabs, AFX_IDC_TAB_CONTROL);
                                 m_pTabs->SetSelectRequestHandler([this](int nPage) { SetActivePage(nPage); });
                                 m_pPageArea = new QStackedWidget(area);
                                 m_pPageArea->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
                                 m_pPageArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                                 SetControlId(m_pPageArea, kIdPageArea);
                                 layout->addWidget(m_pTabs);
                                 layout->addWidget(m_pPageArea, 1);
                                 for (CPropertyPage* page : m_pages)
                                     AddTab(page);
                                 return area;
                             });
    if (!m_bChild)
    {
        dlgTemplate.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON).Button(IDCANCEL, "Cancel");
        if (!m_bNoApplyNow)
            dlgTemplate.Button(ID_APPLY_NOW, "&Apply").Disabled();
    }

    auto step = [this](QKeySequence keys, bool bForward)
    {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, bForward] { StepTab(bForward); });
    };
    step(QKeySequence(Qt::CTRL | Qt::Key_Tab), true);
    step(QKeySequence(Qt::CTRL | Qt::Key_PageDown), true);
    // Qt reports Tab pressed with Shift as Key_Backtab, so Ctrl+Shift+Tab is written this way.
    step(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false);
    step(QKeySequence(Qt::CTRL | Qt::Key_PageUp), false);
}

bool CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A page activated earlier is kept. Otherwise the start page is tried, and if that fails, say
    // index 5 in a sheet of three, the first enabled tab.
    if (m_nActive < 0 && !SetActivePage(m_nStartPage))
        SetActivePage(m_pTabs->NextEnabledTab(0, true));
    return false;
}

void CPropertySheet::StepTab(bool bForward)
{
    if (GetPageCount() == 0)
        return;
    // From page 2 the search starts at 3 going forward and at 1 going back; a negative result
    // leaves the page as it is.
    int nNext = m_pTabs->NextEnabledTab(m_nActive + (bForward ? 1 : -1), bForward);
    if (nNext >= 0)
        SetActivePage(nNext);
}

bool CPropertySheet::ApplyPages()
{
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return false;
    // Only pages both initialised and modified are applied, in tab order. The first to refuse is
    // activated and later ones are not reached, while pages before it stay applied.
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CPropertyPage* page = m_pages[static_cast<size_t>(i)];
        if (page->IsInitialized() && page->IsModified() && !page->OnApply())
        {
            SetActivePage(i);
            return false;
        }
    }
    OnPageModified();
    return true;
}

void CPropertySheet::OnOK()
{
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    // Unlike Apply, OK reaches every initialised page, changed or not.
    for (CPropertyPage* page : m_pages)
        if (page->IsInitialized())
            page->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    // Only the active page can keep the sheet open; the others are just told.
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnQueryCancel())
        return;
    for (CPropertyPage* page : m_pages)
        if (page->IsInitialized())
            page->OnCancel();
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow()
{
    ApplyPages();
}

void CPropertySheet::OnPageModified()
{
    // One page becoming unchanged must not disable Apply while another still has changes, so the
    // answer comes from all pages.
    bool bModified =
        std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* page) { return page->IsModified(); });
    EnableDlgItem(ID_APPLY_NOW, bModified);
}

const CCommandMapBase* CPropertySheet::GetCommandMap() const
{
    using Map = CCommandMap<CPropertySheet>;
    static const Map map(CDialog::GetCommandMap(), {
                                                       Map::Command(ID_APPLY_NOW, &CPropertySheet::OnApplyNow),
                                                   });
    return &map;
}
