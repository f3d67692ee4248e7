#pragma once

#include "Dialog.h"
#include "platform/Export.h"

#include <string>
#include <vector>

class CPropertyPage;
class CTabRows;
class QStackedWidget;

// A property sheet: pages under a row of tabs (wrapped into several rows when there are many), one page shown
// at a time. A modal sheet (DoModal) has OK, Cancel and Apply; a sheet created inside another window
// (CreateChild) has no buttons of its own. The active page is asked before it is left: a page that refuses
// stays, its tab stays selected. A disabled tab cannot be chosen; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and
// Ctrl+PgUp step through the enabled tabs.
class QUOREL_EXPORT CPropertySheet : public CDialog
{
public:
    // Control ids of the sheet's own parts.
    enum EControlId
    {
        ID_APPLY_NOW = 0x3021,
        AFX_IDC_TAB_CONTROL = 0x3020,
        kIdPageArea = 0x3022,
    };

    explicit CPropertySheet(const std::string& caption = {}, QWidget* pParentWnd = nullptr, int iSelectPage = 0);
    ~CPropertySheet() override;

    // Adds a page (not owned) with a tab at the end.
    void AddPage(CPropertyPage* page);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    // Shows page nPage: false when there is no such page, its tab is disabled, the active page refuses to be left
    // or the new page refuses to become active.
    bool SetActivePage(int nPage);
    bool SetActivePage(CPropertyPage* page);
    // Enables or disables a page's tab. The active page's tab can only be disabled when another enabled tab
    // takes over (false otherwise).
    bool EnablePage(int nPage, bool bEnable);
    CTabRows* GetTabControl() const;
    void SetTitle(const std::string& title) { SetWindowText(title); }
    // Apply is not offered.
    void SetNoApplyNow(bool bNoApply) { m_bNoApplyNow = bNoApply; }

    // Creates the sheet as a child of parent, without buttons, and shows it.
    bool CreateChild(QWidget* parent);

    // Used by the pages.
    void OnPageModified();
    void ForgetPage(CPropertyPage* page);

protected:
    void BuildTemplate(CDialogTemplate& dlgTemplate) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnApplyNow();
    const CCommandMapBase* GetCommandMap() const override;

private:
    void AddTab(CPropertyPage* page);
    void StepTab(bool bForward);
    bool ApplyPages();

    std::vector<CPropertyPage*> m_pages;
    CTabRows* m_pTabs = nullptr;
    QStackedWidget* m_pPageArea = nullptr;
    int m_nActive = -1;
    int m_nStartPage;
    bool m_bChild = false;
    bool m_bNoApplyNow = false;
};
