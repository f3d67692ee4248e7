#pragma once

#include "vyrpad/controls/VyrIconTabCtrl.h"

#include "platform/ui/PropertySheet.h"

#include <memory>
#include <vector>

namespace vyr
{
class CBasePropertyPage;
class CPrimaryInitial;
class CSettingsManager;
class CTabIconLegendDlg;

// The window of the VYR settings sheet: 16 tabs with state icons, five to a row, the six buttons (Download To
// Relay, Upload From Relay, Print, Save File, Read File, Close) and the tab icon legend. It follows its parent's
// size. Its pages are made with it; what they show lives in the CSettingsManager.
class CSettingsManagerWnd : public CPropertySheet
{
public:
    CSettingsManagerWnd(CSettingsManager& manager, QWidget* pParentWnd);
    ~CSettingsManagerWnd() override;

    CBasePropertyPage* Page(int nTab) const;
    CPrimaryInitial& FirstPage() const;
    CBasePropertyPage& BreakerFailPage() const { return *m_pBreakerFail; }
    CVyrIconTabCtrl& IconTabs() { return m_tabCtrl; }
    // Shows a tab's image and title.
    void ShowTab(int nTab, int nImage, const std::string& title);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDownloadToRelay();
    void OnUploadFromRelay();
    void OnPrint();
    void OnSaveFile();
    void OnReadFile();
    void OnCloseSheet();

    CSettingsManager& m_manager;
    std::vector<std::unique_ptr<CBasePropertyPage>> m_pages; // in tab order
    CTabIconLegendDlg* m_pLegend = nullptr;
    std::unique_ptr<CBasePropertyPage> m_pBreakerFail; // kept with the pages, never given a tab
    CVyrIconTabCtrl m_tabCtrl;
};
} // namespace vyr
